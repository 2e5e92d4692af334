# The emulated PC in which the 32-bit build runs: a whole x86-64 machine under QEMU's software emulation,
# with Debian 12 and Wine (32-bit and 64-bit) inside. This machine's kernel starts no 32-bit program.
# Needs common.sh.
#
# The image is made once for each recipe (see guest_recipe) and kept in the cache folder. Each run boots a
# throw-away overlay of it, so that no run sees what an earlier one left.

guest_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kavro
PATH=$PATH:/usr/sbin:/sbin # debootstrap, mke2fs and e2fsck, also for a user who is not root
guest_host_packages=(qemu-system-x86 qemu-utils debootstrap e2fsprogs)
guest_packages=(
    wine wine32 wine64 xvfb xauth openbox x11-apps xdotool
    fonts-liberation fonts-wqy-microhei fonts-dejavu-core ghostscript poppler-utils
    cmake iproute2 procps
)

# What goes into the image: its packages, the way it is made, its first process and the Wine template.
guest_recipe() {
    {
        declare -p guest_packages
        declare -f guest_make_image
        cat "$root"/scripts/guest/{init,template}.sh "$root"/scripts/lib/wine.sh
    } | sha256sum | cut -c1-16
}

guest_fail() {
    echo "guest: $*" >&2
    return 1
}

# The host's own Debian mirror, as its apt sources name it.
guest_mirror() {
    local sources=/etc/apt/sources.list.d/debian.sources
    if [[ -f $sources ]]; then
        sed -n 's/^URIs: *\([^ ]*\).*/\1/p' "$sources" | head -n 1
    else
        sed -n 's/^deb  *\(\[[^]]*\]  *\)\?\([^ ]*\) .*/\2/p' /etc/apt/sources.list | head -n 1
    fi
}

# Checks the room left in the folder $1 for $2 GiB.
guest_check_space() {
    local free
    free=$(df -Pk "$1" | awk 'NR == 2 { print $4 }')
    ((free >= $2 * 1024 * 1024)) || guest_fail "$1 has $((free / 1024 / 1024)) GiB free, and the emulated PC needs $2 GiB"
}

# Prints the folder of a complete image, and makes it first if there is none for this recipe.
guest_image() {
    local image=$guest_cache/guest-$(guest_recipe)
    if [[ ! -f $image/complete ]]; then
        mkdir -p "$guest_cache"
        (
            exec 9>"$guest_cache/image.lock"
            flock 9
            [[ -f $image/complete ]] || guest_make_image "$image" 9>&-
        ) >&2 || return 1
    fi
    guest_check_image "$image" && echo "$image"
}

guest_check_image() {
    local file
    for file in vmlinuz initrd.img disk.ext4; do
        [[ -s $1/$file ]] || guest_fail "the image in $1 is damaged: it has no $file. Remove that folder to make it again"
    done
    e2fsck -fn "$1/disk.ext4" >/dev/null 2>&1 ||
        guest_fail "the image in $1 is damaged: its file system has errors. Remove that folder to make it again"
}

guest_make_image() (
    set -euo pipefail
    local image=$1 work=$1.partial sudo=()
    ((EUID == 0)) || sudo=(sudo)
    guest_check_space "$guest_cache" 12
    "${sudo[@]}" rm -rf "$work"
    mkdir -p "$work"
    local started=$SECONDS

    echo "Making the emulated PC's image in $image (about ten minutes, once)"
    local mirror rootfs=$work/root
    mirror=$(guest_mirror)
    [[ -n $mirror ]] || guest_fail "no Debian mirror in this machine's apt sources"
    "${sudo[@]}" debootstrap --variant=minbase \
        --include=systemd-sysv,udev,kmod,linux-image-amd64,ca-certificates bookworm "$rootfs" "$mirror" \
        >"$work/debootstrap.log" 2>&1 || guest_fail "debootstrap failed; see $work/debootstrap.log"

    # The guest takes its packages from where this machine takes its own.
    "${sudo[@]}" cp -a /etc/apt/sources.list.d /etc/apt/apt.conf.d "$rootfs/etc/apt/"
    [[ ! -f /etc/apt/sources.list ]] || "${sudo[@]}" cp /etc/apt/sources.list "$rootfs/etc/apt/"
    "${sudo[@]}" cp /etc/resolv.conf "$rootfs/etc/resolv.conf"
    # The font cache is made here: without it the first window takes minutes to appear.
    "${sudo[@]}" chroot "$rootfs" env DEBIAN_FRONTEND=noninteractive sh -c "
        dpkg --add-architecture i386 && apt-get update -qq &&
        apt-get install -y -qq --no-install-recommends ${guest_packages[*]} && fc-cache -f && apt-get clean" \
        >"$work/packages.log" 2>&1 || guest_fail "the guest's packages did not install; see $work/packages.log"
    "${sudo[@]}" install -m 755 "$root/scripts/guest/init.sh" "$rootfs/guest-init.sh"
    "${sudo[@]}" sh -c "cp $rootfs/boot/vmlinuz-* '$work/vmlinuz' && cp $rootfs/boot/initrd.img-* '$work/initrd.img'"
    "${sudo[@]}" chown "$(id -u):$(id -g)" "$work"/{vmlinuz,initrd.img}
    "${sudo[@]}" mke2fs -q -t ext4 -d "$rootfs" -F "$work/disk.ext4" 8G
    "${sudo[@]}" chown "$(id -u):$(id -g)" "$work/disk.ext4"
    "${sudo[@]}" rm -rf "$rootfs"
    echo "The root file system took $((SECONDS - started)) s"

    # Wine's template prefix takes minutes to make in the guest, so it is made once and kept in the image.
    local boot=$SECONDS
    guest_boot "$work" "$work/disk.ext4" raw "$work" 1200 scripts/guest/template.sh ||
        guest_fail "the Wine template was not made in the guest; see $work/console.log and $work/share"
    echo "The Wine template took $((SECONDS - boot)) s in the guest"

    touch "$work/complete"
    mv "$work" "$image"
    local other
    for other in "$guest_cache"/guest-*; do # older recipes' images
        [[ $other == "$image" ]] || "${sudo[@]}" rm -rf "$other"
    done
    echo "The image took $((SECONDS - started)) s"
)

