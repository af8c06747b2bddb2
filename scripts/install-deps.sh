#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, where the machine lacks them.
set -euo pipefail
packages=(cmake g++ make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libcli11-dev libnlopt-cxx-dev tmux clang libclang-rt-14-dev
          libpng-dev)
# Outside programs that single tests hold the tool against; a test whose program is
# missing skips and says so, so a failed install of these does not stop the build.
optional=(nec2c chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi
for p in "${optional[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 && continue
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "$p" ||
    { $sudo_cmd apt-get update && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "$p"; } ||
    echo "install-deps: $p could not be installed; the tests that need it will skip" >&2
done
