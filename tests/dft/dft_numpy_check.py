#!/usr/bin/env python3
"""The DFT plans against numpy.fft through the shared library: complex (interleaved, separate arrays,
out-of-order), real to and from Perm, Pack and CCS, forward and inverse, every normalisation flag.
Usage: dft_numpy_check.py LIBOLKS.so.
Exit status 0 when every case is within tolerance."""
import ctypes as ct
import sys

import numpy as np

lib = ct.CDLL(sys.argv[1])
vp = ct.c_void_p


def ptr(a):
    return a.ctypes.data_as(vp)


def primes(a, b):
    return [n for n in range(a, b + 1) if n > 1 and all(n % d for d in range(2, int(n ** 0.5) + 1))]


POW2 = [1, 2, 3, 4] + [1 << k for k in range(3, 13)]
ENGINES = [6, 9, 12, 15, 150, 302, 500, 504, 1000, 2000, 2001, 2025, 5040]
ENGINES += [21, 45, 105, 225, 298, 343, 495, 1005, 1043, 4620, 5005, 5215, 6006, 8748, 9999, 10240]
LENGTHS = {
    "64": POW2 + primes(5, 149) + [151, 1009, 4099] + ENGINES,
    "32": POW2 + primes(5, 149) + [151, 1009, 4099] + ENGINES + list(range(5, 65)) + [1800, 2400],
}
REAL = {"64": POW2 + primes(5, 149) + list(range(151, 182)) + [1009, 4099] + ENGINES,
        "32": POW2 + primes(5, 149) + list(range(151, 182)) + [1009, 4099] + ENGINES + list(range(5, 65)) + [1800, 2400]}
TOL = {"64": 1e-13, "32": 3e-6}
failures = 0
cases = 0


