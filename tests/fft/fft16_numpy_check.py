#!/usr/bin/env python3
"""The 16-bit FFT and DFT against numpy.fft through the shared library: every form (complex interleaved,
separate arrays, real to and from Perm, Pack and CCS), forward and inverse, every normalisation flag and
a few scale factors. Float paths (FFT orders 6 to 12 and hint 2 at orders 1 to 5; the DFT at every
length its build can plan) must be within 1 unit of numpy's result times the factor, rounded and
saturated; the fixed-point path (orders 1 to 5, hint 0) within 4 units (its Q14 roundings).
Usage: fft16_numpy_check.py LIBOLKS.so. Exit status 0 when every case is within tolerance."""
import ctypes as ct
import sys

import numpy as np

lib = ct.CDLL(sys.argv[1])
vp = ct.c_void_p
failures = 0
cases = 0


def ptr(a):
    return a.ctypes.data_as(vp)


def packed_count(form, n):
    return 2 * (n // 2) + 2 if form == "CCS" else n


def pack(form, X, n):
    """The half spectrum X[0..n/2] in the packed layout."""
    h, pairs = n // 2, (n - 1) // 2
    y = np.zeros(packed_count(form, n))
    y[0] = X[0].real
    if form == "CCS":
        for k in range(1, pairs + 1):
            y[2 * k], y[2 * k + 1] = X[k].real, X[k].imag
        if n % 2 == 0:
            y[n] = X[h].real
        return y
    off = 1 if (form == "Pack" or n % 2) else 2
    for k in range(1, pairs + 1):
        y[off + 2 * (k - 1)], y[off + 2 * (k - 1) + 1] = X[k].real, X[k].imag
    if n % 2 == 0:
        y[1 if form == "Perm" else n - 1] = X[h].real
    return y


def unpack(form, p, n):
    h, pairs = n // 2, (n - 1) // 2
    X = np.zeros(h + 1, complex)
    X[0] = p[0]
    if form == "CCS":
        for k in range(1, pairs + 1):
            X[k] = p[2 * k] + 1j * p[2 * k + 1]
        if n % 2 == 0:
            X[h] = p[n]
        return X
    off = 1 if (form == "Pack" or n % 2) else 2
    for k in range(1, pairs + 1):
        X[k] = p[off + 2 * (k - 1)] + 1j * p[off + 2 * (k - 1) + 1]
    if n % 2 == 0:
        X[h] = p[1 if form == "Perm" else n - 1]
    return X


def factor(flag, inv, n):
    if flag == 4:
        return 1.0 / np.sqrt(n)
    return 1.0 / n if flag == (2 if inv else 1) else 1.0


def to16(v, sf):
    return np.clip(np.rint(np.asarray(v) * 2.0 ** -sf), -32768, 32767)


def check(name, got, want, tol):
    global failures, cases
    cases += 1
    err = np.max(np.abs(got.astype(float) - want)) if len(want) else 0
    if not err <= tol:
        failures += 1
        print("FAIL", name, err)


rng = np.random.default_rng(25)


def run_family(fam, sizes):
    """fam 'FFT' (size = order) or 'DFT' (size = length)."""
    for size, hint in sizes:
        n = 1 << size if fam == "FFT" else size
        fixed = fam == "FFT" and 1 <= size <= 5 and hint in (0, 1)
        tol = 4 if fixed else 1
        for flag in (1, 2, 4, 8):
            for form in ("C16sc", "C16s", "Perm", "Pack", "CCS"):
                kind = "C_16sc" if form == "C16sc" else "C_16s" if form == "C16s" else "R_16s"
                spec = vp()
                st = getattr(lib, "olks%sInitAlloc_%s" % (fam, kind))(ct.byref(spec), size, flag, hint)
                if st != 0:
                    raise RuntimeError("%s %s %d: status %d" % (fam, kind, size, st))
                for inv in (False, True):
                    for sf in (-1, 0, 2):
                        norm = factor(flag, inv, n)
                        amp = 20000 if (norm < 1 or sf > 1) else max(1, 16000 // n)
                        name = "%s %s n=%d hint=%d flag=%d inv=%d sf=%d" % (fam, form, n, hint, flag, inv, sf)
                        d = "Inv" if inv else "Fwd"
                        if form in ("C16sc", "C16s"):
                            x = rng.integers(-amp, amp + 1, size=(n, 2)).astype(np.int16)
                            z = x[:, 0] + 1j * x[:, 1].astype(float)
                            Z = (np.fft.ifft(z) * n if inv else np.fft.fft(z)) * norm
                            y = np.zeros((n, 2), np.int16)
                            if form == "C16sc":
                                st = getattr(lib, "olks%s%s_CToC_16sc_Sfs" % (fam, d))(ptr(x), ptr(y), spec, sf, None)
                                got = y.reshape(-1)
                            else:
                                xr, xi = np.ascontiguousarray(x[:, 0]), np.ascontiguousarray(x[:, 1])
                                yr, yi = np.zeros(n, np.int16), np.zeros(n, np.int16)
                                st = getattr(lib, "olks%s%s_CToC_16s_Sfs" % (fam, d))(ptr(xr), ptr(xi), ptr(yr), ptr(yi), spec, sf, None)
                                got = np.stack([yr, yi], 1).reshape(-1)
                            want = to16(np.stack([Z.real, Z.imag], 1).reshape(-1), sf)
                        elif not inv:
                            x = rng.integers(-amp, amp + 1, size=n).astype(np.int16)
                            X = np.fft.rfft(x.astype(float)) * norm
                            y = np.zeros(packed_count(form, n), np.int16)
                            st = getattr(lib, "olks%sFwd_RTo%s_16s_Sfs" % (fam, form))(ptr(x), ptr(y), spec, sf, None)
                            got, want = y, to16(pack(form, X, n), sf)
                        else:
                            p = rng.integers(-amp, amp + 1, size=packed_count(form, n)).astype(np.int16)
                            X = unpack(form, p.astype(float), n)
                            v = np.fft.irfft(X, n) * n * norm
                            y = np.zeros(n, np.int16)
                            st = getattr(lib, "olks%sInv_%sToR_16s_Sfs" % (fam, form))(ptr(p), ptr(y), spec, sf, None)
                            got, want = y, to16(v, sf)
                        if st != 0:
                            raise RuntimeError("%s: status %d" % (name, st))
                        check(name, got, want, tol)
                getattr(lib, "olks%sFree_%s" % (fam, kind))(spec)


run_family("FFT", [(o, h) for o in range(0, 13) for h in (0, 2)])
run_family("DFT", [(n, 0) for n in list(range(1, 17)) + [64, 100, 151, 181, 256, 1000, 1009, 4096]])
print("%d cases, %d failures" % (cases, failures))
sys.exit(1 if failures else 0)
