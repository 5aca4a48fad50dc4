#!/usr/bin/env bash
# Installs whatever is missing of the named groups of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for group in "$@"; do
  for package in $(awk -v group="[$group]" '/^\[/ { on = $0 == group; next } on' packages.txt); do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
  done
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
