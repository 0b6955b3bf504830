#!/usr/bin/env python3
"""Ratio table of the level benchmarks (level_bench.cpp): olks time / VOLK time from the minimum of
the repetitions, and each implementation's bandwidth as a fraction of memcpy's."""
import json
import sys

rows = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "min" or not b["name"].startswith("Level/"):
        continue
    _, op, impl, n = b["run_name"].split("/")
    rows.setdefault((op, int(n)), {})[impl] = b["real_time"]

print("| operation | n | olks ns | VOLK ns | olks/VOLK | olks/memcpy bandwidth | VOLK/memcpy bandwidth |")
print("|---|---:|---:|---:|---:|---:|---:|")
for (op, n), t in rows.items():
    o, v, m = t.get("olks"), t.get("volk"), t.get("memcpy")
    r = f"{o / v:.2f}" if o and v else "-"
    bo = f"{m / o:.2f}" if o and m else "-"
    bv = f"{m / v:.2f}" if v and m else "-"
    print(f"| {op} | {n} | {o:.0f} | {v:.0f} | {r} | {bo} | {bv} |")
