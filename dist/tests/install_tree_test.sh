#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what a desktop finds
# there: the program, its desktop entry, its AppStream data, its copyright
# file, and its icon at every size of the hicolor theme, each a PNG of the
# size its folder claims.
#
# Usage: install_tree_test.sh <build dir> <application id>
set -euo pipefail
build=$1
id=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

sizes=(32 48 64 128 256)
# These files and nothing else: whatever else an install rule puts there (a
# test, a static library, the icon converter) would end up in the package too.
expected=(bin/tolvex bin/tolvex-calc "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml" share/doc/tolvex/copyright share/doc/tolvex/changelog.Debian.gz
  share/man/man1/tolvex.1.gz share/man/man1/tolvex-calc.1.gz share/lintian/overrides/tolvex)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$installed" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$installed") >&2 || true
  fail "the installed files are not the expected ones (- expected, + installed)"
fi

[ -x "$prefix/bin/tolvex" ] || fail "bin/tolvex is not executable"
# The command-line program runs from where it was installed.
printf 'D\n0.001\n' | "$prefix/bin/tolvex-calc" | grep -q '^ok,' ||
  fail "bin/tolvex-calc does not answer a table"

entry=$prefix/share/applications/$id.desktop
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
command=$(key Exec)
[ -x "$prefix/bin/${command%% *}" ] || fail "Exec=$command names no installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon) is not the application id $id"

# A PNG starts with its signature, then the IHDR chunk: width and height as
# big-endian 32-bit numbers at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}
for size in "${sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
  [ "$(png_size "$icon")" = "${size}x${size}" ] ||
    fail "$icon is $(png_size "$icon") pixels, its folder says ${size}x${size}"
done

# The AppStream data with the entry it launches, as the software centre reads
# the installed tree.
if ! command -v appstreamcli >/dev/null; then
  echo "SKIP: appstreamcli is not installed (scripts/setup.sh installs it);" \
    "the installed files themselves are as expected"
  exit 77
fi
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli finds faults in the installed tree"
echo "PASS: the installed tree holds the program, its entry, its AppStream data and its icons"
