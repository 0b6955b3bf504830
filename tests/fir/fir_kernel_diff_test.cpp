// Direct-form block kernels: the scalar rule against the SSE2 body over lengths, tap counts and every
// byte offset of window and destination (guard bytes around both), and the summation orders of the rule
// at the positions where they differ, from an independent statement of each order.
#include <sys/mman.h>
#include <unistd.h>

#include "fir/fir_kernels.hpp"
#include "harness/harness.hpp"

namespace {

using namespace olks::test;
using olks::fir::ownsFIRKernel_32f;
using olks::fir::ownsFIRKernel_32fc;

// Expanded taps, 16-byte aligned: real four copies per tap, complex (hr x4, -hi, hi, -hi, hi).
struct Expanded {
  std::vector<float> store;
  // Points into store, so it is valid only while this object lives. A member-wise copy would still
  // point into the source's buffer.
  float* p;
  Expanded(const std::vector<float>& h, bool complex) {
    const std::size_t n = complex ? h.size() / 2 : h.size();
    // Eight floats per tap cover the complex layout, and real taps use half of that. The eight
    // extra floats leave room for moving the start up by as much as 15 bytes.
    store.assign(8 * n + 8, 0.0f);
    p = reinterpret_cast<float*>((reinterpret_cast<std::uintptr_t>(store.data()) + 15) & ~std::uintptr_t{15});
    for (std::size_t k = 0; k < n; ++k) {
      if (!complex) { for (int j = 0; j < 4; ++j) p[4 * k + j] = h[k]; continue; }
      const float re = h[2 * k], im = h[2 * k + 1];
      float* a = p + 8 * k;
      a[0] = a[1] = a[2] = a[3] = re;
      // A tap 2 + 3i becomes 2 2 2 2 -3 3 -3 3. The alternating signs match samples with their
      // parts swapped: -hi * xi goes to the real part and hi * xr to the imaginary part.
      a[4] = -im; a[5] = im; a[6] = -im; a[7] = im;
    }
  }
};

// Copies the window to byte offset so, runs one path into a destination at byte offset dof, and
// returns the outputs in an ordinary vector. guards_ok is false if a byte around either buffer
// changed.
template <class T>
std::vector<T> run(olks::detail::Path path, const float* te, const std::vector<T>& win, std::size_t so,
                   std::size_t dof, int len, int n, bool* guards_ok) {
  Guarded<unsigned char> src(win.size() * sizeof(T), so), dst(static_cast<std::size_t>(len) * sizeof(T), dof);
  if (!win.empty()) std::memcpy(src.data(), win.data(), win.size() * sizeof(T));
  auto* s = reinterpret_cast<const T*>(src.data());
  auto* d = reinterpret_cast<T*>(dst.data());
  // The path is a template argument of the kernel, so on_path hands the lambda a tag whose type
  // carries it as a constant.
  on_path(path, [&](auto P) {
    if constexpr (std::is_same_v<T, float>) ownsFIRKernel_32f<decltype(P)::value>(te, s, d, len, n);
    else ownsFIRKernel_32fc<decltype(P)::value>(te, s, d, len, n);
  });
  *guards_ok = src.intact() && dst.intact();
  std::vector<T> out(static_cast<std::size_t>(len));
  if (len) std::memcpy(static_cast<void*>(out.data()), dst.data(), out.size() * sizeof(T));
  return out;
}

template <class T>
void sweep(const std::vector<int>& taps_counts) {
  const bool complex = std::is_same_v<T, Olk32fc>;
  for (int n : taps_counts) {
    const auto h = random_vec<float>(static_cast<std::size_t>(complex ? 2 * n : n), 11 + n, false);
    const Expanded te(h, complex);
    for (std::size_t len : standard_lengths()) {
      // Each output needs n samples and the outputs advance by one, so len outputs read len + n -
      // 1 samples: 4 outputs of 3 taps read 6.
      const auto win = random_vec<T>(len + n - 1, 100 * n + len, false);
      // All 16 offsets give 256 source and destination pairs. Long blocks use five offsets, 25
      // pairs, which still include one that is no multiple of a float's size.
      const std::vector<std::size_t> offs = len > 300 ? std::vector<std::size_t>{0, 3, 4, 8, 12}
                                                      : std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
      for (std::size_t so : offs)
        for (std::size_t dof : offs) {
          bool g1 = false, g2 = false;
          // Both paths get the same offsets, because the summation order, and with it the last
          // bits, depends on alignment.
          const auto want = run<T>(Path::Scalar, te.p, win, so, dof, static_cast<int>(len), n, &g1);
          const auto got = run<T>(Path::Simd, te.p, win, so, dof, static_cast<int>(len), n, &g2);
          ASSERT_TRUE(g1 && g2) << "N " << n << " len " << len;
          ASSERT_TRUE(vectors_match(want, got)) << "N " << n << " len " << len << " src+" << so << " dst+" << dof;
        }
    }
  }
}

// The tap counts cover every remainder modulo 4, each of which has its own ending in the grouped
// sum.
TEST(FirKernelPaths, RealSimdMatchesScalar) { sweep<float>({1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 31}); }
TEST(FirKernelPaths, ComplexSimdMatchesScalar) { sweep<Olk32fc>({1, 2, 3, 4, 5, 6, 7, 8, 9, 13}); }

// ---- summation orders of the real kernel ----------------------------------------------------------

// P_j of output n: x[n+j] * h[N-1-j].
struct RealOrders {
  std::vector<float> h, x;
  int N;
  // The window runs oldest sample first and the taps run backwards. With 4 taps, output 0 is
  // x[0]h[3] + x[1]h[2] + x[2]h[1] + x[3]h[0].
  float p(int n, int j) const { return x[n + j] * h[N - 1 - j]; }
  float sequential(int n) const { float a = 0.0f; for (int j = 0; j < N; ++j) a = a + p(n, j); return a; }
  // Adds products in groups of four, each group summed in pairs before it joins the total. Float
  // addition is not associative, so the brackets are the thing under test and must not be
  // simplified.
  float grouped(int n) const {
    float a = 0.0f;
    int j = 0;
    for (; j + 4 <= N; j += 4) a = a + ((p(n, j) + p(n, j + 1)) + (p(n, j + 2) + p(n, j + 3)));
    if (N % 4 == 1) a = a + p(n, j);
    if (N % 4 == 2) a = a + (p(n, j) + p(n, j + 1));
    // With three products left, the last one goes in first. For 7 taps the order is the group 0 to
    // 3, then product 6, then the sum of 4 and 5.
    if (N % 4 == 3) { a = a + p(n, j + 2); a = a + (p(n, j) + p(n, j + 1)); }
    return a;
  }
  float short4(int n) const { return (p(n, 0) + p(n, 1)) + (p(n, 2) + p(n, 3)); }
  // Same four products as short4, but product 3 is added before product 2, and the pair of 2 and 3
  // is never formed.
  float alt4(int n) const { return ((p(n, 0) + p(n, 1)) + p(n, 3)) + p(n, 2); }
};

// Window and destination placed at chosen byte offsets from a 16-byte boundary; both paths.
std::vector<float> real_call(const RealOrders& o, std::size_t so, std::size_t dof, int len, Path path) {
  const Expanded te(o.h, false);
  bool ok = false;
  auto r = run<float>(path, te.p, o.x, so, dof, len, o.N, &ok);
  EXPECT_TRUE(ok);
  return r;
}

RealOrders orders(int n, std::size_t windows, std::uint64_t seed) {
  // The second argument is the number of outputs the window can serve, not its length. Taps and
  // window use neighbouring seeds.
  return {random_vec<float>(n, seed, false), random_vec<float>(windows + n - 1, seed + 1, false), n};
}

TEST(FirKernelOrders, HeadOutputsAreSequentialUntilTheDestinationIsAligned) {
  const auto o = orders(9, 12, 5);
  for (Path path : {Path::Scalar, Path::Simd})
    for (std::size_t dof : {4u, 8u, 12u}) {
      // Counts the floats up to the next 16-byte boundary: 3, 2 and 1 outputs for offsets 4, 8 and
      // 12.
      const int head = static_cast<int>((16 - dof) / 4);
      const auto got = real_call(o, 0, dof, 12, path);
      for (int n = 0; n < 12; ++n) {
        // After the head, outputs go in blocks of four and the rest is sequential again. At offset
        // 4, outputs 0 to 2 are head, 3 to 10 grouped and 11 sequential; at offset 12, output 0 is
        // head, 1 to 8 grouped and 9 to 11 sequential.
        const bool seq = n < head || n >= head + (12 - head) / 4 * 4;
        EXPECT_TRUE(same_bits(got[n], seq ? o.sequential(n) : o.grouped(n))) << dof << " " << n;
      }
    }
  // len 2 at dst + 4: exactly two outputs written (guards checked by run), both sequential.
  const auto two = real_call(o, 0, 4, 2, Path::Simd);
  EXPECT_TRUE(same_bits(two[0], o.sequential(0)) && same_bits(two[1], o.sequential(1)));
}

TEST(FirKernelOrders, UnalignedDestinationHasNoHead) {
  const auto o = orders(7, 11, 9);
  for (Path path : {Path::Scalar, Path::Simd}) {
    const auto aligned = real_call(o, 0, 0, 11, path);
    // From these offsets, steps of 4 bytes never reach a 16-byte boundary. No head can help, and
    // the results must equal those of an aligned destination.
    for (std::size_t dof : {1u, 2u, 3u, 5u, 7u}) EXPECT_TRUE(vectors_match(aligned, real_call(o, 0, dof, 11, path)));
  }
}

TEST(FirKernelOrders, SixTapsSixOutputs) {
  const auto o = orders(6, 6, 21);
  for (Path path : {Path::Scalar, Path::Simd}) {
    const auto got = real_call(o, 0, 0, 6, path);
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(same_bits(got[n], o.grouped(n)));
    for (int n = 4; n < 6; ++n) EXPECT_TRUE(same_bits(got[n], o.sequential(n)));
  }
}

TEST(FirKernelOrders, FourTapsWindowTwelveBytesPastABoundary) {
  // Search a seed where the two orders differ, so the test tells them apart.
  RealOrders o;
  for (std::uint64_t seed = 1;; ++seed) {
    o = orders(4, 16, seed);
    // Both outputs 0 and 4 must tell the orders apart, since they belong to blocks that use
    // different orders.
    if (!same_bits(o.short4(0), o.alt4(0)) && !same_bits(o.short4(4), o.alt4(4))) break;
  }
  for (Path path : {Path::Scalar, Path::Simd}) {
    const auto got = real_call(o, 12, 0, 16, path);
    for (int n = 0; n < 16; ++n) {
      // Blocks of four outputs take turns: 0 to 3 and 8 to 11 use alt4, 4 to 7 and 12 to 15 use
      // short4.
      const bool alt = (n / 4) % 2 == 0;
      EXPECT_TRUE(same_bits(got[n], alt ? o.alt4(n) : o.short4(n))) << n;
    }
    // Every other window alignment: the short form throughout.
    for (std::size_t so : {0u, 4u, 8u, 1u}) {
      const auto other = real_call(o, so, 0, 16, path);
      for (int n = 0; n < 16; ++n) EXPECT_TRUE(same_bits(other[n], o.short4(n))) << so << " " << n;
    }
  }
}

TEST(FirKernelOrders, OneTapIsTheExactProductAtEveryAlignment) {
  const auto o = orders(1, 37, 3);
  for (Path path : {Path::Scalar, Path::Simd})
    for (std::size_t so = 0; so < 16; ++so)
      for (std::size_t dof = 0; dof < 16; ++dof) {
        const auto got = real_call(o, so, dof, 37, path);
        for (int n = 0; n < 37; ++n) ASSERT_TRUE(same_bits(got[n], o.x[n] * o.h[0]));
      }
}

TEST(FirKernelOrders, OtherTapCountsIgnoreTheWindowAlignment) {
  for (int n : {1, 2, 3, 5, 8, 11}) {
    const auto o = orders(n, 40, 50 + n);
    const auto ref = real_call(o, 0, 0, 40, Path::Simd);
    for (std::size_t so : {4u, 8u, 12u}) EXPECT_TRUE(vectors_match(ref, real_call(o, so, 0, 40, Path::Simd))) << n;
  }
}

// N = 8, len = 4 reads pSrc[0 .. 10] only: the window ends at an unreadable page.
TEST(FirKernelOrders, ReadsOnlyTheWindow) {
  const long page = sysconf(_SC_PAGESIZE);
  auto* base = static_cast<unsigned char*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(base, MAP_FAILED);
  // With the second page unreadable, a load that runs past it faults at once, even if the extra
  // value would never have been used.
  ASSERT_EQ(mprotect(base + page, page, PROT_NONE), 0);
  const auto o = orders(8, 4, 77);
  const Expanded te(o.h, false);
  for (std::size_t back : {0u, 1u, 2u, 3u}) {  // window end 0..3 bytes before the page end
    // 11 floats is 8 + 4 - 1, the exact window. With back = 0 its last byte is the last readable
    // one; the other values also make the window unaligned for a float.
    auto* win = reinterpret_cast<float*>(base + page - back - 11 * sizeof(float));
    std::memcpy(win, o.x.data(), 11 * sizeof(float));
    float out[4] = {};
    ownsFIRKernel_32f<Path::Simd>(te.p, win, out, 4, 8);
    ownsFIRKernel_32f<Path::Scalar>(te.p, win, out, 4, 8);
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(same_bits(out[n], o.grouped(n)));
  }
  // Complex: N = 8, len = 3 reads 10 complex samples.
  const auto hc = random_vec<float>(16, 8, false);
  const Expanded tc(hc, true);
  // 8 + 3 - 1 = 10 samples, placed so that they end exactly at the unreadable page. This part
  // checks the reads only, so returning without a fault is the pass condition.
  auto* cw = reinterpret_cast<Olk32fc*>(base + page - 10 * sizeof(Olk32fc));
  for (int k = 0; k < 10; ++k) cw[k] = Olk32fc{float(k), float(-k)};
  Olk32fc co[3];
  ownsFIRKernel_32fc<Path::Simd>(tc.p, cw, co, 3, 8);
  munmap(base, 2 * page);
}

TEST(FirKernelOrders, ZeroLengthWritesNothing) {
  const auto o = orders(5, 1, 4);
  for (std::size_t dof : {0u, 4u, 8u, 3u}) real_call(o, 0, dof, 0, Path::Simd);  // guards checked by run
  const auto hc = random_vec<float>(10, 8, false);
  const Expanded tc(hc, true);
  bool ok = false;
  // Offset 8 is where the complex kernel does a separate head output, which must be skipped when
  // len is 0. The window holds the 0 + 5 - 1 = 4 samples that the length rule gives.
  run<Olk32fc>(Path::Simd, tc.p, random_vec<Olk32fc>(4, 1, false), 0, 8, 0, 5, &ok);
  EXPECT_TRUE(ok);
}

// ---- summation orders of the complex kernel ----------------------------------------------------------

struct CplxOrders {
  std::vector<float> h, x;  // interleaved
  int N;
  // PA, PB of window sample j of output n for the real (im = false) or imaginary part.
  float pa(int n, int j, bool im) const { const int m = N - 1 - j; return im ? h[2 * m] * x[2 * (n + j) + 1] : h[2 * m] * x[2 * (n + j)]; }
  // Holds the products with the tap's imaginary part, while pa holds those with its real part. For
  // tap 2 + 3i and sample 5 + 7i, pa gives 10 and 14, pb gives -21 and 15, and the result is -11 +
  // 29i.
  float pb(int n, int j, bool im) const { const int m = N - 1 - j; return im ? h[2 * m + 1] * x[2 * (n + j)] : -h[2 * m + 1] * x[2 * (n + j) + 1]; }
  // Adds the two products of a tap one after the other, rounding each time, whereas head rounds
  // their sum first and then adds it to the total.
  float tail(int n, bool im) const { float a = 0.0f; for (int j = 0; j < N; ++j) { a = a + pa(n, j, im); a = a + pb(n, j, im); } return a; }
  float head(int n, bool im) const {
    float a = 0.0f;
    for (int j = 0; j < N; ++j) {
      const int m = N - 1 - j;
      const float hr = h[2 * m], nhi = -h[2 * m + 1], xr = x[2 * (n + j)], xi = x[2 * (n + j) + 1];
      // nhi is already negated, so subtracting nhi * xr adds hi * xr to the imaginary part.
      a = im ? a + (hr * xi - nhi * xr) : a + (hr * xr + nhi * xi);
    }
    return a;
  }
  float grouped(int n, bool im) const {
    float a = 0.0f;
    int j = 0;
    auto A = [&](int k) { return pa(n, k, im); };
    auto B = [&](int k) { return pb(n, k, im); };
    for (; j + 4 <= N; j += 4) { a = a + ((A(j) + A(j + 1)) + (A(j + 2) + A(j + 3))); a = a + ((B(j) + B(j + 1)) + (B(j + 2) + B(j + 3))); }
    if (N % 4 == 1) a = a + (A(j) + B(j));
    if (N % 4 == 2) a = a + ((A(j) + A(j + 1)) + (B(j) + B(j + 1)));
    // With three taps left, two pb products go in first and the third joins the pa products. For 7
    // taps that is B5 + B6, then (A4 + A5) + (A6 + B4).
    if (N % 4 == 3) { a = a + (B(j + 1) + B(j + 2)); a = a + ((A(j) + A(j + 1)) + (A(j + 2) + B(j))); }
    return a;
  }
  // Single expressions without a running total, for up to four taps. The default branch is the
  // four-tap case and reads indices 0 to 3, so callers must check N first.
  float shortform(int n, bool im) const {
    auto A = [&](int k) { return pa(n, k, im); };
    auto B = [&](int k) { return pb(n, k, im); };
    switch (N) {
      case 1: return A(0) + B(0);
      case 2: return (A(0) + B(0)) + (A(1) + B(1));
      case 3: return ((A(2) + B(0)) + (B(1) + B(2))) + (A(0) + A(1));
      default: return ((A(0) + A(1)) + (A(2) + A(3))) + ((B(0) + B(1)) + (B(2) + B(3)));
    }
  }
};

std::vector<Olk32fc> cplx_call(const CplxOrders& o, std::size_t so, std::size_t dof, int len, Path path) {
  const Expanded te(o.h, true);
  std::vector<Olk32fc> win(o.x.size() / 2);
  std::memcpy(static_cast<void*>(win.data()), o.x.data(), o.x.size() * sizeof(float));
  bool ok = false;
  auto r = run<Olk32fc>(path, te.p, win, so, dof, len, o.N, &ok);
  EXPECT_TRUE(ok);
  return r;
}

TEST(FirKernelOrders, ComplexRulesByPosition) {
  for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) {
    const CplxOrders o{random_vec<float>(2 * n, 30 + n, false), random_vec<float>(2 * (7 + n - 1), 60 + n, false), n};
    for (Path path : {Path::Scalar, Path::Simd})
      for (std::size_t dof : {0u, 8u, 4u, 12u, 1u}) {
        const auto got = cplx_call(o, 0, dof, 7, path);
        // A complex output takes 8 bytes, so only offset 8 reaches a 16-byte boundary after one
        // output. Offsets 4, 12 and 1 never do and follow the rules for offset 0.
        const bool head = dof == 8;
        for (int k = 0; k < 7; ++k)
          for (bool im : {false, true}) {
            // The order of the tests matters: the head rule wins for any tap count, then the short
            // forms, then the tail. Outputs go in pairs, so 7 outputs without a head leave output
            // 6 alone, while a head at output 0 leaves the three full pairs 1 to 6.
            float want;
            if (head && k == 0) want = o.head(k, im);
            else if (n <= 4) want = o.shortform(k, im);
            else if (k == 6 && !head) want = o.tail(k, im);  // odd last output
            else want = o.grouped(k, im);
            EXPECT_TRUE(same_bits(im ? got[k].im : got[k].re, want)) << "N " << n << " dst+" << dof << " out " << k;
          }
        // The window alignment does not change any value.
        EXPECT_TRUE(vectors_match(got, cplx_call(o, 8, dof, 7, path)));
      }
  }
}

TEST(FirKernelOrders, ComplexOneTapIsOneRoundedSumOfTwoProducts) {
  const CplxOrders o{random_vec<float>(2, 3, false), random_vec<float>(2 * 9, 4, false), 1};
  for (std::size_t dof : {0u, 4u, 8u, 12u}) {
    // The window sits at byte offset 4, which is not even a multiple of the 8-byte sample size.
    // For one tap, the head rule and the short form both reduce to the sum below, so offset 8
    // needs no case of its own.
    const auto got = cplx_call(o, 4, dof, 9, Path::Simd);
    for (int k = 0; k < 9; ++k) {
      const float hr = o.h[0], hi = o.h[1], xr = o.x[2 * k], xi = o.x[2 * k + 1];
      EXPECT_TRUE(same_bits(got[k].re, hr * xr + (-hi) * xi));
      EXPECT_TRUE(same_bits(got[k].im, hr * xi + hi * xr));
    }
  }
}

}  // namespace
