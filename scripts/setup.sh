#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test.
# Safe to run again: apt skips what is already installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev
  qt6-tools-dev-tools libqt6opengl6-dev libgl-dev
  libyaml-cpp-dev libbenchmark-dev libxcb1-dev
  xvfb xauth poppler-utils imagemagick
  fonts-dejavu-core fonts-liberation2
  dpkg-dev desktop-file-utils appstream lintian man-db
  clang libclang-rt-14-dev
)

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: run as root or install sudo" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Another apt (an unattended upgrade) may hold the lock: wait for it.
  apt=(apt-get -o DPkg::Lock::Timeout=300)
  "${sudo[@]}" "${apt[@]}" update
  "${sudo[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi
