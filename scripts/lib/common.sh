# Shared by the scripts: where things are, and installing what a fresh Debian 12 machine lacks.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build

# No wine32: the tests run the 64-bit build, and with that package present "wine" needs a kernel
# that runs 32-bit programs.
packages=(
    cmake ninja-build g++ python3 zip zlib1g-dev googletest
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev
    clang clang-format libclang-rt-14-dev
    imagemagick librsvg2-bin fonts-wqy-microhei fonts-liberation fonts-dejavu-core
    wine wine64 xvfb xauth openbox xdotool ghostscript poppler-utils
)

# Installs the packages above and those named, where they are missing.
install_packages() {
    install_named "${packages[@]}" "$@"
}

# Installs the packages named, where they are missing. Through sudo, which may ask for a password: it can only be
# answered from the terminal's foreground, so elsewhere (no terminal, or a step in a process group of its own) the
# install stops at once and says what to install.
install_named() {
    local missing=() sudo=() package
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        sudo=(sudo)
        command -v sudo >/dev/null && { sudo -n true 2>/dev/null || in_terminal_foreground; } || {
            echo "These packages are missing, and sudo cannot ask for a password here: ${missing[*]}" >&2
            echo "Install them with: sudo apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        }
    fi
    # apt does not wait for another apt: two clones set up at once take turns here (the first may install what the
    # second needs), and an install by another program is waited for by dpkg's own lock. The lock is not passed on
    # to what apt starts, some of which may stay.
    echo "Installing ${missing[*]}"
    "${sudo[@]}" flock -o -w 1800 -E 75 /run/lock/kavro-packages.lock sh -c '
        apt-get update -qq -o DPkg::Lock::Timeout=600 &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "$@"
    ' install "${missing[@]}" || {
        local status=$?
        ((status != 75)) || echo "Another setup of these packages did not end in 1800 s" >&2
        return "$status"
    }
}

# Whether this shell runs in the foreground of its terminal, where a prompt can be read.
in_terminal_foreground() {
    local stat fields
    read -r stat <"/proc/$BASHPID/stat" || return
    read -ra fields <<<"${stat##*) }" # state, parent, group, session, terminal, the terminal's foreground group
    ((fields[4] != 0 && fields[2] == fields[5])) && { : </dev/tty; } 2>/dev/null
}

# Configures the build folder of the preset $1 where it has not been, or afresh when the presets or the toolchain
# have changed since it was: its cache would otherwise keep the variables of an older preset. A value of the
# project's own variables that was set by hand (cmake -D), and that the preset does not set, is kept.
configure() {
    local folder=$build/$1 stamp=$build/$1/presets.sha256 presets earlier=() kept=() setting preset
    presets=$(cat "$root/CMakePresets.json" "$root/cmake/MinGW.cmake" | sha256sum) || return
    [[ ! -f $folder/build.ninja || ! -f $stamp || $(<"$stamp") != "$presets" ]] || return 0
    [[ ! -f $folder/CMakeCache.txt ]] || mapfile -t earlier < <(project_settings "$folder/CMakeCache.txt")
    (cd "$root" && cmake --preset "$1" --fresh --log-level=WARNING) || return
    # A variable that the fresh cache holds otherwise was set by hand; what the preset sets is the preset's, and a
    # variable that the project no longer has is dropped.
    preset=" $(preset_variables "$1") "
    for setting in "${earlier[@]}"; do
        [[ $preset != *" ${setting%%:*} "* ]] && grep -q "^${setting%%=*}=" "$folder/CMakeCache.txt" &&
            ! grep -qxF -e "$setting" "$folder/CMakeCache.txt" && kept+=("-D$setting")
    done
    if ((${#kept[@]})); then
        echo "Keeping in $folder what was set by hand: ${kept[*]#-D}"
        (cd "$root" && cmake --preset "$1" --log-level=WARNING "${kept[@]}") || return
    fi
    echo "$presets" >"$stamp"
}

# The cache's values of the project's own variables, as NAME:TYPE=value.
project_settings() {
    grep -E '^KAVRO_[A-Z0-9_]+:[A-Z]+=' "$1"
}

# The names of the variables that the preset $1 sets.
preset_variables() {
    (cd "$root" && cmake --preset "$1" -N) | sed -n 's/^  \([A-Za-z0-9_]*\)[:=].*/\1/p' | tr '\n' ' '
}

# The seconds $1 stretched by KAVRO_TIME_SCALE, which is larger on a slow machine, and may be a fraction where a
# test of these scripts wants their bounds short. Fractions of a second are kept: timeout, read -t and flock -w
# take them.
scaled() {
    awk -v seconds="$1" -v scale="${KAVRO_TIME_SCALE:-1}" 'BEGIN { printf "%.2f\n", seconds * scale }'
}

# bounded [-q] <seconds> <what> <command> [arguments...]
# Runs an outside command and returns its status. One that is still running after the seconds (scaled) is ended,
# with all it started that stayed in its process group, "<what> did not end in N s" is said, and the status is
# 124. With -q the command's input and output are /dev/null, so that a server it leaves behind holds no pipe of
# the caller's. It runs in the background, so that a signal to this shell is acted on at once.
bounded() {
    local quiet=
    [[ $1 != -q ]] || {
        quiet=1
        shift
    }
    local limit what=$2 status=0
    limit=$(scaled "$1")
    shift 2
    if [[ -n $quiet ]]; then
        timeout -k 5 "$limit" "$@" </dev/null >/dev/null 2>&1 &
    else
        timeout -k 5 "$limit" "$@" &
    fi
    wait "$!" || status=$?
    if ((status == 124 || status == 137)); then
        echo "$what did not end in $limit s" >&2
        return 124
    fi
    return "$status"
}

# Whether the process $1 is there and has not ended. One that has ended stays a zombie until its parent, or the
# first process of the machine, takes its status, and some machines' first process never does.
is_running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}

# end_processes <seconds> <pid>...: asks the processes to end, and kills those still there after the seconds.
end_processes() {
    local limit=$1 pid left tenth
    shift
    (($#)) || return 0
    kill "$@" 2>/dev/null || true
    for ((tenth = 0; tenth < limit * 10; tenth++)); do
        left=()
        for pid; do
            ! is_running "$pid" || left+=("$pid")
        done
        ((${#left[@]})) || return 0
        sleep 0.1
    done
    kill -KILL "${left[@]}" 2>/dev/null || true
}

# on_signals <handler>: when this shell is ended by TERM, INT or HUP, runs "<handler> <signal>" and then exits as a
# shell ended by that signal would, with 128 and its number; an EXIT trap still runs after.
on_signals() {
    local signal
    for signal in TERM INT HUP; do
        # the number of the signal is put in now, the handler run when it comes
        trap "$1 $signal; exit $((128 + $(kill -l "$signal")))" "$signal"
    done
}
