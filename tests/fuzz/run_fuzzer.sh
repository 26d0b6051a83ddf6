#!/bin/sh
# Runs one libFuzzer target for a bounded time, starting from its committed
# seeds and from what earlier runs in this build folder found; keeps the log
# and prints the run's summary.  Any finding fails, and the input that
# caused it is left in the artifacts folder.
#   run_fuzzer.sh FUZZER SECONDS CORPUS SEEDS ARTIFACTS LOG
set -u
fuzzer=$1 seconds=$2 corpus=$3 seeds=$4 artifacts=$5 log=$6
mkdir -p "$corpus" "$artifacts"
"$fuzzer" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "$seeds" >"$log" 2>&1
status=$?
grep -E '^Done [0-9]+ runs|^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' "$log"
if [ "$status" -ne 0 ]; then
    echo "$(basename "$fuzzer") failed (exit $status); the end of its log, $log:"
    tail -n 60 "$log"
fi
exit "$status"
