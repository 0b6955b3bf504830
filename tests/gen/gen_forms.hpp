// The tone and triangle direct forms as types, so one table runs through all six of a family.
#pragma once

#include <olks.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include <limits>
#include <type_traits>

#include "core/detail/entry.hpp"
#include "harness/harness.hpp"

namespace olks::test {

template <class T> struct GenForm;
#define OLKS_GEN_FORM(T, M, F, Ph, TONE, TRI)                                      \
  template <> struct GenForm<T> {                                                   \
    using Magn = M; using Freq = F; using Phase = Ph;                               \
    static constexpr bool kCplx = olks::detail::is_complex_v<T>;                    \
    static OlkStatus tone(T* d, int n, M m, F f, Ph* p, int h) { return TONE(d, n, m, f, p, h); } \
    static OlkStatus tri(T* d, int n, M m, F f, F a, Ph* p) { return TRI(d, n, m, f, a, p); }     \
  };
OLKS_GEN_FORM(Olk32f, Olk32f, Olk32f, Olk32f, olksTone_Direct_32f, olksTriangle_Direct_32f)
OLKS_GEN_FORM(Olk64f, Olk64f, Olk64f, Olk64f, olksTone_Direct_64f, olksTriangle_Direct_64f)
OLKS_GEN_FORM(Olk16s, Olk16s, Olk32f, Olk32f, olksTone_Direct_16s, olksTriangle_Direct_16s)
OLKS_GEN_FORM(Olk32fc, Olk32f, Olk32f, Olk32f, olksTone_Direct_32fc, olksTriangle_Direct_32fc)
OLKS_GEN_FORM(Olk64fc, Olk64f, Olk64f, Olk64f, olksTone_Direct_64fc, olksTriangle_Direct_64fc)
OLKS_GEN_FORM(Olk16sc, Olk16s, Olk32f, Olk32f, olksTone_Direct_16sc, olksTriangle_Direct_16sc)
#undef OLKS_GEN_FORM

using GenTypes = ::testing::Types<Olk32f, Olk64f, Olk16s, Olk32fc, Olk64fc, Olk16sc>;

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A float to 16 bits in the current rounding mode, saturated.
inline Olk16s rint_sat16(float v) {
  const long r = std::lrint(v);
  return static_cast<Olk16s>(r < -32768 ? -32768 : r > 32767 ? 32767 : r);
}

// call(T* d) fills len elements; at every element offset the parts must be want, bit for bit, and
// nothing outside may change.
template <class T, class P, class Call>
void expect_parts_at_offsets(const std::vector<P>& want, int len, Call call, const std::string& what) {
  for (std::size_t off : element_offsets<T>()) {
    Guarded<T> d(len, off);
    call(d.data());
    std::vector<P> got(want.size());
    std::memcpy(got.data(), d.data(), got.size() * sizeof(P));
    ASSERT_TRUE(vectors_match(want, got)) << what << " +" << off;
    ASSERT_TRUE(d.intact()) << what << " +" << off;
  }
}

}  // namespace olks::test
