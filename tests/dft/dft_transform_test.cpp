// DFT transforms through the exported functions against a long-double reference: every form and flag,
// forward and inverse; in place = out of place, separate arrays = interleaved, the out-of-order form
// = the in-order one (natural order for every plan built here), and the null buffer, the caller's
// buffer at an odd address and at an aligned one all give the same bits. Lengths: 1-4 and powers of
// two in both precisions; double direct (every prime up to 149), double chirp-z (151, 1009, 4099) and
// the real lengths 151-181. Lengths whose plan belongs to an engine this build lacks are skipped.
#include "dft/dft_api.hpp"

namespace olks::test {
namespace {

// The reference DFT is computed unscaled, so this gives the scale the library should have applied
// for a flag and direction. For N = 4, flag 4 gives 0.5 both ways, flag 1 gives 0.25 forward and 1
// inverse, flag 2 the reverse, and flag 8 gives 1 both ways.
long double factor_of(int flag, bool inv, int N) {
  if (flag == 4) return 1.0L / std::sqrt(static_cast<long double>(N));
  return flag == (inv ? 2 : 1) ? 1.0L / N : 1.0L;
}

// Stricter than element equality: +0 and -0 differ here, while identical NaN patterns match. The
// size test comes first so that memcmp never reads past the shorter vector.
template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// Runs a transform on copies at chosen places with a chosen buffer: 0 null, 1 the caller's at an odd
// address, 2 the caller's 16-byte aligned.
struct Buffers {
  std::vector<Olk8u> raw;
  // Up to 15 bytes are skipped to reach alignment and one more for the odd address, so the 64
  // spare bytes keep size usable bytes behind either pointer, even when size is 0.
  explicit Buffers(int size) : raw(static_cast<std::size_t>(size) + 64, 0x5A) {}
  Olk8u* get(int which) {
    if (which == 0) return nullptr;
    // The outer % 16 matters when the storage is already aligned: 16 - 0 would skip 16 bytes, and
    // it becomes 0. An address ending in 8 moves forward by 8.
    Olk8u* p = raw.data() + (16 - reinterpret_cast<std::uintptr_t>(raw.data()) % 16) % 16;
    return which == 1 ? p + 1 : p;
  }
};

template <class P>
class ComplexCase {
 public:
  using A = Api<P>;
  using C = typename A::C;
  ComplexCase(int N, int flag) : N_(N), flag_(flag) {
    // The status is stored for the caller to assert on, because gtest's ASSERT macros return from
    // the function and cannot be used in a constructor. The other two specifications are created
    // only after this one succeeds.
    st_ = A::initC(&c_, N, flag, 0);
    if (st_ == 0) {
      EXPECT_EQ(A::initS(&s_, N, flag, 0), 0);
      EXPECT_EQ(A::initO(&o_, N, flag, 0), 0);
      A::bufC(c_, &buf_);
      // -1 is not a size, so a bufS call that leaves b unwritten fails the comparison. The sizes
      // must agree because run() allocates buf_ bytes whichever form it calls.
      int b = -1;
      A::bufS(s_, &b);
      EXPECT_EQ(b, buf_);
      A::bufO(o_, &b);
      EXPECT_EQ(b, buf_);
    }
  }
  // The handles are null before the constructor body runs, so after a failed init only those that
  // were really set are released.
  ~ComplexCase() {
    if (c_) A::freeC(c_);
    if (s_) A::freeS(s_);
    if (o_) A::freeO(o_);
  }
  OlkStatus status() const { return st_; }

