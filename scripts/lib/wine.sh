# Wine prefixes and X displays. Needs common.sh. Every step that waits for another program is bounded (see bounded):
# past its bound it says what did not end, and fails.

source "$root/scripts/lib/wine-template.sh"

# Linux puts a 64-bit program's heap anywhere in the gigabyte above the program, and Wine's loader lies at
# 0x7d000000, just below 0x7ffe0000, where every Wine program maps the system's shared data. Now and then the heap
# is in the way, and the program ends as it starts, with status 1 and, under WINEDEBUG=-all, without a word
# ("failed to map the shared user data: c0000018"). Without address randomisation the heap follows the loader.
# Runs the calling script again so, with its arguments ("$0" "$@"), where the machine allows it (some containers do
# not); every program it starts inherits that.
with_fixed_layout() {
    local addr_no_randomize=0x0040000 fixed=(setarch "$(uname -m)" --addr-no-randomize)
    ((0x$(</proc/$$/personality) & addr_no_randomize)) || ! "${fixed[@]}" true 2>/dev/null || exec "${fixed[@]}" "$@"
}

# Makes a prefix of its own in the folder $1. The system files are hard links into the template.
make_prefix() {
    export WINEPREFIX=$1/wine KAVRO_PORTS=$1/ports
    mkdir -p "$WINEPREFIX" "$KAVRO_PORTS" &&
        cp -al "$template/drive_c" "$WINEPREFIX/" &&
        cp -a "$template"/{*.reg,.update-timestamp,dosdevices} "$WINEPREFIX/" || {
        echo "A Wine prefix could not be made in $1" >&2
        return 1
    }

    # Left alone, Wine would make the machine's real serial devices COM1 and up. Each name leads into
    # $KAVRO_PORTS instead, where a link to a pseudo-terminal makes it a working port.
    rm -f "$WINEPREFIX"/dosdevices/{com,lpt}*
    {
        printf '\n%s\n' '[Software\\Wine\\Ports]'
        for port in COM{1..30}; do
            printf '"%s"="%s"\n' "$port" "$KAVRO_PORTS/$port"
        done
    } >>"$WINEPREFIX/system.reg"
}

# The same, with a server that stays until stop_prefix. Wine's background processes inherit the handles of what
# starts them, and must not hold a caller's pipe open, hence -q.
start_prefix() {
    make_prefix "$1" &&
        bounded -q 60 "The prefix's server (wineserver -p)" wineserver -p &&
        bounded -q 120 "The prefix's first program (wine cmd /c exit)" wine cmd /c exit
}

# Ends the prefix's programs and then its server. Without a server, wineserver -k fails, which is no error here.
stop_prefix() {
    bounded -q 20 "The end of the prefix's programs (wineserver -k)" wineserver -k || (($? != 124)) || return
    bounded -q 30 "The end of the prefix's server (wineserver -w)" wineserver -w
}

# Starts an invisible display with a window manager; $1 is a scratch folder, $2 the size. A server that ends
# before it names its display, as one that loses the race for a number to another that starts at once may, or
# that does not name it in time, is started again.
start_display() {
    local number= try
    mkfifo "$1/managed" || return
    for try in 1 2 3; do
        rm -f "$1/display" && mkfifo "$1/display" || return
        Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp -noreset 3>"$1/display" </dev/null >"$1/display.log" 2>&1 &
        display_processes=($!)
        read -r -t "$(scaled 30)" number <"$1/display" && [[ -n $number ]] && break
        end_processes 5 "${display_processes[@]}"
        wait "${display_processes[0]}" 2>/dev/null || true
        display_processes=()
        number=
    done
    [[ -n $number ]] || {
        echo "No display could be started in three tries of $(scaled 30) s:" >&2
        cat "$1/display.log" >&2
        return 1
    }
    export DISPLAY=:$number

    openbox --sm-disable --startup "sh -c 'echo >\"$1/managed\"'" </dev/null >/dev/null 2>&1 &
    display_processes+=($!)
    read -r -t "$(scaled 30)" <>"$1/managed" || {
        echo "The window manager did not start in $(scaled 30) s" >&2
        return 1
    }
}

stop_display() {
    end_processes 5 "${display_processes[@]}"
    wait "${display_processes[@]}" 2>/dev/null || true
    display_processes=()
}

display_processes=()

# The processes that carry the line $1 in their environment, but for this shell, the ones named after it and
# their children (such as the watcher's sleep).
marked_processes() {
    local mark=$1 pid pids stat spared=" ${*:2} "
    # All of grep's output first: grep itself, which carries the mark, has then ended.
    pids=$(grep -lzxF -e "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3) || true
    for pid in $pids; do
        read -r stat 2>/dev/null <"/proc/$pid/stat" || continue
        stat=${stat##*) }
        stat=${stat#* }
        [[ " $$ $BASHPID$spared" == *" $pid "* || $spared == *" ${stat%% *} "* ]] || ! is_running "$pid" || echo "$pid"
    done
}

# Lists the processes named, one a line, indented.
list_processes() {
    (($#)) || return 0
    ps -o pid=,args= -p "$(
        IFS=,
        echo "$*"
    )" | cut -c1-200 | sed 's/^ */    /'
}
