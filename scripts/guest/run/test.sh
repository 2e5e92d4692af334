# Run in the guest for each run of the 32-bit suite: the tests of the build folder $1 (below the host's build
# folder), with the rest of the arguments for ctest.
set -euo pipefail
root=$KAVRO_HOST_ROOT
tests=$1
shift
export KAVRO_WINE_TEMPLATE=/var/lib/kavro/wine

# The tests know the tree by the host's path, so it is laid out again there, as a link into the guest's own disk:
# wherever the host's clone is (the guest's /tmp is in its memory), the tests' prefixes are then hard links into
# the template, and a program runs from the disk, since one run off the share crashes at its start.
started=$SECONDS
tree=/var/lib/kavro/tree
[[ ! -e $root ]] || {
    echo "The tree's path $root is taken in the guest"
    exit 1
}
mkdir -p "$tree/build/$tests" "$(dirname "$root")"
ln -s "$tree" "$root"
for entry in /mnt/tree/*; do
    [[ ${entry##*/} == build ]] || ln -s "$entry" "$tree/"
done
tar -C "/mnt/tree/build/$tests" --exclude=CMakeFiles --exclude='*.obj' --exclude='*.o' --exclude='*.a' -cf - . |
    tar -C "$tree/build/$tests" -xf -
echo "The tests were copied into the guest in $((SECONDS - started)) s"

# A workshop's PC has a network, and the program looks for one (Wine: an adapter with a gateway) before it asks
# the upgrade server. This one is a pair of virtual ends that leads nowhere: the guest has no network card, and
# the tests speak over loopback.
ip link add kavro0 type veth peer name kavro1
ip addr add 192.0.2.1/24 dev kavro0
ip link set kavro1 up
ip link set kavro0 up
ip route add default via 192.0.2.2 dev kavro0

cd "$root"
status=0
started=$SECONDS
ctest --test-dir "build/$tests" "$@" || status=$?
echo "The suite took $((SECONDS - started)) s in the guest"
cp -r "build/$tests/Testing/Temporary" /mnt/share/ctest 2>/dev/null || true
exit "$status"
