#!/usr/bin/env bash
# Fails when a folder of src/ includes one that stands above it, or when code outside the
# platform and the engine reaches for a system library.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform engine framework quorix model services battle lobby local app)
faults=$(
  for ((i = 0; i + 1 < ${#layers[@]}; i++)); do
    higher=$(IFS='|' && echo "${layers[*]:i+1}")
    grep -rnE "#include \"($higher)/" "${layers[i]}" || true
  done
  grep -rnE '#include <(SDL|box2d|curl|sqlite|openssl|unistd|sys/)' "${layers[@]:2}" || true
)
[[ -z $faults ]] || { printf 'These includes run the wrong way:\n%s\n' "$faults"; exit 1; }
