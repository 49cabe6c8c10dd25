#!/usr/bin/env bash
# CheckLayeringTest.sh: the layering check passes a copy of the tree and refuses each of a table of bad
# includes put into it: a game folder including a desktop header, a folder reaching above itself, an outside
# library where it is not linked, an include from nowhere, and a file in a folder that is no library.
#
#   bash tests/scripts/CheckLayeringTest.sh SOURCE_DIR LAYERS_FILE
set -euo pipefail

source_dir="$1"
layers="$2"
check="$source_dir/scripts/check-layering.sh"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT

# The tree's C++ files, without its build trees.
folders=()
for entry in "$source_dir"/*/; do
  [ -e "$entry/CMakeCache.txt" ] || folders+=("$(basename "$entry")")
done
(cd "$source_dir" && find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
  tar --null -T - -cf -) | tar -xf - -C "$copy"

failed=0
output=""
run_check() {
  local status=0
  output="$(bash "$check" --root "$copy" --layers "$layers" 2>&1)" || status=$?
  return "$status"
}

if ! run_check; then
  echo "FAIL: the copy of the tree, unchanged, does not pass:"
  echo "$output"
  failed=1
fi

# file | line put at its end | what the check must say about it
cases=(
  'board/GameCtrll.cpp|#include "desktop/Host.h"|includes "desktop/Host.h", but board does not depend on desktop'
  'progress/GameManager.cpp|#include "screens/HomeCtrll.h"|includes "screens/HomeCtrll.h", but progress does not depend on screens'
  'engine/Node.cpp|#include "platform/Vibrator.h"|includes "platform/Vibrator.h", but engine does not depend on platform'
  'screens/HomeCtrll.h|#include "scenes/GameScene.h"|includes "scenes/GameScene.h", but screens does not depend on scenes'
  'sim/Session.cpp|#include "desktop/Settings.h"|includes "desktop/Settings.h", but sim does not depend on desktop'
  'board/CubeCtrll.cpp|#include <SDL.h>|includes <SDL.h> of SDL2, which board does not link'
  'services/BridgeController.cpp|#include <curl/curl.h>|includes <curl/curl.h> of libcurl, which services does not link'
  'progress/RecordText.cpp|#  include <sqlite3.h>|includes <sqlite3.h> of SQLite3, which progress does not link'
  'hints/HintRow.cpp|#include "nowhere/Thing.h"|includes "nowhere/Thing.h" from nowhere, which is no declared folder'
  'board/extra/Loose.cpp|// Loose.cpp: a file in a folder of its own.|its folder board/extra is no library declared in CMakeLists.txt'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  target="$copy/$file"
  mkdir -p "$(dirname "$target")"
  [ -e "$target" ] && cp "$target" "$target.orig"
  echo "$line" >>"$target"
  number="$(wc -l <"$target")"
  if run_check; then
    echo "FAIL: $file with $line passes the check"
    failed=1
  elif ! grep -qF "$expected" <<<"$output"; then
    echo "FAIL: $file with $line: the check does not say: $expected"
    echo "$output"
    failed=1
  elif [[ "$expected" == includes* ]] && ! grep -qF "$file:$number: $expected" <<<"$output"; then
    echo "FAIL: $file with $line: the check does not name line $number:"
    echo "$output"
    failed=1
  fi
  if [ -e "$target.orig" ]; then mv "$target.orig" "$target"; else rm "$target"; fi
done

[ "$failed" -eq 0 ] && echo "the check refuses all ${#cases[@]} bad includes and passes the tree"
exit "$failed"
