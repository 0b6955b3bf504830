#!/usr/bin/env bash
# The built library exports exactly the export list; the version script and the header prototypes
# hold exactly the same names.
set -euo pipefail
lib=$1 list=$2 script=$3 incdir=$4
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
grep -E '^[A-Za-z_][A-Za-z0-9_]*$' "$list" | LC_ALL=C sort -u > "$tmp/list"
nm -D --defined-only "$lib" | awk '$2 ~ /^[TtWiDdBbRrVv]$/ {print $3}' | sed 's/@.*//' \
  | grep -v -E '^(OLKS_0|_init|_fini|_edata|_end|__bss_start)$' | LC_ALL=C sort -u > "$tmp/nm"
sed -n 's/^[[:space:]]*\([A-Za-z_][A-Za-z0-9_]*\);$/\1/p' "$script" | LC_ALL=C sort -u > "$tmp/script"
cat "$incdir"/olks.h "$incdir"/olks/*.h | tr '\n' ' ' \
  | grep -o -E 'OLKS_STDCALL[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' \
  | sed -E 's/OLKS_STDCALL[[:space:]]+//; s/[[:space:]]*\($//' | LC_ALL=C sort -u > "$tmp/hdr"
ok=1
for other in nm script hdr; do
  if ! diff -u "$tmp/list" "$tmp/$other" > "$tmp/diff"; then
    echo "export list and $other differ (- list, + $other):"; grep -E '^[-+][A-Za-z_]' "$tmp/diff" | head -50
    ok=0
  fi
done
[ "$ok" = 1 ] && echo "$(wc -l < "$tmp/list") names: library, version script and header agree"
[ "$ok" = 1 ]
