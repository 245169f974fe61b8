#!/usr/bin/env bash
# Installs the Debian packages Zorvane needs. Idempotent: packages already
# present are skipped. Works as root or through sudo.
#   setup.sh         what building and running the program need
#   setup.sh --test  that, plus what the tests, fuzzing, benchmarks and the
#                    package and Wayland checks need
set -euo pipefail

run_packages=(
  # toolchain
  build-essential cmake ninja-build
  # the windows, their icon, a font, and Qt's Wayland plug-in for Wayland desktops
  qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev fonts-dejavu-core qt6-wayland
  # the German and French translations, compiled at build time (lrelease), and
  # Qt's own translations for its standard dialogs
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # the Unicode data the table of hidden characters is made from at build time
  unicode-data
  # the word lists the built-in passphrase words are made from at build time
  scowl
)
test_packages=(
  git pkg-config
  # fuzzing and formatting
  clang libclang-rt-14-dev clang-format
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # windows under a virtual X server and a headless Wayland compositor, screenshots
  xvfb xauth x11-apps imagemagick xdotool weston
  # Qt's GTK theme, under which the save dialog must stay Qt's own, and the
  # qt6ct theme: the desktop's fonts as users set them (tests/a11y/screen_fit.py)
  qt6-gtk-platformtheme qt6ct
  # desktop integration checks and the Debian package
  desktop-file-utils appstream dpkg-dev file groff-base lintian
  # reference generators to benchmark against, and GNU time for peak memory
  pwgen apg time
  # the screen-reader walk over the accessibility bus, and the spoken checks: the
  # Orca screen reader, speech-dispatcher writing its speech as text, a window manager
  python3-pyatspi at-spi2-core dbus orca speech-dispatcher openbox
  # saves on a FUSE file system, which has no unnamed temporary files
  bindfs fuse3
)

packages=("${run_packages[@]}")
case "${1:-}" in
"") ;;
--test) packages+=("${test_packages[@]}") ;;
*)
  echo "Usage: setup.sh [--test]" >&2
  exit 2
  ;;
esac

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
