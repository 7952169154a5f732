#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the same tests under
# AddressSanitizer + UndefinedBehaviorSanitizer, then the fuzz corpus replay and a short fuzz run.
# Environment: JOBS (parallel jobs, default 2), FUZZ_SECONDS (per target, default 60 for the SDX
# reader and 20 for the others), SKIP_ASAN=1 / SKIP_FUZZ=1 to leave a stage out while working.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
jobs=${JOBS:-2}

./scripts/install-deps.sh

passed=0
failed=0
run_ctest() {  # build dir
  local log
  log=$(mktemp)
  set +e
  ctest --test-dir "$1" -j"$jobs" --output-on-failure --timeout 600 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  set -e
  local line total nfail
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    nfail=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - nfail))
    failed=$((failed + nfail))
  elif [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
  fi
  rm -f "$log"
  return "$status"
}

# A test whose only failure is a crash of LeakSanitizer's own tracer at exit (it happens on a
# loaded machine after the test has passed) runs once more; any other failure stands.
rerun_leak_tool_crashes() {  # build dir
  local names name pattern
  names=$(python3 scripts/lsan-tool-crashes.py "$1/Testing/Temporary/LastTest.log") || return 1
  while IFS= read -r name; do
    echo "test.sh: $name failed only by a LeakSanitizer fatal error; running it once more"
    pattern="^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$name")\$"
    ctest --test-dir "$1" -R "$pattern" --output-on-failure --timeout 600 || return 1
    failed=$((failed - 1))
    passed=$((passed + 1))
  done <<<"$names"
}

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
status=0
run_ctest build || status=1

if [ "${SKIP_ASAN:-0}" != 1 ]; then
  echo "== sanitizer build"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON >/dev/null
  cmake --build build-asan -j"$jobs"
  echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  run_ctest build-asan || rerun_leak_tool_crashes build-asan || status=1
fi

if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  echo "== fuzz targets"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON >/dev/null
  cmake --build build-fuzz -j"$jobs"
  for target in build-fuzz/bin/fuzz_*; do
    [ -x "$target" ] || continue
    name=${target##*/fuzz_}
    seeds="tests/fuzz/corpus/$name"
    work=$(mktemp -d)
    [ -d "$seeds" ] && cp -r "$seeds/." "$work/"
    seconds=${FUZZ_SECONDS:-$([ "$name" = sdx ] && echo 60 || echo 20)}
    echo "-- $name: replaying $(ls "$work" | wc -l) seeds, then fuzzing ${seconds}s"
    if "$target" -runs=0 "$work" >/dev/null 2>&1 &&
       "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 "$work" >"$work.log" 2>&1; then
      passed=$((passed + 1))
    else
      tail -n 40 "$work.log" 2>/dev/null || true
      echo "fuzz target $name FAILED"
      failed=$((failed + 1))
      status=1
    fi
    rm -rf "$work" "$work.log"
  done
fi

echo "test.sh: $passed passed, $failed failed"
exit "$status"
