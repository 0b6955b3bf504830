// Entry-layer pieces of the transforms: the specification behind an opaque pointer, the per-call
// work buffer, and the checks in their order (specification, identifier, data pointers).
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/entry.hpp"
#include "fft/fft_mem.hpp"
#include "fft/fft_spec.hpp"

namespace olks::fft {

template <class Opaque>
inline const FFTSpec32f* spec_of(const Opaque* p) noexcept { return reinterpret_cast<const FFTSpec32f*>(p); }

// -8 null specification, -17 another form, -8 a null data pointer.
template <class... P>
inline OlkStatus check_transform(const FFTSpec32f* s, std::int32_t id, const P*... data) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  if (detail::any_null(data...)) return olkStatusNullPointer;
  return olkStatusNoError;
}

// The call's work buffer: the caller's from its first 16-byte boundary, or bytes of our own for the
// call (released at the end of the scope). ok() is false when that allocation failed.
template <class Mem = LibMem>
class WorkBuffer {
 public:
  WorkBuffer(std::int32_t bytes, Olk8u* caller, const Mem& mem = {}) noexcept : mem_(mem) {
    if (bytes <= 0) return;
    if (caller != nullptr) p_ = align16(caller);
    else p_ = own_ = static_cast<Olk8u*>(mem_.alloc(bytes));
  }
  ~WorkBuffer() { mem_.release(own_); }
  WorkBuffer(const WorkBuffer&) = delete;
  WorkBuffer& operator=(const WorkBuffer&) = delete;
  bool ok() const noexcept { return p_ != nullptr; }
  Olk8u* get() const noexcept { return p_; }

 private:
  const Mem& mem_;
  Olk8u* p_ = nullptr;
  Olk8u* own_ = nullptr;
};

}  // namespace olks::fft
