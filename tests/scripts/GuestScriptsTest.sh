#!/usr/bin/env bash
# The emulated PC's machinery stops at the step that fails, says which, and never keeps half an image.
set -uo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/guest,scripts.XXXXXX") # qemu's options take a comma written twice
trap 'rm -rf "$scratch"' EXIT
export PATH=$tree/tests/scripts/stand-ins/guest:$PATH XDG_CACHE_HOME=$scratch/cache STANDIN_BOOTS=$scratch/boots
source "$tree/scripts/lib/common.sh"
source "$tree/scripts/lib/guest.sh"

failures=0
# expect <what> <status wanted: 0 or "fails"> <text the output has> <command...>
expect() {
    local what=$1 wanted=$2 text=$3 output status=0
    shift 3
    output=$("$@" 2>&1) || status=$?
    if [[ $wanted == 0 && $status != 0 || $wanted == fails && $status == 0 || $output != *"$text"* ]]; then
        printf 'FAILED: %s (status %s, wanted %s, and "%s" in):\n%s\n' "$what" "$status" "$wanted" "$text" "$output"
        failures=$((failures + 1))
    fi
}
absent() {
    [[ ! -e $2 ]] || {
        echo "FAILED: $1 left $2"
        failures=$((failures + 1))
    }
}
make_image() { STANDIN_FAIL=$1 STANDIN_GUEST=$2 STANDIN_FREE=${3:-} guest_make; }

guest_hold
expect "a failed debootstrap" fails "debootstrap failed" make_image debootstrap passes
absent "a failed debootstrap" "$guest_image"
expect "packages that do not install" fails "the install of the guest's packages failed" make_image packages passes
stalled() { KAVRO_TIME_SCALE=0.002 make_image stalls passes; }
expect "a mirror that stops answering" fails "debootstrap did not end in 1.80 s" stalled
absent "a mirror that stops answering" "$guest_image"
expect "a root without its initial RAM disk" fails "no single kernel" make_image kernel passes
expect "no room" fails "needs 12 GiB" make_image "" passes 1024
: >"$STANDIN_BOOTS"
expect "a failed template" fails "the Wine template was not made in the guest; see" make_image "" fails
absent "a failed template" "$guest_image"
[[ $(wc -l <"$STANDIN_BOOTS") == 2 ]] || {
    echo "FAILED: a template that failed was tried $(wc -l <"$STANDIN_BOOTS") times, not twice"
    failures=$((failures + 1))
}
expect "an image with nothing missing" 0 "The image took" make_image "" passes
[[ -f $guest_image/complete && ! -e $guest_image.partial ]] || {
    echo "FAILED: the image was not made whole"
    failures=$((failures + 1))
}
expect "a whole image" 0 "" guest_check_image

# Another clone's image is removed only when no one holds it.
held=$XDG_CACHE_HOME/kavro/guest-heldbyanother unheld=$XDG_CACHE_HOME/kavro/guest-oldrecipe
mkdir -p "$held" "$unheld"
mkfifo "$scratch/holding"
(flock -s 9 && echo holding >"$scratch/holding" && exec sleep 30) 9>"$held.lock" </dev/null >/dev/null 2>&1 &
holder=$!
read -r -t 10 holding <"$scratch/holding" || echo "FAILED: the stand-in holder did not say that it holds"
rm "$guest_image/complete"
expect "an image made again" 0 "The image took" make_image "" passes
[[ -d $held && ! -e $unheld ]] || {
    echo "FAILED: the images of other recipes were not removed as held: held $(ls -d "$held" 2>&1), unheld $(ls -d "$unheld" 2>&1)"
    failures=$((failures + 1))
}
kill "$holder"

# One that cannot be removed is named, and the image stays made.
mkdir -p "$XDG_CACHE_HOME/kavro/guest-undeletable"
rm "$guest_image/complete"
expect "an image of another recipe that cannot be removed" 0 "guest-undeletable of another recipe could not be removed" \
    make_image "" passes
