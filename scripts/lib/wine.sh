# Wine prefixes and X displays. Needs common.sh.

export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} LANG=C.UTF-8
export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=d' # no download prompts
unset LC_ALL

# The emulated PC keeps its template in its image, elsewhere than the tree.
template=${KAVRO_WINE_TEMPLATE:-$build/wine}

# Makes the prefix that every run starts from, unless it is there and was made by this file as it is now.
prepare_template() (
    mkdir -p "${template%/*}"
    exec 9>"$template.lock"
    flock 9
    local recipe
    recipe=$(sha256sum <"${BASH_SOURCE[0]}")
    [[ -f $template/ready && $(<"$template/ready") == "$recipe" ]] && exit 0

    rm -rf "$template"
    export WINEPREFIX=$template
    unset DISPLAY
    {
        wineboot -i
        fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
        linked='wqy-microhei.ttc,WenQuanYi Micro Hei\0DejaVuSans.ttf,DejaVu Sans'
        # Wine looks a link up by the full name of the face, so the bold one needs its own.
        for face in Tahoma 'Liberation Sans'{,' Bold'} 'WenQuanYi Micro Hei'; do
            wine reg add "$fonts" /v "$face" /t REG_MULTI_SZ /d "$linked" /f
        done
        # The dialog font is pinned, or every window's size would depend on the machine's other fonts.
        for pair in {SimSun,宋体}='WenQuanYi Micro Hei' {Tahoma,Arial}='Liberation Sans'; do
            wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%=*}" /d "${pair#*=}" /f
        done
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
        # Wine grabs the pointer for a window that fills the screen, and then loses the mouse once one is dragged.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v GrabPointer /d N /f
        wineserver -w
    } >"$template.log" 2>&1 9>&-
    echo "$recipe" >"$template/ready"
)

# Makes a prefix of its own in the folder $1. The system files are hard links into the template.
make_prefix() {
    export WINEPREFIX=$1/wine KAVRO_PORTS=$1/ports
    mkdir -p "$WINEPREFIX" "$KAVRO_PORTS"
    cp -al "$template/drive_c" "$WINEPREFIX/"
    cp -a "$template"/{*.reg,.update-timestamp,dosdevices} "$WINEPREFIX/"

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
    make_prefix "$1"

    # Wine's background processes inherit these handles, and must not hold a caller's pipe open.
    wineserver -p </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

stop_prefix() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# Starts an invisible display with a window manager; $1 is a scratch folder, $2 the size.
start_display() {
    local number
    mkfifo "$1/display" "$1/managed"
    Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp -noreset 3>"$1/display" </dev/null >/dev/null 2>&1 &
    display_processes=($!)
    read -r number <"$1/display"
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
