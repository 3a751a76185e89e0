# shellcheck shell=bash
# Sourced by the package tests: checks that the tools they name are there
# (else skips with 77), then builds the Debian package from the build tree
# with CPack into a scratch directory that is removed on exit, leaving its
# path in $deb and the directory in $out.
#
#   build_package <CPackConfig.cmake> <tool>...
build_package() {
  local config=$1 tool
  shift
  for tool in cpack "$@"; do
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
  local debs=("$out"/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made ${#debs[@]} packages, not one" >&2
    exit 1
  fi
  # shellcheck disable=SC2034 # the sourcing test reads it
  deb=${debs[0]}
}
