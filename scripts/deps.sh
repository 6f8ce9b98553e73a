#!/usr/bin/env bash
# Installs every Debian package any build target needs, skipping the ones already present.
# Idempotent and non-interactive; uses sudo when not run as root.
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ cmake ninja-build pkg-config git clang-format clang-tidy
  # fuzzing (clang + libFuzzer runtime)
  clang libclang-rt-14-dev
  # window, input, audio
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev
  # maths, text, images, fonts (DejaVu Sans; WenQuanYi Micro Hei for ideographs)
  libglm-dev libstb-dev fonts-dejavu-core fonts-wqy-microhei
  # data, crypto, network, storage
  nlohmann-json3-dev nettle-dev libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev libboost-dev libpq-dev postgresql
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # the balance report (tools/balance.py) and the road tool
  python3
  # offscreen rendering, frame timing, screenshots
  libgl1-mesa-dri libegl1 libgles2 xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=300 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
