// In-order mixed-radix execution: a decimation in time in natural order. Sub-transforms of up to 2000
// points run pass by pass over all their groups (the innermost kernels read the input in place through
// the digit table and the record strides); longer ones descend one record at a time. The last pass
// (record 0) writes the destination; every other pass works in place in the work area. Unnormalised.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "dft/dft32_kernels.hpp"
#include "dft/dft32_plan.hpp"

namespace olks::dft32 {

template <class Spec, Path Pa = Path::Simd>
struct Mixed {
  const Spec* s;
  int K;
  detail::Level lv = detail::Level::Sse2;  // widest pass blocks to use
  const C* tw(int k) const noexcept { return as<const C>(s->factors[k].passTwiddles); }
  const C* rt(int k) const noexcept { return as<const C>(s->factors[k].radixTable); }
  Idx L(int k) const noexcept { return static_cast<Idx>(s->factors[k].radix) * s->factors[k].remain; }

  // Innermost kernels of record K over `groups` groups into w.
  template <bool Inv, class In>
  void innermost(In src, C* w, int groups, const std::int32_t* digit, float* scr) const noexcept {
    const auto& f = s->factors[K];
    const int m = f.remain, r = f.radix;
    const Idx st = f.before;
    if (m == 3) prime_small<3, Inv, Pa>(src, st, w, r, groups, digit, lv);
    else if (m == 5) prime_small<5, Inv, Pa>(src, st, w, r, groups, digit, lv);
    else
      for (int g = 0; g < groups; ++g)
        prime_odd<Inv>(src.at(digit ? digit[g] : 0), st, w + g * L(K), m, r, rt(K + 1), scr);
  }

  // Pass of record k over `groups` groups.
  template <bool Inv, class In, class Out>
  void pass(int k, In src, Out dst, int groups, float* scr) const noexcept {
    const auto& f = s->factors[k];
    const Idx m = f.remain;
    switch (f.radix) {
      case 2: radix_pass<2, Inv, Pa>(src.p, dst, m, groups, tw(k), lv); break;
      case 3: radix_pass<3, Inv, Pa>(src.p, dst, m, groups, tw(k), lv); break;
      case 4: radix_pass<4, Inv, Pa>(src.p, dst, m, groups, tw(k), lv); break;
      case 5: radix_pass<5, Inv, Pa>(src.p, dst, m, groups, tw(k), lv); break;
      default:
        for (int g = 0; g < groups; ++g)
          radix_odd<Inv>(src.at(g * L(k)), dst.at(g * L(k)), f.radix, m, rt(k), tw(k), scr);
    }
  }

  // Records K … k pass by pass; the pass of record k writes last (else in place in w).
  template <bool Inv, class In, class Out>
  void iterative(int k, In src, C* w, Out last, float* scr) const noexcept {
    innermost<Inv>(src, w, s->factors[K].block, as<const std::int32_t>(s->permTable), scr);
    for (int j = K; j > k; --j) pass<Inv>(j, InC{w}, OutC{w}, s->factors[j].block, scr);
    pass<Inv>(k, InC{w}, last, s->factors[k].block, scr);
  }

  // The L_k-point sub-transform starting at src (stride s_k) into L_k elements at w.
  template <bool Inv, class In>
  void step(int k, In src, C* w, float* scr) const noexcept {
    if (L(k) <= kIterMax && k < K) {
      iterative<Inv>(k, src, w, OutC{w}, scr);
      return;
    }
    const auto& f = s->factors[k];
    if (k == K) {
      innermost<Inv>(src, w, 1, nullptr, scr);
    } else {
      for (int j = 0; j < f.radix; ++j) step<Inv>(k + 1, src.at(static_cast<Idx>(j) * f.before), w + static_cast<Idx>(j) * f.remain, scr);
    }
    pass<Inv>(k, InC{w}, OutC{w}, 1, scr);
  }

  template <bool Inv, class In, class Out>
  void top(In src, C* w, Out dst, float* scr) const noexcept {
    if (L(0) <= kIterMax && K > 0) {
      iterative<Inv>(0, src, w, dst, scr);
      return;
    }
    const auto& f = s->factors[0];
    if (K == 0) {
      innermost<Inv>(src, w, 1, nullptr, scr);
    } else {
      for (int j = 0; j < f.radix; ++j) step<Inv>(1, src.at(j), w + static_cast<Idx>(j) * f.remain, scr);
    }
    pass<Inv>(0, InC{w}, dst, 1, scr);
  }
};

inline float* scratch_after(std::uint8_t* buf, Idx bytes) noexcept {
  auto a = reinterpret_cast<std::uintptr_t>(buf + bytes);
  return reinterpret_cast<float*>((a + 15) & ~std::uintptr_t{15});
}

// Interleaved: the destination is the work area out of place, the buffer in place.
template <bool Inv, Path Pa = Path::Simd, class Spec>
inline void mixed_32fc(const Spec* s, const C* src, C* dst, std::uint8_t* buf,
                       detail::Level lv = detail::Level::Sse2) noexcept {
  const Mixed<Spec, Pa> mx{s, s->lastFactor, lv};
  const Idx N = s->factors[0].radix * static_cast<Idx>(s->factors[0].remain);
  if (src != dst) mx.template top<Inv>(InC{src}, dst, OutC{dst}, reinterpret_cast<float*>(buf));
  else mx.template top<Inv>(InC{src}, reinterpret_cast<C*>(buf), OutC{dst}, scratch_after(buf, 8 * N));
}

// Separate arrays: the work area is always the buffer.
template <bool Inv, Path Pa = Path::Simd, class Spec>
inline void mixed_32f(const Spec* s, const float* sre, const float* sim, float* dre, float* dim,
                      std::uint8_t* buf, detail::Level lv = detail::Level::Sse2) noexcept {
  const Mixed<Spec, Pa> mx{s, s->lastFactor, lv};
  const Idx N = s->factors[0].radix * static_cast<Idx>(s->factors[0].remain);
  mx.template top<Inv>(InS{sre, sim}, reinterpret_cast<C*>(buf), OutS{dre, dim}, scratch_after(buf, 8 * N));
}

template <class Spec>
inline void ownsDFTMixedFwd_CToC(const Spec* s, const C* src, C* dst, std::uint8_t* buf, detail::Level lv = detail::Level::Sse2) noexcept {
  mixed_32fc<false>(s, src, dst, buf, lv);
}
template <class Spec>
inline void ownsDFTMixedInv_CToC(const Spec* s, const C* src, C* dst, std::uint8_t* buf, detail::Level lv = detail::Level::Sse2) noexcept {
  mixed_32fc<true>(s, src, dst, buf, lv);
}
template <class Spec>
inline void ownsDFTMixedFwd_CToC(const Spec* s, const float* sre, const float* sim, float* dre, float* dim, std::uint8_t* buf,
                                 detail::Level lv = detail::Level::Sse2) noexcept {
  mixed_32f<false>(s, sre, sim, dre, dim, buf, lv);
}
template <class Spec>
inline void ownsDFTMixedInv_CToC(const Spec* s, const float* sre, const float* sim, float* dre, float* dim, std::uint8_t* buf,
                                 detail::Level lv = detail::Level::Sse2) noexcept {
  mixed_32f<true>(s, sre, sim, dre, dim, buf, lv);
}

}  // namespace olks::dft32
