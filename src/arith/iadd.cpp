// Integer addition: element-wise and with a constant, unsigned saturating, bytes to words, and the
// scaled forms of the scaled-integer rule. Bounds (zero, saturation): bytes 9, -7; 16-bit parts 16,
// -15; 32-bit parts 32, -30. Checks and shortcuts are those of iadd_entry.hpp; the unscaled signed
// 16-bit forms are the scale-factor-0 computation of their scaled twins.
#include <olks/arith.h>

#include "arith/iadd_entry.hpp"

namespace {
using namespace olks::arith;
constexpr Combine Add = Combine::Add;
constexpr ConstAt Cf = ConstAt::First;
}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksAdd_8u_Sfs(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len, int scaleFactor) { return scaled_each<Olk8u, Add>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds8uAdd); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_8u_ISfs(const Olk8u* pSrc, Olk8u* pSrcDst, int len, int scaleFactor) { return scaled_each<Olk8u, Add>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds8uAdd); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor) { return scaled_const<Olk8u, Add, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds8uAdd); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk8u, Add, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds8uAdd); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_8u16u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk16u* pDst, int len) { return plain_each(Add8u16u{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16u(const Olk16u* pSrc1, const Olk16u* pSrc2, Olk16u* pDst, int len) { return add_16u(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len) { return scaled_each<Olk16s, Add>(pSrc1, pSrc2, pDst, len, 0, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len) { return scaled_each<Olk16s, Add>(pSrc, pSrcDst, pSrcDst, len, 0, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor) { return scaled_each<Olk16s, Add>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor) { return scaled_each<Olk16s, Add>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16s_I(Olk16s val, Olk16s* pSrcDst, int len) { return scaled_const<Olk16s, Add, Cf>(pSrcDst, val, pSrcDst, len, 0, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor) { return scaled_const<Olk16s, Add, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk16s, Add, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, Olk16sc* pDst, int len, int scaleFactor) { return scaled_each_c<Add>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16sc_ISfs(const Olk16sc* pSrc, Olk16sc* pSrcDst, int len, int scaleFactor) { return scaled_each_c<Add>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor) { return scaled_const_c<Add, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor) { return scaled_const_c<Add, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32u(const Olk32u* pSrc1, const Olk32u* pSrc2, Olk32u* pDst, int len) { return plain_each(Each<Sat<Olk32u, Add>>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pDst, int len, int scaleFactor) { return scaled_each<Olk32s, Add>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32s_ISfs(const Olk32s* pSrc, Olk32s* pSrcDst, int len, int scaleFactor) { return scaled_each<Olk32s, Add>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32s_Sfs(const Olk32s* pSrc, Olk32s val, Olk32s* pDst, int len, int scaleFactor) { return scaled_const<Olk32s, Add, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32s_ISfs(Olk32s val, Olk32s* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk32s, Add, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32sc_Sfs(const Olk32sc* pSrc1, const Olk32sc* pSrc2, Olk32sc* pDst, int len, int scaleFactor) { return scaled_each_c<Add>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32sc_ISfs(const Olk32sc* pSrc, Olk32sc* pSrcDst, int len, int scaleFactor) { return scaled_each_c<Add>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32sc_Sfs(const Olk32sc* pSrc, Olk32sc val, Olk32sc* pDst, int len, int scaleFactor) { return scaled_const_c<Add, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32sc_ISfs(Olk32sc val, Olk32sc* pSrcDst, int len, int scaleFactor) { return scaled_const_c<Add, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds32s); }

}  // extern "C"
