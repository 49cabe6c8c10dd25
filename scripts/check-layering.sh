#!/usr/bin/env bash
# check-layering.sh: fails when a file includes from a folder its folder does not depend on, or uses an outside
# library (SDL, SQLite, curl, JSON, GoogleTest, Google Benchmark) its folder does not link.
#
#   bash scripts/check-layering.sh [--root DIR] [--layers FILE]
#
# What each folder depends on is what CMakeLists.txt declares; configuring the build writes it to
# build/layering.txt, one line a folder: "board: engine platform progress | " (folders, a bar, outside libraries).
# Every folder that holds C++ files must be declared there: a folder is a library.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
layers=""
while [ $# -gt 0 ]; do
  case "$1" in
    --root) root="$2"; shift 2 ;;
    --layers) layers="$2"; shift 2 ;;
    *) echo "usage: check-layering.sh [--root DIR] [--layers FILE]" >&2; exit 2 ;;
  esac
done
[ -n "$layers" ] || layers="$root/build/layering.txt"
if [ ! -r "$layers" ]; then
  echo "check-layering: cannot read $layers (configure the build first)" >&2
  exit 2
fi

declare -A deps externals
while IFS= read -r line; do
  [ -n "$line" ] || continue
  folder="${line%%:*}"
  rest="${line#*:}"
  # A folder declared twice (a test program built twice) may use what either declaration names.
  deps[$folder]="${deps[$folder]:-} ${rest%%|*} "
  externals[$folder]="${externals[$folder]:-} ${rest#*|} "
done <"$layers"

# Sets `library` to the outside library an angle-bracket include belongs to; empty for the standard and system
# headers.
external_of() {
  case "$1" in
    SDL_image.h) library=SDL2_image ;;
    SDL_ttf.h) library=SDL2_ttf ;;
    SDL_mixer.h) library=SDL2_mixer ;;
    SDL.h | SDL_*.h) library=SDL2 ;;
    sqlite3.h) library=SQLite3 ;;
    curl/*) library=libcurl ;;
    nlohmann/*) library=nlohmann_json ;;
    gtest/*) library=gtest ;;
    gmock/*) library=gmock ;;
    benchmark/*) library=benchmark ;;
    *) library="" ;;
  esac
}

# The source folders: every folder of the tree but hidden ones and build trees (configured ones, and the folders
# that git ignores, such as a browser build whose libraries are built before it is configured).
sources=()
for entry in "$root"/*/; do
  entry="${entry%/}"
  [ -e "$entry/CMakeCache.txt" ] && continue
  git -C "$root" check-ignore -q "$entry/" 2>/dev/null && continue
  sources+=("$entry")
done

failures=0
includes=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

mapfile -d '' all < <(find "${sources[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0 | sort -z)
for file in "${all[@]}"; do
  relative="${file#"$root"/}"
  folder="${relative%/*}"
  [ -n "${deps[$folder]+declared}" ] || fail "$relative: its folder $folder is no library declared in CMakeLists.txt"
done

pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"<])([^\">]+)[\">]'
while IFS= read -r hit; do
  file="${hit%%:*}"
  hit="${hit#*:}"
  number="${hit%%:*}"
  text="${hit#*:}"
  relative="${file#"$root"/}"
  folder="${relative%/*}"
  [ -n "${deps[$folder]+declared}" ] || continue
  [[ "$text" =~ $pattern ]] || continue
  includes=$((includes + 1))
  name="${BASH_REMATCH[2]}"
  if [ "${BASH_REMATCH[1]}" = "<" ]; then
    external_of "$name"
    if [ -n "$library" ] && [[ "${externals[$folder]}" != *" $library "* ]]; then
      fail "$relative:$number: includes <$name> of $library, which $folder does not link"
    fi
    continue
  fi
  from="${name%/*}"
  if [ "$from" = "$name" ] || [ "$from" = "$folder" ]; then
    continue
  elif [ -z "${deps[$from]+declared}" ]; then
    fail "$relative:$number: includes \"$name\" from $from, which is no declared folder"
  elif [[ "${deps[$folder]}" != *" $from "* ]]; then
    fail "$relative:$number: includes \"$name\", but $folder does not depend on $from"
  fi
done < <(printf '%s\0' "${all[@]}" | xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include' || true)

if [ "$failures" -gt 0 ]; then
  [ "$failures" -eq 1 ] && what="fault" || what="faults"
  echo "check-layering: $failures $what in the layering (CMakeLists.txt declares what each folder depends on)" >&2
  exit 1
fi
echo "check-layering: ${#all[@]} files, $includes includes, each within its folder's dependencies"