  // form 0 interleaved, 1 separate arrays, 2 out of order; place 0 out of place, 1 in place.
  std::vector<C> run(bool inv, const std::vector<C>& x, int form, int place, int buffer, std::size_t off) {
    Buffers b(buf_);
    Olk8u* wb = b.get(buffer);
    std::vector<C> out;
    if (form == 1) {
      std::vector<P> re(N_), im(N_);
      for (int k = 0; k < N_; ++k) { re[k] = x[k].re; im[k] = x[k].im; }
      Guarded<P> sr(re, off), si(im, off), dr(N_, off), di(N_, off);
      // In place means real onto real and imaginary onto imaginary; dr and di then stay unused,
      // and the results are read back from the source arrays.
      P* dre = place ? sr.data() : dr.data();
      P* dim = place ? si.data() : di.data();
      EXPECT_EQ((inv ? A::invS : A::fwdS)(sr.data(), si.data(), dre, dim, s_, wb), 0);
      EXPECT_TRUE(sr.intact() && si.intact() && dr.intact() && di.intact());
      const auto vr = place ? sr.vec() : dr.vec(), vi = place ? si.vec() : di.vec();
      for (int k = 0; k < N_; ++k) out.push_back({vr[k], vi[k]});
    } else {
      Guarded<C> src(x, off), dst(N_, off);
      C* d = place ? src.data() : dst.data();
      const OlkStatus st = form == 2 ? (inv ? A::invO : A::fwdO)(src.data(), d, o_, wb)
                                     : (inv ? A::invC : A::fwdC)(src.data(), d, c_, wb);
      EXPECT_EQ(st, 0);
      EXPECT_TRUE(src.intact() && dst.intact());
      // Only an out-of-place call has to preserve its input; in place the source array holds the
      // result.
      if (!place) { EXPECT_TRUE(same_bits(x, src.vec())) << "source changed"; }
      out = place ? src.vec() : dst.vec();
    }
    return out;
  }

  void check_all(std::uint64_t seed) {
    const auto x = random_complex<C>(N_, seed);
    for (const bool inv : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "N " << N_ << " flag " << flag_ << (inv ? " inverse" : " forward"));
      // This plain run is the only one measured against the reference. The runs below must match
      // it bit for bit, so its accuracy carries over to them without an error measure of their
      // own.
      const auto base = run(inv, x, 0, 0, 0, 0);
      EXPECT_LE(rel_error(dft_ref(x, inv ? 1 : -1), base, factor_of(flag_, inv, N_)), A::tol);
      for (int form = 0; form < 3; ++form)
        for (int place = 0; place < 2; ++place)
          for (int buffer = 0; buffer < 3; ++buffer) {
            // The offset follows the parity of the three indices: 0,0,0 gives 0 and 0,0,1 gives
            // sizeof(P), the size of half a complex value. Over the three buffer choices each form
            // and place meets both offsets.
            const std::size_t off = (form + place + buffer) % 2 ? sizeof(P) : 0;
            EXPECT_TRUE(same_bits(base, run(inv, x, form, place, buffer, off)))
                << "form " << form << " place " << place << " buffer " << buffer;
          }
    }
  }

 private:
  int N_, flag_, buf_ = 0;
  OlkStatus st_;
  typename A::SC* c_ = nullptr;
  typename A::SS* s_ = nullptr;
  typename A::SO* o_ = nullptr;
};

template <class P>
void check_complex(const std::vector<int>& lengths) {
  for (const int N : lengths)
    for (const int flag : {1, 2, 4, 8}) {
      ComplexCase<P> c(N, flag);
      // ASSERT_EQ returns from this function, so a failed init ends the whole list, not just this
      // length; the destructor of c still runs.
      ASSERT_EQ(c.status(), 0) << N;
      // The seed depends on N alone, so the four flags of a length transform the same data.
      c.check_all(1000u + N);
    }
}

// For top = 4096 this gives 14 lengths: the four small ones, then 8 to 4096 by doubling.
std::vector<int> small_and_pow2(int top) {
  std::vector<int> v = {1, 2, 3, 4};
  for (int n = 8; n <= top; n *= 2) v.push_back(n);
  return v;
}

std::vector<int> primes_to(int top) {
  std::vector<int> v;
  // Starts at 5 because 2 and 3 are already in small_and_pow2. Trial division includes d * d == n,
  // which is what rejects squares such as 25.
  for (int n = 5; n <= top; ++n) {
    bool p = true;
    for (int d = 2; d * d <= n; ++d) p = p && n % d != 0;
    if (p) v.push_back(n);
  }
  return v;
}

TEST(DftComplex, SmallAndPowersOfTwoSingle) { check_complex<Olk32f>(small_and_pow2(1 << 12)); }
TEST(DftComplex, SmallAndPowersOfTwoDouble) { check_complex<Olk64f>(small_and_pow2(1 << 12)); }
TEST(DftComplex, DirectPrimesDouble) { check_complex<Olk64f>(primes_to(149)); }
TEST(DftComplex, ChirpDouble) { check_complex<Olk64f>({151, 1009, 4099}); }
TEST(DftComplex, EnginePlansSingle) { check_complex<Olk32f>({5, 6, 7, 12, 149, 151, 1009}); }
TEST(DftComplex, EnginePlansDouble) { check_complex<Olk64f>({6, 12, 15, 500}); }

// ---- real forms ------------------------------------------------------------------------------------

template <class P>
class RealCase {
 public:
  using A = Api<P>;
  RealCase(int N, int flag) : N_(N), flag_(flag) {
    st_ = A::initR(&r_, N, flag, 0);
    if (st_ == 0) A::bufR(r_, &buf_);
  }
  ~RealCase() {
    if (r_) A::freeR(r_);
  }
  OlkStatus status() const { return st_; }

