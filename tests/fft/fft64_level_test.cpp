// The double-precision complex kernels at every processor level the machine has give the bits of the
// SSE2 kernels: orders 4-17 (radix kernel, block path, four-step path), every flag, both directions,
// random and edge-value data, interleaved and separate arrays, out of place at several offsets and in
// place (the same bits as out of place), under every rounding mode and with FTZ/DAZ; the public calls
// give the same bits. Heavy: orders 18-22.
#include "fft/fft64_kernels.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

using namespace olks::fft;

struct Spec {
  OlksFFTSpec_C_64fc* p = nullptr;
  Spec(int order, int flag) { EXPECT_EQ(olksFFTInitAlloc_C_64fc(&p, order, flag, 0), 0); }
  ~Spec() { olksFFTFree_C_64fc(p); }
  const FFTSpec64f* s() const { return reinterpret_cast<const FFTSpec64f*>(p); }
  std::size_t n() const { return std::size_t{1} << s()->order; }
};

// Edge values (infinities, NaNs, denormals, extremes) among random parts; random ones alone keep
// every output finite, so there the bits must agree exactly, NaN signs and payloads included.
std::vector<Olk64fc> data(std::size_t n, std::uint64_t seed, bool edges) { return random_vec<Olk64fc>(n, seed, edges); }

struct Work {
  Olk8u* p;
  explicit Work(const Spec& sp) : p(olksMalloc_8u(sp.s()->bufSize + 1)) {}
  ~Work() { olksFree(p); }
};

std::vector<Olk64fc> run_c(const Spec& sp, Level l, bool inv, const std::vector<Olk64fc>& x, std::size_t os,
                           std::size_t od, bool in_place) {
  Guarded<Olk64fc> src(x, os), dst(x.size(), od);
  Olk64fc* d = in_place ? src.data() : dst.data();
  const Work wb(sp);
  if (inv) d64::cplx_64fc<Dir::Inv>(sp.s(), src.data(), d, sp.s()->order, wb.p, l);
  else d64::cplx_64fc<Dir::Fwd>(sp.s(), src.data(), d, sp.s()->order, wb.p, l);
  EXPECT_TRUE(src.intact() && dst.intact()) << "write outside";
  return in_place ? src.vec() : dst.vec();
}

// which: 0 out of place, 1 real parts in place, 2 imaginary parts in place, 3 both.
std::vector<Olk64fc> run_s(const Spec& sp, Level l, bool inv, const std::vector<Olk64fc>& x, std::size_t os,
                           int which) {
  const std::size_t N = x.size();
  std::vector<Olk64f> re(N), im(N);
  for (std::size_t k = 0; k < N; ++k) { re[k] = x[k].re; im[k] = x[k].im; }
  Guarded<Olk64f> sre(re, os), sim(im, (os + 8) % 16), dre(N, 8), dim(N, 0);
  Olk64f* ore = (which & 1) ? sre.data() : dre.data();
  Olk64f* oim = (which & 2) ? sim.data() : dim.data();
  const Work wb(sp);
  if (inv) d64::split_64f<Dir::Inv>(sp.s(), sre.data(), sim.data(), ore, oim, wb.p, l);
  else d64::split_64f<Dir::Fwd>(sp.s(), sre.data(), sim.data(), ore, oim, wb.p, l);
  EXPECT_TRUE(sre.intact() && sim.intact() && dre.intact() && dim.intact()) << "write outside";
  const auto vre = (which & 1) ? sre.vec() : dre.vec(), vim = (which & 2) ? sim.vec() : dim.vec();
  std::vector<Olk64fc> out(N);
  for (std::size_t k = 0; k < N; ++k) out[k] = {vre[k], vim[k]};
  return out;
}

class Fft64Levels : public AtLevel {};

TEST_P(Fft64Levels, EveryLevelGivesTheSse2Bits) {
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] {
      for (int order = 4; order <= 17; ++order) {
        for (int flag : {1, 2, 4, 8}) {
          const Spec sp(order, flag);
          for (bool inv : {false, true}) {
            for (bool edges : {false, true}) {
              const auto x = data(sp.n(), 37 * order + 5 * flag + inv + 2 * edges, edges);
              // every place for the small orders, two for the rest; a destination in the middle of
              // a 64-byte line (+32) changes how the four-step columns are batched
              const bool many = order <= 11;
              for (std::size_t os : {0, 8, 16}) {
                if (!many && os != 8) continue;
                for (std::size_t od : {0, 8, 16, 32}) {
                  if (!many && od != 0 && od != 32) continue;
                  ASSERT_TRUE(vectors_match(run_c(sp, Level::Sse2, inv, x, os, od, false),
                                            run_c(sp, level(), inv, x, os, od, false), edges))
                      << order << "/" << flag << " inv " << inv << " +" << os << " +" << od;
                }
                const auto in_place = run_c(sp, Level::Sse2, inv, x, os, os, true);
                ASSERT_TRUE(vectors_match(in_place, run_c(sp, level(), inv, x, os, os, true), edges))
                    << "in place " << order << "/" << flag;
                // out of place the first stage replaces the permutation: the same bits
                ASSERT_TRUE(vectors_match(in_place, run_c(sp, level(), inv, x, os, 0, false), edges))
                    << "in place = out of place " << order << "/" << flag;
                for (int which = 0; which <= 3; ++which)
                  ASSERT_TRUE(vectors_match(run_s(sp, Level::Sse2, inv, x, os, which),
                                            run_s(sp, level(), inv, x, os, which), edges))
                      << "split " << which << " " << order << "/" << flag;
              }
            }
          }
        }
      }
    });
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_LEVELS(Fft64Levels);

