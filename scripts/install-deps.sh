#!/usr/bin/env bash
# install-deps.sh: installs the Debian packages that building, playing and testing need; quick when
# they are all there already. With --web, also what the browser build and its test need: emscripten, the tools
# that unpack Debian's source packages and make SQLite's amalgamation, the lists of Debian's source packages,
# chromium, and npm (unless a Node.js that brings its own is installed).
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev fonts-dejavu-core
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)
web=false
[ "${1:-}" = "--web" ] && web=true
if $web; then
  packages+=(emscripten dpkg-dev make tcl python3 chromium)
  command -v npm >/dev/null || packages+=(npm)
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# apt-get source needs the lists of source packages; a machine set up for binaries only has none.
if $web && [ -z "$(apt-get indextargets 'Identifier: Sources' 2>/dev/null)" ]; then
  . /etc/os-release
  echo "adding Debian's source package lists for $VERSION_CODENAME"
  "${as_root[@]}" tee /etc/apt/sources.list.d/slidewood-src.sources >/dev/null <<EOF
# Debian's source packages, from which scripts/build-web-libs.sh builds the browser build's libraries.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $VERSION_CODENAME-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${as_root[@]}" apt-get update -q
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
