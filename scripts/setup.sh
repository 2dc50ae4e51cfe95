#!/usr/bin/env bash
# Installs the Debian packages that the project needs, when they are missing.
# Run as root on Debian 12 (bookworm). clang (with its sanitizer and libFuzzer runtimes) builds the
# sanitizers' test build of scripts/test.sh and the fuzz targets of scripts/fuzz.sh.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache lld
  libssl-dev libxml2-dev zlib1g-dev libzip-dev libcurl4-openssl-dev libicu-dev libacl1-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl1-mesa-dev fonts-dejavu-core xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev
  xmlsec1 libxml2-utils openssl ca-certificates
  softhsm2 libp11-dev gnutls-bin
  xdg-utils
  python3-dbf
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
