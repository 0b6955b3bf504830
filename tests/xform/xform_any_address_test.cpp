// The DCT, Hilbert, Goertzel, Haar and wavelet exports with every pointer 1 and 3 bytes off its
// alignment: the status and bits of the aligned call, nothing written outside the vectors. The Haar
// 32f blocks and the wavelet blocks depend on the addresses (documented), so those tables take small
// integers, whose sums every path forms exactly.
#include <gtest/gtest.h>

#include <string>

#include <olks.h>

#include "fft/any_address.hpp"

namespace {

using namespace olks::test::any_address;

// ---- DCT: codelets (1, 2, 4, 8), recursion and direct sums, real FFT (hint 2), chirp-z ----------------

template <class P, class FS, class IS>
struct DctForm {
  // finit to isize are plain C entry points, so they fit function pointers. fwd and inv below are
  // std::function because the 16s exports take an extra scale factor, which a lambda has to bind
  // first.
  OlkStatus (*finit)(FS**, int, OlkAlgorithmHint);
  OlkStatus (*iinit)(IS**, int, OlkAlgorithmHint);
  OlkStatus (*ffree)(FS*);
  OlkStatus (*ifree)(IS*);
  OlkStatus (*fsize)(const FS*, int*);
  OlkStatus (*isize)(const IS*, int*);
  std::function<OlkStatus(const P*, P*, const FS*, Olk8u*)> fwd;
  std::function<OlkStatus(const P*, P*, const IS*, Olk8u*)> inv;
};

// Builds one forward and one inverse spec per hint and length, then runs the size query, the
// constructor and the transform of each direction at shifted addresses. P is the sample type of
// both source and destination, since the transform keeps type and length.
template <class P, class FS, class IS>
void run_dct(const char* form, const DctForm<P, FS, IS>& F) {
  for (int hint : {olkHintFast, olkHintAccurate}) {
    // 16, 64 and 256 go on as powers of two after the codelet lengths, 20 has an odd factor, and
    // 101 is prime, so it cannot be split into shorter transforms.
    for (int len : {1, 2, 4, 8, 16, 20, 64, 101, 256}) {
      const std::string w = std::string(form) + " len " + std::to_string(len) + " hint " + std::to_string(hint);
      FS* fs = nullptr;
      IS* is = nullptr;
      ASSERT_EQ(F.finit(&fs, len, hint), olkStatusNoError) << w;
      ASSERT_EQ(F.iinit(&is, len, hint), olkStatusNoError) << w;
      int fb = 0, ib = 0;
      // The work buffer size comes from the spec itself, and fb and ib go on to transform_cases as
      // the byte count behind the pointer u.
      ASSERT_EQ(F.fsize(fs, &fb), olkStatusNoError);
      ASSERT_EQ(F.isize(is, &ib), olkStatusNoError);
      size_case(w + " fwd", static_cast<const FS*>(fs), F.fsize);
      size_case(w + " inv", static_cast<const IS*>(is), F.isize);
      // The helper gets its own constructor and release calls here, so fs and is stay valid for
      // the transform cases that follow.
      init_any_address<FS>(w + " fwd", [&](FS** pp) { return F.finit(pp, len, hint); }, F.ffree);
      init_any_address<IS>(w + " inv", [&](IS** pp) { return F.iinit(pp, len, hint); }, F.ifree);
      const auto n = static_cast<std::size_t>(len);
      // The lambda holds fs by reference and the spec is const for the export, so one spec serves
      // the aligned call and the shifted ones.
      transform_cases<P, P>(w + " fwd", n, n, fb, [&](const P* a, P* b, Olk8u* u) { return F.fwd(a, b, fs, u); }, 10 + len);
      transform_cases<P, P>(w + " inv", n, n, ib, [&](const P* a, P* b, Olk8u* u) { return F.inv(a, b, is, u); }, 20 + len);
      // Release comes last because the lambdas above still refer to both specs.
      F.ffree(fs);
      F.ifree(is);
    }
  }
}

TEST(XformAnyAddress, Dct) {
  run_dct<Olk32f, OlksDCTFwdSpec_32f, OlksDCTInvSpec_32f>("DCT 32f", {olksDCTFwdInitAlloc_32f, olksDCTInvInitAlloc_32f,
      olksDCTFwdFree_32f, olksDCTInvFree_32f, olksDCTFwdGetBufSize_32f, olksDCTInvGetBufSize_32f, olksDCTFwd_32f, olksDCTInv_32f});
  run_dct<Olk64f, OlksDCTFwdSpec_64f, OlksDCTInvSpec_64f>("DCT 64f", {olksDCTFwdInitAlloc_64f, olksDCTInvInitAlloc_64f,
      olksDCTFwdFree_64f, olksDCTInvFree_64f, olksDCTFwdGetBufSize_64f, olksDCTInvGetBufSize_64f, olksDCTFwd_64f, olksDCTInv_64f});
  // The lambdas bind the scale factor, 3 forward and -2 inverse, so that the export fits DctForm
  // and both signs are run.
  run_dct<Olk16s, OlksDCTFwdSpec_16s, OlksDCTInvSpec_16s>("DCT 16s", {olksDCTFwdInitAlloc_16s, olksDCTInvInitAlloc_16s,
      olksDCTFwdFree_16s, olksDCTInvFree_16s, olksDCTFwdGetBufSize_16s, olksDCTInvGetBufSize_16s,
      [](const Olk16s* a, Olk16s* b, const OlksDCTFwdSpec_16s* s, Olk8u* u) { return olksDCTFwd_16s_Sfs(a, b, s, 3, u); },
      [](const Olk16s* a, Olk16s* b, const OlksDCTInvSpec_16s* s, Olk8u* u) { return olksDCTInv_16s_Sfs(a, b, s, -2, u); }});
}

// ---- Hilbert ---------------------------------------------------------------------------------------------

template <class S, class D, class Spec>
void hilbert_cases(const char* form, OlkStatus (*init)(Spec**, int, OlkAlgorithmHint), OlkStatus (*release)(Spec*),
                   const std::function<OlkStatus(const S*, D*, const Spec*)>& f) {
  // The lengths cover the smallest cases, a power of two (16), a prime (31) and one long vector
  // (5000).
  for (int len : {1, 2, 3, 16, 31, 5000}) {
    Spec* s = nullptr;
    ASSERT_EQ(init(&s, len, olkHintDefault), olkStatusNoError);
    init_any_address<Spec>(std::string(form) + " len " + std::to_string(len), [&](Spec** pp) { return init(pp, len, olkHintDefault); }, release);
    const auto n = static_cast<std::size_t>(len);
    // There is no work buffer in this interface, so the call has just two buffers: p[0] is the
    // real source and p[1] the complex destination, both of n elements.
    expect_any_address(std::string(form) + " len " + std::to_string(len), {bytes_of(values<S>(n, 30 + len)), area<D>(n)},
                       [&](const Ptrs& p) { return f(as<S>(p[0]), as<D>(p[1]), s); });
    release(s);
  }
}

// The template arguments are spelled out because S and D cannot be deduced through a std::function
// parameter from a function pointer or a lambda.
TEST(XformAnyAddress, Hilbert) {
  hilbert_cases<Olk32f, Olk32fc, OlksHilbertSpec_32f32fc>("Hilbert_32f32fc", olksHilbertInitAlloc_32f32fc, olksHilbertFree_32f32fc, olksHilbert_32f32fc);
  hilbert_cases<Olk16s, Olk32fc, OlksHilbertSpec_16s32fc>("Hilbert_16s32fc", olksHilbertInitAlloc_16s32fc, olksHilbertFree_16s32fc, olksHilbert_16s32fc);
  hilbert_cases<Olk16s, Olk16sc, OlksHilbertSpec_16s16sc>("Hilbert_16s16sc", olksHilbertInitAlloc_16s16sc, olksHilbertFree_16s16sc,
      [](const Olk16s* a, Olk16sc* b, const OlksHilbertSpec_16s16sc* s) { return olksHilbert_16s16sc_Sfs(a, b, s, 1); });
}

// ---- Goertzel: the scalar passes and the 16-bit complex kernels (from 32 samples), odd and even ----------

TEST(XformAnyAddress, Goertzel) {
  // 1 and 7 stay below the 32-sample kernels, 32 is the first length to reach them, and 33 adds an
  // odd sample to the same block.
  for (int len : {1, 7, 32, 33, 100}) {
    const auto n = static_cast<std::size_t>(len);
    const std::string w = " len " + std::to_string(len);
    const Bytes x32 = bytes_of(values<Olk32f>(n, 1)), c32 = bytes_of(values<Olk32fc>(n, 2)), c64 = bytes_of(values<Olk64fc>(n, 3));
    const Bytes x16 = bytes_of(values<Olk16s>(n, 4)), c16 = bytes_of(values<Olk16sc>(n, 5));
    // The two-frequency exports read their frequencies through a pointer, so these pairs are a
    // third buffer and are shifted like the signal. The single-frequency exports take 0.3 by
    // value.
    const Bytes f32 = bytes_of(std::vector<Olk32f>{0.125f, 0.3f}), f64 = bytes_of(std::vector<Olk64f>{0.125, 0.3});
    // The result is one complex number whatever the length, hence area(1); the GoertzTwo calls
    // below write one per frequency, hence area(2).
    expect_any_address("Goertz_32f" + w, {x32, area<Olk32fc>(1)}, [&](const Ptrs& p) { return olksGoertz_32f(as<Olk32f>(p[0]), len, as<Olk32fc>(p[1]), 0.3f); });
    expect_any_address("Goertz_32fc" + w, {c32, area<Olk32fc>(1)}, [&](const Ptrs& p) { return olksGoertz_32fc(as<Olk32fc>(p[0]), len, as<Olk32fc>(p[1]), 0.3f); });
    expect_any_address("Goertz_64fc" + w, {c64, area<Olk64fc>(1)}, [&](const Ptrs& p) { return olksGoertz_64fc(as<Olk64fc>(p[0]), len, as<Olk64fc>(p[1]), 0.3); });
    expect_any_address("Goertz_16s" + w, {x16, area<Olk16sc>(1)}, [&](const Ptrs& p) { return olksGoertz_16s_Sfs(as<Olk16s>(p[0]), len, as<Olk16sc>(p[1]), 0.3f, 4); });
    expect_any_address("Goertz_16sc" + w, {c16, area<Olk16sc>(1)}, [&](const Ptrs& p) { return olksGoertz_16sc_Sfs(as<Olk16sc>(p[0]), len, as<Olk16sc>(p[1]), 0.3f, 4); });
    expect_any_address("GoertzTwo_32fc" + w, {c32, area<Olk32fc>(2), f32}, [&](const Ptrs& p) { return olksGoertzTwo_32fc(as<Olk32fc>(p[0]), len, as<Olk32fc>(p[1]), as<Olk32f>(p[2])); });
    expect_any_address("GoertzTwo_64fc" + w, {c64, area<Olk64fc>(2), f64}, [&](const Ptrs& p) { return olksGoertzTwo_64fc(as<Olk64fc>(p[0]), len, as<Olk64fc>(p[1]), as<Olk64f>(p[2])); });
    expect_any_address("GoertzTwo_16sc" + w, {c16, area<Olk16sc>(2), f32}, [&](const Ptrs& p) { return olksGoertzTwo_16sc_Sfs(as<Olk16sc>(p[0]), len, as<Olk16sc>(p[1]), as<Olk32f>(p[2]), 3); });
  }
}

// ---- Haar ------------------------------------------------------------------------------------------------

template <class T>
void haar_cases(const char* form, const std::function<OlkStatus(const T*, int, T*, T*)>& fwd,
                const std::function<OlkStatus(const T*, const T*, T*, int)>& inv) {
  for (int len : {1, 2, 9, 40, 67}) {
    // Each band gets half the signal length rounded up: 9 samples give 5 values per band, and 1
    // sample still gives 1.
    const auto n = static_cast<std::size_t>(len), h = (n + 1) / 2;
    const std::string w = std::string(form) + " len " + std::to_string(len);
    expect_any_address(w + " fwd", {bytes_of(values<T>(n, 40 + len, 60)), area<T>(h), area<T>(h)},
                       [&](const Ptrs& p) { return fwd(as<T>(p[0]), len, as<T>(p[1]), as<T>(p[2])); });
    // The length passed to the inverse is that of the rebuilt signal, not of a band. Both 9 and 10
    // would give h = 5, so it cannot be worked out from the bands.
    expect_any_address(w + " inv", {bytes_of(values<T>(h, 50 + len, 60)), bytes_of(values<T>(h, 60 + len, 60)), area<T>(n)},
                       [&](const Ptrs& p) { return inv(as<T>(p[0]), as<T>(p[1]), as<T>(p[2]), len); });
  }
}

// Binds a scale factor to the _Sfs exports so that haar_cases can drive them like the unscaled
// ones.
template <class T>
void haar_scaled(const char* form, OlkStatus (*fwd)(const T*, int, T*, T*, int), OlkStatus (*inv)(const T*, const T*, T*, int, int)) {
  for (int sf : {0, 2, -1}) {
    // The lambdas capture sf by reference, which holds because haar_cases finishes before the loop
    // moves on.
    haar_cases<T>((std::string(form) + " sf " + std::to_string(sf)).c_str(),
                  [&](const T* s, int n, T* l, T* h) { return fwd(s, n, l, h, sf); },
                  [&](const T* l, const T* h, T* d, int n) { return inv(l, h, d, n, sf); });
  }
}

TEST(XformAnyAddress, Haar) {
  haar_cases<Olk8s>("Haar_8s", olksWTHaarFwd_8s, olksWTHaarInv_8s);
  haar_cases<Olk16s>("Haar_16s", olksWTHaarFwd_16s, olksWTHaarInv_16s);
  haar_cases<Olk32s>("Haar_32s", olksWTHaarFwd_32s, olksWTHaarInv_32s);
  haar_cases<Olk64s>("Haar_64s", olksWTHaarFwd_64s, olksWTHaarInv_64s);
  haar_cases<Olk32f>("Haar_32f", olksWTHaarFwd_32f, olksWTHaarInv_32f);
  haar_cases<Olk64f>("Haar_64f", olksWTHaarFwd_64f, olksWTHaarInv_64f);
  // Scaled forms are run for the four integer types only; the two float types appear just in the
  // unscaled list.
  haar_scaled<Olk8s>("Haar_8s_Sfs", olksWTHaarFwd_8s_Sfs, olksWTHaarInv_8s_Sfs);
  haar_scaled<Olk16s>("Haar_16s_Sfs", olksWTHaarFwd_16s_Sfs, olksWTHaarInv_16s_Sfs);
  haar_scaled<Olk32s>("Haar_32s_Sfs", olksWTHaarFwd_32s_Sfs, olksWTHaarInv_32s_Sfs);
  haar_scaled<Olk64s>("Haar_64s_Sfs", olksWTHaarFwd_64s_Sfs, olksWTHaarInv_64s_Sfs);
}

// ---- wavelets: taps, delay lines, sources and bands at any address -----------------------------------------

constexpr std::size_t kDly = 32;  // room for every delay line below

// Tap count and offset of each band. A length has to be at least 1 and an offset at least -1, or
// InitAlloc returns an error status.
struct Bank {
  int lenLow, offsLow, lenHigh, offsHigh;
};
// The first bank has empty delay lines in both directions. The last has the longest: 12 + 3 - 1 =
// 14 values forward and 14 / 2 = 7 inverse in the low band. A new bank must keep these within
// kDly, because the delay buffers have that fixed size.
constexpr Bank kBanks[] = {{1, 0, 1, -1}, {4, 1, 4, 0}, {5, -1, 3, 2}, {12, 3, 13, 0}};

// The exports of one state kind.
template <class St, class S, class D>
struct WtApi {
  OlkStatus (*init)(St**, const Olk32f*, int, int, const Olk32f*, int, int);
  OlkStatus (*release)(St*);
  OlkStatus (*set)(St*, const Olk32f*, const Olk32f*);
  OlkStatus (*get)(St*, Olk32f*, Olk32f*);
  // The buffer numbers are fixed by the order in which wt_cases builds its list: 0 and 1 taps, 2
  // and 3 delay lines in, 4 to 6 the transform, 7 and 8 delay lines out.
  std::function<OlkStatus(const Ptrs&, int, St*)> run;  // the transform on buffers 4.. of the call
};

// One call from a fresh state: InitAlloc with the buffers' taps, SetDlyLine, the transform, GetDlyLine.
// Buffers: taps low and high, delay lines in, the transform's vectors (ins, then outs), delay lines out.
template <class St, class S, class D>
void wt_cases(const char* form, const WtApi<St, S, D>& A, bool fwd) {
  for (const Bank& b : kBanks) {
    // len counts values per band. At len 1 the low band of the 12-tap bank with offset 3 reads
    // x[-3] to x[-14], so its output comes wholly from the delay line that was set.
    for (int len : {1, 6, 40}) {
      const auto n = static_cast<std::size_t>(len);
      const std::string w = std::string(form) + " taps " + std::to_string(b.lenLow) + "/" + std::to_string(b.lenHigh) +
                            " len " + std::to_string(len);
      std::vector<Bytes> init = {bytes_of(values<Olk32f>(b.lenLow, 1, 2)), bytes_of(values<Olk32f>(b.lenHigh, 2, 2)),
                                 bytes_of(values<Olk32f>(kDly, 3, 8)), bytes_of(values<Olk32f>(kDly, 4, 8))};
      if (fwd) {
        // Forward: one source of 2n samples at 4, the low and high bands of n values at 5 and 6.
        init.insert(init.end(), {bytes_of(values<S>(2 * n, 5, 8)), area<D>(n), area<D>(n)});
      } else {
        // Inverse: the low and high bands at 4 and 5, one destination of 2n samples at 6. Both
        // branches add three buffers, which keeps the delay outputs at 7 and 8.
        init.insert(init.end(), {bytes_of(values<S>(n, 5, 8)), bytes_of(values<S>(n, 6, 8)), area<D>(2 * n)});
      }
      init.insert(init.end(), {area<Olk32f>(kDly), area<Olk32f>(kDly)});
      // The same values as buffers 0 and 1, held in ordinary vectors, because this check gets only
      // the state pointer from the helper.
      const std::vector<Olk32f> tl = values<Olk32f>(b.lenLow, 1, 2), th = values<Olk32f>(b.lenHigh, 2, 2);
      init_any_address<St>(w, [&](St** pp) { return A.init(pp, tl.data(), b.lenLow, b.offsLow, th.data(), b.lenHigh, b.offsHigh); },
                           A.release);
      expect_any_address(w, init, [&](const Ptrs& p) {
        // The transform moves the delay line on, so a state kept from an earlier call would give
        // other output. A new one per call makes the runs comparable.
        St* st = nullptr;
        OlkStatus r = A.init(&st, as<Olk32f>(p[0]), b.lenLow, b.offsLow, as<Olk32f>(p[1]), b.lenHigh, b.offsHigh);
        // A failed InitAlloc leaves st null, so there is nothing to release here.
        if (r != olkStatusNoError) return r;
        r = A.set(st, as<Olk32f>(p[2]), as<Olk32f>(p[3]));
        // The first error stops the later steps and is the status returned, while the release
        // below still runs.
        if (r == olkStatusNoError) r = A.run(p, len, st);
        // Reading the delay lines back puts the state left by the transform among the compared
        // outputs.
        if (r == olkStatusNoError) r = A.get(st, as<Olk32f>(p[7]), as<Olk32f>(p[8]));
        A.release(st);
        return r;
      });
    }
  }
}

// The last argument has to match the run lambda: true lays out one source and two bands, false two
// bands and one destination.
TEST(XformAnyAddress, Wavelet) {
  wt_cases<OlksWTFwdState_32f, Olk32f, Olk32f>("WTFwd_32f", {olksWTFwdInitAlloc_32f, olksWTFwdFree_32f, olksWTFwdSetDlyLine_32f,
      olksWTFwdGetDlyLine_32f, [](const Ptrs& p, int n, OlksWTFwdState_32f* st) {
        return olksWTFwd_32f(as<Olk32f>(p[4]), as<Olk32f>(p[5]), as<Olk32f>(p[6]), n, st);
      }}, true);
  wt_cases<OlksWTFwdState_16s32f, Olk16s, Olk32f>("WTFwd_16s32f", {olksWTFwdInitAlloc_16s32f, olksWTFwdFree_16s32f,
      olksWTFwdSetDlyLine_16s32f, olksWTFwdGetDlyLine_16s32f, [](const Ptrs& p, int n, OlksWTFwdState_16s32f* st) {
        return olksWTFwd_16s32f(as<Olk16s>(p[4]), as<Olk32f>(p[5]), as<Olk32f>(p[6]), n, st);
      }}, true);
  // The inverse exports take the length before the destination, so n stands between p[5] and p[6]
  // here, unlike in the forward calls.
  wt_cases<OlksWTInvState_32f, Olk32f, Olk32f>("WTInv_32f", {olksWTInvInitAlloc_32f, olksWTInvFree_32f, olksWTInvSetDlyLine_32f,
      olksWTInvGetDlyLine_32f, [](const Ptrs& p, int n, OlksWTInvState_32f* st) {
        return olksWTInv_32f(as<Olk32f>(p[4]), as<Olk32f>(p[5]), n, as<Olk32f>(p[6]), st);
      }}, false);
  wt_cases<OlksWTInvState_32f16s, Olk32f, Olk16s>("WTInv_32f16s", {olksWTInvInitAlloc_32f16s, olksWTInvFree_32f16s,
      olksWTInvSetDlyLine_32f16s, olksWTInvGetDlyLine_32f16s, [](const Ptrs& p, int n, OlksWTInvState_32f16s* st) {
        return olksWTInv_32f16s(as<Olk32f>(p[4]), as<Olk32f>(p[5]), n, as<Olk16s>(p[6]), st);
      }}, false);
}

}  // namespace
