// The radix passes and the combined kernels against the element-by-element rule, bit for bit: every
// order 3..10, both directions, interleaved and separate arrays, combined and permute-then-passes,
// both output forms, aligned and misaligned data, in place and out of place; a buffer the kernel
// must not touch lies on a page it cannot read. Every processor level the machine has runs the same
// checks (a level it lacks is skipped).
#include "fft/fft_spec.hpp"
#include "fft/radix_kernels.hpp"
#include "fft/fft_ref.hpp"
#include "harness/levels.hpp"
#include "harness/pages.hpp"

namespace olks::test {
namespace {

using namespace olks::fft;

struct Tables {
  std::int32_t* index;
  std::int32_t* pairs;
  Olk32f* tw;
  explicit Tables(int k) {
    Olk32f* S = ownsInitSinTable_32f(k < 4 ? 4 : k);
    index = ownsInitBitRevIndex(k);
    pairs = ownsInitBitRevPairs(k);
    tw = ownsInitRadix4Twiddles_32f(k, SinView{S, k < 4 ? 4 : k});
    olksFree(S);
  }
  ~Tables() { olksFree(index); olksFree(pairs); olksFree(tw); }
};

template <Dir D>
std::vector<Olk32fc> rule_of(const std::vector<Olk32fc>& x, const Tables& t) {
  const int N = static_cast<int>(x.size());
  std::vector<Olk32fc> y(N);
  bitrev_copy(x.data(), y.data(), N, t.pairs);
  passes_rule<D>(y.data(), N, t.tw);
  return y;
}

template <Dir D>
void kernels_match_rule(int k, bool edges, Level lv) {
  const int N = 1 << k;
  const Tables t(k);
  const auto x = random_vec<Olk32fc>(N, 1000 + k + 50 * edges, edges);
  const auto want = rule_of<D>(x, t);
  std::vector<Olk8u> bufmem(8 * N + 32);
  Olk8u* buf = align16(bufmem.data());
  const bool nan_any = edges;  // NaN payloads may take either operand's bits
  for (std::size_t os : {0, 8, 4}) {
    for (std::size_t od : {0, 8, 4}) {
      Guarded<Olk32fc> src(x, os), dst(N, od);
      bitrev_passes_32fc<D>(src.data(), dst.data(), N, t.tw, t.index, buf, lv);
      ASSERT_TRUE(vectors_match(want, dst.vec(), nan_any)) << "combined k=" << k << " +" << os << " +" << od;
      ASSERT_TRUE(vectors_match(x, src.vec()) && dst.intact());
      if (k < 3) continue;
      // Permute, then the passes, in the destination.
      Guarded<Olk32fc> d2(N, od);
      bitrev_copy(src.data(), d2.data(), N, t.pairs);
      passes_32fc<D>(d2.data(), N, t.tw, buf, 1, lv);
      ASSERT_TRUE(vectors_match(want, d2.vec(), nan_any)) << "passes k=" << k << " +" << od;
      // Output form 0: the same values in groups of four real parts, then four imaginary parts.
      Guarded<Olk32fc> d3(N, od);
      bitrev_copy(src.data(), d3.data(), N, t.pairs);
      passes_32fc<D>(d3.data(), N, t.tw, buf, 0, lv);
      const auto blk = d3.vec();
      const Olk32f* f = reinterpret_cast<const Olk32f*>(blk.data());
      std::vector<Olk32fc> unblocked(N);
      for (int g = 0; g < N / 4; ++g)
        for (int j = 0; j < 4; ++j) unblocked[4 * g + j] = {f[8 * g + j], f[8 * g + 4 + j]};
      ASSERT_TRUE(vectors_match(want, unblocked, nan_any)) << "blocked k=" << k;
      // Separate arrays: combined from any source arrays, and permute-then-passes.
      std::vector<Olk32f> re(N), im(N);
      for (int i = 0; i < N; ++i) { re[i] = x[i].re; im[i] = x[i].im; }
      Guarded<Olk32f> sre(re, os), sim(im, (os + 4) % 16), dre(N, od), dim(N, (od + 12) % 16);
      bitrev_passes_32f<D>(sre.data(), sim.data(), dre.data(), dim.data(), N, t.tw, t.index, buf, lv);
      std::vector<Olk32fc> got(N);
      for (int i = 0; i < N; ++i) got[i] = {dre.data()[i], dim.data()[i]};
      ASSERT_TRUE(vectors_match(want, got, nan_any)) << "split combined k=" << k;
      // In place on the source arrays.
      bitrev_passes_32f<D>(sre.data(), sim.data(), sre.data(), sim.data(), N, t.tw, t.index, buf, lv);
      for (int i = 0; i < N; ++i) got[i] = {sre.data()[i], sim.data()[i]};
      ASSERT_TRUE(vectors_match(want, got, nan_any)) << "split combined in place k=" << k;
      Guarded<Olk32f> pre(N, od), pim(N, (od + 4 * (os == 0)) % 16);
      bitrev_copy(re.data(), pre.data(), N, t.pairs);
      bitrev_copy(im.data(), pim.data(), N, t.pairs);
      passes_32f<D>(pre.data(), pim.data(), N, t.tw, buf, lv);
      for (int i = 0; i < N; ++i) got[i] = {pre.data()[i], pim.data()[i]};
      ASSERT_TRUE(vectors_match(want, got, nan_any)) << "split passes k=" << k << " +" << od;
    }
    // In place through the buffer.
    Guarded<Olk32fc> io(x, os);
    bitrev_passes_32fc<D>(io.data(), io.data(), N, t.tw, t.index, buf, lv);
    ASSERT_TRUE(vectors_match(want, io.vec(), nan_any)) << "combined in place k=" << k;
  }
}

class FftRadixLevels : public AtLevel {};

TEST_P(FftRadixLevels, KernelsMatchTheRule) {
  for (int k = 3; k <= 10; ++k) {
    for (bool edges : {false, true}) {
      kernels_match_rule<Dir::Fwd>(k, edges, level());
      kernels_match_rule<Dir::Inv>(k, edges, level());
    }
  }
}

// The rule itself is a DFT.
TEST(FftRadix, RuleIsTheTransform) {
  for (int k = 3; k <= 10; ++k) {
    const Tables t(k);
    const auto x = random_cplx(std::size_t{1} << k, 300 + k);
    EXPECT_LT(rel_error(ref_dft(x, -1), rule_of<Dir::Fwd>(x, t)), 2e-7 * (k + 2)) << k;
    EXPECT_LT(rel_error(ref_dft(x, 1), rule_of<Dir::Inv>(x, t)), 2e-7 * (k + 2)) << k;
  }
}

// With aligned data (and a destination distinct from the source) the buffer is never touched.
TEST_P(FftRadixLevels, AlignedDataLeaveTheBufferAlone) {
  ProtectedPage page(PROT_NONE);
  ASSERT_TRUE(page.ok());
  Olk8u* nobuf = page.as<Olk8u>();
  for (int k = 3; k <= 10; ++k) {
    const int N = 1 << k;
    const Tables t(k);
    const auto x = random_cplx(N, 9 + k);
    Guarded<Olk32fc> src(x, 8), dst(N, 0), io(x, 0);
    bitrev_passes_32fc<Dir::Fwd>(src.data(), dst.data(), N, t.tw, t.index, nobuf, level());
    bitrev_copy(x.data(), io.data(), N, t.pairs);
    passes_32fc<Dir::Inv>(io.data(), N, t.tw, nobuf, 1, level());
    passes_32fc<Dir::Fwd>(io.data(), N, t.tw, nobuf, 0, level());
    std::vector<Olk32f> re(N), im(N);
    Guarded<Olk32f> gre(re, 0), gim(im, 0);
    passes_32f<Dir::Fwd>(gre.data(), gim.data(), N, t.tw, nobuf, level());
  }
}

INSTANTIATE_LEVELS(FftRadixLevels);

// x[m] = exp(+2 pi i m/N): N at point 1 forward, at point N-1 inverse.
TEST(FftRadix, ToneLandsInOneBin) {
  for (int k = 3; k <= 10; ++k) {
    const int N = 1 << k;
    const Tables t(k);
    std::vector<Olk32fc> x(N);
    for (int m = 0; m < N; ++m) x[m] = {Olk32f(std::cos(2 * M_PI * m / N)), Olk32f(std::sin(2 * M_PI * m / N))};
    std::vector<Olk32fc> f(N), i(N);
    std::vector<Olk8u> b(8 * N + 16);
    bitrev_passes_32fc<Dir::Fwd>(x.data(), f.data(), N, t.tw, t.index, align16(b.data()));
    bitrev_passes_32fc<Dir::Inv>(x.data(), i.data(), N, t.tw, t.index, align16(b.data()));
    for (int j = 0; j < N; ++j) {
      EXPECT_NEAR(f[j].re, j == 1 ? N : 0, 1e-5 * N) << k << " " << j;
      EXPECT_NEAR(i[j].re, j == N - 1 ? N : 0, 1e-5 * N) << k << " " << j;
      EXPECT_NEAR(f[j].im, 0, 1e-5 * N);
    }
  }
}

}  // namespace
}  // namespace olks::test
