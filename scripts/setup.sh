#!/usr/bin/env bash
# Installs what building, running and testing Quorvane needs on Debian 12 (idempotent).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev libcurl4-openssl-dev libx11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  dbus dbus-daemon dbus-x11
  fonts-dejavu-core unrtf libc-bin xdg-utils
  libgmime-3.0-dev openssl
  python3
  dpkg-dev file desktop-file-utils shared-mime-info
  libwv-dev libwps-dev librevenge-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The mail tests start a POP server of their own as an ordinary user. A dovecot that is already
# installed is left exactly as it is; one installed here must not start or stay enabled as a
# system service, so its maintainer scripts are refused service starts while it installs.
if ! dpkg-query -W -f='${Status}' dovecot-pop3d 2>/dev/null | grep -q "install ok installed"; then
  if dpkg-query -W -f='${Status}' dovecot-core 2>/dev/null | grep -q "install ok installed"; then
    echo "dovecot-core is installed but dovecot-pop3d is not; the mail tests that need it will skip" >&2
  else
    export DEBIAN_FRONTEND=noninteractive
    policy=/usr/sbin/policy-rc.d
    saved=
    if [[ -e $policy ]]; then
      saved=$(mktemp)
      cp -p "$policy" "$saved"
    fi
    printf '#!/bin/sh\nexit 101\n' > "$policy"
    chmod 755 "$policy"
    restore() { if [[ -n $saved ]]; then mv "$saved" "$policy"; else rm -f "$policy"; fi; }
    trap restore EXIT
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends dovecot-core dovecot-pop3d
    restore
    trap - EXIT
    if [[ -d /run/systemd/system ]]; then
      systemctl disable --now dovecot.service dovecot.socket >/dev/null 2>&1 || true
    else
      update-rc.d dovecot disable >/dev/null 2>&1 || true
    fi
  fi
fi
