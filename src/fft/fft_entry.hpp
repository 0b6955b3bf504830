// Entry-layer pieces of the transforms: the specification behind an opaque pointer, the per-call
// work buffer, and the checks in their order (specification, identifier, data pointers).
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/entry.hpp"
#include "fft/fft_mem.hpp"
#include "fft/fft_spec.hpp"
#include "fft/realign.hpp"
#include "fft/small_kernels.hpp"

namespace olks::fft {

template <class Opaque>
inline const FFTSpec32f* spec_of(const Opaque* p) noexcept { return reinterpret_cast<const FFTSpec32f*>(p); }

// -8 null specification, -17 another form, -8 a null data pointer.
template <class S, class... P>
inline OlkStatus check_transform(const S* s, std::int32_t id, const P*... data) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  if (detail::any_null(data...)) return olkStatusNullPointer;
  return olkStatusNoError;
}

// Orders 0..3 of the complex forms (either precision): one straight-line kernel, scaled when the
// direction normalises; no buffer. False for larger orders.
template <Dir D, class S, class C>
inline bool small_orders(const S* s, const C* src, C* dst) noexcept {
  if (s->order > 3) return false;
  const auto& t = small_kernel_table<decltype(s->normFactor)>();
  if ((D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0) (D == Dir::Fwd ? t.fwd_scaled : t.inv_scaled)[s->order](src, dst, s->normFactor);
  else (D == Dir::Fwd ? t.fwd : t.inv)[s->order](src, dst);
  return true;
}

template <Dir D, class S, class P>
inline bool small_orders(const S* s, const P* sre, const P* sim, P* dre, P* dim) noexcept {
  if (s->order > 3) return false;
  const auto& t = small_kernel_table<P>();
  if ((D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0)
    (D == Dir::Fwd ? t.sfwd_scaled : t.sinv_scaled)[s->order](sre, sim, dre, dim, s->normFactor);
  else (D == Dir::Fwd ? t.sfwd : t.sinv)[s->order](sre, sim, dre, dim);
  return true;
}

// The call's work buffer: the caller's from its first 16-byte boundary, or bytes of our own for the
// call (released at the end of the scope). ok() is false only when that allocation failed; with no
// bytes needed there is no buffer (get() is null) and ok() is true.
template <class Mem = LibMem>
class WorkBuffer {
 public:
  WorkBuffer(std::int32_t bytes, Olk8u* caller, const Mem& mem = {}) noexcept : mem_(mem) {
    if (bytes <= 0) return;
    if (caller != nullptr) p_ = align16(caller);
    else p_ = own_ = static_cast<Olk8u*>(mem_.alloc(bytes));
    failed_ = p_ == nullptr;
  }
  ~WorkBuffer() { mem_.release(own_); }
  WorkBuffer(const WorkBuffer&) = delete;
  WorkBuffer& operator=(const WorkBuffer&) = delete;
  bool ok() const noexcept { return !failed_; }
  Olk8u* get() const noexcept { return p_; }

 private:
  const Mem& mem_;
  Olk8u* p_ = nullptr;
  Olk8u* own_ = nullptr;
  bool failed_ = false;
};

// The frame of the complex transforms of either precision: checks, vectors off their element's
// alignment through aligned stand-ins, orders 0..3, the work buffer; body(src, dst, buffer) does the
// rest on the checked arguments.
template <Dir D, class S, class C, class Body>
OlkStatus complex_frame(const S* s, std::int32_t id, const C* src, C* dst, Olk8u* buf, const Body& body) noexcept;

// The frames again on aligned stand-ins (out of line: the aligned calls keep their code as it was).
template <Dir D, class S, class C, class Body>
[[gnu::noinline, gnu::cold]] OlkStatus complex_on_stand_ins(const S* s, std::int32_t id, const C* src, C* dst, Olk8u* buf,
                                                            const Body& body) noexcept {
  const std::int64_t n = std::int64_t{1} << s->order;
  return on_stand_ins(src, n, dst, n, [&](const C* a, C* b) { return complex_frame<D>(s, id, a, b, buf, body); }, LibMem{});
}

template <Dir D, class S, class P, class Body>
OlkStatus split_frame(const S* s, std::int32_t id, const P* sre, const P* sim, P* dre, P* dim, Olk8u* buf,
                      const Body& body) noexcept;

template <Dir D, class S, class P, class Body>
[[gnu::noinline, gnu::cold]] OlkStatus split_on_stand_ins(const S* s, std::int32_t id, const P* sre, const P* sim, P* dre,
                                                          P* dim, Olk8u* buf, const Body& body) noexcept {
  const std::int64_t n = std::int64_t{1} << s->order;
  return via_aligned_split(sre, sim, n, dre, dim, n, [&](const P* are, const P* aim, P* bre, P* bim) {
    return split_frame<D>(s, id, are, aim, bre, bim, buf, body);
  });
}

template <Dir D, class S, class C, class Body>
inline OlkStatus complex_frame(const S* s, std::int32_t id, const C* src, C* dst, Olk8u* buf, const Body& body) noexcept {
  if (const OlkStatus st = check_transform(s, id, src, dst)) return st;
  if (detail::any_misaligned(src, dst)) [[unlikely]] return complex_on_stand_ins<D>(s, id, src, dst, buf, body);
  if (small_orders<D>(s, src, dst)) return olkStatusNoError;
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  body(src, dst, wb.get());
  return olkStatusNoError;
}

template <Dir D, class S, class P, class Body>
inline OlkStatus split_frame(const S* s, std::int32_t id, const P* sre, const P* sim, P* dre, P* dim, Olk8u* buf,
                             const Body& body) noexcept {
  if (const OlkStatus st = check_transform(s, id, sre, sim, dre, dim)) return st;
  if (detail::any_misaligned(sre, sim, dre, dim)) [[unlikely]] return split_on_stand_ins<D>(s, id, sre, sim, dre, dim, buf, body);
  if (small_orders<D>(s, sre, sim, dre, dim)) return olkStatusNoError;
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  body(sre, sim, dre, dim, wb.get());
  return olkStatusNoError;
}

// InitAlloc through a builder of the internal specification type Spec, stored as the opaque type.
template <class Spec, class Opaque, class Build>
inline OlkStatus init_opaque(Opaque** pp, const Build& build) noexcept {
  Spec* s = nullptr;
  const OlkStatus st = build(pp ? &s : nullptr);
  if (st == olkStatusNoError) detail::store_at(pp, 0, reinterpret_cast<Opaque*>(s));  // any address
  return st;
}

// InitAlloc and Free of an FFT form whose internal specification is Spec (any precision): fft_init
// and fft_free of that type behind the opaque pointer.
template <class Spec, class Opaque>
inline OlkStatus init_form(Opaque** pp, int order, int flag, int hint, std::int32_t id) noexcept {
  return init_opaque<Spec>(pp, [&](Spec** s) { return fft_init(s, order, flag, hint, id); });
}

template <class Spec, class Opaque>
inline OlkStatus free_form(Opaque* p, std::int32_t id) noexcept { return fft_free(reinterpret_cast<Spec*>(p), id); }

}  // namespace olks::fft
