#!/usr/bin/python3
"""scipy.fft.dct (type 2, norm "ortho") in float32 and float64 and scipy.signal.hilbert (float32 input)
on the sizes of dct_bench.cpp: DCT at 1024, 65536 and 1000 points, Hilbert at 65536 and 1000."""
import time

import numpy as np
import scipy.fft
from scipy import signal


def best(f, runs=200):
    f()
    t = []
    for _ in range(runs):
        t0 = time.perf_counter()
        f()
        t.append(time.perf_counter() - t0)
    return min(t) * 1e6


rng = np.random.default_rng(3)
for n in (1024, 65536, 1000):
    for dt in (np.float32, np.float64):
        x = rng.uniform(-1, 1, n).astype(dt)
        print(f"scipy.fft.dct {np.dtype(dt).name} {n}: {best(lambda: scipy.fft.dct(x, type=2, norm='ortho')):.2f} us")
for n in (65536, 1000):
    x = rng.uniform(-1, 1, n).astype(np.float32)
    print(f"scipy.signal.hilbert float32 {n}: {best(lambda: signal.hilbert(x)):.2f} us")
