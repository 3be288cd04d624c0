#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only when some are missing.
# The sound tools (abcmidi, fluidsynth with its General MIDI SoundFont, sox, vorbis-tools)
# make the music and effects at build time.
# Runs apt-get as root, or through sudo when we are not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libssl-dev nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libimgui-dev libfontconfig-dev fonts-noto-cjk
  xvfb xauth time
  clang libclang-rt-dev llvm
  abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-all vorbis-tools libvorbis-dev python3
)
if [ "${ALPENGLOW_EXTRA_PACKAGES:-}" != "" ]; then
  # shellcheck disable=SC2206
  PACKAGES+=(${ALPENGLOW_EXTRA_PACKAGES})
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: these packages are missing and we are neither root nor have sudo: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
