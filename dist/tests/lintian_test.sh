#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack and runs Debian's
# own checker on it: no error and no warning may remain. Informational and
# pedantic notes are printed, not judged.
#
# Usage: lintian_test.sh <CPackConfig.cmake>
set -euo pipefail
config=$1

for tool in cpack lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$config" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
debs=("$out"/*.deb)
# Every tag with its explanation, so that a failure says what to mend; as
# root lintian needs to be told that this is meant.
status=0
lintian --allow-root --info --display-info "${debs[0]}" >"$out/lintian.log" 2>&1 || status=$?
cat "$out/lintian.log"
if grep -qE '^[EW]: ' "$out/lintian.log"; then
  echo "FAIL: lintian reports errors or warnings on $(basename "${debs[0]}")" >&2
  exit 1
fi
# Beyond the tags (status 1 when any error is found), lintian fails only
# when it could not check the package.
if [ "$status" -gt 1 ]; then
  echo "FAIL: lintian could not check the package (status $status)" >&2
  exit 1
fi
echo "PASS: lintian finds no error or warning in $(basename "${debs[0]}")"
