#!/usr/bin/python3
"""scipy.signal.lfilter in float32 on the sizes of fir_bench.cpp (64 taps, 1 Mi samples)."""
import time

import numpy as np
from scipy import signal

rng = np.random.default_rng(2)
h = rng.uniform(-1, 1, 64).astype(np.float32)
x = rng.uniform(-1, 1, 1 << 20).astype(np.float32)
one = np.ones(1, dtype=np.float32)
signal.lfilter(h, one, x)
best = min((lambda t0: (signal.lfilter(h, one, x), time.perf_counter() - t0)[1])(time.perf_counter()) for _ in range(10))
print(f"scipy.signal.lfilter float32, 64 taps, 1 Mi samples: {best * 1e3:.2f} ms")
