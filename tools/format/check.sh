#!/usr/bin/env bash
# Fails when a C++ file of the tree is not as clang-format (.clang-format at the root) would write
# it, and lists the files. `tools/format/check.sh --fix` rewrites them in place.
set -euo pipefail
cd "$(dirname "$0")/../.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One clang-format for the whole tree; its warnings begin with the file's path.
mapfile -t bad < <(clang-format --dry-run "${files[@]}" 2>&1 | grep -oE '^[^:]+\.(cpp|h):' | tr -d ':' | sort -u)
if [ ${#bad[@]} -ne 0 ]; then
  echo "format: ${#bad[@]} file(s) differ from clang-format (run tools/format/check.sh --fix):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
