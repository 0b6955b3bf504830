// Entry helpers shared by the scaled-integer families: the zero fill that stands for every result above
// a zero bound, and the copy of a vector that an operation leaves unchanged. Both go through the
// exported zero and copy routines and return their status, which is 0 once the caller's arguments
// have passed the same checks. Fills are sized by element bytes, so no count is ever doubled.
#pragma once

#include <olks/core.h>

namespace olks::arith {

inline OlkStatus zero_fill(Olk8u* d, int len) noexcept { return olksZero_8u(d, len); }
inline OlkStatus zero_fill(Olk16s* d, int len) noexcept { return olksZero_16s(d, len); }
inline OlkStatus zero_fill(Olk16u* d, int len) noexcept { return olksZero_16s(reinterpret_cast<Olk16s*>(d), len); }
inline OlkStatus zero_fill(Olk32s* d, int len) noexcept { return olksZero_32f(reinterpret_cast<Olk32f*>(d), len); }
inline OlkStatus zero_fill(Olk16sc* d, int len) noexcept { return olksZero_16sc(d, len); }
inline OlkStatus zero_fill(Olk32sc* d, int len) noexcept { return olksZero_32fc(reinterpret_cast<Olk32fc*>(d), len); }

inline OlkStatus copy_to(const Olk8u* s, Olk8u* d, int len) noexcept { return olksCopy_8u(s, d, len); }
inline OlkStatus copy_to(const Olk16s* s, Olk16s* d, int len) noexcept { return olksCopy_16s(s, d, len); }
inline OlkStatus copy_to(const Olk32s* s, Olk32s* d, int len) noexcept {
  return olksCopy_32f(reinterpret_cast<const Olk32f*>(s), reinterpret_cast<Olk32f*>(d), len);
}

}  // namespace olks::arith
