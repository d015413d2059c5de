#!/usr/bin/env bash
# The storage benchmarks as medians of interleaved repetitions, with the ratios that make them fair:
# Save against the same rows committed straight on SQLite and against a raw fdatasync of 100 bytes on
# the same disk, and a list load against a bare load in one read transaction.
# Usage: bench/storage-bench.sh [REPETITIONS, default 9]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-9}"
scripts/build.sh release >/dev/null
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
build/bench/kavelin_bench --benchmark_filter='Save|Fdatasync|Load' --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '
        # name,iterations,real_time,cpu_time,time_unit,...: the medians, in microseconds.
        $1 ~ /_median"$/ {
            name = $1; gsub(/"|_median/, "", name)
            time[name] = $3
        }
        END {
            n = split("BM_SaveWithFlush BM_BareSaveAndCommit BM_RawFdatasync100Bytes " \
                      "BM_LoadAngehoerige/10 BM_BareLoadInOneTransaction/10 BM_LoadAngehoerige/100 " \
                      "BM_BareLoadInOneTransaction/100 BM_LoadAngehoerige/1000 BM_BareLoadInOneTransaction/1000",
                      order, " ")
            printf "| benchmark | median (us) |\n| --- | --- |\n"
            for (i = 1; i <= n; ++i) printf "| %s | %.1f |\n", order[i], time[order[i]]
            printf "\n| ratio | value |\n| --- | --- |\n"
            printf "| Save / bare save | %.2f |\n", time["BM_SaveWithFlush"] / time["BM_BareSaveAndCommit"]
            printf "| Save / fdatasync | %.2f |\n", time["BM_SaveWithFlush"] / time["BM_RawFdatasync100Bytes"]
            for (i = 1; i <= n; ++i) {
                if (order[i] !~ /^BM_LoadAngehoerige\//) continue
                count = order[i]; sub(/.*\//, "", count)
                printf "| LoadAngehoerige / bare load, %s entries | %.2f |\n", count,
                    time[order[i]] / time["BM_BareLoadInOneTransaction/" count]
            }
        }'
