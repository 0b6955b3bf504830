// Add-product exports: pSrcDst[k] += pSrc1[k] * pSrc2[k]. Checks: a null pointer (-8), then len below
// 1 (-6); every scale factor is accepted, and one above the zero bound (30, 30, 62) fills the
// accumulator with zeros without reading a factor. Single precision runs element by element in
// ascending order when a factor's range overlaps or touches the accumulator's (a shifted alias then
// sees the values already stored), otherwise with SSE blocks. Double precision runs on the x87 with
// 53-bit significands for the call; the caller's control word comes back before the return.
#include <cstdint>

#include <olks/arith.h>

#include "arith/addprod_kernels.hpp"
#include "arith/scaled_entry.hpp"
#include "core/detail/drive_accumulate.hpp"
#include "core/detail/entry.hpp"
#include "core/detail/fpenv.hpp"

namespace {

using namespace olks::arith;
using olks::detail::check;
using olks::detail::drive_accumulate;
using olks::detail::Path;

template <int Z, class F, class D>
OlkStatus addprod(const F* a, const F* b, D* d, int len, int s) noexcept {
  if (const OlkStatus st = check(len, a, b, d)) return st;
  if (s > Z) return zero_fill(d, len);
  drive_accumulate<Path::Simd>(AddProductSfs<F, D>{s}, a, b, d, len);
  return olkStatusNoError;
}

OlkStatus addprod_32f(const Olk32f* a, const Olk32f* b, Olk32f* d, int len) noexcept {
  if (const OlkStatus st = check(len, a, b, d)) return st;
  const auto bytes = static_cast<std::uint64_t>(len) * sizeof(Olk32f);
  if (olks::detail::ranges_meet(a, bytes, d, bytes) || olks::detail::ranges_meet(b, bytes, d, bytes))
    drive_accumulate<Path::Scalar>(AddProduct32f{}, a, b, d, len);
  else
    drive_accumulate<Path::Simd>(AddProduct32f{}, a, b, d, len);
  return olkStatusNoError;
}

template <class Op, class T>
OlkStatus addprod_fp(const Op& op, const T* a, const T* b, T* d, int len) noexcept {
  if (const OlkStatus st = check(len, a, b, d)) return st;
  drive_accumulate<Path::Scalar>(op, a, b, d, len);
  return olkStatusNoError;
}

template <class Op, class T>
OlkStatus addprod_x87(const Op& op, const T* a, const T* b, T* d, int len) noexcept {
  if (const OlkStatus st = check(len, a, b, d)) return st;
  const olks::detail::X87Precision53 precision;
  drive_accumulate<Path::Scalar>(op, a, b, d, len);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pSrcDst, int len, int scaleFactor) { return addprod<30>(pSrc1, pSrc2, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32s* pSrcDst, int len, int scaleFactor) { return addprod<30>(pSrc1, pSrc2, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pSrcDst, int len, int scaleFactor) { return addprod<62>(pSrc1, pSrc2, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pSrcDst, int len) { return addprod_32f(pSrc1, pSrc2, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pSrcDst, int len) { return addprod_x87(AddProduct64f{}, pSrc1, pSrc2, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pSrcDst, int len) { return addprod_fp(AddProduct32fc{}, pSrc1, pSrc2, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pSrcDst, int len) { return addprod_x87(AddProduct64fc{}, pSrc1, pSrc2, pSrcDst, len); }

}  // extern "C"
