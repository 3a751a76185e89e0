#!/usr/bin/env bash
# Builds GMP and MPFR for wasm32 from Debian's own source packages, as
# static libraries with their headers, for the WebAssembly build of the
# calculation, and prints the prefix they are installed under.
#   web/build_deps.sh
# They take about ten minutes on two cores and depend on nothing in the
# tree, so they go to a cache of the machine's, kept across build trees and
# clones: ${TOLVEX_WASM_DEPS_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tolvex/wasm-deps}
# /<key>/prefix, where the key is a hash of the source versions, the
# compiler and every option they are built with. A run that finds its key
# built does nothing; a new version or option builds beside the old ones.
# Needs what `scripts/setup.sh --with-web` installs: emscripten, m4,
# dpkg-dev and a deb-src entry.
set -euo pipefail
[ $# -eq 0 ] || {
  echo "usage: web/build_deps.sh" >&2
  exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/emscripten_env.sh"
cache=${TOLVEX_WASM_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvex/wasm-deps}

# The version apt would fetch, read from the name of its .dsc file.
source_version() {
  apt-get source --print-uris "$1" 2>/dev/null |
    sed -n "s/^'[^']*' $1_\([^ ]*\)\.dsc .*/\1/p" | tail -n 1
}
gmp_version=$(source_version gmp)
mpfr_version=$(source_version mpfr4)
if [ -z "$gmp_version" ] || [ -z "$mpfr_version" ]; then
  echo "build_deps: apt finds no gmp or mpfr4 source package; run scripts/setup.sh --with-web" >&2
  exit 1
fi

# Plain optimised C: no assembly (there is none for wasm32), no exceptions
# (C code throws none), nothing that reorders floating-point steps.
# --host=none: GMP's generic C code, with limbs as wide as a wasm32 long.
cflags="-O2"
common_options="--host=none --disable-shared --enable-static"
gmp_options="$common_options --disable-assembly"
stamp="gmp $gmp_version $gmp_options; mpfr $mpfr_version $common_options;\
 $(emcc --version | sed -n 1p); CFLAGS=$cflags"
key=$(printf '%s' "$stamp" | sha256sum | cut -c1-16)
prefix=$cache/$key/prefix
if [ -f "$prefix/stamp" ]; then
  echo "$prefix"
  exit 0
fi

# One build per key at a time: a second run waits for the first and then
# finds its result. The libraries are built in a folder of this run's own and
# moved in whole, so a run cut short leaves no half-built prefix behind.
mkdir -p "$cache/$key"
exec 9>"$cache/$key/lock"
flock 9
if [ -f "$prefix/stamp" ]; then
  echo "$prefix"
  exit 0
fi
echo "build_deps: building $stamp into $cache/$key" >&2
work=$(mktemp -d "$cache/$key/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Configured for their final place, installed under $work/dest first.
staging=$work/dest$prefix
cd "$work"
apt-get source --only-source gmp mpfr4 >/dev/null 2>apt.log ||
  {
    cat apt.log >&2
    exit 1
  }
jobs=$(nproc)

cd "$work"/gmp-*/
# Debian's source leaves out the manual, but configure still writes a
# Makefile for its folder: a Makefile.in with nothing to do stands in.
if [ ! -f doc/Makefile.in ]; then
  mkdir -p doc
  printf 'all install check clean distclean:\n\t@:\n.PHONY: all install check clean distclean\n' >doc/Makefile.in
fi
# shellcheck disable=SC2086 # the options are words of their own
emconfigure ./configure $gmp_options --prefix="$prefix" CFLAGS="$cflags" >configure.log
emmake make -j "$jobs" >make.log
emmake make install DESTDIR="$work/dest" >>make.log

cd "$work"/mpfr4-*/
# shellcheck disable=SC2086
emconfigure ./configure $common_options --with-gmp="$staging" \
  --prefix="$prefix" CFLAGS="$cflags" >configure.log
emmake make -j "$jobs" >make.log
emmake make install DESTDIR="$work/dest" >>make.log

echo "$stamp" >"$staging/stamp"
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "$prefix"
