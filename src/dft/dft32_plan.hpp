// What the single-precision engine keeps of the mixed-radix plan (dft_plan.hpp builds it): its
// longest pass-by-pass sub-transform, and the typed views of the specification's fields.
#pragma once

#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "dft/dft32_kernels.hpp"
#include "dft/dft_plan.hpp"

namespace olks::dft32 {

inline constexpr int kIterMax = static_cast<int>(dft::PlanRules<Olk32f>::kIterMax);  // sub-transforms up to this length run pass by pass

template <class F, class P>
inline void store(F*& field, P* p) noexcept { field = reinterpret_cast<F*>(p); }
template <class P, class F>
inline P* as(F* field) noexcept { return reinterpret_cast<P*>(field); }

template <class Mem>
inline C* new_cplx(const Mem& mem, std::int64_t n) noexcept {
  return static_cast<C*>(mem.alloc(8 * n));
}

}  // namespace olks::dft32
