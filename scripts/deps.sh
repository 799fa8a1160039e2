#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing. When another
# install holds the package manager's lock, waits for it (up to YUM_APT_WAIT seconds, 600 by
# default) instead of failing.
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fontconfig libfontconfig-dev libpng-dev
  fonts-noto-color-emoji fonts-comic-neue)
wait_limit=${YUM_APT_WAIT:-600}

# Runs apt-get; while it fails only because another apt or dpkg holds a lock, says so once and
# tries again every few seconds. Any other failure is shown and ends the script.
apt_get() {
  local log said=0 status start=$SECONDS
  log=$(mktemp)
  while true; do
    status=0
    # DPkg::Lock::Timeout makes apt itself wait for dpkg's lock; the loop covers the lists
    # lock of apt-get update and older apt versions.
    $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=5 "$@" 2>"$log" || status=$?
    if [ "$status" -eq 0 ]; then
      rm -f "$log"
      return 0
    fi
    if ! grep -qiE 'could not get lock|unable to acquire|lock.*held|is another process using it' "$log"; then
      cat "$log" >&2
      rm -f "$log"
      return "$status"
    fi
    if [ $((SECONDS - start)) -ge "$wait_limit" ]; then
      cat "$log" >&2
      echo "deps.sh: the package manager was still busy after ${wait_limit} s; try again later" >&2
      rm -f "$log"
      return "$status"
    fi
    if [ "$said" -eq 0 ]; then
      echo "waiting for another package manager run to finish..."
      said=1
    fi
    sleep 5
  done
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
