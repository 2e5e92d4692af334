#!/usr/bin/env bash
# scripts/desktop bounds each step before its command, says which one did not end, and leaves no process and no
# folder behind: when it fails, when it is ended by a signal and when ctest kills it at a test's limit. Wine, the
# display and the window manager are stand-ins, and the bounds are shortened by KAVRO_TIME_SCALE.
set -uo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export PATH=$tree/tests/scripts/stand-ins/desktop:$PATH STANDIN_SEEN=$scratch/seen STANDIN_DESKTOP=
export KAVRO_WINE_TEMPLATE=$scratch/template
unset KAVRO_DESKTOP_CHECK KAVRO_TIME_SCALE

# A template as prepare_template leaves one.
mkdir -p "$KAVRO_WINE_TEMPLATE"/{drive_c,dosdevices}
touch "$KAVRO_WINE_TEMPLATE"/{system.reg,user.reg,userdef.reg,.update-timestamp}
sha256sum <"$tree/scripts/lib/wine-template.sh" >"$KAVRO_WINE_TEMPLATE/ready"

failures=0
fail() {
    printf 'FAILED: %s\n' "$*"
    failures=$((failures + 1))
}

# Every desktop that a case started has gone, with all its processes and its memory folder, within 15 s.
nothing_left() {
    local desktop left
    [[ -s $STANDIN_SEEN ]] || fail "$1: no desktop was started"
    while IFS= read -r desktop; do
        for _ in {1..150}; do
            left=$(grep -lzxF "KAVRO_DESKTOP=$desktop" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3)
            [[ -n $left || -e $desktop ]] || break
            sleep 0.1
        done
        [[ -z $left ]] || fail "$1 left running: $(ps -o args= -p "${left//$'\n'/,}" | tr '\n' ';')"
        [[ ! -e $desktop ]] || fail "$1 left its folder $desktop"
    done <"$STANDIN_SEEN"
    : >"$STANDIN_SEEN"
}

# expect <what> <status wanted: 0 or "fails"> <text the output has> <command...>
expect() {
    local what=$1 wanted=$2 text=$3 output status=0
    shift 3
    output=$("$@" 2>&1) || status=$?
    if [[ $wanted == 0 && $status != 0 || $wanted == fails && $status == 0 || $output != *"$text"* ]]; then
        fail "$(printf '%s (status %s, wanted %s, and "%s" in):\n%s' "$what" "$status" "$wanted" "$text" "$output")"
    fi
    nothing_left "$what"
}

desktop() { "$tree/scripts/desktop" "$@"; }
with() {
    local settings=$1
    shift
    env $settings "$tree/scripts/desktop" "$@"
}

expect "a command" 0 "" env KAVRO_DESKTOP_CHECK=/x/ready.exe "$tree/scripts/desktop" true
expect "a command that leaves a process" 0 "ending what was left running" desktop setsid -f sleep 601
# Where the machine has a folder in memory and lets a program turn off address randomisation, the command gets both.
memory= fixed=
! folder=$(mktemp -d /dev/shm/kavro-test.XXXXXX 2>/dev/null) || { memory=tmpfs && rmdir "$folder"; }
! setarch "$(uname -m)" --addr-no-randomize true 2>/dev/null || fixed=00040000
expect "a command's memory folder" 0 "$memory" desktop sh -c 'stat -f -c %T "$KAVRO_MEMORY"'
expect "a command's address space" 0 "$fixed" desktop cat /proc/self/personality
expect "a display that names none" fails "No display could be started in three tries of 0.60 s" \
    with "KAVRO_TIME_SCALE=0.02 STANDIN_DESKTOP=silent-display" true
expect "a server that does not start" fails "The prefix's server (wineserver -p) did not end in 1.20 s" \
    with "KAVRO_TIME_SCALE=0.02 STANDIN_DESKTOP=hung-server" true
expect "a desktop that does not come up" fails "(tries: 1)" \
    with "KAVRO_TIME_SCALE=0.02 STANDIN_DESKTOP=silent-desktop KAVRO_DESKTOP_CHECK=/x/ready.exe" true
expect "a desktop that comes up after many tries" 0 "" \
    with "KAVRO_TIME_SCALE=0.2 STANDIN_DESKTOP=late-desktop KAVRO_DESKTOP_CHECK=/x/ready.exe" true
expect "a step that takes long" 0 "still starting the prefix after" \
    with "KAVRO_TIME_SCALE=0.1 STANDIN_DESKTOP=slow-server" true

# Ended by a signal, it says where it was.
"$tree/scripts/desktop" wine hung.exe >"$scratch/ended" 2>&1 &
ended=$!
for _ in {1..100}; do
    grep -q RUN "$scratch/ended" && break
    sleep 0.1
done
kill -TERM "$ended"
wait "$ended"
[[ $? == 143 && $(<"$scratch/ended") == *"was ended by SIGTERM while running wine hung.exe"* ]] ||
    fail "a desktop ended by a signal did not say so: $(<"$scratch/ended")"
nothing_left "a desktop ended by a signal"

# await <file> <text>: waits up to 10 s for the file to hold the text.
await() {
    for _ in {1..100}; do
        grep -qF -e "$2" "$1" 2>/dev/null && return
        sleep 0.1
    done
    fail "\"$2\" did not come in 10 s: $(cat "$1" 2>/dev/null)"
}

# A desktop in a process group of its own, as a test runner's is; its pid, which is the group's, in $group.
in_own_group() {
    setsid "$@" &
    group=$!
}
# Sends the signal $1 to the group, and takes the status of its first process.
signal_group() {
    kill "-$1" -- "-$group"
    wait "$group" 2>/dev/null
}

# Killed with its whole process group, as timeout and a shell's job control kill.
in_own_group "$tree/scripts/desktop" wine hung.exe >"$scratch/killed" 2>&1
await "$scratch/killed" "[ RUN      ] Hung.Test"
signal_group KILL
nothing_left "a desktop killed with its process group"
await "$scratch/killed" "scripts/desktop was killed while running wine hung.exe"

# Its group ended by TERM while the one that reads its output, a test runner in that group, ends with it.
in_own_group bash -c '"$0" wine hung.exe 2>&1 | { read -r line && echo "$line" >"$1" && exec sleep 600; }' \
    "$tree/scripts/desktop" "$scratch/piped"
await "$scratch/piped" "[ RUN      ] Hung.Test"
signal_group TERM
nothing_left "a desktop whose group was ended while its output went to a pipe"

# Killed with its group during its tear-down, which a slow end of the prefix draws out.
STANDIN_DESKTOP=slow-end in_own_group "$tree/scripts/desktop" wine hung.exe >"$scratch/torn" 2>&1
await "$scratch/torn" "[ RUN      ] Hung.Test"
kill -TERM "$group"
sleep 1
signal_group KILL
nothing_left "a desktop killed during its tear-down"
await "$scratch/torn" "scripts/desktop was killed while tearing down"

# ctest kills a test at its limit with all the processes that are its children.
mkdir -p "$scratch/limit"
cat >"$scratch/limit/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.20)
project(limit NONE)
enable_testing()
add_test(NAME hung COMMAND "$tree/scripts/desktop" wine hung.exe)
add_test(NAME slow COMMAND "$tree/scripts/desktop" wine hung.exe)
set_tests_properties(hung slow PROPERTIES TIMEOUT 3)
set_tests_properties(slow PROPERTIES ENVIRONMENT "KAVRO_TIME_SCALE=0.1;STANDIN_DESKTOP=hung-server")
END
cmake -S "$scratch/limit" -B "$scratch/limit/build" >/dev/null
output=$(ctest --test-dir "$scratch/limit/build" -R hung --output-on-failure 2>&1)
[[ $output == *"[ RUN      ] Hung.Test"* && $output == *Timeout* ]] ||
    fail "a test killed at its limit did not show its last RUN line: $output"
nothing_left "a test killed at its limit"
output=$(ctest --test-dir "$scratch/limit/build" -R slow --output-on-failure 2>&1)
[[ $output == *"scripts/desktop: still starting the prefix after"* && $output == *Timeout* ]] ||
    fail "a test killed at its limit in a step that took long did not name the step: $output"
nothing_left "a test killed at its limit in a step"

((failures == 0)) && echo "All passed"
exit $((failures > 0))
