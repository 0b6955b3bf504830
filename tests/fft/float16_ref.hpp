// The float path of a 16-bit transform, rebuilt from the exported single-precision pieces: the input
// converted to single precision, the single-precision transform run in place, the result converted
// back with nearest-even rounding and the scale factor. The 16-bit float paths must give these bits.
#pragma once

#include <algorithm>
#include <vector>
#include <olks.h>

#include "fft/ref16.hpp"

namespace olks::test {

// The single-precision functions of one family (FFT or DFT) in the shape of Api16.
template <class SC, class SS, class SR>
struct ApiF {
  OlkStatus (*cplx[2])(const Olk32fc*, Olk32fc*, const SC*, Olk8u*);
  OlkStatus (*split[2])(const Olk32f*, const Olk32f*, Olk32f*, Olk32f*, const SS*, Olk8u*);
  OlkStatus (*real[2][3])(const Olk32f*, Olk32f*, const SR*, Olk8u*);
};

// f runs the single-precision transform in place on the float vector (interleaved; real parts then
// imaginary parts; or the real or packed vector).
template <class SC, class SS, class SR>
std::vector<Olk16s> via_float(const ApiF<SC, SS, SR>& api, const SC* c, const SS* s, const SR* r, Form16 form,
                              std::size_t N, bool inv, const std::vector<Olk16s>& x, int sf) {
  const std::size_t in = in_len16(form, N, inv), out = out_len16(form, N, inv);
  std::vector<Olk32f> a(std::max(in, out), 0.0f);
  EXPECT_EQ(olksConvert_16s32f(x.data(), a.data(), static_cast<int>(in)), 0);
  Olk32f* p = a.data();
  OlkStatus st;
  if (form == kCplx) st = api.cplx[inv](reinterpret_cast<Olk32fc*>(p), reinterpret_cast<Olk32fc*>(p), c, nullptr);
  else if (form == kSplit) st = api.split[inv](p, p + N, p, p + N, s, nullptr);
  else st = api.real[inv][form - kPerm](p, p, r, nullptr);
  EXPECT_EQ(st, 0);
  std::vector<Olk16s> y(out);
  EXPECT_EQ(olksConvert_32f16s_Sfs(a.data(), y.data(), static_cast<int>(out), olkRoundNearestEven, sf), 0);
  return y;
}

}  // namespace olks::test
