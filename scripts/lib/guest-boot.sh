# Booting the emulated PC with a job for it, for the image's making as well as for each run of the tests.
# Needs common.sh.

guest_fail() {
    echo "guest: $*" >&2
    return 1
}

# Checks the room left in the folder $1 for $2 GiB.
guest_check_space() {
    local free
    free=$(df -Pk "$1" | awk 'NR == 2 { print $4 }') && [[ $free =~ ^[0-9]+$ ]] ||
        guest_fail "the room left in $1 could not be read" || return
    ((free >= $2 * 1024 * 1024)) ||
        guest_fail "$1 has $((free / 1024 / 1024)) GiB free, and the emulated PC needs $2 GiB"
}

# guest_boot <image> <disk> <format> <folder> <seconds> <job script> [arguments...]
# Boots the disk with the image's kernel, runs the job (a script of the tree) in the guest with its output
# streaming to ours, and returns the job's exit status. <folder>/share is the guest's writable share,
# <folder>/console.log its console, which has all that the kernel says, so that it tells where a guest that
# failed had got to. A guest that does not come up, or is still running after <seconds>, is ended.
# Now and then an emulated PC stalls in its start, before the job; such a guest is booted once more.
guest_boot() {
    command -v qemu-system-x86_64 >/dev/null || guest_fail "qemu-system-x86_64 is not installed" || return
    local try status
    for try in 1 2; do
        guest_boot_once "$@" && return 0 || status=$?
        [[ $try == 1 && -f $4/share/job && ! -f $4/share/up ]] || return "$status"
        echo "Booting the emulated PC once more" >&2
    done
}

guest_boot_once() {
    local image=$1 disk=$2 format=$3 folder=$4 limit=$5 job=$6
    shift 6
    local share=$folder/share console=$folder/console.log
    rm -rf "$share" && mkdir -p "$share" && : >"$share/job.log" || guest_fail "no share could be made in $folder" || return
    {
        printf 'export KAVRO_HOST_ROOT=%q\n' "$root"
        printf 'set -- '
        printf '%q ' "$@"
        printf '\nsource /mnt/tree/%q\n' "$job"
    } >"$share/job" || return

    # In qemu's lists of options a comma is written twice.
    qemu-system-x86_64 -machine q35 -cpu Nehalem -smp "${KAVRO_GUEST_CPUS:-$(nproc)}" -m "${KAVRO_GUEST_MEMORY:-6G}" \
        -accel tcg,thread=multi -display none -monitor none -serial "file:$console" -no-reboot \
        -kernel "$image/vmlinuz" -initrd "$image/initrd.img" \
        -append "root=/dev/vda rw console=ttyS0 init=/guest-init.sh panic=-1" \
        -drive "file=${disk//,/,,},format=$format,if=virtio,cache=unsafe" \
        -virtfs "local,path=${share//,/,,},mount_tag=share,security_model=none" \
        -virtfs "local,path=${root//,/,,},mount_tag=tree,security_model=none,readonly=on" \
        -nic none </dev/null &
    guest_qemu=$!
    local qemu=$guest_qemu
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
        [[ -z $outcome ]] || break
        sleep 1
    done
    guest_stop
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

# Ends the guest that guest_boot started, if it still runs: qemu is asked to end, and killed when it has not in
# 10 s.
guest_stop() {
    [[ -n ${guest_qemu:-} ]] || return 0
    end_processes 10 "$guest_qemu"
    wait "$guest_qemu" 2>/dev/null || true
    guest_qemu=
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
