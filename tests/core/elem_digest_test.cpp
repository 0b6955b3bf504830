// Digests of the families whose tables or results come from the library's elementary functions, and of
// a few other hot families: fixed seeded inputs, FNV-1a over the result bytes. The same binary must
// give these digests on every x86-64 processor (with or without AVX, FMA) and with every C library;
// each case prints its digest so that runs on two processors can be compared line by line. A few single
// table entries and results are pinned as well.
#include <gtest/gtest.h>

#include <olks.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dft/dft_tables.hpp"
#include "fft/fft64_spec.hpp"
#include "xform/dct_kernels.hpp"

namespace {

// The xor comes before the multiplication, and the product wraps modulo 2^64. Passing an earlier
// result as h continues that digest, and n = 0 returns h unchanged. Since bytes are hashed, -0 and
// +0 give different digests.
std::uint64_t fnv(const void* p, std::size_t n, std::uint64_t h = 0xcbf29ce484222325u) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3u;
  return h;
}
// Hashes the elements as they lie in memory, so T must have no padding bytes.
template <class T>
std::uint64_t fnv(const std::vector<T>& v, std::uint64_t h = 0xcbf29ce484222325u) {
  return fnv(v.data(), v.size() * sizeof(T), h);
}

// Deterministic inputs in [-1, 1) (a 64-bit linear congruential generator, top 53 bits).
struct Lcg {
  std::uint64_t s;
  double next() {
    s = s * 6364136223846793005u + 1442695040888963407u;
    // The shift leaves an integer k below 2^53, which a double holds exactly, and the result k *
    // 2^-52 - 1 is exact too. So k = 0 gives -1 and k = 2^52 gives 0, with no rounding that could
    // differ between machines.
    return static_cast<double>(s >> 11) * 0x1p-52 - 1.0;
  }
};
// The generator starts afresh on each call, so inputs depend on the arguments alone and not on
// which cases ran before.
std::vector<double> doubles(std::size_t n, std::uint64_t seed, double scale = 1.0) {
  Lcg g{seed};
  std::vector<double> v(n);
  for (auto& x : v) x = g.next() * scale;
  return v;
}
// Values are scaled in double and then narrowed. The rounding can lift a value just below the
// upper end onto it, so 1.0f is possible at scale 1.
std::vector<float> floats(std::size_t n, std::uint64_t seed, double scale = 1.0) {
  const auto d = doubles(n, seed, scale);
  return {d.begin(), d.end()};
}

struct Case {
  // Doubles as the test's name suffix, so it must be unique and consist of letters, digits and
  // underscores.
  const char* name;
  std::uint64_t digest;
  std::function<std::uint64_t()> run;  // returns the digest; 0 when a call failed
};

// digest is a callable so that the output is hashed only after the call has succeeded.
template <class F>
std::uint64_t ok(OlkStatus st, F&& digest) { return st == olkStatusNoError ? digest() : 0; }

// n complex values from 2n seeded parts.
template <class C>
std::vector<C> complexes(std::size_t n, std::uint64_t seed) {
  std::vector<C> z(n);
  // A 16-byte element is a pair of doubles; other types are filled as pairs of floats. The parts
  // are interleaved, so element 0 takes the first two generated values.
  if constexpr (sizeof(C) == 16) {
    const auto d = doubles(2 * n, seed);
    std::memcpy(z.data(), d.data(), d.size() * sizeof(double));
  } else {
    const auto f = floats(2 * n, seed);
    std::memcpy(z.data(), f.data(), f.size() * sizeof(float));
  }
  return z;
}

// One forward transform by a specification: InitAlloc, the call with its own buffer, Free.
template <class Spec, class Out, class In, class Init, class Fwd, class Free>
std::uint64_t transform(Init init, Fwd fwd, Free release, const std::vector<In>& x) {
  Spec* spec = nullptr;
  // A failed init returns before the release call, which is reached only with an initialised
  // specification.
  if (init(&spec) != olkStatusNoError) return 0;
  // The output has as many elements as the input. This also fits the real FFT below, which packs
  // 2^order reals into 2^order reals.
  std::vector<Out> y(x.size());
  const OlkStatus st = fwd(x.data(), y.data(), spec, nullptr);
  // Released before the status is examined, so a failed transform frees its specification too; y
  // does not depend on it.
  release(spec);
  return ok(st, [&] { return fnv(y); });
}
const auto kHint = [](int h) { return static_cast<OlkAlgorithmHint>(h); };

