// Block kernels of the IIR filters: the scalar and SIMD paths store the same bits at every source and
// destination offset, in place and out of place; and both equal a model that forms every output on
// its own from the groupings the kernels fix (which lane of a group it is, which sums in which order),
// not group by group as the kernels do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "harness/harness.hpp"
#include "iir/iir16_kernels.hpp"
#include "iir_support.hpp"

namespace olks::test {
namespace {

using iir::C;
using iir::Header;

// A state in an Init buffer; copies of the buffer are independent states (offsets, not pointers).
template <class T>
struct StateBuf {
  // Owns the bytes the state lives in. It is declared before h because the copy constructor works
  // out h from the new buffer, and members are initialised in declaration order.
  std::vector<Olk8u> raw;
  // Points into raw, not necessarily at its first byte, since the Init call picks the position. It
  // stays valid only while raw keeps its allocation.
  Header* h = nullptr;
  // k16: the kind for 16-bit data.
  StateBuf(const std::vector<T>& taps, int n, bool bq, const std::vector<T>& dly, bool k16 = false) {
    int size = 0;
    // The size and Init functions of one data type share a signature, so the ternaries pick plain
    // function pointers and the calls below are written once. With bq set, n counts sections and
    // dly needs 2n values; otherwise n is the order and dly needs n values.
    if constexpr (std::is_same_v<T, Olk32f>) {
      const auto sz = k16 ? (bq ? olksIIRGetStateSize32f_BiQuad_16s : olksIIRGetStateSize32f_16s)
                          : (bq ? olksIIRGetStateSize_BiQuad_32f : olksIIRGetStateSize_32f);
      sz(n, &size);
      raw.assign(size, 0);
      OlksIIRState_32f* s = nullptr;
      const auto in = k16 ? (bq ? olksIIRInit32f_BiQuad_16s : olksIIRInit32f_16s) : (bq ? olksIIRInit_BiQuad_32f : olksIIRInit_32f);
      // EXPECT rather than ASSERT, because a fatal assertion expands to a return statement that a
      // constructor cannot hold.
      EXPECT_EQ(in(&s, taps.data(), n, dly.data(), raw.data()), 0);
      h = reinterpret_cast<Header*>(s);
    } else {
      const auto sz = k16 ? (bq ? olksIIRGetStateSize32fc_BiQuad_16sc : olksIIRGetStateSize32fc_16sc)
                          : (bq ? olksIIRGetStateSize_BiQuad_32fc : olksIIRGetStateSize_32fc);
      sz(n, &size);
      raw.assign(size, 0);
      OlksIIRState_32fc* s = nullptr;
      const auto in = k16 ? (bq ? olksIIRInit32fc_BiQuad_16sc : olksIIRInit32fc_16sc) : (bq ? olksIIRInit_BiQuad_32fc : olksIIRInit_32fc);
      EXPECT_EQ(in(&s, taps.data(), n, dly.data(), raw.data()), 0);
      h = reinterpret_cast<Header*>(s);
    }
  }
  // Keeps the byte distance between the buffer start and the header, so h lands on the same header
  // inside the copied bytes. Tests rely on this to run several kernels from one identical starting
  // state.
  StateBuf(const StateBuf& o) : raw(o.raw), h(reinterpret_cast<Header*>(raw.data() + (reinterpret_cast<const Olk8u*>(o.h) - o.raw.data()))) {}
  // Returns a copy, so a model can advance the delay line as its own vector while the state stays
  // untouched. The two are compared after the kernel has run.
  std::vector<T> dly() const {
    const T* d = iir::area<T>(h, h->dly);
    return std::vector<T>(d, d + h->dly_len);
  }
};

// ---- models, one output at a time ----------------------------------------------------------------------

// Real arbitrary order, block path (L > 4N) of one chunk. Taps, the block table and the one-sample
// rule are read from the state; every grouping is the kernels' own (the model below spells each out).
// i16: the 16-bit data rules (their recursion groupings, delay-line halves in double precision).
std::vector<float> model_real(const Header* h, const std::vector<float>& x, std::vector<float>& d, bool i16 = false) {
  const int n = static_cast<int>(h->dly_len), L = static_cast<int>(x.size());
  const float* t = iir::area(h, h->taps);
  const float* R = iir::area(h, h->block);
  // The taps lie as b0..bn followed by a1..an, so a(k) is t[n + k] and holds for k from 1 only:
  // a(0) would read bn. There is no a0 here, and nothing below divides by one.
  const auto b = [&](int k) { return t[k]; };
  const auto a = [&](int k) { return t[n + k]; };
  // The first n outputs still depend on the incoming delay line. The cnt outputs after them depend
  // only on samples of this chunk.
  const int cnt = L - n;
  std::vector<float> w(cnt), y(L);
  // w[j] is the feed-forward part of output n + j, summed from the oldest sample. With n = 2, w[0]
  // = x[0]*b2 + x[1]*b1 + x[2]*b0 belongs to y[2].
  for (int j = 0; j < cnt; ++j) {
    const auto T = [&](int tt) { return x[j + tt] * b(n - tt); };
    // Only full groups of four use the grouped sum. With cnt = 7, outputs 0 to 3 are grouped and 4
    // to 6 are leftovers. The distinction matters from n = 4 up, because smaller orders add in the
    // same order either way.
    const bool grouped = j < cnt - cnt % 4;
    float s;
    if (n == 0) s = T(0);
    else if (n == 1) s = T(0) + T(1);
    else if (n == 2) s = (T(0) + T(1)) + T(2);
    else if (n == 3) s = (T(0) + T(1)) + (T(3) + T(2));
    else if (!grouped) { s = 0; for (int tt = 0; tt <= n; ++tt) s = s + T(tt); }
    else {
      s = 0;
      int tt = 0;
      // Takes four taps at a time, then the remaining (n + 1) % 4. For n = 6 there are seven taps:
      // T(0) to T(3) form the group, and r = 3 adds T(6) before the pair T(4) + T(5).
      for (; tt + 3 <= n; tt += 4) s = s + ((T(tt) + T(tt + 1)) + (T(tt + 3) + T(tt + 2)));
      const int r = (n + 1) % 4;
      if (r == 1) s = s + T(tt);
      if (r == 2) s = s + (T(tt) + T(tt + 1));
      if (r == 3) s = (s + T(tt + 2)) + (T(tt) + T(tt + 1));
    }
    w[j] = s;
  }
  std::vector<float> dd(d);
  // The extra zero gives dd[k + 1] something to read when k = n - 1.
  dd.push_back(0.0f);
  // One-sample rule for the first n outputs. dd[k] is rewritten from dd[k + 1], so k must ascend
  // to read each neighbour before it is replaced. This works on a copy, since the final delay line
  // is rebuilt from the end of the chunk instead.
  for (int i = 0; i < n; ++i) {
    const float yi = (b(0) * x[i]) + dd[0];
    for (int k = 0; k < n; ++k) dd[k] = ((b(k + 1) * x[i]) - (a(k + 1) * yi)) + dd[k + 1];
    y[i] = yi;
  }
  // Input half of the new delay line. With n = 2, d[0] = b2*x[L-2] + b1*x[L-1] and d[1] =
  // b2*x[L-1]; the output half is subtracted once y is complete. In 16-bit mode the double sum is
  // rounded to float here, between the halves, and that rounding is part of the expected bits.
  for (int i = 0; i < n; ++i) {
    if (i16) {
      double s = 0;
      for (int m = n - i; m >= 1; --m) s = s + double(b(i + m)) * x[L - m];
      d[i] = static_cast<float>(s);
    } else {
      d[i] = 0;
      for (int m = n - i; m >= 1; --m) d[i] = d[i] + (b(i + m) * x[L - m]);
    }
  }
  for (int o = n; o < L; ++o) {
    const int j = o - n;
    if (j < cnt - cnt % 4) {
      // A group of four is computed from the n outputs before it and its own four w values, never
      // from another output of the same group. n0 is the group's first output and lane the
      // position within it.
      const int lane = j % 4, n0 = o - lane, j0 = j - lane;
      // P(k) is the share of the output k places before the group. Row k - 1 of the table holds
      // its weight for the four lanes.
      const auto P = [&](int k) { return y[n0 - k] * R[4 * (k - 1) + lane]; };
      // Rows n to n + 2 carry w[j0] to w[j0 + 2] forward within the group. The fourth value
      // reaches lane 3 alone with weight 1, so it has no row. Lanes 0 to 2 still add a +0 in its
      // place, which turns a sum of -0 into +0.
      const float W0 = w[j0] * R[4 * n + lane], W1 = w[j0 + 1] * R[4 * (n + 1) + lane];
      const float W2 = w[j0 + 2] * R[4 * (n + 2) + lane], M3 = lane == 3 ? w[j0 + 3] : 0.0f;
      float v;
      if (i16) {
        if (n == 1) v = (P(1) + W0) + ((W1 + W2) + M3);
        else if (n == 2) v = (P(2) + P(1)) + ((W0 + W1) + (W2 + M3));
        else if (n == 3) v = ((P(3) + P(2)) + M3) + ((P(1) + W0) + (W1 + W2));
        else if (n == 4) v = ((P(4) + P(3)) + (P(2) + P(1))) + ((W0 + W1) + (W2 + M3));
        else {
          float s = 0;
          int left = n;
          // Takes past outputs in fours from the oldest and stops with one to four left, which the
          // cases on r finish. n = 8 makes one group and leaves r = 4, not 0; n = 5 leaves r = 1.
          while (left > 4) { s = s + ((P(left) + P(left - 1)) + (P(left - 2) + P(left - 3))); left -= 4; }
          const int r = ((n - 1) % 4) + 1;
          if (r == 4) v = s + (((P(4) + P(3)) + (P(2) + P(1))) + ((W0 + W1) + (W2 + M3)));
          else if (r == 3) v = (s + M3) + ((W1 + W2) + ((P(3) + P(2)) + (P(1) + W0)));
          else if (r == 2) v = s + ((P(2) + P(1)) + ((W0 + W1) + (W2 + M3)));
          else v = s + (((P(1) + M3) + W0) + (W1 + W2));
        }
      } else if (n == 1) v = ((P(1) + W1) + W0) + (W2 + M3);
      else if (n == 2) v = ((P(2) + P(1)) + (W1 + W2)) + (W0 + M3);
      else if (n == 3) v = ((P(3) + W1) + (W0 + W2)) + ((P(1) + P(2)) + M3);
      else if (n == 4) v = ((P(4) + P(3)) + (P(2) + P(1))) + ((W0 + W1) + (W2 + M3));
      else {
        float s = 0;
        int left = n;
        while (left > 4) { s = s + ((P(left) + P(left - 1)) + (P(left - 2) + P(left - 3))); left -= 4; }
        const int r = ((n - 1) % 4) + 1;
        if (r == 4) v = (s + (((P(4) + P(3)) + (P(2) + P(1))) + M3)) + (W0 + (W1 + W2));
        else if (r == 3) v = (s + (W2 + W0)) + ((P(3) + W1) + ((P(1) + P(2)) + M3));
        else if (r == 2) v = (s + (W0 + M3)) + ((P(2) + P(1)) + (W1 + W2));
        else v = s + (((P(1) + M3) + W1) + (W0 + W2));
      }
      y[o] = v;
    } else {
      // Leftover outputs, at most three, go one at a time. Lane 0 of each row is the weight for
      // the very next output, so it serves as the one-step recursion coefficient.
      const auto q = [&](int k) { return y[o - k] * R[4 * (k - 1)]; };
      const float wn = w[j];
      if (n == 1) y[o] = q(1) + wn;
      else if (n == 2) y[o] = q(1) + (wn + q(2));
      else if (n == 3) y[o] = (q(1) + q(2)) + (wn + q(3));
      else if (n == 4) y[o] = (q(1) + q(2)) + ((q(3) + q(4)) + wn);
      else { float s = 0; for (int k = n; k >= 1; --k) s = s + q(k); y[o] = s + wn; }
    }
  }
  // Output half of the delay line, which can run only after the last n outputs exist. The 16-bit
  // form restarts in double from the value already rounded to float.
  for (int i = 0; i < n; ++i) {
    if (i16) {
      double s = d[i];
      for (int m = n - i; m >= 1; --m) s = s - double(a(i + m)) * y[L - m];
      d[i] = static_cast<float>(s);
    } else {
      for (int m = n - i; m >= 1; --m) d[i] = d[i] - (a(i + m) * y[L - m]);
    }
  }
  return y;
}

// The real block table from the taps: alpha_j = a_j * (0 - 1/a0), 0 past N.
std::vector<float> model_real_table(const std::vector<float>& taps, int n) {
  // The reciprocal is rounded once and then multiplied in. Dividing each tap by a0 could round
  // differently and break the bit comparison.
  const float inv = 1.0f / taps[n + 1];
  // The zeros past n let the recurrence read al[2] and al[3] for orders 1 and 2 without a bounds
  // test.
  std::vector<float> al(n + 5, 0.0f);
  for (int j = 1; j <= n; ++j) al[j] = taps[n + 1 + j] * (0.0f - inv);
  std::vector<float> tab(4 * (n + 3));
  // Row k holds what the output k + 1 places back contributes to the next four, found by running
  // the recursion on it alone. For n = 2 with al[1] = 0.5 and al[2] = -0.25, row 0 is 0.5, 0,
  // -0.125, -0.0625. The guarded additions are skipped past n instead of adding a zero, which
  // could alter the sign of a zero.
  for (int k = 0; k < n; ++k) {
    float c0 = al[k + 1];
    float c1 = (al[1] * c0); if (k + 2 <= n) c1 = c1 + al[k + 2];
    float c2 = ((c1 * al[1]) + (c0 * al[2])); if (k + 3 <= n) c2 = c2 + al[k + 3];
    float c3 = (((c2 * al[1]) + (c1 * al[2])) + (c0 * al[3])); if (k + 4 <= n) c3 = c3 + al[k + 4];
    tab[4 * k] = c0; tab[4 * k + 1] = c1; tab[4 * k + 2] = c2; tab[4 * k + 3] = c3;
  }
  // Row 0 doubles as the impulse response after its leading 1, so the last three rows are that
  // response shifted by one lane each. With n = 1 and al[1] = 0.5, lane 3 becomes 0.0625*y[n0-1] +
  // 0.125*w0 + 0.25*w1 + 0.5*w2 + w3.
  const float h1 = tab[0], h2 = tab[1], h3 = tab[2];
  const float rows[12] = {1, h1, h2, h3, 0, 1, h1, h2, 0, 0, 1, h1};
  for (int i = 0; i < 12; ++i) tab[4 * n + i] = rows[i];
  return tab;
}

// Complex helpers of the models: the coefficient c of a table row position (row r, coefficient q).
C coef(const float* tab, int r, int q) { const float* p = tab + 16 * r + 8 * (q / 2) + 2 * (q % 2); return {p[0], p[1]}; }
// v times c as a lane of the kernels forms it: real vr*cr + vi*(-ci), imaginary vr*ci + vi*cr.
C lm(C v, C c) { return {(v.r * c.r) + (v.i * (-c.i)), (v.r * c.i) + (v.i * c.r)}; }
C add(C a, C b) { return {a.r + b.r, a.i + b.i}; }

// Complex feed-forward of output j (count outputs, order n), the source's alignment given.
C model_ff_cplx(const std::vector<C>& x, const C* b, int n, int j, int count, bool aligned) {
  // A complex product is split in two: R(t) uses the real part of the coefficient and I(t) the
  // imaginary part, and R(t) + I(t) is the full product. The groupings below mix these halves
  // across taps, so they cannot be written with lm.
  const auto R = [&](int t) { const C v = x[j + t], c = b[n - t]; return C{c.r * v.r, c.r * v.i}; };
  const auto I = [&](int t) { const C v = x[j + t], c = b[n - t]; return C{(-c.i) * v.i, c.i * v.r}; };
  if (n == 0) return add(R(0), I(0));
  if (n == 1) return add(add(R(0), I(0)), add(R(1), I(1)));
  if (n == 2) {
    // Same six terms as the next line, associated differently. With an aligned source and count =
    // 7, outputs 0 to 3 take this form and 4 to 6 take the other.
    if (aligned && j < count - count % 4) return add(add(add(R(0), R(1)), add(R(2), I(0))), add(I(1), I(2)));
    return add(add(R(0), R(1)), add(add(R(2), I(0)), add(I(1), I(2))));
  }
  if (n == 3) return add(add(add(R(0), R(1)), add(R(2), R(3))), add(add(I(0), I(1)), add(I(2), I(3))));
  C s{0, 0};
  // From order 4 up, outputs go in pairs, so an odd count leaves the last one to a plain running
  // sum that alternates R and I.
  if (count % 2 == 1 && j == count - 1) { for (int t = 0; t <= n; ++t) s = add(add(s, R(t)), I(t)); return s; }
  int t = 0;
  for (; t + 3 <= n; t += 4) s = add(add(s, add(add(R(t), R(t + 1)), add(R(t + 2), R(t + 3)))), add(add(I(t), I(t + 1)), add(I(t + 2), I(t + 3))));
  const int r = (n + 1) % 4;
  if (r == 1) s = add(s, add(R(t), I(t)));
  if (r == 2) s = add(s, add(add(R(t), R(t + 1)), add(I(t), I(t + 1))));
  if (r == 3) s = add(add(s, add(I(t + 1), I(t + 2))), add(add(R(t), R(t + 1)), add(R(t + 2), I(t))));
  return s;
}

// Complex recursion: y[0..n-1] given, outputs n..n+count-1 from w.
void model_recur_cplx(std::vector<C>& y, const std::vector<C>& w, const float* tab, int n, bool i16 = false) {
  const int count = static_cast<int>(w.size());
  // Order 2 advances two outputs per step, the other orders four.
  const int step = n == 2 ? 2 : 4;
  // For 16-bit data of order 2, pairs are used only up to a multiple of four. With count = 6 the
  // float rule pairs all six outputs, while the 16-bit rule pairs four and leaves two to the
  // one-sample form.
  const int paired = i16 && n == 2 ? count - count % 4 : count - count % step;
  const C z{0, 0};
  for (int j = 0; j < count; ++j) {
    const int o = n + j;
    const C wn = w[j];
    if (j < paired) {
      // p is the position in the group, o0 the group's first output and j0 its first w. Terms read
      // y only before o0, so a group depends on finished groups or on the given first n outputs.
      const int p = j % step, o0 = o - p, j0 = j - p;
      // coefficient q of row r for this output's position: lo holds positions 0, 1, hi 2, 3.
      const auto cf = [&](int r, int q) { return coef(tab, r, q); };
      const auto W = [&](int k) { return w[j0 + k]; };
      C v;
      if (n == 1) {
        const C u = y[o0 - 1];
        // Positions 2 and 3 also need W(1) and W(2). They reuse the weights of positions 0 and 1:
        // row 0 for W(1) and row 1 for W(2), both indexed by p - 2. A position's own w is added
        // unscaled, or a zero where it has none to add.
        if (p < 2) v = add(add(lm(u, cf(0, p)), lm(W(0), cf(1, p))), p == 1 ? W(1) : z);
        else v = add(add(add(add(lm(u, cf(0, p)), lm(W(0), cf(1, p))), lm(W(1), cf(0, p - 2))), lm(W(2), cf(1, p - 2))), p == 3 ? W(3) : z);
      } else if (n == 2) {
        v = add(add(add(lm(y[o0 - 2], cf(1, p)), p == 1 ? W(1) : z), lm(y[o0 - 1], cf(0, p))), lm(W(0), cf(2, p)));
      } else {
        v = z;
        int k = n;
        // Past outputs are taken in pairs from the oldest, each pair summed before it joins v. An
        // odd order leaves k = 1, the newest output, to be added alone: n = 3 pairs y[o0 - 3] with
        // y[o0 - 2], then adds y[o0 - 1].
        for (; k >= 2; k -= 2) {
          const C older = y[o0 - k], newer = y[o0 - k + 1];
          if (p < 2) v = add(v, add(lm(older, cf(k - 1, p)), lm(newer, cf(k - 2, p))));
          else v = add(v, add(lm(newer, cf(k - 2, p)), lm(older, cf(k - 1, p))));
        }
        if (k == 1) v = add(v, lm(y[o0 - 1], cf(0, p)));
        v = add(v, lm(W(0), cf(n, p)));
        if (p < 2) { v = add(v, p == 1 ? W(1) : z); }
        else { v = add(v, lm(W(1), cf(0, p - 2))); v = add(v, lm(W(2), cf(n, p - 2))); v = add(v, p == 3 ? W(3) : z); }
      }
      y[o] = v;
    } else {
      // Leftover outputs use position 0 of the rows, the weights for the very next output. Orders
      // 1 and 2 add wn to the products with imaginary parts first; higher orders add it last.
      const C h1 = coef(tab, 0, 0);
      if (n == 1) {
        const C u = y[o - 1];
        y[o] = {(u.r * h1.r) + (wn.r + (u.i * (-h1.i))), (u.r * h1.i) + (wn.i + (u.i * h1.r))};
      } else if (n == 2) {
        const C a = y[o - 1], b = y[o - 2], c = coef(tab, 1, 0);
        y[o] = {((a.r * h1.r) + (b.r * c.r)) + (wn.r + ((a.i * (-h1.i)) + (b.i * (-c.i)))),
                ((a.r * h1.i) + (b.r * c.i)) + (wn.i + ((a.i * h1.r) + (b.i * c.r)))};
      } else {
        C s{0, 0};
        for (int k = n; k >= 1; --k) s = add(s, lm(y[o - k], coef(tab, k - 1, 0)));
        y[o] = add(s, wn);
      }
    }
  }
}

// Copies the bits, so the models start from exactly the values the kernels see. It relies on both
// types being 8 bytes with the real part first.
std::vector<C> as_c(const std::vector<Olk32fc>& v) { std::vector<C> r(v.size()); std::memcpy(r.data(), v.data(), v.size() * 8); return r; }

// Complex arbitrary order, block path of one chunk.
std::vector<C> model_cplx(const Header* h, const std::vector<C>& x, bool aligned, std::vector<C>& d, bool i16 = false) {
  const int n = static_cast<int>(h->dly_len), L = static_cast<int>(x.size());
  const C* t = iir::area<C>(h, h->taps);
  const float* tab = iir::area(h, h->block);
  const int cnt = L - n;
  std::vector<C> w(cnt), y(L);
  // Alignment is passed through because it alters the grouping for order 2; the other orders
  // ignore it.
  for (int j = 0; j < cnt; ++j) w[j] = model_ff_cplx(x, t, n, j, cnt, aligned);
  std::vector<C> dd(d);
  dd.push_back({0, 0});
  const C b0 = t[0];
  for (int i = 0; i < n; ++i) {
    const C v = x[i];
    C yi;
    // Order 1 adds the delay value after the complete product, while higher orders start from the
    // delay value and add the two partial products in turn. The rounding differs, so the branches
    // cannot be merged.
    if (n == 1) {
      yi = {((b0.r * v.r) + ((-v.i) * b0.i)) + dd[0].r, ((b0.r * v.i) + (b0.i * v.r)) + dd[0].i};
      const C bx = lm(v, t[1]), ay = lm(yi, t[2]);
      dd[0] = {(bx.r - ay.r) + dd[1].r, (bx.i - ay.i) + dd[1].i};
    } else {
      yi = {(dd[0].r + (b0.r * v.r)) + ((-b0.i) * v.i), (dd[0].i + (b0.r * v.i)) + (b0.i * v.r)};
      for (int k = 0; k < n; ++k) {
        const C e = add(lm(v, t[k + 1]), lm(yi, C{-t[n + k + 1].r, -t[n + k + 1].i}));
        // An odd order leaves out the padding zero for its last element, whereas an even order
        // adds it. The difference shows only in the sign of a zero.
        dd[k] = (n % 2 == 1 && k == n - 1) ? e : add(e, dd[k + 1]);
      }
    }
    y[i] = yi;
  }
  for (int i = 0; i < n; ++i) {
    C s{0, 0};
    // The float and double sums run side by side and the data kind picks one at the end. The
    // double sum is rounded to float before the output half starts from it.
    double sr = 0, si = 0;
    for (int m = n - i; m >= 1; --m) {
      const C b = t[i + m], v = x[L - m];
      s = {(s.r + (b.r * v.r)) - (b.i * v.i), (s.i + (b.r * v.i)) + (b.i * v.r)};
      sr = (sr + double(b.r) * v.r) - double(b.i) * v.i;
      si = (si + double(b.r) * v.i) + double(b.i) * v.r;
    }
    d[i] = i16 ? C{float(sr), float(si)} : s;
  }
  // Needs y[0..n-1] from the loop above and fills in the rest, which the loop below reads from the
  // end.
  model_recur_cplx(y, w, tab, n, i16);
  for (int i = 0; i < n; ++i) {
    double sr = d[i].r, si = d[i].i;
    for (int m = n - i; m >= 1; --m) {
      const C a = t[n + i + m], v = y[L - m];
      d[i] = {d[i].r - ((a.r * v.r) - (a.i * v.i)), d[i].i - ((a.r * v.i) + (a.i * v.r))};
      sr = sr - (double(a.r) * v.r - double(a.i) * v.i);
      si = si - (double(a.r) * v.i + double(a.i) * v.r);
    }
    // Replaces the float result built up in d[i] with the double one.
    if (i16) d[i] = {float(sr), float(si)};
  }
  return y;
}

// Real cascade, block path (L > 4 numBq).
std::vector<float> model_bq_real(const Header* h, std::vector<float> v, std::vector<float>& d, bool i16 = false) {
  const int m = static_cast<int>(h->num_bq), L = static_cast<int>(v.size());
  for (int s = 0; s < m; ++s) {
    // Each section has five taps in the order b0, b1, b2, a1, a2, a table of five rows of four
    // lanes, and eight one-sample coefficients. Only o[4] and o[5] of those are read; they are
    // added rather than subtracted, so they carry the negated a1 and a2.
    const float* u = iir::area(h, h->taps) + 5 * s;
    const float* R = iir::area(h, h->block) + 20 * s;
    const float* o = iir::area(h, h->one) + 8 * s;
    const int cnt = L - 2;
    std::vector<float> w(cnt), y(L);
    // Feed-forward part of output j + 2. The first two outputs are formed separately below because
    // they take in the section's delay values.
    for (int j = 0; j < cnt; ++j) w[j] = ((u[2] * v[j]) + (u[1] * v[j + 1])) + (u[0] * v[j + 2]);
    float d0, d1;
    if (i16) {
      // y0 stays in double for the feedback term of y[1], though the stored y[0] is rounded to
      // float. Using the stored value in y[1] would change bits. The recursion further down reads
      // the rounded values.
      const double y0 = double(u[0]) * v[0] + d[2 * s];
      y[0] = float(y0);
      y[1] = float(((double(u[1]) * v[0] + double(u[0]) * v[1]) + d[2 * s + 1]) - double(u[3]) * y0);
      d0 = float(double(u[2]) * v[L - 2] + double(u[1]) * v[L - 1]);
      d1 = float(double(u[2]) * v[L - 1]);
    } else {
      y[0] = (u[0] * v[0]) + d[2 * s];
      y[1] = (((u[1] * v[0]) + (u[0] * v[1])) + d[2 * s + 1]) - (u[3] * y[0]);
      // Kept in locals until the outputs are known, and combined with their feedback terms at the
      // end of the section.
      d0 = (u[2] * v[L - 2]) + (u[1] * v[L - 1]);
      d1 = u[2] * v[L - 1];
    }
    for (int j = 0; j < cnt; ++j) {
      const int out = j + 2;
      if (j < cnt - cnt % 4) {
        const int lane = j % 4, n0 = out - lane, j0 = j - lane;
        const float P1 = y[n0 - 1] * R[lane], P2 = y[n0 - 2] * R[4 + lane];
        const float W0 = w[j0] * R[8 + lane], W1 = w[j0 + 1] * R[12 + lane], W2 = w[j0 + 2] * R[16 + lane];
        const float M3 = lane == 3 ? w[j0 + 3] : 0.0f;
        y[out] = (P2 + P1) + ((W0 + W1) + (W2 + M3));
      } else {
        // The leftover rule adds the older output first and the newer one last, unlike the grouped
        // lanes, which sum the two past outputs together.
        y[out] = (w[j] + (y[out - 2] * o[5])) + (y[out - 1] * o[4]);
      }
    }
    if (i16) {
      // Lane 0 of the first two table rows serves as the feedback coefficients here, in double.
      // The float form takes them from the one-sample coefficients.
      d[2 * s] = float((double(R[4]) * y[L - 2] + double(R[0]) * y[L - 1]) + d0);
      d[2 * s + 1] = float(double(R[4]) * y[L - 1] + d1);
    } else {
      d[2 * s] = ((o[5] * y[L - 2]) + (o[4] * y[L - 1])) + d0;
      d[2 * s + 1] = (o[5] * y[L - 1]) + d1;
    }
    // The output of one section is the input of the next, which is why v is taken by value.
    v = y;
  }
  return v;
}

// Complex cascade, block path: the complex kernels of order 2 with the sections' tables.
std::vector<C> model_bq_cplx(const Header* h, std::vector<C> v, bool src_aligned, bool dst_aligned, std::vector<C>& d, bool i16 = false) {
  const int m = static_cast<int>(h->num_bq), L = static_cast<int>(v.size());
  for (int s = 0; s < m; ++s) {
    const C* u = iir::area<C>(h, h->taps) + 5 * s;
    // Three rows of 16 floats, the table size of an order 2 recursion.
    const float* tab = iir::area(h, h->block) + 48 * s;
    const C b0 = u[0], b1 = u[1], b2 = u[2], a1 = u[3], a2 = u[4];
    const int cnt = L - 2;
    std::vector<C> w(cnt), y(L);
    // The first section reads the caller's source and later ones read the destination, so the
    // alignment that selects the grouping changes after section 0.
    for (int j = 0; j < cnt; ++j) w[j] = model_ff_cplx(v, u, 2, j, cnt, s == 0 ? src_aligned : dst_aligned);
    // References into the caller's delay line. y[0] and y[1] must take the old values before the
    // input half overwrites them.
    C& d0 = d[2 * s];
    C& d1 = d[2 * s + 1];
    const C x0 = v[0], x1 = v[1];
    const C p = v[L - 2], q = v[L - 1];
    if (i16) {
      using D = double;
      const D y0r = ((D(b0.r) * x0.r) - (D(b0.i) * x0.i)) + d0.r, y0i = ((D(b0.r) * x0.i) + (D(b0.i) * x0.r)) + d0.i;
      y[0] = {float(y0r), float(y0i)};
      y[1] = {float((((((D(b1.r) * x0.r) - (D(b1.i) * x0.i)) + (D(b0.r) * x1.r)) - (D(b0.i) * x1.i)) + d1.r) - ((D(a1.r) * y0r) - (D(a1.i) * y0i))),
              float((((((D(b1.r) * x0.i) + (D(b1.i) * x0.r)) + (D(b0.r) * x1.i)) + (D(b0.i) * x1.r)) + d1.i) - ((D(a1.i) * y0r) + (D(a1.r) * y0i)))};
      d0 = {float((((D(b2.r) * p.r) - (D(b2.i) * p.i)) + (D(b1.r) * q.r)) - (D(b1.i) * q.i)),
            float((((D(b2.r) * p.i) + (D(b2.i) * p.r)) + (D(b1.r) * q.i)) + (D(b1.i) * q.r))};
      d1 = {float((D(b2.r) * q.r) - (D(b2.i) * q.i)), float((D(b2.r) * q.i) + (D(b2.i) * q.r))};
    } else {
      y[0] = {((b0.r * x0.r) - (b0.i * x0.i)) + d0.r, ((b0.r * x0.i) + (b0.i * x0.r)) + d0.i};
      y[1] = {(((((b1.r * x0.r) - (b1.i * x0.i)) + (b0.r * x1.r)) - (b0.i * x1.i)) + d1.r) - ((a1.r * y[0].r) - (a1.i * y[0].i)),
              (((((b1.r * x0.i) + (b1.i * x0.r)) + (b0.r * x1.i)) + (b0.i * x1.r)) + d1.i) - ((a1.i * y[0].r) + (a1.r * y[0].i))};
      d0 = {(((b2.r * p.r) - (b2.i * p.i)) + (b1.r * q.r)) - (b1.i * q.i), (((b2.r * p.i) + (b2.i * p.r)) + (b1.r * q.i)) + (b1.i * q.r)};
      d1 = {(b2.r * q.r) - (b2.i * q.i), (b2.r * q.i) + (b2.i * q.r)};
    }
    // Only the last section of 16-bit data limits pairs to a multiple of four. Earlier sections
    // pair up like float data, so a cascade of two with cnt = 6 treats its last two outputs
    // differently in each section.
    model_recur_cplx(y, w, tab, 2, i16 && s == m - 1);
    const C yp = y[L - 2], yq = y[L - 1];
    // The real parts are subtracted in double for both data kinds, while the imaginary parts below
    // use double only for 16-bit data. Evening this out would change the expected bits.
    d0.r = static_cast<float>(double(d0.r) - ((((double(a2.r) * yp.r) + ((-double(yp.i)) * a2.i)) + (double(a1.r) * yq.r)) + ((-double(yq.i)) * a1.i)));
    d1.r = static_cast<float>(double(d1.r) - ((double(a2.r) * yq.r) + ((-double(yq.i)) * a2.i)));
    if (i16) {
      d0.i = float(double(d0.i) - ((((double(a2.r) * yp.i) + (double(a2.i) * yp.r)) + (double(a1.r) * yq.i)) + (double(a1.i) * yq.r)));
      d1.i = float(double(d1.i) - ((double(a2.r) * yq.i) + (double(a2.i) * yq.r)));
    } else {
      d0.i = d0.i - ((((a2.r * yp.i) + (a2.i * yp.r)) + (a1.r * yq.i)) + (a1.i * yq.r));
      d1.i = d1.i - ((a2.r * yq.i) + (a2.i * yq.r));
    }
    v = y;
  }
  return v;
}

// ---- tests ----------------------------------------------------------------------------------------------

template <class T>
std::vector<T> rnd(std::size_t n, std::uint64_t seed) { return random_vec<T>(n, seed, false); }

// The result goes out through y because ASSERT_TRUE needs a function returning void. The offsets
// are in bytes, and the guard check covers both buffers even in place, where dst goes unused.
template <class T, class Block>
void run_block(Block block, StateBuf<T>& st, const std::vector<T>& x, std::size_t os, std::size_t od, bool in_place,
               std::vector<T>& y) {
  Guarded<T> src(x, os), dst(x.size(), od);
  T* out = in_place ? src.data() : dst.data();
  block(src.data(), out, static_cast<int>(x.size()), st.h);
  y.assign(out, out + x.size());
  ASSERT_TRUE(src.intact() && dst.intact());
}

TEST(IIRModel, RealArbitraryOrderBits) {
  for (int n = 1; n <= 6; ++n) {
    const auto taps = stable_taps_32f(n, 200 + n);
    StateBuf<Olk32f> st(taps, n, false, rnd<Olk32f>(n, 7));
    const float* tab = iir::area(st.h, st.h->block);
    const auto want_tab = model_real_table(taps, n);
    // The table is checked first because the model reads it from the state: a wrong table would
    // feed model and kernel alike and still let the outputs agree.
    ASSERT_EQ(std::memcmp(tab, want_tab.data(), want_tab.size() * 4), 0) << "table, n=" << n;
    // Starts just above 4n, where the block path begins. Five consecutive lengths cover each
    // remainder of the grouped loop.
    for (int len : {4 * n + 1, 4 * n + 2, 4 * n + 3, 4 * n + 4, 4 * n + 5, 61, 1024}) {
      const auto x = rnd<Olk32f>(len, 300 + len);
      auto d = st.dly();
      const auto want = model_real(st.h, x, d);
      for (Path p : {Path::Scalar, Path::Simd}) {
        // The kernel updates its delay line, so each path starts from a fresh copy.
        StateBuf<Olk32f> c(st);
        std::vector<Olk32f> y;
        // The generic lambda receives the path as a type, whose value can serve as a template
        // argument.
        on_path(p, [&](auto P) { run_block(iir::ownsIIRBlock_32f<decltype(P)::value>, c, x, 4, 8, false, y); });
        ASSERT_TRUE(vectors_match(want, y)) << "n=" << n << " len=" << len;
        ASSERT_TRUE(vectors_match(d, c.dly())) << "delay n=" << n << " len=" << len;
      }
    }
  }
}

TEST(IIRModel, ComplexArbitraryOrderBits) {
  for (int n = 1; n <= 5; ++n) {
    StateBuf<Olk32fc> st(stable_taps_32fc(n, 210 + n), n, false, rnd<Olk32fc>(n, 8));
    for (int len : {4 * n + 1, 4 * n + 2, 4 * n + 3, 4 * n + 4, 4 * n + 5, 4 * n + 6, 63, 1024}) {
      const auto x = rnd<Olk32fc>(len, 400 + len);
      for (std::size_t os : {0, 8}) {   // N = 2 groups differently from a 16-byte aligned source
        std::vector<C> d = as_c(st.dly());
        // Tells the model which order 2 grouping to expect: offset 0 is the aligned source, offset
        // 8 is not.
        const auto want = model_cplx(st.h, as_c(x), os == 0, d);
        for (Path p : {Path::Scalar, Path::Simd}) {
          StateBuf<Olk32fc> c(st);
          std::vector<Olk32fc> y;
          on_path(p, [&](auto P) { run_block(iir::ownsIIRBlock_32fc<decltype(P)::value>, c, x, os, 4, false, y); });
          ASSERT_EQ(std::memcmp(want.data(), y.data(), 8 * y.size()), 0) << "n=" << n << " len=" << len << " src+" << os;
          ASSERT_EQ(std::memcmp(d.data(), c.dly().data(), 8 * d.size()), 0) << "delay n=" << n << " len=" << len;
        }
      }
    }
  }
}

TEST(IIRModel, CascadeBits) {
  for (int m : {1, 2, 3, 4, 5, 9}) {
    StateBuf<Olk32f> st(stable_biquads_32f(m, 220 + m), m, true, rnd<Olk32f>(2 * m, 9));
    StateBuf<Olk32fc> sc(stable_biquads_32fc(m, 230 + m), m, true, rnd<Olk32fc>(2 * m, 9));
    for (int len : {4 * m + 1, 4 * m + 2, 4 * m + 3, 4 * m + 4, 4 * m + 5, 4 * m + 6, 50, 1024}) {
      const auto x = rnd<Olk32f>(len, 500 + len);
      auto d = st.dly();
      const auto want = model_bq_real(st.h, x, d);
      const auto xc = rnd<Olk32fc>(len, 600 + len);
      for (Path p : {Path::Scalar, Path::Simd}) {
        StateBuf<Olk32f> c(st);
        std::vector<Olk32f> y;
        on_path(p, [&](auto P) { run_block(iir::ownsIIRBlock_BiQuad_32f<decltype(P)::value>, c, x, 12, 4, false, y); });
        ASSERT_TRUE(vectors_match(want, y)) << "m=" << m << " len=" << len;
        ASSERT_TRUE(vectors_match(d, c.dly()));
        for (const auto& offs : {std::pair<std::size_t, std::size_t>{0, 0}, {8, 0}, {0, 8}, {8, 8}}) {
          const std::size_t os = offs.first, od = offs.second;  // not bindings: clang 14 cannot capture those
          // The model advances dc in place, so it is reloaded for each offset pair.
          std::vector<C> dc = as_c(sc.dly());
          const auto wantc = model_bq_cplx(sc.h, as_c(xc), os == 0, od == 0, dc);
          StateBuf<Olk32fc> cc(sc);
          std::vector<Olk32fc> yc;
          on_path(p, [&](auto P) { run_block(iir::ownsIIRBlock_BiQuad_32fc<decltype(P)::value>, cc, xc, os, od, false, yc); });
          ASSERT_EQ(std::memcmp(wantc.data(), yc.data(), 8 * yc.size()), 0) << "m=" << m << " len=" << len << " " << os << "/" << od;
          ASSERT_EQ(std::memcmp(dc.data(), cc.dly().data(), 8 * dc.size()), 0);
        }
      }
    }
  }
}

// ---- 16-bit data -------------------------------------------------------------------------------------

// Round to nearest even under the default mode, saturate, NaN to -32768.
Olk16s sat16(double v) {
  // The NaN test and the clamp both precede the cast, since converting a NaN or an out-of-range
  // double to an integer is undefined. 32767.5 rounds to 32768 and is then clamped to 32767.
  if (v != v) return -32768;
  const double r = std::nearbyint(v);
  return static_cast<Olk16s>(r > 32767 ? 32767 : (r < -32768 ? -32768 : r));
}

std::vector<Olk16s> rnd16(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<Olk16s> v(n);
  // Mixes values over the full 16-bit range with small ones from 0 to 199.
  for (auto& x : v) x = static_cast<Olk16s>(g() % 2 ? g() : g() % 200);
  return v;
}

template <class X, class Block>
std::vector<X> run16(Block block, Header* h, const std::vector<X>& x, int sf, bool in_place, std::size_t off) {
  // The destination sits two bytes further than the source, so the two offsets differ out of
  // place. Failures are reported with EXPECT because this helper returns a value.
  Guarded<X> src(x, off), dst(x.size(), off + 2);
  X* out = in_place ? src.data() : dst.data();
  block(src.data(), out, static_cast<int>(x.size()), h, iir::OutScale(sf));
  EXPECT_TRUE(src.intact() && dst.intact());
  return std::vector<X>(out, out + x.size());
}

TEST(IIRModel16, RealBits) {
  for (bool bq : {false, true}) {
    for (int n = 1; n <= 6; ++n) {
      const auto taps = bq ? stable_biquads_32f(n, 240 + n) : stable_taps_32f(n, 240 + n);
      StateBuf<Olk32f> st(taps, n, bq, rnd<Olk32f>(bq ? 2 * n : n, 12), true);
      for (int len : {4 * n + 1, 4 * n + 2, 4 * n + 3, 4 * n + 4, 4 * n + 5, 77, 1024}) {
        const auto x = rnd16(len, 800 + len);
        const std::vector<float> xf(x.begin(), x.end());
        auto d = st.dly();
        // Computed once per input, outside the scale loop: scaling applies to the stored output
        // only, so the same delay line is expected for each sf.
        const auto y = bq ? model_bq_real(st.h, xf, d, true) : model_real(st.h, xf, d, true);
        for (int sf : {0, 3, -2}) {
          std::vector<Olk16s> want(len);
          // Scaling by a power of two in double leaves the single rounding to sat16. With sf = 3,
          // an output of 100 becomes 12.5 and is stored as 12; sf = -2 multiplies by 4.
          for (int i = 0; i < len; ++i) want[i] = sat16(std::ldexp(double(y[i]), -sf));
          for (Path p : {Path::Scalar, Path::Simd})
            for (bool ip : {false, true}) {
              StateBuf<Olk32f> c(st);
              std::vector<Olk16s> got;
              on_path(p, [&](auto P) {
                got = bq ? run16(iir::ownsIIRBlock32f_BiQuad_16s<decltype(P)::value>, c.h, x, sf, ip, 2)
                         : run16(iir::ownsIIRBlock32f_16s<decltype(P)::value>, c.h, x, sf, ip, 2);
              });
              ASSERT_TRUE(vectors_match(want, got)) << "bq=" << bq << " n=" << n << " len=" << len << " sf=" << sf;
              ASSERT_TRUE(vectors_match(d, c.dly())) << "delay bq=" << bq << " n=" << n << " len=" << len;
            }
        }
      }
    }
  }
}

TEST(IIRModel16, ComplexBits) {
  for (bool bq : {false, true}) {
    for (int n = 1; n <= 5; ++n) {
      const auto taps = bq ? stable_biquads_32fc(n, 250 + n) : stable_taps_32fc(n, 250 + n);
      StateBuf<Olk32fc> st(taps, n, bq, rnd<Olk32fc>(bq ? 2 * n : n, 13), true);
      for (int len : {4 * n + 1, 4 * n + 2, 4 * n + 3, 4 * n + 4, 4 * n + 5, 4 * n + 6, 79, 1024}) {
        const auto x16 = rnd16(2 * len, 900 + len);
        std::vector<Olk16sc> x(len);
        std::memcpy(x.data(), x16.data(), 4 * len);
        std::vector<C> xc(len);
        for (int i = 0; i < len; ++i) xc[i] = {float(x[i].re), float(x[i].im)};
        std::vector<C> d = as_c(st.dly());
        // One expected result, with the aligned grouping, serves all the offsets tried below.
        const auto y = bq ? model_bq_cplx(st.h, xc, true, true, d, true) : model_cplx(st.h, xc, true, d, true);
        const int sf = 1;
        std::vector<Olk16sc> want(len);
        for (int i = 0; i < len; ++i) want[i] = {sat16(std::ldexp(double(y[i].r), -sf)), sat16(std::ldexp(double(y[i].i), -sf))};
        for (Path p : {Path::Scalar, Path::Simd})
          for (std::size_t off : {0, 4, 8}) {
            StateBuf<Olk32fc> c(st);
            std::vector<Olk16sc> got;
            on_path(p, [&](auto P) {
              if (bq) {
                got = run16(iir::ownsIIRBlock32fc_BiQuad_16sc<decltype(P)::value>, c.h, x, sf, false, off);
              } else {
                got = run16(iir::ownsIIRBlock32fc_16sc<decltype(P)::value>, c.h, x, sf, false, off);
              }
            });
            ASSERT_EQ(std::memcmp(want.data(), got.data(), 4 * len), 0) << "bq=" << bq << " n=" << n << " len=" << len << " +" << off;
            ASSERT_EQ(std::memcmp(d.data(), c.dly().data(), 8 * d.size()), 0) << "delay bq=" << bq << " n=" << n << " len=" << len;
          }
      }
    }
  }
}

// Scalar against SIMD over lengths, every offset, in place and out of place, for every kind.
template <class T, class Block>
void paths(Block scalar, Block simd, const std::vector<T>& taps, int n, bool bq) {
  StateBuf<T> st(taps, n, bq, rnd<T>(bq ? 2 * n : n, 11));
  // Short lengths reach inputs at or below four times the order, and even below the order itself,
  // which the model tests leave out.
  for (int len : {1, 2, 3, 5, 8, 9, 17, 33, 64, 65, 255, 1024}) {
    const auto x = rnd<T>(len, 700 + len);
    for (std::size_t os = 0; os < 16; os += 4)
      for (std::size_t od = 0; od < 16; od += 4)
        for (bool ip : {false, true}) {
          // In place there is only one buffer and so one offset; unequal pairs would repeat the
          // same run.
          if (ip && os != od) continue;
          // Both runs begin with identical states, so a mismatch can come only from the path.
          StateBuf<T> a(st), b(st);
          std::vector<T> ya, yb;
          run_block(scalar, a, x, os, od, ip, ya);
          run_block(simd, b, x, os, od, ip, yb);
          ASSERT_TRUE(vectors_match(ya, yb)) << "n=" << n << " bq=" << bq << " len=" << len << " " << os << "/" << od << " ip=" << ip;
          ASSERT_TRUE(vectors_match(a.dly(), b.dly()));
        }
  }
}

TEST(IIRPaths, ScalarEqualsSimd) {
  // Includes order 0, which has no delay line, and orders above those given to the models.
  for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16}) {
    paths<Olk32f>(iir::ownsIIRBlock_32f<Path::Scalar>, iir::ownsIIRBlock_32f<Path::Simd>, stable_taps_32f(n, n), n, false);
    paths<Olk32fc>(iir::ownsIIRBlock_32fc<Path::Scalar>, iir::ownsIIRBlock_32fc<Path::Simd>, stable_taps_32fc(n, n), n, false);
  }
  for (int m : {1, 2, 3, 4, 5, 8}) {
    paths<Olk32f>(iir::ownsIIRBlock_BiQuad_32f<Path::Scalar>, iir::ownsIIRBlock_BiQuad_32f<Path::Simd>, stable_biquads_32f(m, m), m, true);
    paths<Olk32fc>(iir::ownsIIRBlock_BiQuad_32fc<Path::Scalar>, iir::ownsIIRBlock_BiQuad_32fc<Path::Simd>, stable_biquads_32fc(m, m), m, true);
  }
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// The 16-bit output conversion: the SIMD body (single-precision product) stores what the scalar rule
// (double product) stores, for every scale factor the product is exact for, and edge values.
TEST(IIRPaths, OutputConversion) {
  auto y = random_vec<Olk32f>(203, 77, true);
  // Covers both sides of the saturation limits, ties such as 2.5 that round to the even 2, values
  // near the float maximum that overflow when scaled up, and a subnormal.
  for (float v : {32767.0f, 32767.5f, 32768.0f, -32768.0f, -32768.5f, -32769.0f, 2.5f, -2.5f, 0.5f, 3e38f, -3e38f, 1e-40f})
    y.push_back(v);
  // The large factors straddle the limits of single precision: 2^-126 is the smallest normal
  // float, 2^-127 is subnormal, 2^127 is the largest power of two and 2^128 does not fit.
  for (int sf : {0, 1, -1, 3, 15, -15, 126, 127, -126, -127, 128, -128, 1000, -1000}) {
    const iir::OutScale sc(sf);
    std::vector<Olk16s> a(y.size()), b(y.size());
    sc.block<Path::Scalar>(y.data(), a.data(), static_cast<std::ptrdiff_t>(y.size()));
    sc.block<Path::Simd>(y.data(), b.data(), static_cast<std::ptrdiff_t>(y.size()));
    ASSERT_TRUE(vectors_match(a, b)) << "sf=" << sf;
  }
}

}  // namespace
}  // namespace olks::test
