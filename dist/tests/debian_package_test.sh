#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack and reads it back:
# its name, version and architecture, the dependencies that dpkg-shlibdeps
# found in the program beside the font it asks for, its files, and its
# copyright file in Debian's machine-readable format.
#
# Usage: debian_package_test.sh <CPackConfig.cmake> <project version> <application id> <licence>
set -euo pipefail
config=$1
version=$2
id=$3
license=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# shellcheck source-path=SCRIPTDIR source=package_build.sh
source "$(dirname "$0")/package_build.sh"
build_package "$config" dpkg-deb dpkg-shlibdeps file
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = tolvex ] || fail "package name $(field Package)"
case $(field Version) in
  "$version" | "$version"-*) ;;
  *) fail "version $(field Version) is not the project's $version" ;;
esac
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "architecture $(field Architecture)"

# The Qt libraries come in with their minimum versions only if dpkg-shlibdeps
# read the program; the font and the translations are named by hand.
depends=$(field Depends)
echo "Depends: $depends"
for needed in 'libqt6widgets6 (>= ' 'libqt6gui6 (>= ' 'libqt6core6' 'libc6 (>= ' 'libstdc++6 (>= '; do
  [[ ", $depends" == *", $needed"* ]] || fail "Depends lacks '$needed'"
done
[[ ", $depends," == *", fonts-liberation2,"* ]] || fail "Depends lacks fonts-liberation2"
[[ ", $depends," == *", qt6-translations-l10n,"* ]] || fail "Depends lacks qt6-translations-l10n"

# Its files: the installed tree under /usr, owned by root, the program
# executable and stripped.
listing=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | LC_ALL=C sort)
expected=("./usr/bin/tolvex" "./usr/bin/tolvex-calc" "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/doc/tolvex/copyright"
  "./usr/share/doc/tolvex/changelog.Debian.gz" "./usr/share/man/man1/tolvex.1.gz"
  "./usr/share/man/man1/tolvex-calc.1.gz" "./usr/share/lintian/overrides/tolvex")
for size in 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$files" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$files") >&2 || true
  fail "the package's files are not the expected ones (- expected, + in the package)"
fi
if awk '$2 != "root/root"' <<<"$listing" | grep -q .; then
  fail "files not owned by root: $(awk '$2 != "root/root"' <<<"$listing")"
fi
for program in tolvex tolvex-calc; do
  grep -q "^-rwxr-xr-x .* \./usr/bin/$program\$" <<<"$listing" || fail "usr/bin/$program is not mode 0755"
done

dpkg-deb --extract "$deb" "$out/root"
for program in tolvex tolvex-calc; do
  file "$out/root/usr/bin/$program" | grep -q ', stripped' || fail "usr/bin/$program in the package is not stripped"
done
grep -q '^-rw-r--r-- .* \./usr/share/doc/tolvex/copyright$' <<<"$listing" ||
  fail "usr/share/doc/tolvex/copyright is not mode 0644"

# The copyright file: the format's header paragraph, every Files paragraph
# with its holder and licence, and a licence named without a text of its own
# in the Files paragraph given one in a paragraph of its own.
copyright=$out/root/usr/share/doc/tolvex/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file does not start with the machine-readable format's header"
grep -qx 'Upstream-Name: tolvex' "$copyright" || fail "the copyright file names another package"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no paragraph for all files"
grep -q '^Copyright: [0-9]\{4\} .' "$copyright" || fail "the copyright file names no year and holder"
[ "$(grep -cx "License: $license" "$copyright")" -eq 2 ] ||
  fail "the copyright file does not name and spell out the licence $license"
grep -A1 -x "License: $license" "$copyright" | grep -q '^ [^ ]' ||
  fail "the licence $license has no text in the copyright file"
echo "PASS: $(basename "$deb")"
