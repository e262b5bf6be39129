# Shared by the Windows build scripts: where the cross-built libraries live,
# and how to get a Debian source package.
set -euo pipefail

HORALIS_WINDOWS_CACHE=${HORALIS_WINDOWS_CACHE:-/var/cache/horalis-windows}
REPO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TOOLCHAIN_FILE=$REPO_ROOT/cmake/mingw-w64-x86_64.cmake
JOBS=${JOBS:-2}
SUDO=$([ "$(id -u)" -eq 0 ] || echo sudo)

log() { printf '== %s\n' "$*" >&2; }

# Installs what is missing among the given Debian packages.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    log "installing ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# Source packages come from the same archive the system already uses: each
# configured "deb" entry is copied with its type changed to "deb-src".
enable_deb_src() {
  local out=/etc/apt/sources.list.d/horalis-deb-src
  if apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then return 0; fi
  log "adding deb-src entries beside the configured deb ones"
  local f tmp
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    case "$f" in "$out".sources) continue ;; esac
    sed -n '/^Types:/{s/^Types:.*/Types: deb-src/}; p' "$f" >>"$tmp"
    printf '\n' >>"$tmp"
  done
  [ -s "$tmp" ] && $SUDO install -m 644 "$tmp" "$out.sources"
  : >"$tmp"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$tmp"
    [ -s "$tmp" ] && $SUDO install -m 644 "$tmp" "$out.list"
  fi
  rm -f "$tmp"
  $SUDO apt-get update -qq
}

# Unpacks the Debian source package $1 under $2 and prints its directory.
debian_source() {
  local pkg=$1 where=$2
  mkdir -p "$where"
  local dir
  dir=$(find "$where" -mindepth 1 -maxdepth 1 -type d -name "$pkg-*" | head -n 1)
  if [ -z "$dir" ]; then
    enable_deb_src
    if ! (cd "$where" && apt-get source -qq "$pkg" >&2); then
      # The archive may serve the upstream tarball without Debian's own part
      # (seen for libical3): apt has checked the tarball against the .dsc, and
      # Debian's patches only matter to the Linux packaging.
      local orig
      orig=$(find "$where" -maxdepth 1 -name "${pkg}_*.orig.tar.*" | head -n 1)
      [ -n "$orig" ] || { echo "no source for $pkg in the configured archive" >&2; return 1; }
      log "$pkg: Debian's patches could not be fetched; building the upstream source $(basename "$orig")"
      mkdir -p "$where/$pkg-orig"
      tar -xf "$orig" -C "$where/$pkg-orig" --strip-components=1
    fi
    dir=$(find "$where" -mindepth 1 -maxdepth 1 -type d -name "$pkg-*" | head -n 1)
  fi
  [ -n "$dir" ] || { echo "no source for $pkg in the configured archive" >&2; return 1; }
  echo "$dir"
}

short_hash() { printf '%s' "$*" | sha256sum | cut -c1-12; }
