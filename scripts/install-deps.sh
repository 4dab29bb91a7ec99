#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing, so that a
# second run costs nothing. With the argument "windows": what the Windows build and its test
# runs need instead (the MinGW-w64 cross compiler, Wine and its own fonts, GoogleTest's sources
# to build for Windows, the host's Qt whose moc, rcc, uic and lrelease the Windows build uses
# and its Nynorsk texts, what `apt-get source` needs to unpack Qt's source, and zip for the
# program folder).
set -euo pipefail

if [ "${1:-}" = windows ]; then
  packages=(
    cmake g++ make ninja-build
    googletest
    g++-mingw-w64-x86-64-posix wine64 fonts-wine
    qt6-base-dev qt6-translations-l10n qt6-l10n-tools dpkg-dev perl xz-utils zip
  )
else
  packages=(
    cmake g++ make ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev fonts-dejavu-core qt6-translations-l10n qt6-l10n-tools poppler-utils
    xvfb xauth xdotool x11-utils libx11-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
