#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, SDL2_mixer, Bullet, SQLite, FreeType, libpng, zlib)
# with emscripten from their Debian source packages, into a prefix outside the checkout:
#   ${CO_WEB_DEPS_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/corneroffice/web-deps}/<key>
# where <key> is this script's own hash and the emscripten version, so the prefix is built once and
# again only when either changes. Prints the prefix on its last line.
#
# The header-only libraries (glm, nlohmann-json, fmt, CLI11) come from the system include folders.
# Nothing is downloaded but Debian's source packages (apt-get source). emscripten's ports are not
# used: they download at build time.
set -euo pipefail

say() { echo "web-deps: $*" >&2; }

command -v emcc >/dev/null || { say "emcc is missing (scripts/install-deps.sh --web installs it)"; exit 1; }
# emcc's JavaScript optimiser needs Debian's node modules (acorn).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

script_hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-12)
em_version=$(emcc --version | head -1 | sed -E 's/.* ([0-9]+\.[0-9]+\.[0-9]+).*/\1/')
root=${CO_WEB_DEPS_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/corneroffice/web-deps}
prefix="$root/$script_hash-emscripten-$em_version"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

jobs=$(nproc 2>/dev/null || echo 2)
work="$root/work-$script_hash"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
say "building into $prefix (once; a few minutes)"

# --- sources ---------------------------------------------------------------------------------------
packages=(libsdl2 libsdl2-mixer bullet sqlite3 freetype libpng1.6 zlib)
fetch() { (cd "$work/src" && apt-get source --download-only "${packages[@]}" >/dev/null 2>&1); }
if ! fetch; then
  # No source entries yet: add one beside each binary one (same mirror, suites and components).
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  say "adding Debian's source package entries to apt"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee /etc/apt/sources.list.d/corneroffice-deb-src.sources >/dev/null
  fi
  if [ -f /etc/apt/sources.list ]; then
    { grep -E '^deb ' /etc/apt/sources.list || true; } | sed 's/^deb /deb-src /' |
      $sudo tee /etc/apt/sources.list.d/corneroffice-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
  fetch || { say "apt-get source failed for: ${packages[*]}"; exit 1; }
fi
unpack() {  # unpack <package>: the Debian source tree (with Debian's patches) into $work/<package>
  local dsc
  dsc=$(ls "$work/src/$1"_*.dsc | head -1)
  # apt-get checked every file against the signed index; the .dsc signature itself needs a keyring.
  dpkg-source -x "$dsc" "$work/$1" >/dev/null 2>&1
}
for p in "${packages[@]}"; do unpack "$p"; done

# --- builds ----------------------------------------------------------------------------------------
export CFLAGS="-Os" CXXFLAGS="-Os"
cm() {  # cm <source dir> <build dir> [cmake options]: configure, build and install with emcmake
  local src=$1 bld=$2
  shift 2
  emcmake cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$bld.log" 2>&1 || { tail -30 "$bld.log" >&2; return 1; }
  cmake --build "$bld" -j "$jobs" >>"$bld.log" 2>&1 || { tail -30 "$bld.log" >&2; return 1; }
  cmake --install "$bld" >>"$bld.log" 2>&1
}

# SDL2's configuration asks emcc a few hundred questions; it runs beside the others.
build_sdl2() {
  cm "$work/libsdl2" "$work/build-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}
build_sdl2 &
sdl2_pid=$!

(cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" >"$work/zlib.log" 2>&1 &&
  emmake make -j "$jobs" install >>"$work/zlib.log" 2>&1) || { tail -30 "$work/zlib.log" >&2; exit 1; }
say "zlib done"

cm "$work/libpng1.6" "$work/build-png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"
say "libpng done"

cm "$work/freetype" "$work/build-freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" \
  -DPNG_ROOT="$prefix"
say "FreeType done"

cm "$work/bullet" "$work/build-bullet" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
  -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
  -DINSTALL_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF
say "Bullet done"

# SQLite: the amalgamation is made by its own build on the host (it needs tclsh), then compiled
# with emcc into one static library, single-threaded.
(cd "$work/sqlite3" && ./configure --disable-tcl >"$work/sqlite.log" 2>&1 &&
  make sqlite3.c >>"$work/sqlite.log" 2>&1) || { tail -30 "$work/sqlite.log" >&2; exit 1; }
mkdir -p "$prefix/include" "$prefix/lib"
emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=1 \
  -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$work/sqlite3/sqlite3.h" "$work/sqlite3/sqlite3ext.h" "$prefix/include/"
say "SQLite done"

wait "$sdl2_pid" || { say "SDL2 failed"; exit 1; }
say "SDL2 done"

# SDL2_mixer with its decoders off: the game synthesises its sounds and plays WAV at most.
cm "$work/libsdl2-mixer" "$work/build-mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
say "SDL2_mixer done"

echo "emscripten $em_version; $(cd "$work/src" && ls ./*.dsc | tr '\n' ' ')" >"$prefix/SOURCES"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
