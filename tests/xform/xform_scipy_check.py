#!/usr/bin/env python3
"""The DCT and the Hilbert transform against scipy through the shared library: scipy.fft.dct and
scipy.fft.idct (type 2, norm "ortho") for every plan and precision, and scipy.signal.hilbert for the
single-precision form. Usage: xform_scipy_check.py LIBOLKS.so. Exit status 0 when every case is within
tolerance (the results are rounded: relative bounds by precision)."""
import ctypes as ct
import sys

import numpy as np
import scipy.fft
import scipy.signal

lib = ct.CDLL(sys.argv[1])
vp = ct.c_void_p
failures = 0
cases = 0


def ptr(a):
    return a.ctypes.data_as(vp)


# (length, hint): fixed kernels, direct sums, chirp-z, recursion and real FFT.
PLANS = [(1, 0), (2, 0), (3, 0), (4, 0), (5, 0), (7, 0), (8, 0), (16, 0), (64, 1), (100, 0), (101, 0), (129, 0),
         (1000, 0), (1024, 0), (1024, 2), (4096, 2), (4097, 0)]
TOL = {"64f": 1e-12, "32f": 2e-4}
rng = np.random.default_rng(7)

for t, dt in (("64f", np.float64), ("32f", np.float32)):
    for d, ref in (("Fwd", scipy.fft.dct), ("Inv", scipy.fft.idct)):
        for n, hint in PLANS:
            spec = vp()
            st = getattr(lib, "olksDCT%sInitAlloc_%s" % (d, t))(ct.byref(spec), n, hint)
            if st != 0:
                print("init", d, t, n, "status", st)
                failures += 1
                continue
            x = rng.uniform(-1, 1, n).astype(dt)
            y = np.zeros(n, dt)
            st = getattr(lib, "olksDCT%s_%s" % (d, t))(ptr(x), ptr(y), spec, None)
            want = ref(x.astype(np.float64), type=2, norm="ortho")
            err = np.max(np.abs(y - want)) / max(1.0, np.max(np.abs(want)))
            cases += 1
            if st != 0 or err > TOL[t]:
                print("dct", d, t, n, hint, "status", st, "error", err)
                failures += 1
            getattr(lib, "olksDCT%sFree_%s" % (d, t))(spec)

for n in (3, 4, 5, 8, 100, 101, 1000, 1024, 4096, 65536):
    spec = vp()
    st = lib.olksHilbertInitAlloc_32f32fc(ct.byref(spec), n, 0)
    if st != 0:
        print("hilbert init", n, "status", st)
        failures += 1
        continue
    x = rng.uniform(-1, 1, n).astype(np.float32)
    z = np.zeros(n, np.complex64)
    st = lib.olksHilbert_32f32fc(ptr(x), ptr(z), spec)
    want = scipy.signal.hilbert(x.astype(np.float64))
    err = np.max(np.abs(z - want)) / max(1.0, np.max(np.abs(want)))
    cases += 1
    if st != 0 or err > 1e-5:
        print("hilbert", n, "status", st, "error", err)
        failures += 1
    lib.olksHilbertFree_32f32fc(spec)

print("%d passed, %d failed" % (cases - failures, failures))
sys.exit(1 if failures else 0)