  std::vector<P> fwd(const std::vector<P>& x, int layout, int place, int buffer, std::size_t off) {
    Buffers b(buf_);
    const std::size_t M = packed_len(N_, layout);
    std::vector<P> xx(x);
    // The packed result can be longer than N, as in CCS, so the source is padded with zeros to M
    // values; otherwise an in-place call would write past its end.
    xx.resize(M, P(0));
    Guarded<P> src(xx, off), dst(M, off);
    P* d = place ? src.data() : dst.data();
    const auto f = layout == 0 ? A::fwdPerm : layout == 1 ? A::fwdPack : A::fwdCCS;
    EXPECT_EQ(f(src.data(), d, r_, b.get(buffer)), 0);
    EXPECT_TRUE(src.intact() && dst.intact());
    auto v = place ? src.vec() : dst.vec();
    v.resize(M);
    return v;
  }
  std::vector<P> inv(const std::vector<P>& X, int layout, int place, int buffer, std::size_t off) {
    Buffers b(buf_);
    Guarded<P> src(X, off), dst(N_, off);
    P* d = place ? src.data() : dst.data();
    const auto f = layout == 0 ? A::invPerm : layout == 1 ? A::invPack : A::invCCS;
    EXPECT_EQ(f(src.data(), d, r_, b.get(buffer)), 0);
    EXPECT_TRUE(src.intact() && dst.intact());
    auto v = place ? src.vec() : dst.vec();
    // In place the array keeps the packed length, so the values after the first N are dropped
    // before comparison; out of place this changes nothing.
    v.resize(N_);
    return v;
  }

