# The emulated PC in which the 32-bit build runs: a whole x86-64 machine under QEMU's software emulation,
# with Debian 12 and Wine (32-bit and 64-bit) inside. This machine's kernel starts no 32-bit program.
# Needs common.sh.
#
# scripts/guest/image holds what makes the image, which is made once for each recipe (see guest_recipe) and kept
# in the cache folder; scripts/guest/run holds what runs in it each time. Each run boots a throw-away overlay of
# the image, so that no run sees what an earlier one left.

source "$root/scripts/lib/guest-boot.sh"

guest_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kavro
PATH=$PATH:/usr/sbin:/sbin # mke2fs and e2fsck, also for a user who is not root
guest_host_packages=(qemu-system-x86 qemu-utils debootstrap e2fsprogs)

# The hash of what goes into the image: the scripts that make it, the boot and the Wine template that it runs
# when it is made, and the apt settings that it takes from this machine.
guest_recipe() {
    local file
    for file in "$root"/scripts/guest/image/* "$root"/scripts/lib/{guest-boot,wine-template}.sh \
        /etc/apt/sources.list /etc/apt/sources.list.d/* /etc/apt/apt.conf.d/*; do
        [[ ! -f $file ]] || printf '%s\n%s\n' "${file#"$root"/}" "$(<"$file")"
    done | sha256sum | cut -c1-16
}

# Sets guest_image to the folder of this recipe's image, and holds it for as long as this shell runs: an image
# that is held is not removed when another clone makes its own.
guest_hold() {
    guest_image=$guest_cache/guest-$(guest_recipe) && mkdir -p "$guest_cache" &&
        exec {guest_hold_lock}>"$guest_image.lock" && flock -s "$guest_hold_lock" ||
        guest_fail "the image's folder in $guest_cache could not be held"
}

# The emulated PC of the tests takes every processor of this machine, and the box's timing in it does not hold
# when a second one runs beside it: so the tests' guests of all clones on this machine take turns. Takes the turn
# for as long as this shell runs or until guest_end_turn, waiting for another run's guest to end where one runs;
# that wait is bounded by the longest another run's guest can take. It is a try a second, so that a signal to this
# shell is acted on at once, where a waiting flock would hold it back until the wait was over.
guest_turn_lock=/run/lock/kavro-guest.lock
guest_take_turn() {
    local limit
    limit=$(scaled "$(("${KAVRO_GUEST_LIMIT:-2400}" + 600))")
    { exec {guest_turn}>>"$guest_turn_lock" || exec {guest_turn}<"$guest_turn_lock"; } 2>/dev/null ||
        guest_fail "the emulated PCs' turn $guest_turn_lock could not be opened" || return
    flock -n "$guest_turn" && return 0
    echo "Waiting for the emulated PC of another run on this machine to end (its turn is $guest_turn_lock)"
    local started=$SECONDS
    until flock -n "$guest_turn"; do
        ((SECONDS - started < ${limit%.*})) || {
            guest_end_turn
            guest_fail "another run's emulated PC held $guest_turn_lock for longer than $limit s"
            return
        }
        sleep 1
    done
    echo "The other run's emulated PC ended after $((SECONDS - started)) s"
}

guest_end_turn() {
    [[ -z ${guest_turn:-} ]] || exec {guest_turn}>&-
    guest_turn=
}

# Makes the held image if it is not there yet, then removes the other recipes' images that no one holds.
guest_make() {
    [[ ! -f $guest_image/complete ]] || return 0
    (
        exec 9>"$guest_cache/image.lock" && flock 9 || exit
        [[ -f $guest_image/complete ]] || "$root/scripts/guest/image/make" "$guest_image" 9>&- || exit
        # An image's root was made through sudo, and is removed the same way. One that is held stays.
        local other sudo=()
        ((EUID == 0)) || sudo=(sudo)
        for other in "$guest_cache"/guest-*; do
            [[ $other == *.lock || $other == "$guest_image" || $other == "$guest_image.partial" ]] && continue
            (
                flock -x -n 8 || exit 0
                "${sudo[@]}" rm -rf "$other" ||
                    echo "guest: the image $other of another recipe could not be removed; it takes room until it is" >&2
            ) 8>"${other%.partial}.lock"
        done
    )
}

# Stops at once when the image has still to be made in a folder that it cannot be made in.
guest_check_cache() {
    [[ ! -f $guest_image/complete && $guest_cache == *[[:space:]]* ]] || return 0
    guest_fail "the cache folder $guest_cache has a blank in its path, in which debootstrap cannot make the image's" \
        "root: set XDG_CACHE_HOME to a folder whose path has none"
}

# Checks that the held image is whole.
guest_check_image() {
    local file
    [[ -f $guest_image/complete ]] || guest_fail "there is no image in $guest_image" || return
    for file in vmlinuz initrd.img disk.ext4; do
        [[ -s $guest_image/$file ]] ||
            guest_fail "the image in $guest_image is damaged: it has no $file. Remove that folder to make it again" ||
            return
    done
    e2fsck -fn "$guest_image/disk.ext4" >/dev/null 2>&1 ||
        guest_fail "the image in $guest_image is damaged: its file system has errors. Remove that folder to make it again"
}
