#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# Further packages may be named as arguments (the fuzz script adds clang).
packages=(g++ cmake ninja-build pkg-config python3 libgtest-dev libbenchmark-dev minpack-dev libpng-dev liblapack-dev libcairo2-dev libdeflate-dev fonts-dejavu-core poppler-utils libsdl2-dev xvfb xdotool x11-apps x11-xkb-utils python3-xlib python3-pil "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
