// The per-output arithmetic of the wavelet bands, bit for bit, against a model written from the path
// tables: which outputs of a call are per-sample, kernel scalar or kernel vector outputs (from the piece
// boundaries, the per-sample counts and the destination address), and each path's sum. Every
// destination offset mod 16, several call splits, L 1..9, offsets -1..5, through the public functions.
#include <cstdint>

#include "harness/harness.hpp"
#include "xform/wt_inputs.hpp"

namespace olks::test {
namespace {

// Head, Scalar and Vector outputs apply the same taps but add or round them differently, so a
// wrong label can show up as a bit mismatch. Single is the one-tap case past the head.
enum class Way { Head, Scalar, Vector, Single };

// Which way each output of one filter piece takes: `at` is the piece's first output address.
void kernel_ways(std::vector<Way>& w, std::uintptr_t at, std::ptrdiff_t count, bool fwd) {
  std::ptrdiff_t i = 0;
  // Scalar outputs lead until the address is a multiple of 16: starting 4 bytes past one, three
  // come first. A short count can run out here, leaving r = 0.
  for (; i < count && (at + 4 * i) % 16 != 0; ++i) w.push_back(Way::Scalar);
  const std::ptrdiff_t r = count - i;
  std::ptrdiff_t t = r;  // trailing scalar outputs
  // Forward vector outputs come in fours with 1 to 4 scalars after them: r = 8 splits 4 + 4, r = 9
  // splits 8 + 1, and r below 5 is all scalar. Inverse ones come in eights with 1 to 8 after them:
  // r = 8 is all scalar, r = 9 splits 8 + 1.
  if (fwd) { if (r >= 5) t = r % 4 == 0 ? 4 : r % 4; }
  else if (r >= 1) t = 1 + (r - 1) % 8;
  for (std::ptrdiff_t k = 0; k < r - t; ++k) w.push_back(Way::Vector);
  for (std::ptrdiff_t k = 0; k < t; ++k) w.push_back(Way::Scalar);
}

// ---- forward ----

struct FwdModel {
  std::vector<float> h;
  // A sample yields an output when f is 0 on its arrival. f carries over between calls, so a model
  // must be given each call of a stream once and in order.
  int L, d, f;
  FwdModel(const std::vector<float>& taps, int off) : h(taps), L(static_cast<int>(taps.size())), d(off), f(off == -1 ? 1 : 0) {}

  // The ways of the outputs of one call of n samples writing at address dst.
  std::vector<Way> call(std::ptrdiff_t n, std::uintptr_t dst) {
    std::vector<Way> w;
    const auto piece = [&](std::ptrdiff_t c) {
      if (c <= 0) return;
      // The head length brings f back to 0 for the kernel: with L = 5 it is 4 samples from f = 0
      // and 5 from f = 1. A piece shorter than that ends inside the head.
      const std::ptrdiff_t s = std::min<std::ptrdiff_t>(L - ((L % 2) ^ f), c);
      for (std::ptrdiff_t i = 0; i < s; ++i) { if (f == 0) w.push_back(Way::Head); f ^= 1; }
      if (c > s) {
        // The kernel's first sample yields an output, so an odd remainder rounds up: 7 samples
        // give 4 outputs, and f flips afterwards.
        const std::ptrdiff_t count = (c - s + 1) / 2;
        if (L == 1) w.insert(w.end(), static_cast<std::size_t>(count), Way::Single);
        else kernel_ways(w, dst + 4 * w.size(), count, true);
        if ((c - s) % 2) f ^= 1;
      }
    };
    // With d >= 1 the first d samples of every call form their own piece, and the rest starts with
    // a new head even in mid-stream.
    if (d >= 1) { const std::ptrdiff_t m = std::min<std::ptrdiff_t>(d, n); piece(m); piece(n - m); }
    else piece(n);
    return w;
  }

