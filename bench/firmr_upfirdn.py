"""scipy.signal.upfirdn and resample_poly (float32) for the multi-rate FIR benchmark: 64 taps, 1 Mi inputs,
down by 4 and up by 4. Run with /usr/bin/python3."""
import timeit

import numpy as np
from scipy import signal

rng = np.random.default_rng(2)
h = rng.uniform(-1, 1, 64).astype(np.float32)
x = rng.uniform(-1, 1, 1 << 20).astype(np.float32)
for up, down in ((1, 4), (4, 1)):
    t = min(timeit.repeat(lambda: signal.upfirdn(h, x, up, down), number=5, repeat=5)) / 5
    r = min(timeit.repeat(lambda: signal.resample_poly(x, up, down, window=h), number=5, repeat=5)) / 5
    print(f"up {up} down {down}: upfirdn {t * 1e3:.2f} ms, resample_poly {r * 1e3:.2f} ms")

# Once: the library's multi-rate filter (double taps and data, phases 0, zero history) against upfirdn,
# whose output m is sum_i h[i] u[m*down - i] with u[n*up] = x[n]. Pass the path of libolks.so.
import ctypes
import sys

if len(sys.argv) > 1:
    lib = ctypes.CDLL(sys.argv[1])
    dp = ctypes.POINTER(ctypes.c_double)
    for L, up, down in ((64, 1, 4), (64, 4, 1), (9, 2, 7), (10, 3, 2), (2, 5, 2), (33, 5, 4)):
        hd = rng.uniform(-1, 1, L)
        n = 3001
        xd = rng.uniform(-1, 1, n * down)
        y = np.zeros(n * up)
        st = ctypes.c_void_p()
        assert lib.olksFIRMRInitAlloc_64f(ctypes.byref(st), hd.ctypes.data_as(dp), L, up, 0, down, 0, None) == 0
        assert lib.olksFIR_64f(xd.ctypes.data_as(dp), y.ctypes.data_as(dp), n, st) == 0
        lib.olksFIRFree_64f(st)
        ref = signal.upfirdn(hd, xd, up, down)[: n * up]
        m = len(ref)  # upfirdn stops at the last output that meets an input
        print(f"L {L} up {up} down {down}: {m} outputs, max |olks - upfirdn| = {np.max(np.abs(y[:m] - ref)):.3g}")