def digit_order(n, prec):
    """Out-of-order forms above 2000 (single) or 5000 (double) points with a mixed-radix plan: the
    frequency held at each position (k = d_q + sum d_c*L_c at p = d_q*(N/q) + sum d_c*P_c), else None."""
    if n <= (5000 if prec == "64" else 2000) or n & (n - 1) == 0:
        return None
    L, radix = n, []
    while L % 4 == 0:
        radix.append(4)
        L //= 4
    if L % 2 == 0:
        radix = [2] + radix
        L //= 2
    d = 3
    while L >= 9 and L >= d * d:
        if L % d == 0:
            radix.append(d)
            L //= d
        else:
            d += 2
    if not radix or L > 150:
        return None
    before, remain, b = [], [], 1
    for r in radix:
        before.append(b)
        b *= r
        remain.append(n // b)
    q = L
    k = np.zeros(n, dtype=np.int64)
    for p in range(n):
        rest, f = p % (n // q), p // (n // q)
        for c in range(len(radix) - 1, -1, -1):
            f += rest // before[c] * remain[c]
            rest %= before[c]
        k[p] = f
    return k


def factor(flag, inv, n):
    if flag == 4:
        return 1.0 / np.sqrt(n)
    return 1.0 / n if flag == (2 if inv else 1) else 1.0


def check(name, got, want):
    global failures, cases
    cases += 1
    scale = max(np.sqrt(np.mean(np.abs(want) ** 2)), 1e-300)
    err = np.max(np.abs(got - want)) / scale
    if not err <= TOL[name[-2:]]:
        failures += 1
        print("FAIL", name, err)


def call(fn, *args):
    st = getattr(lib, fn)(*args)
    if st != 0:
        raise RuntimeError("%s: status %d" % (fn, st))


for prec, cdt, rdt in (("64", np.complex128, np.float64), ("32", np.complex64, np.float32)):
    cf, sf = ("64fc", "64f") if prec == "64" else ("32fc", "32f")
    rng = np.random.default_rng(int(prec))
    for n in LENGTHS[prec]:
        for flag in (1, 2, 4, 8):
            specs = {}
            for form, init in (("C", "olksDFTInitAlloc_C_" + cf), ("S", "olksDFTInitAlloc_C_" + sf),
                               ("O", "olksDFTOutOrdInitAlloc_C_" + cf)):
                p = vp()
                st = getattr(lib, init)(ct.byref(p), n, flag, 0)
                specs[form] = (st, p)
            if specs["C"][0] != 0:
                raise RuntimeError("C init %d: %d" % (n, specs["C"][0]))
            x = (rng.uniform(-1, 1, n) + 1j * rng.uniform(-1, 1, n)).astype(cdt)
            for inv in (False, True):
                want = (np.fft.ifft(x.astype(np.complex128)) * n if inv else np.fft.fft(x.astype(np.complex128)))
                want = want * factor(flag, inv, n)
                d = "Inv" if inv else "Fwd"
                y = np.zeros(n, cdt)
                call("olksDFT%s_CToC_%s" % (d, cf), ptr(x), ptr(y), specs["C"][1], None)
                check("C %d %d %s %s" % (n, flag, d, prec), y, want)
                # Out of order: natural order up to 2000 (single) / 5000 (double) points. Above, a
                # mixed-radix length keeps its digit-reversed order: double precision is checked position
                # by position in both directions, single precision by its round trip.
                k = digit_order(n, prec)
                if k is None or prec == "64":
                    y = np.zeros(n, cdt)
                    call("olksDFTOutOrd%s_CToC_%s" % (d, cf), ptr(x), ptr(y), specs["O"][1], None)
                    if k is None:
                        want_o = want
                    elif not inv:
                        want_o = want[k]
                    else:  # the input is a spectrum in the digit-reversed order
                        z = np.zeros(n, np.complex128)
                        z[k] = x
                        want_o = np.fft.ifft(z) * n * factor(flag, inv, n)
                    check("O %d %d %s %s" % (n, flag, d, prec), y, want_o)
                elif inv:
                    f, b = np.zeros(n, cdt), np.zeros(n, cdt)
                    call("olksDFTOutOrdFwd_CToC_%s" % cf, ptr(x), ptr(f), specs["O"][1], None)
                    call("olksDFTOutOrdInv_CToC_%s" % cf, ptr(f), ptr(b), specs["O"][1], None)
                    check("O %d %d round trip %s" % (n, flag, prec), b, x * n * factor(flag, False, n) * factor(flag, True, n))
                re, im = np.ascontiguousarray(x.real), np.ascontiguousarray(x.imag)
                yr, yi = np.zeros(n, rdt), np.zeros(n, rdt)
                call("olksDFT%s_CToC_%s" % (d, sf), ptr(re), ptr(im), ptr(yr), ptr(yi), specs["S"][1], None)
                check("S %d %d %s %s" % (n, flag, d, prec), yr + 1j * yi, want)
            lib["olksDFTFree_C_" + cf](specs["C"][1])
            lib["olksDFTFree_C_" + sf](specs["S"][1])
            lib["olksDFTOutOrdFree_C_" + cf](specs["O"][1])
    for n in REAL[prec]:
        for flag in (1, 2, 4, 8):
            p = vp()
            st = lib["olksDFTInitAlloc_R_" + sf](ct.byref(p), n, flag, 0)
            if st != 0:
                raise RuntimeError("R init %d: %d" % (n, st))
            x = rng.uniform(-1, 1, n).astype(rdt)
            X = np.fft.rfft(x.astype(np.float64))
            h = n // 2
            ccs = np.empty(2 * (h + 1))
            ccs[0::2], ccs[1::2] = X.real, X.imag
            pack = np.concatenate(([X[0].real], np.column_stack((X[1:(n + 1) // 2].real, X[1:(n + 1) // 2].imag)).ravel(),
                                   [X[h].real] if n % 2 == 0 and n > 1 else []))
            perm = pack.copy()
            if n % 2 == 0 and n > 1:
                perm = np.concatenate(([X[0].real, X[h].real], pack[1:-1]))
            layouts = (("Perm", perm, n), ("Pack", pack, n), ("CCS", ccs[:2 * (h + 1)] if n % 2 == 0 else ccs[:n + 1], 0))
            for lay, want, _ in layouts:
                y = np.zeros(len(want), rdt)
                call("olksDFTFwd_RTo%s_%s" % (lay, sf), ptr(x), ptr(y), p, None)
                check("R %d %d Fwd %s %s" % (n, flag, lay, prec), y, want * factor(flag, False, n))
                spec_in = want.astype(rdt)
                full = np.fft.irfft(X, n) * n  # the inverse of the spectrum of x
                out = np.zeros(n, rdt)
                call("olksDFTInv_%sToR_%s" % (lay, sf), ptr(spec_in), ptr(out), p, None)
                check("R %d %d Inv %s %s" % (n, flag, lay, prec), out, full * factor(flag, True, n))
            lib["olksDFTFree_R_" + sf](p)

print("%d cases, %d failures" % (cases, failures))
sys.exit(1 if failures else 0)
