#!/usr/bin/env bash
# Builds GMP and MPFR for wasm32 from Debian's own source packages, as
# static libraries with their headers under <dir>/prefix, for the
# WebAssembly build of the calculation. Runs once: a later run finds the
# same source versions, compiler and flags in the stamp and does nothing.
#   web/build_deps.sh <dir>
# Needs what `scripts/setup.sh --with-web` installs: emscripten, m4,
# dpkg-dev and a deb-src entry.
set -euo pipefail
[ $# -eq 1 ] || {
  echo "usage: web/build_deps.sh <dir>" >&2
  exit 2
}
mkdir -p "$1"
dir=$(cd "$1" && pwd)
prefix=$dir/prefix
here=$(cd "$(dirname "$0")" && pwd)
. "$here/emscripten_env.sh"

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
cflags="-O2"
stamp="gmp $gmp_version; mpfr $mpfr_version; $(emcc --version | sed -n 1p); $cflags"
if [ -f "$prefix/stamp" ] && [ "$(cat "$prefix/stamp")" = "$stamp" ]; then
  exit 0
fi
echo "build_deps: building $stamp"
rm -rf "$dir/src" "$prefix"
mkdir -p "$dir/src"
cd "$dir/src"
apt-get source --only-source gmp mpfr4 >/dev/null 2>apt.log ||
  {
    cat apt.log >&2
    exit 1
  }
jobs=$(nproc)

cd "$dir/src"/gmp-*/
# Debian's source leaves out the manual, but configure still writes a
# Makefile for its folder: a Makefile.in with nothing to do stands in.
if [ ! -f doc/Makefile.in ]; then
  mkdir -p doc
  printf 'all install check clean distclean:\n\t@:\n.PHONY: all install check clean distclean\n' >doc/Makefile.in
fi
# --host=none: GMP's generic C code, with limbs as wide as a wasm32 long.
emconfigure ./configure --host=none --disable-assembly --disable-shared --enable-static \
  --prefix="$prefix" CFLAGS="$cflags" >configure.log
emmake make -j "$jobs" >make.log
emmake make install >>make.log

cd "$dir/src"/mpfr4-*/
emconfigure ./configure --host=none --disable-shared --enable-static --with-gmp="$prefix" \
  --prefix="$prefix" CFLAGS="$cflags" >configure.log
emmake make -j "$jobs" >make.log
emmake make install >>make.log

echo "$stamp" >"$prefix/stamp"