std::uint64_t dct64(int n, int hint) {
  // Spec and Out are given explicitly because no argument fixes them directly; auto** then matches
  // the address of the typed specification pointer.
  return transform<OlksDCTFwdSpec_64f, double>([&](auto** s) { return olksDCTFwdInitAlloc_64f(s, n, kHint(hint)); },
                                               olksDCTFwd_64f, olksDCTFwdFree_64f, doubles(static_cast<std::size_t>(n), 11));
}
std::uint64_t dct32(int n, int hint) {
  return transform<OlksDCTFwdSpec_32f, float>([&](auto** s) { return olksDCTFwdInitAlloc_32f(s, n, kHint(hint)); },
                                              olksDCTFwd_32f, olksDCTFwdFree_32f, floats(static_cast<std::size_t>(n), 12));
}
std::uint64_t fft64(int order) {
  // order is the base-2 logarithm of the length, so order 10 transforms 1024 points.
  return transform<OlksFFTSpec_C_64fc, Olk64fc>([&](auto** s) { return olksFFTInitAlloc_C_64fc(s, order, 8, kHint(0)); },
                                                olksFFTFwd_CToC_64fc, olksFFTFree_C_64fc,
                                                complexes<Olk64fc>(std::size_t{1} << order, 13));
}
std::uint64_t fft32(int order) {
  return transform<OlksFFTSpec_C_32fc, Olk32fc>([&](auto** s) { return olksFFTInitAlloc_C_32fc(s, order, 8, kHint(0)); },
                                                olksFFTFwd_CToC_32fc, olksFFTFree_C_32fc,
                                                complexes<Olk32fc>(std::size_t{1} << order, 14));
}
std::uint64_t fftr32(int order) {
  return transform<OlksFFTSpec_R_32f, float>([&](auto** s) { return olksFFTInitAlloc_R_32f(s, order, 8, kHint(0)); },
                                             olksFFTFwd_RToPerm_32f, olksFFTFree_R_32f, floats(std::size_t{1} << order, 15));
}
// Takes the length itself rather than its logarithm, so n need not be a power of two.
std::uint64_t dft64(int n) {
  return transform<OlksDFTSpec_C_64fc, Olk64fc>([&](auto** s) { return olksDFTInitAlloc_C_64fc(s, n, 8, kHint(0)); },
                                                olksDFTFwd_CToC_64fc, olksDFTFree_C_64fc,
                                                complexes<Olk64fc>(static_cast<std::size_t>(n), 16));
}
std::uint64_t dft32(int n) {
  return transform<OlksDFTSpec_C_32fc, Olk32fc>([&](auto** s) { return olksDFTInitAlloc_C_32fc(s, n, 8, kHint(0)); },
                                                olksDFTFwd_CToC_32fc, olksDFTFree_C_32fc,
                                                complexes<Olk32fc>(static_cast<std::size_t>(n), 17));
}
std::uint64_t phase64(int n, double scale) {
  auto x = complexes<Olk64fc>(static_cast<std::size_t>(n), 18);
  // A common positive factor leaves the angle mathematically unchanged but moves the parts into
  // other exponent ranges.
  for (auto& z : x) z = {z.re * scale, z.im * scale};
  std::vector<double> y(x.size());
  return ok(olksPhase_64fc(x.data(), y.data(), n), [&] { return fnv(y); });
}
std::uint64_t polar64(int n, double phase_scale) {
  // Separate seeds keep magnitudes and phases from being the same sequence. Magnitudes lie in [-1,
  // 1), so negative ones are passed as well.
  const auto m = doubles(static_cast<std::size_t>(n), 19), p = doubles(static_cast<std::size_t>(n), 20, phase_scale);
  std::vector<Olk64fc> y(static_cast<std::size_t>(n));
  return ok(olksPolarToCart_64fc(m.data(), p.data(), y.data(), n), [&] { return fnv(y); });
}
template <class F>
std::uint64_t unary64(F f, int n, std::uint64_t seed, double scale, double offset = 0.0) {
  // The inputs span offset - scale to offset + scale: scale 2 with offset 3 gives values from 1 to
  // 5, which suits functions that need positive arguments.
  auto x = doubles(static_cast<std::size_t>(n), seed, scale);
  for (auto& v : x) v += offset;
  std::vector<double> y(x.size());
  return ok(f(x.data(), y.data(), n), [&] { return fnv(y); });
}
template <class F>
std::uint64_t unary32(F f, int n, std::uint64_t seed, double scale, double offset = 0.0) {
  auto x = floats(static_cast<std::size_t>(n), seed, scale);
  // The offset is narrowed first, so the addition is done in single precision.
  for (auto& v : x) v += static_cast<float>(offset);
  std::vector<float> y(x.size());
  return ok(f(x.data(), y.data(), n), [&] { return fnv(y); });
}
// For functions that have no input vector. T must be named by the caller, as it cannot be deduced
// from f.
template <class T, class F>
std::uint64_t gen(int n, F f) {
  std::vector<T> y(static_cast<std::size_t>(n));
  return ok(f(y.data(), n), [&] { return fnv(y); });
}

const std::vector<Case>& cases() {
  // A local static is built on first use, so the list exists whenever the parameter range or the
  // name generator asks for it, whatever the order of static initialisation. A row's position is
  // its test parameter.
  static const std::vector<Case> c = {
#include "elem_digests.inc"
  };
  return c;
}