  // Output k of the whole stream x (zeros before it) by way w.
  float value(const std::vector<float>& x, std::ptrdiff_t k, Way w) const {
    const auto X = [&](std::ptrdiff_t i) { return i >= 0 ? x[i] : 0.0f; };
    // Newest sample under the taps: d = 3 and k = 2 give sample 1, and the older taps then read
    // zeros.
    const std::ptrdiff_t c = 2 * k - d;
    if (w == Way::Single) return h[0] * X(c);
    if (w == Way::Vector) {
      float a0 = 0, a1 = 0;
      for (int j = 0; j < L; ++j) {
        const float p = h[j] * X(c - j);
        // Taps with the parity of the last one go to a0: for L = 4, taps 1 and 3, with 0 and 2 in
        // a1.
        if ((j - (L - 1)) % 2) a1 = a1 + p; else a0 = a0 + p;
      }
      return a0 + a1;
    }
    double s = 0;
    // Both sums are in double and rounded once, but the head starts at the oldest sample and the
    // scalar kernel at the newest, which can change the last bit.
    if (w == Way::Head) for (int j = L - 1; j >= 0; --j) s += double(h[j]) * double(X(c - j));
    else for (int j = 0; j < L; ++j) s += double(h[j]) * double(X(c - j));
    return static_cast<float>(s);
  }
};

TEST(WaveletModel, ForwardPathTable) {
  const std::vector<std::vector<int>> splits{{120}, {1, 1, 118}, {3, 50, 67}, {7, 7, 7, 99}, {2, 33, 85}};
  for (int L = 1; L <= 9; ++L) {
    for (int d = -1; d <= 5; ++d) {
      const auto hl = rnd(L, 500 + 10 * L + d), hh = rnd(L, 900 + 10 * L + d);
      const auto x = rnd(240, 40 + L + d);
      for (const auto& split : splits) {
        for (std::size_t off = 0; off < 16; off += 4) {
          OlksWTFwdState_32f* s = nullptr;
          ASSERT_EQ(olksWTFwdInitAlloc_32f(&s, hl.data(), L, d, hh.data(), L, d), 0);
          // The bands differ by 8 bytes mod 16, so their vector outputs start at different places.
          Guarded<float> lo(120, off), hi(120, (off + 8) % 16);
          FwdModel ml(hl, d), mh(hl == hh ? hl : hh, d);
          std::vector<Way> wl, wh;
          int at = 0;
          for (int part : split) {
            const auto a = ml.call(2 * part, reinterpret_cast<std::uintptr_t>(lo.data() + at));
            const auto b = mh.call(2 * part, reinterpret_cast<std::uintptr_t>(hi.data() + at));
            ASSERT_EQ(a.size(), static_cast<std::size_t>(part));
            wl.insert(wl.end(), a.begin(), a.end());
            wh.insert(wh.end(), b.begin(), b.end());
            ASSERT_EQ(olksWTFwd_32f(x.data() + 2 * at, lo.data() + at, hi.data() + at, part, s), 0);
            at += part;
          }
          const auto gl = lo.vec(), gh = hi.vec();
          for (std::ptrdiff_t k = 0; k < 120; ++k) {
            ASSERT_TRUE(same_bits(ml.value(x, k, wl[k]), gl[k])) << "low L " << L << " d " << d << " +" << off << " k " << k << " way " << int(wl[k]);
            ASSERT_TRUE(same_bits(mh.value(x, k, wh[k]), gh[k])) << "high L " << L << " d " << d << " k " << k;
          }
          ASSERT_EQ(olksWTFwdFree_32f(s), 0);
        }
      }
    }
  }
}

// ---- inverse ----

struct InvModel {
  std::vector<float> g;
  // An offset of 5 gives e = 5, R = 2 and p = 1; -1 gives the same values as 1. p is the tap
  // parity of the next output and carries over between calls.
  int L, d, e, R, p;
  InvModel(const std::vector<float>& taps, int off)
      : g(taps), L(static_cast<int>(taps.size())), d(off), e(off == -1 ? 1 : off), R(off >= 0 ? off / 2 : 0),
        p(off == -1 || off % 2 ? 1 : 0) {}

  std::vector<Way> call(std::ptrdiff_t nOut, std::uintptr_t dst) {
    std::vector<Way> w;
    const auto piece = [&](std::ptrdiff_t q) {
      if (q <= 0) return;
      // As in the forward model, a full head ends where the even taps are next.
      const std::ptrdiff_t u = std::min<std::ptrdiff_t>(L - (p ^ (L % 2)), q);
      w.insert(w.end(), static_cast<std::size_t>(u), Way::Head);
      if (q > u) {
        if (L == 1) w.insert(w.end(), static_cast<std::size_t>(q - u), Way::Single);
        else kernel_ways(w, dst + 4 * w.size(), q - u, false);
      }
      if (q % 2) p ^= 1;
    };
    if (R >= 1) { const std::ptrdiff_t a = std::min<std::ptrdiff_t>(2 * R, nOut); piece(a); piece(nOut - a); }
    else piece(nOut);
    return w;
  }

