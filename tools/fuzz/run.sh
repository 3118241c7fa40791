#!/usr/bin/env bash
# Runs every fuzz target of the fuzz preset for SECONDS (default 5) over its corpus in
# tools/fuzz/corpus/<target without "fuzz_">. New inputs and crash files go to a scratch folder,
# never into the committed corpus. Exits non-zero on the first target that finds a crash.
#   cmake --preset fuzz && cmake --build --preset fuzz && tools/fuzz/run.sh 5
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-5}"
bin=build/fuzz/tools/fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in fuzz_assets fuzz_game_assets fuzz_input_script fuzz_resource_paths; do
  corpus="tools/fuzz/corpus/${target#fuzz_}"
  mkdir -p "$scratch/$target"
  echo "fuzz: $target for ${seconds}s over $corpus"
  # -rss_limit_mb: the sanitizers' shadow memory counts too; -timeout: one input may not hang.
  "$bin/$target" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$scratch/$target/" -print_final_stats=1 "$scratch/$target" "$corpus" 2>"$scratch/$target.log" ||
    { tail -n 60 "$scratch/$target.log"; echo "fuzz: $target found a crash (above)" >&2; exit 1; }
  grep -E "^stat::number_of_executed_units|Done [0-9]+ runs" "$scratch/$target.log" | tail -n 2
done
