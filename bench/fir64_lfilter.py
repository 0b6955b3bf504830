#!/usr/bin/python3
"""scipy.signal.lfilter in float64 on the sizes of fir64_bench.cpp (64 taps, 1 Mi samples)."""
import time

import numpy as np
from scipy import signal

rng = np.random.default_rng(2)
h = rng.uniform(-1, 1, 64)
x = rng.uniform(-1, 1, 1 << 20)
one = np.ones(1)
signal.lfilter(h, one, x)
best = min((lambda t0: (signal.lfilter(h, one, x), time.perf_counter() - t0)[1])(time.perf_counter()) for _ in range(10))
print(f"scipy.signal.lfilter float64, 64 taps, 1 Mi samples: {best * 1e3:.2f} ms")