# guest_boot <image> <disk> <format> <folder> <seconds> <job script> [arguments...]
# Boots the disk with the image's kernel, runs the job (a script of the tree) in the guest with its output
# streaming to ours, and returns the job's exit status. <folder>/share is the guest's writable share,
# <folder>/console.log its console. A guest that does not come up, or is still running after <seconds>, is ended.
# Now and then an emulated PC stalls in its start, before the job; such a guest is booted once more.
guest_boot() {
    local try status
    for try in 1 2; do
        guest_boot_once "$@" && return 0 || status=$?
        [[ $try == 1 && ! -f $4/share/up ]] || return "$status"
        echo "Booting the emulated PC once more" >&2
    done
}

guest_boot_once() {
    local image=$1 disk=$2 format=$3 folder=$4 limit=$5 job=$6
    shift 6
    command -v qemu-system-x86_64 >/dev/null || guest_fail "qemu-system-x86_64 is not installed"
    local share=$folder/share console=$folder/console.log
    rm -rf "$share"
    mkdir -p "$share"
    {
        printf 'export KAVRO_HOST_ROOT=%q\n' "$root"
        printf 'set -- '
        printf '%q ' "$@"
        printf '\nsource /mnt/tree/%q\n' "$job"
    } >"$share/job"
    : >"$share/job.log"

    qemu-system-x86_64 -machine q35 -cpu Nehalem -smp "${KAVRO_GUEST_CPUS:-$(nproc)}" -m "${KAVRO_GUEST_MEMORY:-6G}" \
        -accel tcg,thread=multi -display none -monitor none -serial "file:$console" -no-reboot \
        -kernel "$image/vmlinuz" -initrd "$image/initrd.img" \
        -append "root=/dev/vda rw console=ttyS0 init=/guest-init.sh quiet panic=-1" \
        -drive "file=$disk,format=$format,if=virtio,cache=unsafe" \
        -virtfs "local,path=$share,mount_tag=share,security_model=none" \
        -virtfs "local,path=$root,mount_tag=tree,security_model=none,readonly=on" \
        -nic none </dev/null &
    local qemu=$!
    tail -n +1 -f --pid="$qemu" "$share/job.log" &
    local tail=$!

    local started=$SECONDS outcome= up=
    while kill -0 "$qemu" 2>/dev/null; do
        if [[ -z $up && -f $share/up ]]; then
            up=1
            echo "The guest came up in $((SECONDS - started)) s"
        elif [[ -z $up ]] && ((SECONDS - started > 180)); then
            outcome="the guest did not come up in 180 s"
        elif ((SECONDS - started > limit)); then
            outcome="the guest was still running after $limit s"
        fi
        if [[ -n $outcome ]]; then
            kill "$qemu" 2>/dev/null || true
            break
        fi
        sleep 1
    done
    wait "$qemu" 2>/dev/null || true
    wait "$tail" 2>/dev/null || true

    if [[ -n $outcome ]]; then
        guest_fail "$outcome$(guest_running_tests "$share/job.log"); its console is in $console"
    elif [[ ! -f $share/up ]]; then
        guest_fail "the guest stopped before it came up; its console is in $console"
    elif [[ ! -f $share/status ]]; then
        guest_fail "the guest stopped before its job ended$(guest_running_tests "$share/job.log"); its console is in $console"
    else
        return "$(<"$share/status")"
    fi || {
        guest_console_tail "$console"
        return 1
    }
}

# The last lines of a guest's console, which tell where a guest that failed had got to.
guest_console_tail() {
    [[ -s $1 ]] || return 0
    echo "The end of its console:"
    tail -n 25 "$1" | sed 's/^/    /'
} >&2

# ", in <tests>": the tests that ctest had started and not finished, as its log shows.
guest_running_tests() {
    local started finished running=()
    started=$(sed -n 's/^ *Start  *[0-9]*: \([^ ]*\).*/\1/p' "$1" | sort -u)
    finished=$(sed -n 's/^.*Test  *#[0-9]*: \([^ ]*\) .*/\1/p' "$1" | sort -u)
    mapfile -t running < <(comm -23 <(echo "$started") <(echo "$finished") | sed '/^$/d')
    ((${#running[@]} == 0)) || echo ", in ${running[*]}"
}
