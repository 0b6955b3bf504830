// Packed spectra: the conjugate expansions of every layout and type against the definition (worked
// cases, odd N, 16-bit saturation, CCS slots copied as stored, in place = out of place), and the
// products of packed spectra (worked lengths 1 to 4, every length against the formulas on both paths,
// the conjugate product of a spectrum with itself, the 16-bit cases).
#include "fft/packed_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::fft;

template <class T> struct ConjFns {
  OlkStatus (*ccs)(const T*, T*, int);
  OlkStatus (*pack)(const T*, T*, int);
  OlkStatus (*perm)(const T*, T*, int);
  OlkStatus (*ccs_i)(T*, int);
  OlkStatus (*pack_i)(T*, int);
  OlkStatus (*perm_i)(T*, int);
};
constexpr ConjFns<Olk16sc> k16{olksConjCcs_16sc, olksConjPack_16sc, olksConjPerm_16sc, olksConjCcs_16sc_I, olksConjPack_16sc_I, olksConjPerm_16sc_I};
constexpr ConjFns<Olk32fc> k32{olksConjCcs_32fc, olksConjPack_32fc, olksConjPerm_32fc, olksConjCcs_32fc_I, olksConjPack_32fc_I, olksConjPerm_32fc_I};
constexpr ConjFns<Olk64fc> k64{olksConjCcs_64fc, olksConjPack_64fc, olksConjPerm_64fc, olksConjCcs_64fc_I, olksConjPack_64fc_I, olksConjPerm_64fc_I};

template <class P> P neg(P x) {
  if constexpr (std::is_same_v<P, Olk16s>) return x == -32768 ? P(32767) : P(-x);
  else return -x;
}

// The definition: half spectrum elements from the layout's positions, then the mirror.
template <class T>
std::vector<T> expected(int layout, const std::vector<part_t<T>>& v, int N) {
  using P = part_t<T>;
  std::vector<T> X(N);
  const int h = N / 2, m = (N - 1) / 2;
  for (int k = 0; k <= h; ++k) {
    if (layout == 0) { X[k] = {v[2 * k], v[2 * k + 1]}; continue; }
    if (k == 0) X[0] = {v[0], P(0)};
    else if (N % 2 == 0 && k == h) X[k] = {layout == 1 ? v[N - 1] : v[1], P(0)};
    else if (layout == 2 && N % 2 == 0) X[k] = {v[2 * k], v[2 * k + 1]};
    else X[k] = {v[2 * k - 1], v[2 * k]};
  }
  for (int k = 1; k <= m; ++k) X[N - k] = {X[k].re, neg(X[k].im)};
  return X;
}

template <class T>
void expansions(const ConjFns<T>& f) {
  using P = part_t<T>;
  for (int N = 1; N <= 41; ++N) {
    const auto vals = random_vec<P>(2 * N + 2, 77 + N, false);
    for (int layout = 0; layout < 3; ++layout) {
      const auto want = expected<T>(layout, vals, N);
      std::vector<T> src(N + 1), dst(N);
      std::memcpy(src.data(), vals.data(), sizeof(P) * (2 * N + 2));
      const auto out = layout == 0 ? f.ccs : layout == 1 ? f.pack : f.perm;
      const auto in = layout == 0 ? f.ccs_i : layout == 1 ? f.pack_i : f.perm_i;
      ASSERT_EQ(out(src.data(), dst.data(), N), 0);
      ASSERT_TRUE(vectors_match(want, dst)) << "layout " << layout << " N " << N;
      std::vector<T> io(N + 1);
      std::memcpy(io.data(), vals.data(), sizeof(P) * (2 * N + 2));
      ASSERT_EQ(in(io.data(), N), 0);
      io.resize(N);
      if (layout == 0) {  // in place, elements 0 .. N/2 stay as they are
        ASSERT_TRUE(vectors_match(want, io)) << "CCS in place N " << N;
      } else {
        ASSERT_TRUE(vectors_match(want, io)) << "in place layout " << layout << " N " << N;
      }
    }
    if (N % 2 == 1) {  // odd N: Perm and Pack are one layout
      std::vector<T> a(N), b(N), src(N + 1);
      std::memcpy(src.data(), vals.data(), sizeof(P) * (2 * N + 2));
      f.pack(src.data(), a.data(), N);
      f.perm(src.data(), b.data(), N);
      ASSERT_TRUE(vectors_match(a, b));
    }
  }
}

TEST(FftPacked, ExpansionsMatchTheDefinition) {
  expansions(k16);
  expansions(k32);
  expansions(k64);
}

