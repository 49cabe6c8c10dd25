#!/usr/bin/env bash
# check-format.sh: fails, naming each file, when a tracked C++ file differs from what the tree's .clang-format
# makes of it. `clang-format -i FILE` puts a file right.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "no C++ files are tracked"; exit 0; }
if report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  echo "all ${#files[@]} C++ files follow .clang-format"
  exit 0
fi
unformatted=$(grep -oP '^.*?(?=:\d+:\d+: error: code should be clang-formatted)' <<<"$report" | sort -u || true)
if [ -z "$unformatted" ]; then
  echo "$report" >&2  # clang-format failed for another reason
else
  sed 's/^/not formatted: /' <<<"$unformatted" >&2
  echo "$(wc -l <<<"$unformatted") of ${#files[@]} C++ files differ from .clang-format" >&2
fi
exit 1