  void check_all(std::uint64_t seed) {
    using C = typename A::C;
    const auto x = random_real<P>(N_, seed);
    std::vector<C> xc(N_);
    // The reference takes complex input, so the samples get zero imaginary parts. X stays unscaled
    // and serves all three layouts.
    for (int k = 0; k < N_; ++k) xc[k] = {x[k], P(0)};
    const auto X = dft_ref(xc, -1);
    for (int layout = 0; layout < 3; ++layout) {
      SCOPED_TRACE(::testing::Message() << "N " << N_ << " flag " << flag_ << " layout " << layout);
      // Forward: the packed reference, as complex pairs of the real values for the error measure.
      const auto want = packed_of<P>(X, layout);
      const auto got = fwd(x, layout, 0, 0, 0);
      std::vector<LDC> w2;
      std::vector<C> g2;
      // Each packed real becomes a complex value with zero imaginary part, since rel_error
      // compares complex vectors.
      for (std::size_t k = 0; k < want.size(); ++k) { w2.push_back({want[k], 0}); g2.push_back({got[k], P(0)}); }
      EXPECT_LE(rel_error(w2, g2, factor_of(flag_, false, N_)), A::tol);
      for (int place = 0; place < 2; ++place)
        for (int buffer = 0; buffer < 3; ++buffer)
          EXPECT_TRUE(same_bits(got, fwd(x, layout, place, buffer, (place + buffer) % 2 ? sizeof(P) : 0)))
              << "forward place " << place << " buffer " << buffer;
      // Inverse of a spectrum given in the layout (the reference spectrum rounded to P): the real part
      // of the inverse DFT of the whole conjugate-symmetric spectrum.
      std::vector<P> S(want.size());
      // The inverse input is the unscaled reference spectrum, not the library's own forward
      // output, so a forward error cannot hide or cause an inverse one.
      for (std::size_t k = 0; k < S.size(); ++k) S[k] = static_cast<P>(want[k]);
      std::vector<C> full(N_);
      // Rebuilds all N bins from the first half. For N = 5, k = 1 and 2 also fill bins 4 and 3;
      // for N = 4, k = 2 writes bin 2 twice with the same value apart from the sign of zero. k = 0
      // has no mirror, as full[N] is out of range.
      for (int k = 0; k <= N_ / 2; ++k) {
        // Bin 0, and bin N/2 for even N, are real for real input, so any rounding residue in the
        // reference's imaginary part is cleared. Rounding to P gives the reference the same input
        // values as S.
        const auto rk = static_cast<P>(X[k].re), ik = static_cast<P>(k == 0 || 2 * k == N_ ? 0.0L : X[k].im);
        full[k] = {rk, ik};
        if (k > 0) full[N_ - k] = {rk, static_cast<P>(-ik)};
      }
      const auto xr = dft_ref(full, 1);
      std::vector<LDC> xw;
      for (const auto& v : xr) xw.push_back({v.re, 0});
      const auto back = inv(S, layout, 0, 0, 0);
      std::vector<C> b2;
      for (const P v : back) b2.push_back({v, P(0)});
      EXPECT_LE(rel_error(xw, b2, factor_of(flag_, true, N_)), A::tol);
      // As in the forward check, the first combination repeats the base call, so it also shows
      // that the result is repeatable.
      for (int place = 0; place < 2; ++place)
        for (int buffer = 0; buffer < 3; ++buffer)
          EXPECT_TRUE(same_bits(back, inv(S, layout, place, buffer, (place + buffer) % 2 ? sizeof(P) : 0)))
              << "inverse place " << place << " buffer " << buffer;
    }
  }

 private:
  int N_, flag_, buf_ = 0;
  OlkStatus st_;
  typename A::SR* r_ = nullptr;
};

template <class P>
void check_real(const std::vector<int>& lengths) {
  for (const int N : lengths)
    for (const int flag : {1, 2, 4, 8}) {
      RealCase<P> c(N, flag);
      ASSERT_EQ(c.status(), 0) << N;
      c.check_all(7000u + N);
    }
}

// Both ends are included, so range(151, 181) gives 31 lengths, odd and even; a > b gives an empty
// list.
std::vector<int> range(int a, int b) {
  std::vector<int> v;
  for (int n = a; n <= b; ++n) v.push_back(n);
  return v;
}

TEST(DftReal, SmallAndPowersOfTwoSingle) { check_real<Olk32f>(small_and_pow2(1 << 12)); }
TEST(DftReal, SmallAndPowersOfTwoDouble) { check_real<Olk64f>(small_and_pow2(1 << 12)); }
TEST(DftReal, DirectPrimesDouble) { check_real<Olk64f>(primes_to(149)); }
TEST(DftReal, Lengths151To181Double) { check_real<Olk64f>(range(151, 181)); }
TEST(DftReal, ChirpDouble) { check_real<Olk64f>({191, 1009, 4099}); }
TEST(DftReal, EnginePlansSingle) { check_real<Olk32f>({5, 6, 7, 9, 12, 179, 181, 302}); }
TEST(DftReal, EnginePlansDouble) { check_real<Olk64f>({6, 9, 12, 15, 302}); }

}  // namespace
}  // namespace olks::test
