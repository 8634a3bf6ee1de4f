#!/usr/bin/env bash
# Installs what Corvane needs (only what is missing), then configures and builds it.
#   scripts/setup.sh [build-dir] [cmake options...]
# CORVANE_BUILD_TARGETS="a b" builds only those targets (and what they need);
# CMAKE_BUILD_PARALLEL_LEVEL=n runs n build jobs (default: the processors this process may use).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true

packages=(
  build-essential cmake ninja-build pkg-config mold python3
  qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev qtmultimedia5-dev libqt5multimedia5-plugins
  libjs-jquery
  libqt5svg5-dev
  fonts-liberation2
  sox ghostscript pdftk-java wkhtmltopdf poppler-utils
  xvfb xauth
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  # No pipe into a reader that may stop early: under pipefail its writer can die of SIGPIPE.
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs, as CMake's own builds do; else one a processor.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# moc and the other tools of the build allocate and free much memory for each file: malloc's memory
# in huge pages (glibc 2.35 on, where the system gives them on request) spares most of their page
# faults, which on a virtual machine cost about as much as moc's own work. Its large blocks come
# from the heap and stay there when freed, instead of each being mapped and unmapped again (moc
# frees and takes them anew for every header it follows): moc's steps take about a quarter less
# processor time. Nothing else changes.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=268435456:glibc.malloc.trim_threshold=268435456}
# A new build folder is set up with clang, which compiles this tree in about half of GCC's processor
# time (same flags, two cores: 1,142 against about 1,680 processor-seconds); CXX or
# -DCMAKE_CXX_COMPILER chooses another. A folder set up before keeps its compiler.
if [ ! -f "$build/CMakeCache.txt" ] && [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then
  export CXX=clang++
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON "$@" >/dev/null
targets=()
for t in ${CORVANE_BUILD_TARGETS:-}; do
  targets+=(--target "$t")
done
cmake --build "$build" -j "$jobs" "${targets[@]}"