TEST(FftPacked, WorkedExpansions) {
  // N = 4, Pack [a, b, c, d]: (a, 0), (b, c), (d, 0), (b, -c); as Perm [a, d, b, c]; as CCS [a, 0, b, c, d, 0].
  const Olk32f a = 1.5f, b = -2, c = 3, d = 4.25f;
  const std::vector<Olk32fc> want = {{a, 0}, {b, c}, {d, 0}, {b, -c}};
  Olk32fc pack[2] = {{a, b}, {c, d}}, perm[2] = {{a, d}, {b, c}}, ccs[3] = {{a, 0}, {b, c}, {d, 0}}, out[4];
  olksConjPack_32fc(pack, out, 4);
  EXPECT_TRUE(vectors_match(want, std::vector<Olk32fc>(out, out + 4)));
  olksConjPerm_32fc(perm, out, 4);
  EXPECT_TRUE(vectors_match(want, std::vector<Olk32fc>(out, out + 4)));
  olksConjCcs_32fc(ccs, out, 4);
  EXPECT_TRUE(vectors_match(want, std::vector<Olk32fc>(out, out + 4)));
  // N = 1 and 2.
  Olk32fc one[1] = {{7, 9}}, o1[1];
  olksConjCcs_32fc(one, o1, 1);
  EXPECT_TRUE(o1[0].re == 7 && o1[0].im == 9);  // CCS copies as stored
  olksConjPack_32fc(one, o1, 1);
  EXPECT_TRUE(o1[0].re == 7 && same_bits(o1[0].im, 0.0f));
  Olk32fc io1[1] = {{7, 9}};
  olksConjCcs_32fc_I(io1, 1);
  EXPECT_EQ(io1[0].im, 9);
  olksConjPerm_32fc_I(io1, 1);
  EXPECT_EQ(io1[0].im, 0);
  Olk32fc two[2] = {{5, 6}, {0, 0}}, o2[2];
  olksConjPerm_32fc(two, o2, 2);
  EXPECT_TRUE(o2[0].re == 5 && o2[0].im == 0 && o2[1].re == 6 && o2[1].im == 0);
  // CCS with values in the imaginary slots of X[0] and X[N/2]: copied, not mirrored.
  Olk32fc cs[3] = {{1, 11}, {2, 3}, {4, 44}}, co[4];
  olksConjCcs_32fc(cs, co, 4);
  EXPECT_TRUE(co[0].im == 11 && co[2].im == 44 && co[3].re == 2 && co[3].im == -3);
  // 16 bits: an imaginary -32768 mirrors as 32767, a real -32768 unchanged.
  Olk16sc s16[3] = {{0, 0}, {-32768, -32768}, {5, 0}}, o16[4];
  olksConjCcs_16sc(s16, o16, 4);
  EXPECT_TRUE(o16[3].re == -32768 && o16[3].im == 32767);
  // Checks: a null pointer first, then the length; nothing written.
  Olk32fc keep[2] = {{1, 1}, {1, 1}};
  EXPECT_EQ(olksConjPack_32fc(nullptr, keep, 0), olkStatusNullPointer);
  EXPECT_EQ(olksConjPack_32fc(keep, nullptr, 4), olkStatusNullPointer);
  EXPECT_EQ(olksConjPack_32fc(pack, keep, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksConjCcs_64fc_I(nullptr, 4), olkStatusNullPointer);
  EXPECT_EQ(olksConjPerm_16sc_I(s16, -1), olkStatusBadDataSize);
  EXPECT_TRUE(keep[0].re == 1 && keep[1].im == 1);
}

// ---- products ----------------------------------------------------------------------------------

template <class P> struct MulFns {
  OlkStatus (*pack)(const P*, const P*, P*, int);
  OlkStatus (*perm)(const P*, const P*, P*, int);
  OlkStatus (*pack_i)(const P*, P*, int);
  OlkStatus (*perm_i)(const P*, P*, int);
  OlkStatus (*conj_i)(const P*, P*, int);
};
constexpr MulFns<Olk32f> m32{olksMulPack_32f, olksMulPerm_32f, olksMulPack_32f_I, olksMulPerm_32f_I, olksMulPackConj_32f_I};
constexpr MulFns<Olk64f> m64{olksMulPack_64f, olksMulPerm_64f, olksMulPack_64f_I, olksMulPerm_64f_I, olksMulPackConj_64f_I};

// Positions of the real bins and of the first pair, by layout (0 Pack, 1 Perm) and length.
template <class P>
std::vector<P> product(int layout, bool conj, const std::vector<P>& a, const std::vector<P>& b) {
  const int N = static_cast<int>(a.size());
  std::vector<P> d(N);
  d[0] = a[0] * b[0];
  int first = 1;
  if (N % 2 == 0 && N > 1) {
    const int r = layout == 0 ? N - 1 : 1;
    d[r] = a[r] * b[r];
    if (layout == 1) first = 2;
  }
  for (int p = 0; p < (N - 1) / 2; ++p) {
    const int i = first + 2 * p;
    const P x = a[i], y = a[i + 1], u = b[i], w = b[i + 1];
    if (conj) { d[i] = x * u + y * w; d[i + 1] = y * u - x * w; }
    else { d[i] = x * u - y * w; d[i + 1] = x * w + y * u; }
  }
  return d;
}

template <class P>
void products(const MulFns<P>& f) {
  std::vector<int> lengths;
  for (int n = 1; n <= 70; ++n) lengths.push_back(n);
  for (int n : {255, 256, 257, 1024, 4099}) lengths.push_back(n);
  for (int N : lengths) {
    const auto a = random_vec<P>(N, 5 + N, false), b = random_vec<P>(N, 9 + N, false);
    for (int layout = 0; layout < 2; ++layout) {
      const auto want = product(layout, false, a, b);
      std::vector<P> d(N);
      ASSERT_EQ((layout ? f.perm : f.pack)(a.data(), b.data(), d.data(), N), 0);
      ASSERT_TRUE(vectors_match(want, d)) << "layout " << layout << " N " << N;
      auto io = b;
      ASSERT_EQ((layout ? f.perm_i : f.pack_i)(a.data(), io.data(), N), 0);
      ASSERT_TRUE(vectors_match(want, io)) << "in place, layout " << layout << " N " << N;
      // Both paths of the kernel, NaN-free inputs and edge values alike.
      const auto ea = random_vec<P>(N, 15 + N, true), eb = random_vec<P>(N, 19 + N, true);
      std::vector<P> ds(N), dv(N);
      if (layout) {
        mul_packed<Path::Scalar, Layout::Perm, false>(ea.data(), eb.data(), ds.data(), N);
        mul_packed<Path::Simd, Layout::Perm, false>(ea.data(), eb.data(), dv.data(), N);
      } else {
        mul_packed<Path::Scalar, Layout::Pack, true>(ea.data(), eb.data(), ds.data(), N);
        mul_packed<Path::Simd, Layout::Pack, true>(ea.data(), eb.data(), dv.data(), N);
      }
      ASSERT_TRUE(vectors_match(ds, dv, true)) << "paths, layout " << layout << " N " << N;
    }
    auto c = b;
    ASSERT_EQ(f.conj_i(a.data(), c.data(), N), 0);
    ASSERT_TRUE(vectors_match(product(0, true, a, b), c)) << "conj N " << N;
    auto sq = a;  // a spectrum times its own conjugate: squared magnitudes, zero imaginary parts
    ASSERT_EQ(f.conj_i(sq.data(), sq.data(), N), 0);
    for (int p = 0; p < (N - 1) / 2; ++p) {
      ASSERT_EQ(sq[1 + 2 * p], a[1 + 2 * p] * a[1 + 2 * p] + a[2 + 2 * p] * a[2 + 2 * p]);
      ASSERT_TRUE(same_bits(sq[2 + 2 * p], P(0)));
    }
    ASSERT_EQ(sq[0], a[0] * a[0]);
  }
}

TEST(FftPacked, ProductsMatchTheFormulas) {
  products(m32);
  products(m64);
}

TEST(FftPacked, ProductsWorkedLengths) {
  // len 1: one real product; len 2: two reals; len 3: real, one pair; len 4: two reals, one pair.
  const Olk32f a[4] = {2, 3, 5, 7}, b[4] = {11, 13, 17, 19};
  Olk32f d[4];
  olksMulPack_32f(a, b, d, 1);
  EXPECT_EQ(d[0], 22);
  olksMulPerm_32f(a, b, d, 2);
  EXPECT_TRUE(d[0] == 22 && d[1] == 39);
  olksMulPack_32f(a, b, d, 3);
  EXPECT_TRUE(d[0] == 22 && d[1] == 3 * 13 - 5 * 17 && d[2] == 3 * 17 + 5 * 13);
  olksMulPerm_32f(a, b, d, 3);
  EXPECT_TRUE(d[1] == 3 * 13 - 5 * 17 && d[2] == 3 * 17 + 5 * 13);
  olksMulPack_32f(a, b, d, 4);
  EXPECT_TRUE(d[0] == 22 && d[3] == 7 * 19 && d[1] == 3 * 13 - 5 * 17 && d[2] == 3 * 17 + 5 * 13);
  olksMulPerm_32f(a, b, d, 4);
  EXPECT_TRUE(d[0] == 22 && d[1] == 39 && d[2] == 5 * 17 - 7 * 19 && d[3] == 5 * 19 + 7 * 17);
  // Checks.
  EXPECT_EQ(olksMulPack_32f(nullptr, b, d, 0), olkStatusNullPointer);
  EXPECT_EQ(olksMulPerm_64f_I(nullptr, nullptr, 4), olkStatusNullPointer);
  EXPECT_EQ(olksMulPackConj_32f_I(a, d, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMulPack_16s_Sfs(nullptr, nullptr, nullptr, 0, 0), olkStatusNullPointer);
  Olk16s s[4] = {1, 2, 3, 4};
  EXPECT_EQ(olksMulPerm_16s_ISfs(s, s, -3, 0), olkStatusBadDataSize);
  EXPECT_EQ(s[0], 1);
}

TEST(FftPacked, SixteenBitProducts) {
  struct Row { std::vector<Olk16s> a, b; int s; std::vector<Olk16s> pack, perm; };
  const Row rows[] = {
      // len 3: one real, one pair (-32768, -32768)^2 = (0, 2^31): (0, 32767).
      {{1, -32768, -32768}, {1, -32768, -32768}, 0, {1, 0, 32767}, {1, 0, 32767}},
      {{200}, {200}, 0, {32767}, {32767}},
      {{3}, {-1}, 1, {-2}, {-2}},  // rounded down
      {{3}, {4}, -2, {48}, {48}},
      {{100}, {100}, -2, {32767}, {32767}},
      // An imaginary -32768 in either operand: exact products. (1, -32768)(2, 3) = (98306, -65533).
      {{0, 1, -32768}, {0, 2, 3}, 2, {0, 24576, -16384}, {0, 24576, -16384}},
      {{0, 2, 3}, {0, 1, -32768}, 0, {0, 32767, -32768}, {0, 32767, -32768}},
      // len 4 Pack: reals at 0 and 3; Perm: reals at 0 and 1.
      {{2, 3, 5, 7}, {11, 13, 17, 19}, 0, {22, 3 * 13 - 5 * 17, 3 * 17 + 5 * 13, 133},
       {22, 39, 5 * 17 - 7 * 19, 5 * 19 + 7 * 17}},
  };
  for (const Row& r : rows) {
    const int n = static_cast<int>(r.a.size());
    std::vector<Olk16s> d(n);
    ASSERT_EQ(olksMulPack_16s_Sfs(r.a.data(), r.b.data(), d.data(), n, r.s), 0);
    EXPECT_EQ(d, r.pack);
    ASSERT_EQ(olksMulPerm_16s_Sfs(r.a.data(), r.b.data(), d.data(), n, r.s), 0);
    EXPECT_EQ(d, r.perm);
    auto io = r.b;
    ASSERT_EQ(olksMulPack_16s_ISfs(r.a.data(), io.data(), n, r.s), 0);
    EXPECT_EQ(io, r.pack);
    io = r.b;
    ASSERT_EQ(olksMulPerm_16s_ISfs(r.a.data(), io.data(), n, r.s), 0);
    EXPECT_EQ(io, r.perm);
  }
  // Every scale factor on extreme values equals the exact value scaled and saturated.
  const Olk16s ex[] = {-32768, -32767, -1, 0, 1, 32767};
  for (int s = -40; s <= 40; ++s)
    for (Olk16s x : ex)
      for (Olk16s y : ex)
        for (Olk16s u : ex)
          for (Olk16s w : ex) {
            const Olk16s a[3] = {x, x, y}, b[3] = {u, u, w};
            Olk16s d[3];
            olksMulPack_16s_Sfs(a, b, d, 3, s);
            const long double re = (static_cast<long double>(x) * u - static_cast<long double>(y) * w) * std::pow(2.0L, -s);
            const long double im = (static_cast<long double>(x) * w + static_cast<long double>(y) * u) * std::pow(2.0L, -s);
            const auto sat = [](long double v) { return static_cast<Olk16s>(std::clamp<long double>(std::floor(v), -32768, 32767)); };
            ASSERT_EQ(d[1], sat(re)) << s << " " << x << " " << y << " " << u << " " << w;
            ASSERT_EQ(d[2], sat(im)) << s;
          }
}

}  // namespace
}  // namespace olks::test
