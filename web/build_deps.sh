#!/usr/bin/env bash
# Builds MPFR for wasm32 from Debian's own source package, as a static
# library with its headers, for the WebAssembly build of the calculation,
# and prints the prefix it is installed under.
#   web/build_deps.sh
# MPFR stands on mini-gmp, the one-file GMP of GMP's own source package,
# built into libmpfr.a: MPFR rounds correctly whatever does its limb
# arithmetic, so its results are the same bits, and the whole GMP (whose
# configure script alone takes minutes under emcc, one compiler start per
# test) is never built. Its figures are checked against the native builds'
# by the same tests.
# It takes a few minutes on two cores and depends on nothing in the
# tree, so it goes to a cache of the machine's, kept across build trees and
# clones: ${TOLVEX_WASM_DEPS_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tolvex/wasm-deps}
# /<key>/prefix, where the key is a hash of the source versions, the
# compiler, every option they are built with and this script. A run that
# finds its key built does nothing; a new version or option builds beside
# the old ones.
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

# Plain optimised C: no exceptions (C code throws none), nothing that
# reorders floating-point steps. --host=none: MPFR's generic parameters.
cflags="-O2"
options="--host=none --disable-shared --enable-static"
# The recipe is this script: a change to it builds anew.
stamp="mini-gmp of gmp $gmp_version; mpfr $mpfr_version $options;\
 $(emcc --version | sed -n 1p); CFLAGS=$cflags; recipe $(sha256sum <"$0" | cut -c1-16)"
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

mini_gmp=$(echo "$work"/gmp-*/mini-gmp)
# 64-bit limbs, which WebAssembly computes with natively, rather than the C
# long's 32 bits: MPFR's fast paths for one and two limbs are written for
# 64-bit limbs only, and without them a correctly rounded logarithm of the
# winding's field goes through mini-gmp's slow square roots of whole
# integers (three times the time of the field's map). The header's own
# default changes, so that MPFR and every program on the prefix agree.
sed -i 's/^#define MINI_GMP_LIMB_TYPE long$/#define MINI_GMP_LIMB_TYPE long long/' \
  "$mini_gmp/mini-gmp.h"
grep -q '^#define MINI_GMP_LIMB_TYPE long long$' "$mini_gmp/mini-gmp.h" || {
  echo "build_deps: mini-gmp.h sets no limb type to change" >&2
  exit 1
}
cd "$work"/mpfr4-*/
# shellcheck disable=SC2086 # the options are words of their own
emconfigure ./configure $options --with-mini-gmp="$mini_gmp" \
  --prefix="$prefix" CFLAGS="$cflags" >configure.log
emmake make -j "$jobs" >make.log
emmake make install DESTDIR="$work/dest" >>make.log
# A program must say that this MPFR stands on mini-gmp before its
# declarations, and have what mini-gmp lacks of GMP's header: the random
# state's type, which MPFR's declarations name (MPFR keeps its own kind
# here), and the limb's width, which a program that reads significands
# needs. The header says it itself, so that no user of the prefix has to
# know.
header=$staging/include/mpfr.h
{
  cat <<'HEADER'
/* Built on mini-gmp by web/build_deps.sh. */
#ifndef MPFR_USE_MINI_GMP
#define MPFR_USE_MINI_GMP 1
#endif
#include <limits.h>
#include <mini-gmp.h>
typedef long int __gmp_randstate_struct;
typedef __gmp_randstate_struct gmp_randstate_t[1];
#ifndef GMP_NUMB_BITS
#define GMP_NAIL_BITS 0
#define GMP_NUMB_BITS (sizeof(mp_limb_t) * CHAR_BIT)
#endif
HEADER
  cat "$header"
} >"$header.new"
mv "$header.new" "$header"

echo "$stamp" >"$staging/stamp"
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "$prefix"
