#!/usr/bin/python3
"""numpy.convolve and scipy.signal fftconvolve/oaconvolve/correlate in float32 on the sizes of
conv_bench.cpp: 4096 x 4096 and 1 Mi x 64 convolutions, the full 65536 x 65536 cross-correlation and
the auto-correlation of 65536 samples (its 65536 non-negative lags)."""
import time

import numpy as np
from scipy import signal


def best(f, runs=10):
    f()
    t = []
    for _ in range(runs):
        t0 = time.perf_counter()
        f()
        t.append(time.perf_counter() - t0)
    return min(t) * 1e3


rng = np.random.default_rng(2)
for lx, lh in ((4096, 4096), (1 << 20, 64)):
    x = rng.uniform(-1, 1, lx).astype(np.float32)
    h = rng.uniform(-1, 1, lh).astype(np.float32)
    print(f"numpy.convolve {lx}x{lh}: {best(lambda: np.convolve(x, h), 3 if lh > 64 else 10):.3f} ms")
    print(f"scipy.signal.fftconvolve {lx}x{lh}: {best(lambda: signal.fftconvolve(x, h)):.3f} ms")
    print(f"scipy.signal.oaconvolve {lx}x{lh}: {best(lambda: signal.oaconvolve(x, h)):.3f} ms")
n = 65536
a = rng.uniform(-1, 1, n).astype(np.float32)
b = rng.uniform(-1, 1, n).astype(np.float32)
print(f"scipy.signal.correlate fft {n}x{n} full: {best(lambda: signal.correlate(b, a, mode='full', method='fft')):.3f} ms")
print(f"scipy.signal.fftconvolve {n}x{n} (correlation, reversed): {best(lambda: signal.fftconvolve(b, a[::-1])):.3f} ms")
print(f"scipy.signal.correlate fft auto {n}, 65536 lags: {best(lambda: signal.correlate(a, a, mode='full', method='fft')[n - 1:]):.3f} ms")