[[ -f $guest_image/complete ]] || {
    echo "FAILED: an image that could not remove another was not made"
    failures=$((failures + 1))
}

# A cache folder with a blank in its path stops at once where the image is still to be made, and not otherwise.
blank_made() { guest_cache="$scratch/a cache" guest_check_cache; }
blank_unmade() { guest_cache="$scratch/a cache" guest_image="$scratch/a cache/guest-x" guest_check_cache; }
expect "a blank in the cache's path, with the image made" 0 "" blank_made
expect "a blank in the cache's path" fails "has a blank in its path" blank_unmade

rm "$guest_image/initrd.img"
expect "an image without its initial RAM disk" fails "it has no initrd.img" guest_check_image
echo initrd >"$guest_image/initrd.img"
echo damaged >"$guest_image/disk.ext4"
expect "a damaged file system" fails "its file system has errors" guest_check_image

boot() { STANDIN_GUEST=$1 guest_boot "$guest_image" "$guest_image/disk.ext4" raw "$scratch/run" "$2" scripts/some/job.sh; }
: >"$STANDIN_BOOTS"
expect "a guest that stops before it comes up" fails "Gave up waiting" boot down 60
[[ $(wc -l <"$STANDIN_BOOTS") == 2 ]] || {
    echo "FAILED: a guest that did not come up was booted $(wc -l <"$STANDIN_BOOTS") times, not twice"
    failures=$((failures + 1))
}
expect "a hung test" fails "still running after 2 s, in e2e_hung;" boot hangs 2
started=$SECONDS
expect "a guest that does not end when asked" fails "still running after 2 s" boot deaf 2
for environment in $(grep -lzxF "STANDIN_BOOTS=$STANDIN_BOOTS" /proc/[0-9]*/environ 2>/dev/null); do
    [[ $(tr '\0' ' ' <"${environment%environ}cmdline" 2>/dev/null) != "sleep 600 " ]] || {
        echo "FAILED: a guest that did not end when asked was left running"
        failures=$((failures + 1))
    }
done
((SECONDS - started < 30)) || {
    echo "FAILED: a guest that did not end when asked took $((SECONDS - started)) s to end"
    failures=$((failures + 1))
}
expect "a failing job" fails "the job: source /mnt/tree/scripts/some/job.sh" boot fails 60
expect "a passing job" 0 "the job: source /mnt/tree/scripts/some/job.sh" boot passes 60

# The tests' guests of two runs take turns: the second waits for the first, and not past its bound.
guest_turn_lock=$scratch/turn.lock
hold_turn() {
    (flock 9 && echo holding >"$scratch/holding" && exec sleep "$1") 9>"$guest_turn_lock" </dev/null >/dev/null 2>&1 &
    holder=$!
    read -r -t 10 holding <"$scratch/holding" || echo "FAILED: the stand-in run did not say that it holds its turn"
}
turn() { guest_take_turn && guest_end_turn; }
expect "a turn that no one holds" 0 "" turn
hold_turn 30
KAVRO_TIME_SCALE=0.002 expect "a turn held past the bound" fails "held $guest_turn_lock for longer than 6.00 s" turn
# A run ended by a signal while it waits ends at once.
(
    trap 'exit 0' TERM
    guest_take_turn >/dev/null
    exit 1
) &
waiting=$!
sleep 1
started=$SECONDS
kill -TERM "$waiting"
status=0
wait "$waiting" || status=$?
((status == 0 && SECONDS - started <= 3)) || {
    echo "FAILED: a run ended while it waited for its turn ended with $status after $((SECONDS - started)) s"
    failures=$((failures + 1))
}
kill "$holder"
wait "$holder" 2>/dev/null
hold_turn 2
expect "a turn held by another run's guest" 0 "Waiting for the emulated PC of another run" turn
(flock -n 9) 9>"$guest_turn_lock" || {
    echo "FAILED: a turn that was ended is still held"
    failures=$((failures + 1))
}

((failures == 0)) && echo "All passed"
exit $((failures > 0))
