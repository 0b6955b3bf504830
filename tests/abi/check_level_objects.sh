#!/bin/bash
# The level objects (compiled with wider target flags) define no code the rest of the library could
# link to by accident: every function they define with external or weak linkage is one of their block
# functions (named *_blocks), so no inline function of a shared header is compiled there. Constant
# data they may emit (a shared header's constexpr table, weak or unique objects) is the same bytes
# whatever the target, so only code symbols count.
set -euo pipefail
syms=$(nm -C --defined-only "$@")
bad=$(echo "$syms" | awk '$2 ~ /^[TW]$/' | grep -v '_blocks<' || true)
if [ -n "$bad" ]; then
  echo "level objects define other symbols:"
  echo "$bad"
  exit 1
fi
# No fused multiply-add: every product is rounded before its sum (the AVX-512 flags would let the
# compiler's vectoriser fuse them).
fused=$(objdump -d --no-show-raw-insn "$@" | grep -E '\bvf(n)?m(add|sub)' || true)
if [ -n "$fused" ]; then
  echo "level objects contain fused multiply-adds:"
  echo "$fused" | head -20
  exit 1
fi
echo "ok: $# level objects"
