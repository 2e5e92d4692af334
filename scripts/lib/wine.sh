# Wine prefixes and X displays. Needs common.sh.

source "$root/scripts/lib/wine-template.sh"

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

# The same, with a server that stays until stop_prefix.
start_prefix() {
    make_prefix "$1" || return

    # Wine's background processes inherit these handles, and must not hold a caller's pipe open.
    wineserver -p </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

stop_prefix() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# Starts an invisible display with a window manager; $1 is a scratch folder, $2 the size. A server that ends
# before it names its display, as one that loses the race for a number to another that starts at once may, is
# started again.
start_display() {
    local number= try
    mkfifo "$1/managed" || return
    for try in 1 2 3; do
        rm -f "$1/display" && mkfifo "$1/display" || return
        Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp -noreset 3>"$1/display" </dev/null >"$1/display.log" 2>&1 &
        display_processes=($!)
        read -r number <"$1/display" && [[ -n $number ]] && break
        wait "${display_processes[0]}" 2>/dev/null || true
        display_processes=()
        number=
    done
    [[ -n $number ]] || {
        echo "No display could be started:" >&2
        cat "$1/display.log" >&2
        return 1
    }
    export DISPLAY=:$number

    openbox --sm-disable --startup "sh -c 'echo >\"$1/managed\"'" </dev/null >/dev/null 2>&1 &
    display_processes+=($!)
    read -r -t 30 <>"$1/managed"
}

stop_display() {
    ((${#display_processes[@]})) || return 0
    kill "${display_processes[@]}" 2>/dev/null || true
    wait "${display_processes[@]}" 2>/dev/null || true
}

display_processes=()
