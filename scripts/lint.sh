#!/usr/bin/env bash
# Format, floors and headers that compile alone; with DORVA_TIDY=1 also clang-tidy's advice.
set -euo pipefail
build=${1:-build/release}
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')
echo "lint: format"
clang-format --dry-run --Werror "${sources[@]}"
echo "lint: floors"
python3 scripts/floors.py src
echo "lint: headers"
flags=$(pkg-config --cflags lua5.3-c++ sdl2 freetype2 icu-uc bullet-float64 openal sndfile \
    libavformat libavcodec libswscale libswresample)
# The Java bridge's own headers see the JDK's.
jdk=/usr/lib/jvm/default-java/include
flags="$flags -I$jdk -I$jdk/linux"
check_header() {
    echo "#include \"${1#src/}\"" | g++ -std=c++20 -fsyntax-only -Wall -Werror -Isrc $flags -x c++ - \
        || { echo "lint: $1 does not compile alone"; return 255; }
}
export -f check_header
export flags
git ls-files 'src/*.h' | xargs -P "$(nproc)" -I{} bash -c 'check_header "$1"' _ {}
if [[ "${DORVA_TIDY:-0}" == 1 ]]; then
    # Slow, and advisory: its findings are reported for the reader and fail nothing.
    echo "lint: clang-tidy"
    git ls-files 'src/*.cpp' | xargs -P "$(nproc)" -n 8 clang-tidy -p "$build" --quiet \
        --extra-arg=-Wno-unknown-warning-option 2>/dev/null | grep -E 'warning:|error:' || true
fi
echo "lint: clean"
