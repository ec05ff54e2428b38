#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, on a fresh copy of its seed
# corpus (shipped level and star files, example scripts and preference blocks), and stops
# at the first crash, sanitizer report or allocation over the cap.
#   fuzz/run_all.sh BUILD_DIR SECONDS
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="$2"
repo="$(cd "$(dirname "$0")/.." && pwd)"
# No single allocation above 64 MB, no more than 1 GB in all: the readers must size what
# they allocate from what they read.
limits=(-malloc_limit_mb=64 -rss_limit_mb=1024 -max_len=16384 -timeout=10 -print_final_stats=1)

seed() {
  local target="$1" dir="$build/corpus/$1"
  rm -rf "$dir" && mkdir -p "$dir"
  case "$target" in
    level_file_fuzz) cp "$repo"/assets/TowerTemplates/td*.csv "$repo"/tests/levels/data/*.csv "$dir"/ ;;
    star_file_fuzz) cp "$repo"/assets/TowerTemplates/stars*.csv "$repo"/tests/levels/data/stars-*.csv "$dir"/ ;;
    script_fuzz) cp "$repo"/fuzz/seeds/script/* "$dir"/ ;;
    pref_int_array_fuzz) cp "$repo"/fuzz/seeds/pref_int_array/* "$dir"/ ;;
  esac
  echo "$dir"
}

failed=0
passed=0
for target in level_file_fuzz star_file_fuzz script_fuzz pref_int_array_fuzz; do
  corpus="$(seed "$target")"
  log="$build/$target.log"
  echo "== $target: $seconds s on $(ls "$corpus" | wc -l) seeds"
  if (cd "$build" && "./$target" "${limits[@]}" -max_total_time="$seconds" "$corpus" > "$log" 2>&1); then
    grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
    echo "   corpus now $(ls "$corpus" | wc -l) inputs"
    passed=$((passed + 1))
  else
    echo "FAIL $target (the input that failed is in $build, the log in $log):"
    grep -E "ERROR|SUMMARY|==[0-9]+==|Test unit written|malloc\\(" "$log" | head -20 || tail -20 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
