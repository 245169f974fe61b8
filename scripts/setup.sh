#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Zorvane needs.
# Idempotent: packages already present are skipped. Works as root or through sudo.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format
  # the windows
  qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # looking at windows, desktop integration checks, packaging
  xvfb xauth x11-apps imagemagick desktop-file-utils appstream dpkg-dev file groff-base
  # a reference generator to benchmark against
  pwgen
  # translations (lupdate, lrelease) and the screen-reader walk over the accessibility bus
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3-pyatspi at-spi2-core dbus xdotool
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
