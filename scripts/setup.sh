#!/usr/bin/env bash
# Installs with apt-get whatever the build, the tests and the window need and
# the machine lacks. Runs as root, or through sudo for a user.
#   scripts/setup.sh               the build, the tests and the window
#   scripts/setup.sh --with-arm64  and the ARM64 cross build (scripts/test.sh)
set -euo pipefail
with_arm64=false
case "${1:-}" in
  --with-arm64) with_arm64=true ;;
  "") ;;
  *)
    echo "usage: scripts/setup.sh [--with-arm64]" >&2
    exit 2
    ;;
esac

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libmpfr-dev
  fonts-liberation2 fontconfig
  xvfb xauth x11-utils xdotool
  openbox dbus at-spi2-core python3-pyatspi
  qt6-gtk-platformtheme qt6ct qt6-xdgdesktopportal-platformtheme
  clang libclang-rt-14-dev
  time
  desktop-file-utils appstream dpkg-dev file lintian
)

# The arm64 build (scripts/test_arm64.sh): Debian's cross compiler, qemu's
# user-mode emulator to run what it builds, and the arm64 libraries beside
# the host's through multiarch. Not needed where arm64 is the machine itself,
# and only asked for by the full test run: about 170 packages.
cross_arch=arm64
native_arch=$(dpkg --print-architecture)
[ "$native_arch" != "$cross_arch" ] || with_arm64=false
if $with_arm64; then
  packages+=(
    g++-aarch64-linux-gnu qemu-user
    "libgtest-dev:$cross_arch" "libgmock-dev:$cross_arch"
    "libmpfr-dev:$cross_arch" "libgmp-dev:$cross_arch"
    "qt6-base-dev:$cross_arch" "qt6-svg-dev:$cross_arch" "libgl-dev:$cross_arch"
  )
fi

root_run() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "setup: needs root rights or sudo for: $*" >&2
    exit 1
  fi
}

# Adding the architecture only makes apt fetch its package lists from the
# next update on, which the install below then runs; a second run finds it
# there and adds nothing.
if $with_arm64 &&
  ! dpkg --print-foreign-architectures | grep -qx "$cross_arch"; then
  echo "setup: adding the $cross_arch architecture"
  root_run dpkg --add-architecture "$cross_arch"
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
root_run apt-get update
# An arm64 library must have the very version of its amd64 twin, so those
# twins may be upgraded on the way.
root_run env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
