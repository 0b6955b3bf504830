"""scipy.signal.upfirdn on complex64 for the complex multi-rate FIR benchmark: 64 complex taps, 1 Mi
inputs, down by 4 and up by 4. Run with /usr/bin/python3."""
import timeit

import numpy as np
from scipy import signal

rng = np.random.default_rng(2)
h = (rng.uniform(-1, 1, 64) + 1j * rng.uniform(-1, 1, 64)).astype(np.complex64)
x = (rng.uniform(-1, 1, 1 << 20) + 1j * rng.uniform(-1, 1, 1 << 20)).astype(np.complex64)
for up, down in ((1, 4), (4, 1)):
    t = min(timeit.repeat(lambda: signal.upfirdn(h, x, up, down), number=5, repeat=5)) / 5
    print(f"up {up} down {down}: upfirdn complex64 {t * 1e3:.2f} ms")
