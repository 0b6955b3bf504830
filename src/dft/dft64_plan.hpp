// What the double-precision engine keeps of the mixed-radix plan (dft_plan.hpp builds it): its
// longest level-by-level sub-transform, the length above which an out-of-order form keeps the
// digit-reversed layout, and the typed view of the twiddle fields.
#pragma once

#include <algorithm>
#include <cstdint>
#include <olks/types.h>

#include "dft/dft_plan.hpp"
#include "fft/fft_mem.hpp"

namespace olks::dft {

using fft::alloc_array;
using fft::LibMem;

inline constexpr std::int64_t kIterMax_64f = PlanRules<Olk64f>::kIterMax;      // longest sub-transform computed level by level
inline constexpr std::int64_t kOutOrdMin_64f = PlanRules<Olk64f>::kOutOrdMin;  // out-of-order only above this length

template <class P>
inline const Olk64fc* as_cx(P p) noexcept { return reinterpret_cast<const Olk64fc*>(p); }

}  // namespace olks::dft