  // Output t of the stream s (zeros before it) by way w; prior is what pDst holds (high band), or null.
  float value(const std::vector<float>& s, std::ptrdiff_t t, Way w, const float* prior) const {
    const auto S = [&](std::ptrdiff_t i) { return i >= 0 ? s[i] : 0.0f; };
    const std::ptrdiff_t c = t - e;
    // The second remainder keeps ph at 0 or 1 for negative c: c = -5 gives ph = 1 and m = -3.
    const int ph = static_cast<int>(((c % 2) + 2) % 2);
    const std::ptrdiff_t m = (c - ph) / 2;  // newest input of the window
    const int n = ph == 0 ? (L + 1) / 2 : L / 2;
    if (w == Way::Single) {
      if (ph) return prior ? *prior : 0.0f;
      return prior ? *prior + g[0] * S(m) : g[0] * S(m);
    }
    if (w == Way::Vector) {
      float acc = 0;
      if (L == 5 && ph == 0) acc = (g[2] * S(m - 1) + g[4] * S(m - 2)) + g[0] * S(m);
      else for (int k = 0; k < n; ++k) acc = acc + g[2 * k + ph] * S(m - k);
      return prior ? acc + *prior : acc;
    }
    // Adding an empty sum would turn a stored -0 into +0 and break the bit comparison.
    if (w == Way::Head && prior && n == 0) return *prior;  // no odd taps: the high band leaves pDst
    // A scalar output starts from pDst in double and rounds once; a head output rounds its own sum
    // first and then adds pDst in single precision.
    double acc = (w == Way::Scalar && prior) ? double(*prior) : 0.0;
    for (int k = n - 1; k >= 0; --k) acc += double(g[2 * k + ph]) * double(S(m - k));
    const float v = static_cast<float>(acc);
    return (w == Way::Head && prior) ? *prior + v : v;
  }
};

TEST(WaveletModel, InversePathTable) {
  const std::vector<std::vector<int>> splits{{100}, {1, 1, 98}, {3, 40, 57}, {9, 9, 82}, {2, 33, 65}};
  for (int L = 1; L <= 9; ++L) {
    for (int d = -1; d <= 5; ++d) {
      // dh runs through -1..5 but never equals d, so the two bands split a call differently.
      const int dh = (d + 3) % 7 - 1;
      const auto gl = rnd(L, 700 + 10 * L + d), gh = rnd(L + 1, 300 + 10 * L + d);
      const auto sl = rnd(100, 60 + L + d), sh = rnd(100, 80 + L + d);
      for (const auto& split : splits) {
        for (std::size_t off = 0; off < 16; off += 4) {
          OlksWTInvState_32f* st = nullptr;
          ASSERT_EQ(olksWTInvInitAlloc_32f(&st, gl.data(), L, d, gh.data(), L + 1, dh), 0);
          Guarded<float> y(200, off);
          InvModel ml(gl, d), mh(gh, dh);
          std::vector<Way> wl, wh;
          int at = 0;
          for (int part : split) {
            const auto addr = reinterpret_cast<std::uintptr_t>(y.data() + 2 * at);
            const auto a = ml.call(2 * part, addr), b = mh.call(2 * part, addr);
            wl.insert(wl.end(), a.begin(), a.end());
            wh.insert(wh.end(), b.begin(), b.end());
            ASSERT_EQ(olksWTInv_32f(sl.data() + at, sh.data() + at, part, y.data() + 2 * at, st), 0);
            at += part;
          }
          const auto got = y.vec();
          for (std::ptrdiff_t t = 0; t < 200; ++t) {
            // The low band's value is what the high band finds in pDst, and each band has its own
            // way for the same output.
            const float low = ml.value(sl, t, wl[t], nullptr);
            const float want = mh.value(sh, t, wh[t], &low);
            ASSERT_TRUE(same_bits(want, got[t])) << "L " << L << " d " << d << " dh " << dh << " +" << off << " t " << t
                                                 << " ways " << int(wl[t]) << "/" << int(wh[t]);
          }
          ASSERT_EQ(olksWTInvFree_32f(st), 0);
        }
      }
    }
  }
}

}  // namespace
}  // namespace olks::test