class ElemDigest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ElemDigest, Pinned) {
  const Case& k = cases()[GetParam()];
  const std::uint64_t d = k.run();
  // Printed before the checks, so the digest appears for failing cases as well.
  std::printf("digest %-28s 0x%016llx\n", k.name, static_cast<unsigned long long>(d));
  // Zero marks a failed library call, which this check reports separately from a plain mismatch.
  EXPECT_NE(d, 0u) << k.name << ": a call failed";
  EXPECT_EQ(d, k.digest) << k.name << std::hex << " digest 0x" << d;
}

INSTANTIATE_TEST_SUITE_P(Families, ElemDigest, ::testing::Range<std::size_t>(0, cases().size()),
                         [](const auto& info) { return std::string(cases()[info.param].name); });

}  // namespace

// Single values where the library's functions and a C library's differ in the last bit (each pinned to
// the library's bits): table entries as the specifications hold them, and results of the exported
// phase, polar and window functions.
namespace pinned {

std::uint64_t bits(double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

TEST(ElemPinned, TableEntries) {
  double* c = olks::xform::ownsDCTInitCosTable<double>(4096);
  // The entries are read through the pointer right after this, so a null table has to end the test
  // here.
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(bits(c[2317]), 0x3fe42d50a669b3b9u);  // cos(2317 * 2pi/16384)
  // The argument 4096 divides a quarter turn into 4096 steps, so entry 3331 is the cosine of 3331
  // * 2pi/16384. The caller owns the table and hands it to olksFree.
  EXPECT_EQ(bits(c[3027]), 0x3fd98228d96e3b87u);
  EXPECT_EQ(bits(c[3331]), 0x3fd281fbacfa12e1u);
  olksFree(c);
  double* s = olks::fft::ownsInitSinTable_64f(16);
  ASSERT_NE(s, nullptr);
  // 16 is an order here: entry i is sin(i * 2pi/65536), so s[1] is about 9.59e-5.
  EXPECT_EQ(bits(s[1]), 0x3f1921fb539ecf31u);
  EXPECT_EQ(bits(s[5001]), 0x3fdd86031b907dacu);
  EXPECT_EQ(bits(s[12345]), 0x3feda1709c896780u);
  olksFree(s);
  Olk64fc* w = olks::dft::ownsInitTwiddle_64fc(1000);
  ASSERT_NE(w, nullptr);
  // Entry 77 is exp(-2pi i * 77/1000), about 0.885 - 0.465i; the negative exponent accounts for
  // the sign of the imaginary part.
  EXPECT_EQ(bits(w[77].re), 0x3fec53d09d722dcau);
  EXPECT_EQ(bits(w[77].im), 0xbfddc5090702ad48u);
  olksFree(w);
}

TEST(ElemPinned, PhasePolarWindow) {
  // Hexadecimal literals fix every input bit. Both points lie in the second quadrant, so the
  // phases fall between pi/2 and pi, about 1.803 and 2.597.
  const Olk64fc z[2] = {{-0x1.92c6e94e70e4cp-1, 0x1.aa70478f7eecap+1}, {-0x1.e435d3a8fec1fp+1, 0x1.24feabec886aap+1}};
  double ph[2];
  ASSERT_EQ(olksPhase_64fc(z, ph, 2), olkStatusNoError);
  EXPECT_EQ(bits(ph[0]), 0x3ffcd7c430535d12u);
  EXPECT_EQ(bits(ph[1]), 0x4004c78adc88dc96u);
  // With magnitude 1 the two parts are the bare cosine and sine of the phase.
  const double m[2] = {1.0, 1.0}, p[2] = {0x1.3075861b53fdbp+1, 0x1.e97f9fe440dfap+0};
  Olk64fc xy[2];
  ASSERT_EQ(olksPolarToCart_64fc(m, p, xy, 2), olkStatusNoError);
  EXPECT_EQ(bits(xy[0].re), 0xbfe720dd47f38b79u);
  EXPECT_EQ(bits(xy[0].im), 0x3fe61d780373fb85u);
  EXPECT_EQ(bits(xy[1].re), 0xbfd56c0a736c2e5fu);
  EXPECT_EQ(bits(xy[1].im), 0x3fee2777d6bc16b9u);
  // A window applied to ones returns its own coefficients.
  std::vector<double> one(867, 1.0), hann(867);
  ASSERT_EQ(olksWinHann_64f(one.data(), hann.data(), 867), olkStatusNoError);  // cos(2pi/866) moves
  // This coefficient is (1 - cos(2pi/866)) / 2, about 1.3e-5. The subtraction cancels the leading
  // bits, so a last-bit change in the cosine becomes a much larger relative change here.
  EXPECT_EQ(bits(hann[1]), 0x3eeb99524fa90000u);
  EXPECT_EQ(bits(hann[300]), 0x3fe91c6f1a202a36u);
}

}  // namespace pinned
