#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack and runs Debian's
# own checker on it: no error and no warning may remain. Informational and
# pedantic notes are printed, not judged.
#
# Usage: lintian_test.sh <CPackConfig.cmake>
set -euo pipefail
config=$1

# shellcheck source-path=SCRIPTDIR source=package_build.sh
source "$(dirname "$0")/package_build.sh"
build_package "$config" lintian
# Every tag with its explanation, so that a failure says what to mend; as
# root lintian needs to be told that this is meant.
status=0
lintian --allow-root --info --display-info "$deb" >"$out/lintian.log" 2>&1 || status=$?
cat "$out/lintian.log"
if grep -qE '^[EW]: ' "$out/lintian.log"; then
  echo "FAIL: lintian reports errors or warnings on $(basename "$deb")" >&2
  exit 1
fi
# Beyond the tags (status 1 when any error is found), lintian fails only
# when it could not check the package.
if [ "$status" -gt 1 ]; then
  echo "FAIL: lintian could not check the package (status $status)" >&2
  exit 1
fi
echo "PASS: lintian finds no error or warning in $(basename "$deb")"
