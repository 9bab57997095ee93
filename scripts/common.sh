# Shared by the scripts in this folder. Source it; it leaves the project's root in $root.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system, so nothing is installed for you." >&2
    echo "The build needs your system's equivalents of the packages in scripts/packages.txt." >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  # Debian's own nodejs leaves npm to a package of its own; where nodejs already brings it, that one would clash.
  command -v npm >/dev/null || missing+=(npm)
  if ((${#missing[@]})); then
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
  # The public lists of rude words that the content check reads, at the versions that their lock file pins.
  local lists=$root/content/lists
  if ! cmp -s "$lists/package-lock.json" "$lists/node_modules/.loramel-lock.json"; then
    echo "Installing the public word lists of content/lists" >&2
    npm ci --prefix "$lists" --no-audit --no-fund --loglevel=error >&2
    cp "$lists/package-lock.json" "$lists/node_modules/.loramel-lock.json"
  fi
}

# build PRESET [TARGET]
build() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
  local log status=0
  log=$(mktemp)
  cmake --build "$root/build/$1" --target "${2:-all}" 2>&1 | tee "$log" >&2 || status=$?
  # A mistake in content/ stops the build at the content step, while the game could still play on the last good
  # resources. Say so, and how to go on, rather than leave only the mistakes to read.
  if ((status != 0)) && grep -q '^FAILED: .*tools/content/CMakeFiles/resources' "$log"; then
    echo >&2
    echo "The content check found the mistakes above (file:line: message), so build/$1/share/loramel keeps the" >&2
    echo "resources of the last build that passed. Mend them and run this again." >&2
    if [[ $(basename "$0") == run ]]; then
      echo "Meanwhile the game runs on those last good resources:" >&2
      echo "  cmake --build build/$1 --target loramel && build/$1/bin/loramel" >&2
    else
      echo "The tests wait for resources that pass, since many of them test the content; loramel-content check, run" >&2
      echo "in the project's folder, lists the mistakes again without building the rest." >&2
    fi
  fi
  rm -f "$log"
  return "$status"
}
