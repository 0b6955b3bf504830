// Test support of the 16-bit transforms (FFT and DFT): the forms, their vector lengths, and the exact
// transform of a 16-bit input with the flag's factor and 2^-scaleFactor, as doubles clamped to the
// 16-bit range, in the output layout of the form.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "fft/fft_ref.hpp"

namespace olks::test {

// Complex interleaved, separate arrays (real parts, then imaginary parts), real with a packed spectrum.
enum Form16 { kCplx, kSplit, kPerm, kPack, kCcs };
constexpr Form16 kForms16[] = {kCplx, kSplit, kPerm, kPack, kCcs};

inline std::size_t packed_count(Form16 f, std::size_t N) { return f == kCcs ? 2 * (N / 2) + 2 : N; }
inline std::size_t in_len16(Form16 f, std::size_t N, bool inv) { return f <= kSplit ? 2 * N : inv ? packed_count(f, N) : N; }
inline std::size_t out_len16(Form16 f, std::size_t N, bool inv) { return f <= kSplit ? 2 * N : inv ? N : packed_count(f, N); }

inline std::vector<double> reference16(Form16 form, std::size_t N, bool inv, int flag, const std::vector<Olk16s>& x, int sf) {
  std::vector<Olk32fc> c(N);
  const std::size_t H = N / 2;  // bins 1..(N-1)/2 carry a pair; bin N/2 of even N is real
  if (form == kCplx) for (std::size_t i = 0; i < N; ++i) c[i] = {static_cast<float>(x[2 * i]), static_cast<float>(x[2 * i + 1])};
  else if (form == kSplit) for (std::size_t i = 0; i < N; ++i) c[i] = {static_cast<float>(x[i]), static_cast<float>(x[N + i])};
  else if (!inv) for (std::size_t i = 0; i < N; ++i) c[i] = {static_cast<float>(x[i]), 0.0f};
  else {
    std::vector<double> re(H + 1), im(H + 1);
    const std::size_t pairs = (N - 1) / 2;
    re[0] = x[0];
    if (form == kPerm) { if (N % 2 == 0) re[H] = x[1]; for (std::size_t k = 1; k <= pairs; ++k) { const std::size_t o = N % 2 ? 2 * k - 1 : 2 * k; re[k] = x[o]; im[k] = x[o + 1]; } }
    if (form == kPack) { if (N % 2 == 0) re[H] = x[N - 1]; for (std::size_t k = 1; k <= pairs; ++k) { re[k] = x[2 * k - 1]; im[k] = x[2 * k]; } }
    if (form == kCcs) { for (std::size_t k = 1; k <= pairs; ++k) { re[k] = x[2 * k]; im[k] = x[2 * k + 1]; } if (N % 2 == 0 && N > 1) re[H] = x[N]; }
    for (std::size_t k = 0; k < N; ++k) {
      const std::size_t j = k <= H ? k : N - k;
      c[k] = {static_cast<float>(re[j]), static_cast<float>(k <= H ? im[j] : -im[j])};
    }
  }
  const auto X = ref_dft(c, inv ? 1 : -1);
  double f = std::ldexp(1.0, -sf);
  if (flag == 4) f /= std::sqrt(static_cast<double>(N));
  if (flag == (inv ? 2 : 1)) f /= static_cast<double>(N);
  std::vector<double> y(out_len16(form, N, inv));
  const auto R = [&](std::size_t k) { return static_cast<double>(X[k].re) * f; };
  const auto I = [&](std::size_t k) { return static_cast<double>(X[k].im) * f; };
  if (form == kCplx) for (std::size_t i = 0; i < N; ++i) { y[2 * i] = R(i); y[2 * i + 1] = I(i); }
  else if (form == kSplit) for (std::size_t i = 0; i < N; ++i) { y[i] = R(i); y[N + i] = I(i); }
  else if (inv) for (std::size_t i = 0; i < N; ++i) y[i] = R(i);
  else {
    const std::size_t pairs = (N - 1) / 2;
    y[0] = R(0);
    if (form == kPerm) { if (N % 2 == 0) y[1] = R(H); for (std::size_t k = 1; k <= pairs; ++k) { const std::size_t o = N % 2 ? 2 * k - 1 : 2 * k; y[o] = R(k); y[o + 1] = I(k); } }
    if (form == kPack) { if (N % 2 == 0) y[N - 1] = R(H); for (std::size_t k = 1; k <= pairs; ++k) { y[2 * k - 1] = R(k); y[2 * k] = I(k); } }
    if (form == kCcs) { for (std::size_t k = 1; k <= pairs; ++k) { y[2 * k] = R(k); y[2 * k + 1] = I(k); } if (N % 2 == 0) y[N] = R(H); }
  }
  for (double& v : y) v = std::clamp(v, -32768.0, 32767.0);
  return y;
}

inline std::vector<Olk16s> random16(std::size_t n, std::uint64_t seed, int amp) {
  std::mt19937_64 g(seed);
  std::vector<Olk16s> x(n);
  for (auto& v : x) v = static_cast<Olk16s>(static_cast<int>(g() % (2 * amp + 1)) - amp);
  return x;
}

// Largest distance to the reference in units of the last place.
inline double max_err16(const std::vector<Olk16s>& y, const std::vector<double>& want) {
  double e = 0;
  for (std::size_t i = 0; i < y.size(); ++i) e = std::max(e, std::abs(y[i] - want[i]));
  return e;
}

// The exported functions of one 16-bit family (FFT or DFT) under one set of names.
template <class SC, class SS, class SR>
struct Api16 {
  OlkStatus (*init_c)(SC**, int, int, OlkAlgorithmHint);
  OlkStatus (*init_s)(SS**, int, int, OlkAlgorithmHint);
  OlkStatus (*init_r)(SR**, int, int, OlkAlgorithmHint);
  OlkStatus (*free_c)(SC*);
  OlkStatus (*free_s)(SS*);
  OlkStatus (*free_r)(SR*);
  OlkStatus (*size_c)(const SC*, int*);
  OlkStatus (*size_s)(const SS*, int*);
  OlkStatus (*size_r)(const SR*, int*);
  OlkStatus (*cplx[2])(const Olk16sc*, Olk16sc*, const SC*, int, Olk8u*);  // forward, inverse
  OlkStatus (*split[2])(const Olk16s*, const Olk16s*, Olk16s*, Olk16s*, const SS*, int, Olk8u*);
  OlkStatus (*real[2][3])(const Olk16s*, Olk16s*, const SR*, int, Olk8u*);  // [inverse][Perm, Pack, CCS]
};

using FftApi16 = Api16<OlksFFTSpec_C_16sc, OlksFFTSpec_C_16s, OlksFFTSpec_R_16s>;
using DftApi16 = Api16<OlksDFTSpec_C_16sc, OlksDFTSpec_C_16s, OlksDFTSpec_R_16s>;
inline const FftApi16 kFftApi16 = {
    olksFFTInitAlloc_C_16sc, olksFFTInitAlloc_C_16s, olksFFTInitAlloc_R_16s, olksFFTFree_C_16sc, olksFFTFree_C_16s,
    olksFFTFree_R_16s, olksFFTGetBufSize_C_16sc, olksFFTGetBufSize_C_16s, olksFFTGetBufSize_R_16s,
    {olksFFTFwd_CToC_16sc_Sfs, olksFFTInv_CToC_16sc_Sfs}, {olksFFTFwd_CToC_16s_Sfs, olksFFTInv_CToC_16s_Sfs},
    {{olksFFTFwd_RToPerm_16s_Sfs, olksFFTFwd_RToPack_16s_Sfs, olksFFTFwd_RToCCS_16s_Sfs},
     {olksFFTInv_PermToR_16s_Sfs, olksFFTInv_PackToR_16s_Sfs, olksFFTInv_CCSToR_16s_Sfs}}};
inline const DftApi16 kDftApi16 = {
    olksDFTInitAlloc_C_16sc, olksDFTInitAlloc_C_16s, olksDFTInitAlloc_R_16s, olksDFTFree_C_16sc, olksDFTFree_C_16s,
    olksDFTFree_R_16s, olksDFTGetBufSize_C_16sc, olksDFTGetBufSize_C_16s, olksDFTGetBufSize_R_16s,
    {olksDFTFwd_CToC_16sc_Sfs, olksDFTInv_CToC_16sc_Sfs}, {olksDFTFwd_CToC_16s_Sfs, olksDFTInv_CToC_16s_Sfs},
    {{olksDFTFwd_RToPerm_16s_Sfs, olksDFTFwd_RToPack_16s_Sfs, olksDFTFwd_RToCCS_16s_Sfs},
     {olksDFTInv_PermToR_16s_Sfs, olksDFTInv_PackToR_16s_Sfs, olksDFTInv_CCSToR_16s_Sfs}}};

// One specification of any form; run() takes the input as it lies in memory (complex interleaved,
// real parts then imaginary parts, or the real or packed vector) and returns the output likewise.
template <class SC, class SS, class SR>
struct Spec16T {
  const Api16<SC, SS, SR>& api;
  Form16 form;
  std::size_t n;
  void* p = nullptr;
  OlkStatus status;
  // size: the order (FFT) or the length (DFT); n the number of points
  Spec16T(const Api16<SC, SS, SR>& a, Form16 f, int size, std::size_t points, int flag, int hint) : api(a), form(f), n(points) {
    if (f == kCplx) status = api.init_c(reinterpret_cast<SC**>(&p), size, flag, hint);
    else if (f == kSplit) status = api.init_s(reinterpret_cast<SS**>(&p), size, flag, hint);
    else status = api.init_r(reinterpret_cast<SR**>(&p), size, flag, hint);
  }
  ~Spec16T() {
    if (p == nullptr) return;
    if (form == kCplx) api.free_c(static_cast<SC*>(p));
    else if (form == kSplit) api.free_s(static_cast<SS*>(p));
    else api.free_r(static_cast<SR*>(p));
  }
  Spec16T(const Spec16T&) = delete;
  Spec16T& operator=(const Spec16T&) = delete;
  bool built() const { return status == olkStatusNoError; }
  std::size_t N() const { return n; }
  std::size_t in_len(bool inv) const { return in_len16(form, n, inv); }
  std::size_t out_len(bool inv) const { return out_len16(form, n, inv); }
  int bufsize() const {
    int b = -1;
    if (form == kCplx) EXPECT_EQ(api.size_c(static_cast<SC*>(p), &b), 0);
    else if (form == kSplit) EXPECT_EQ(api.size_s(static_cast<SS*>(p), &b), 0);
    else EXPECT_EQ(api.size_r(static_cast<SR*>(p), &b), 0);
    return b;
  }
  OlkStatus call(bool inv, const Olk16s* x, Olk16s* y, int sf, Olk8u* buf) const {
    if (form == kCplx)
      return api.cplx[inv](reinterpret_cast<const Olk16sc*>(x), reinterpret_cast<Olk16sc*>(y), static_cast<const SC*>(p), sf, buf);
    if (form == kSplit) return api.split[inv](x, x + n, y, y + n, static_cast<const SS*>(p), sf, buf);
    return api.real[inv][form - kPerm](x, y, static_cast<const SR*>(p), sf, buf);
  }
  std::vector<Olk16s> run(bool inv, const std::vector<Olk16s>& x, int sf, Olk8u* buf = nullptr) const {
    Guarded<Olk16s> src(x, 2), dst(out_len(inv), 6);
    EXPECT_EQ(call(inv, src.data(), dst.data(), sf, buf), 0);
    EXPECT_TRUE(src.intact() && dst.intact()) << "write outside";
    EXPECT_EQ(src.vec(), x) << "source changed";
    return dst.vec();
  }
  std::vector<Olk16s> run_in_place(bool inv, const std::vector<Olk16s>& x, int sf) const {
    auto v = x;
    v.resize(std::max(in_len(inv), out_len(inv)), 0);
    Guarded<Olk16s> io(v, 4);
    EXPECT_EQ(call(inv, io.data(), io.data(), sf, nullptr), 0);
    EXPECT_TRUE(io.intact());
    auto r = io.vec();
    r.resize(out_len(inv));
    return r;
  }
  // A caller buffer at 1 mod 16 is used from the next boundary: same results, nothing written before
  // the boundary or past the GetBufSize bytes.
  void check_caller_buffer(bool inv, const std::vector<Olk16s>& x) const {
    const int size = bufsize();
    const auto want = run(inv, x, 0);
    std::vector<Olk8u> raw(static_cast<std::size_t>(size) + 64, 0xA5);
    Olk8u* base = raw.data() + (16 - reinterpret_cast<std::uintptr_t>(raw.data()) % 16) % 16 + 1;
    EXPECT_EQ(run(inv, x, 0, base), want);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(base[i], 0xA5) << "byte before the boundary written";
    for (std::size_t i = static_cast<std::size_t>(base - raw.data()) + size; i < raw.size(); ++i) EXPECT_EQ(raw[i], 0xA5);
  }
};

// Every transform of a family, given specifications of its three forms (8 points): -8 null
// specification, -17 another form, -8 each null data pointer; nothing is written.
template <class SC, class SS, class SR>
void check_order16(const Spec16T<SC, SS, SR>& c, const Spec16T<SC, SS, SR>& sp, const Spec16T<SC, SS, SR>& r) {
  const auto& api = c.api;
  Olk16sc a[8] = {}, b[8] = {};
  Olk16s x[16] = {1, 2, 3}, y[16] = {};
  auto* cs = static_cast<SC*>(c.p);
  auto* ss = static_cast<SS*>(sp.p);
  auto* rs = static_cast<SR*>(r.p);
  for (int inv : {0, 1}) {
    EXPECT_EQ(api.cplx[inv](nullptr, nullptr, nullptr, 0, nullptr), olkStatusNullPointer);
    EXPECT_EQ(api.cplx[inv](nullptr, nullptr, reinterpret_cast<SC*>(ss), 0, nullptr), olkStatusContextMismatch);
    EXPECT_EQ(api.cplx[inv](a, nullptr, cs, 0, nullptr), olkStatusNullPointer);
    EXPECT_EQ(api.cplx[inv](nullptr, b, cs, 0, nullptr), olkStatusNullPointer);
    EXPECT_EQ(api.split[inv](nullptr, nullptr, y, y, nullptr, 0, nullptr), olkStatusNullPointer);
    EXPECT_EQ(api.split[inv](x, x, y, y, reinterpret_cast<SS*>(cs), 0, nullptr), olkStatusContextMismatch);
    EXPECT_EQ(api.split[inv](nullptr, x, y, y, ss, 0, nullptr), olkStatusNullPointer);
    EXPECT_EQ(api.split[inv](x, nullptr, y, y, ss, 0, nullptr), olkStatusNullPointer);
    EXPECT_EQ(api.split[inv](x, x, nullptr, y, ss, 0, nullptr), olkStatusNullPointer);
    EXPECT_EQ(api.split[inv](x, x, y, nullptr, ss, 0, nullptr), olkStatusNullPointer);
    for (auto f : api.real[inv]) {
      EXPECT_EQ(f(x, y, nullptr, 0, nullptr), olkStatusNullPointer);
      EXPECT_EQ(f(x, y, reinterpret_cast<SR*>(cs), 0, nullptr), olkStatusContextMismatch);
      EXPECT_EQ(f(nullptr, y, rs, 0, nullptr), olkStatusNullPointer);
      EXPECT_EQ(f(x, nullptr, rs, 0, nullptr), olkStatusNullPointer);
    }
  }
  for (const auto& v : b) EXPECT_EQ(v.re | v.im, 0);
  for (Olk16s v : y) EXPECT_EQ(v, 0);
}

}  // namespace olks::test
