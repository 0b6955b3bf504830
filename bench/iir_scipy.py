#!/usr/bin/python3
"""Times scipy.signal.sosfilt / lfilter (float32 and float64) on the filters of iir_bench.cpp."""
import math
import timeit

import numpy as np
from scipy import signal

N = 1 << 20
sos = []
for s in range(4):
    r, w = 0.9, (s + 1) / 3.0
    sos.append([0.2, 0.1, 0.05, 1.0, -2 * r * math.cos(w), r * r])
sos = np.array(sos)
b, a = signal.sos2tf(sos)
i = np.arange(N)
x = (np.sin(0.001 * i) + 0.25 * (i % 7 - 3))
for dt in (np.float32, np.float64):
    xs, ss, bs, as_ = x.astype(dt), sos.astype(dt), b.astype(dt), a.astype(dt)
    xc = (xs + 0.5j * xs).astype(np.complex64 if dt == np.float32 else np.complex128)
    for name, f in [("sosfilt 4 sections", lambda: signal.sosfilt(ss, xs)),
                    ("lfilter order 8", lambda: signal.lfilter(bs, as_, xs)),
                    ("sosfilt 4 sections complex", lambda: signal.sosfilt(ss, xc)),
                    ("lfilter order 8 complex", lambda: signal.lfilter(bs, as_, xc))]:
        t = min(timeit.repeat(f, number=5, repeat=5)) / 5
        print(f"{np.dtype(dt).name:8s} {name:28s} {t * 1e3:8.2f} ms")