// The recombination of the real forms at each level against the single-bin rule (every bin count up
// to 260 and a long one, random tables), forward in place, inverse in place and to another array.
TEST_P(Fft64Levels, RecombinationMatchesTheRule) {
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] {
      for (int n : [] {
             std::vector<int> v;
             for (int i = 2; i <= 260; i += 2) v.push_back(i);
             v.push_back(4096);
             return v;
           }()) {
        for (bool edges : {false, true}) {
          const auto z = random_vec<Olk64f>(2 * n + 2, 11 * n + edges, edges);
          const auto tab = random_vec<Olk64f>(n, 7 * n + 1, false);
          std::vector<Olk64f> want = z, got = z;
          for (std::int64_t k = 1; k < n / 2; ++k) recomb_fwd_bin(want.data(), n, k, tab[2 * k], tab[2 * k + 1]);
          want[n + 1] = -want[n + 1];
          ownsRealRecombFwd_64f(got.data(), n, tab.data(), level());
          ASSERT_TRUE(vectors_match(want, got, edges)) << "forward n " << n;
          Guarded<Olk64f> dst(z.size(), 8);
          want = z;
          const Olk64f mre = z[n], mim = z[n + 1];
          for (std::int64_t k = 1; k < n / 2; ++k) recomb_inv_bin(z.data(), want.data(), n, k, tab[2 * k], tab[2 * k + 1]);
          want[n] = mre * 2.0;
          want[n + 1] = mim * -2.0;
          dst.assign(z);
          ownsRealRecombInv_64f(z.data(), dst.data(), n, tab.data(), level());
          ASSERT_TRUE(dst.intact()) << "write outside";
          ASSERT_TRUE(vectors_match(want, dst.vec(), edges)) << "inverse n " << n;
          got = z;
          ownsRealRecombInv_64f(got.data(), got.data(), n, tab.data(), level());
          ASSERT_TRUE(vectors_match(want, got, edges)) << "inverse in place n " << n;
        }
      }
    });
    if (HasFatalFailure()) return;
  }
}

// The public calls run the machine's level: the same bits as the SSE2 kernels.
TEST(Fft64Levels, PublicCallsGiveTheSse2Bits) {
  for (int order = 4; order <= 17; ++order) {
    const Spec sp(order, 4);
    const auto x = data(sp.n(), 3 * order, false);
    for (bool inv : {false, true}) {
      std::vector<Olk64fc> got(x.size());
      ASSERT_EQ((inv ? olksFFTInv_CToC_64fc : olksFFTFwd_CToC_64fc)(x.data(), got.data(), sp.p, nullptr), 0);
      ASSERT_TRUE(vectors_match(run_c(sp, Level::Sse2, inv, x, 0, 0, false), got)) << order << " inv " << inv;
    }
  }
}

// Orders 18-22 (four-step rows of 512 points, block-path rows, nested four-step levels) at the
// machine's level, in the default mode and rounding down.
TEST(HeavyFft64Levels, LargeOrdersGiveTheSse2Bits) {
  for (const std::uint32_t mode : {kMxcsrDefault, kMxcsrDown}) {
    with_mxcsr(mode, [&] {
      for (int order = 18; order <= 22; ++order) {
        const Spec sp(order, 4);
        const auto x = data(sp.n(), 5 * order, false);
        for (bool inv : {false, true}) {
          ASSERT_TRUE(vectors_match(run_c(sp, Level::Sse2, inv, x, 0, 0, false), run_c(sp, level_64f(), inv, x, 0, 0, false)))
              << order << " inv " << inv << " MXCSR " << std::hex << mode;
          ASSERT_TRUE(vectors_match(run_c(sp, Level::Sse2, inv, x, 0, 0, true), run_c(sp, level_64f(), inv, x, 0, 0, true)))
              << "in place " << order << " inv " << inv << " MXCSR " << std::hex << mode;
        }
      }
    });
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace olks::test
