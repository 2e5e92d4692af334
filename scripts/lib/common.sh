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
    local missing=() sudo=() package
    for package in "${packages[@]}" "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
