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
