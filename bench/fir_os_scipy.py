#!/usr/bin/python3
"""scipy.signal.oaconvolve and lfilter in float32 on the sizes of fir_os_bench.cpp (1 Mi samples)."""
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
x = rng.uniform(-1, 1, 1 << 20).astype(np.float32)
one = np.ones(1, dtype=np.float32)
for taps in (64, 1024):
    h = rng.uniform(-1, 1, taps).astype(np.float32)
    ms = best(lambda: signal.oaconvolve(x, h)[: x.size])
    print(f"scipy.signal.oaconvolve float32, {taps} taps, 1 Mi samples: {ms:.2f} ms")
    if taps == 64:
        ms = best(lambda: signal.lfilter(h, one, x))
        print(f"scipy.signal.lfilter float32, {taps} taps, 1 Mi samples: {ms:.2f} ms")
