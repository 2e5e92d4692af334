# The Wine prefix that every test and run starts from: made once on this machine, and once in the emulated PC's
# image. Its recipe is this file: prepare_template makes it again whenever the file changes. Needs $build, or
# KAVRO_WINE_TEMPLATE for where the template goes. Needs common.sh.

export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} LANG=C.UTF-8
export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=d' # no download prompts
unset LC_ALL

template=${KAVRO_WINE_TEMPLATE:-${build:?}/wine}

# Makes the template, unless it is there and was made by this file as it is now. Only a template that was made
# whole is marked ready; after a failure its log is shown and the status is not zero. Ended by a signal, it ends
# the template's Wine, whose server no signal to this process group reaches.
prepare_template() (
    on_signals template_ended
    mkdir -p "${template%/*}" || exit
    exec 9>"$template.lock" || exit
    flock -w "$(scaled 600)" 9 || {
        echo "The Wine template's lock $template.lock was held for longer than $(scaled 600) s" >&2
        exit 1
    }
    local recipe
    recipe=$(sha256sum <"${BASH_SOURCE[0]}") || exit
    [[ -f $template/ready && $(<"$template/ready") == "$recipe" ]] && exit 0

    # Wine's server makes the folder of its socket in TMPDIR, and leaves it there.
    rm -rf "$template" "$template.tmp" && mkdir -p "$template.tmp" || exit
    export WINEPREFIX=$template TMPDIR=$template.tmp
    unset DISPLAY
    if ! template_make >"$template.log" 2>&1 9>&-; then
        bounded -q 20 "The end of the template's programs (wineserver -k)" wineserver -k
        cat "$template.log" >&2
        echo "The Wine template in $template could not be made" >&2
        exit 1
    fi
    rm -rf "$template.tmp"
    echo "$recipe" >"$template/ready"
)

template_ended() {
    WINEPREFIX=$template bounded -q 20 "The end of the template's programs (wineserver -k)" wineserver -k || true
}

# The settings go straight into the registry's files once the server has written them and ended: each "wine reg"
# would be a start of Wine, which takes half a minute in the emulated PC.
# The first program of a new prefix waits five minutes at most while wineboot fills the prefix, and then fails with
# "could not load kernel32.dll". In the emulated PC on a busy machine filling it takes longer; wineboot goes on, so
# its end is awaited, and the prefix is started once more.
template_make() {
    local status=0
    bounded 300 "Making the Wine template (wineboot -i)" wineboot -i || status=$?
    ((status != 124)) || return
    if ((status)); then
        bounded 600 "The end of the template's filling (wineserver -w)" wineserver -w || return
        echo "Starting the template once more, now that wineboot has ended"
        bounded 300 "Making the Wine template again (wineboot -i)" wineboot -i || return
    fi
    bounded 60 "The end of the template's server (wineserver -w)" wineserver -w || return
    [[ -f $WINEPREFIX/system.reg && -f $WINEPREFIX/user.reg ]] || {
        echo "wineboot left no registry in $WINEPREFIX"
        return 1
    }
    local face pair
    {
        # Wine looks a link up by the full name of the face, so the bold one needs its own.
        printf '\n%s\n' '[Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]'
        for face in Tahoma 'Liberation Sans' 'Liberation Sans Bold' 'WenQuanYi Micro Hei'; do
            printf '"%s"=str(7):"%s"\n' "$face" 'wqy-microhei.ttc,WenQuanYi Micro Hei\0DejaVuSans.ttf,DejaVu Sans\0'
        done
    } >>"$WINEPREFIX/system.reg" || return
    {
        # The dialog font is pinned, or every window's size would depend on the machine's other fonts. The
        # registry's files spell other than ASCII in hexadecimal: \x5b8b\x4f53 is the Chinese name of SimSun.
        printf '\n%s\n' '[Software\\Wine\\Fonts\\Replacements]'
        for pair in {SimSun,'\x5b8b\x4f53'}='WenQuanYi Micro Hei' {Tahoma,Arial}='Liberation Sans'; do
            printf '"%s"="%s"\n' "${pair%=*}" "${pair#*=}"
        done
        printf '\n%s\n"ShowCrashDialog"=dword:00000000\n' '[Software\\Wine\\WineDbg]'
        # Wine grabs the pointer for a window that fills the screen, and then loses the mouse once one is dragged.
        printf '\n%s\n"GrabPointer"="N"\n' '[Software\\Wine\\X11 Driver]'
    } >>"$WINEPREFIX/user.reg"
}
