// Test support of the complex transforms: a pair of specifications (interleaved and separate
// arrays) of one order and flag, and calls of either form at chosen offsets and places.
#pragma once

#include "core/detail/level.hpp"
#include "fft/fft_ref.hpp"
#include "fft/fft_spec.hpp"

namespace olks::test {

struct Spec {
  OlksFFTSpec_C_32fc* c = nullptr;
  OlksFFTSpec_C_32f* s = nullptr;
  int order, flag, buf = 0;
  Spec(int o, int f) : order(o), flag(f) {
    EXPECT_EQ(olksFFTInitAlloc_C_32fc(&c, o, f, 0), 0);
    EXPECT_EQ(olksFFTInitAlloc_C_32f(&s, o, f, 0), 0);
    int b2 = 0;
    olksFFTGetBufSize_C_32fc(c, &buf);
    olksFFTGetBufSize_C_32f(s, &b2);
    EXPECT_EQ(buf, b2);
  }
  ~Spec() {
    olksFFTFree_C_32fc(c);
    olksFFTFree_C_32f(s);
  }
  int n() const { return 1 << order; }
  bool scales(bool inv) const { return flag == 4 || flag == (inv ? 2 : 1); }
  double factor() const { return flag == 4 ? 1.0 / std::sqrt(double(n())) : 1.0 / n(); }
};

// Both specifications made to run their kernels at level l.
inline void set_level(const Spec& sp, olks::detail::Level l) {
  reinterpret_cast<olks::fft::FFTSpec32f*>(sp.c)->level = static_cast<std::int32_t>(l);
  reinterpret_cast<olks::fft::FFTSpec32f*>(sp.s)->level = static_cast<std::int32_t>(l);
}

// Interleaved transform at chosen source/destination offsets (bytes past a 32-byte boundary).
inline std::vector<Olk32fc> run_c(const Spec& sp, bool inv, const std::vector<Olk32fc>& x, std::size_t os = 0,
                           std::size_t od = 0, bool in_place = false, Olk8u* buf = nullptr) {
  const std::size_t N = x.size();
  Guarded<Olk32fc> src(x, os), dst(N, od);
  Olk32fc* d = in_place ? src.data() : dst.data();
  const auto f = inv ? olksFFTInv_CToC_32fc : olksFFTFwd_CToC_32fc;
  EXPECT_EQ(f(src.data(), d, sp.c, buf), 0);
  EXPECT_TRUE(src.intact() && dst.intact()) << "write outside";
  if (!in_place) { EXPECT_TRUE(vectors_match(x, src.vec())) << "source changed"; }
  return in_place ? src.vec() : dst.vec();
}

// Separate arrays; which = 0 out of place, 1 real parts in place, 2 imaginary parts in place, 3 both.
inline std::vector<Olk32fc> run_s(const Spec& sp, bool inv, const std::vector<Olk32fc>& x, std::size_t os = 0,
                           std::size_t od = 0, int which = 0, Olk8u* buf = nullptr) {
  const std::size_t N = x.size();
  std::vector<Olk32f> re(N), im(N);
  for (std::size_t k = 0; k < N; ++k) { re[k] = x[k].re; im[k] = x[k].im; }
  Guarded<Olk32f> sre(re, os), sim(im, (os + 4) % 16), dre(N, od), dim(N, (od + 8) % 16);
  Olk32f* ore = (which & 1) ? sre.data() : dre.data();
  Olk32f* oim = (which & 2) ? sim.data() : dim.data();
  const auto f = inv ? olksFFTInv_CToC_32f : olksFFTFwd_CToC_32f;
  EXPECT_EQ(f(sre.data(), sim.data(), ore, oim, sp.s, buf), 0);
  EXPECT_TRUE(sre.intact() && sim.intact() && dre.intact() && dim.intact()) << "write outside";
  const auto vre = (which & 1) ? sre.vec() : dre.vec(), vim = (which & 2) ? sim.vec() : dim.vec();
  if (!(which & 1)) { EXPECT_TRUE(vectors_match(re, sre.vec())); }
  if (!(which & 2)) { EXPECT_TRUE(vectors_match(im, sim.vec())); }
  std::vector<Olk32fc> out(N);
  for (std::size_t k = 0; k < N; ++k) out[k] = {vre[k], vim[k]};
  return out;
}

// Roundings per output grow with the order; the bound is a few units of 2^-24 per stage.
inline double tolerance(int order) { return 2e-7 * (order + 2); }

// Every alignment, place and caller's buffer (used from its first 16-byte boundary) gives the bits
// of the plain out-of-place call, for both forms and directions.
inline void check_places(int order, int flag, std::uint64_t seed) {
  const Spec sp(order, flag);
  std::vector<Olk8u> buf(static_cast<std::size_t>(sp.buf) + 64);
  for (bool inv : {false, true}) {
    const auto x = random_cplx(sp.n(), seed + inv);
    const auto want = run_c(sp, inv, x);
    for (std::size_t os : {0, 4, 8, 12}) {
      for (std::size_t od : {0, 4, 8, 12}) {
        EXPECT_TRUE(vectors_match(want, run_c(sp, inv, x, os, od))) << order << " +" << os << " +" << od;
        EXPECT_TRUE(vectors_match(want, run_s(sp, inv, x, os, od))) << "split " << order << " +" << os;
      }
      EXPECT_TRUE(vectors_match(want, run_c(sp, inv, x, os, os, true))) << "in place " << order;
      for (int which = 1; which <= 3; ++which)
        EXPECT_TRUE(vectors_match(want, run_s(sp, inv, x, os, os, which))) << "split in place " << which;
      EXPECT_TRUE(vectors_match(want, run_c(sp, inv, x, os, 0, false, buf.data() + 1 + os)));
      EXPECT_TRUE(vectors_match(want, run_s(sp, inv, x, os, 0, 0, buf.data() + 3 + os)));
    }
  }
}

// The transforms of a specification at level l give the bits of the same specification at SSE2:
// both directions, random and edge-value data, interleaved and separate arrays at every pair of the
// given source/destination offsets, in place (and, with every_split, each separate-array in-place form).
using Offsets = std::vector<std::size_t>;
inline void check_level_bits(olks::detail::Level l, int order, int flag, const Offsets& offsets, bool every_split) {
  const Spec base(order, flag), sp(order, flag);
  set_level(base, olks::detail::Level::Sse2);
  set_level(sp, l);
  for (bool inv : {false, true}) {
    for (bool edges : {false, true}) {
      const auto x = random_vec<Olk32fc>(sp.n(), 31 * order + 7 * flag + inv + 2 * edges, edges);
      for (std::size_t os : offsets) {
        for (std::size_t od : offsets) {
          ASSERT_TRUE(vectors_match(run_c(base, inv, x, os, od), run_c(sp, inv, x, os, od), edges))
              << order << "/" << flag << " inv " << inv << " +" << os << " +" << od;
          ASSERT_TRUE(vectors_match(run_s(base, inv, x, os, od), run_s(sp, inv, x, os, od), edges))
              << "split " << order << "/" << flag << " inv " << inv << " +" << os << " +" << od;
        }
        ASSERT_TRUE(vectors_match(run_c(base, inv, x, os, os, true), run_c(sp, inv, x, os, os, true), edges))
            << "in place " << order << "/" << flag;
        for (int which = every_split ? 1 : 3; which <= 3; ++which)
          ASSERT_TRUE(vectors_match(run_s(base, inv, x, os, os, which), run_s(sp, inv, x, os, os, which), edges))
              << "split in place " << which << " " << order << "/" << flag;
      }
    }
  }
}

}  // namespace olks::test
