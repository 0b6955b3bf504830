// Integer subtraction: element-wise (the second source minus the first; in place the vector minus
// the source), vector minus constant (SubC) and constant minus vector (SubCRev), with the scaled forms
// of the scaled-integer rule. Bounds (zero, saturation): bytes 8, -7; 16-bit parts 16, -15; 32-bit
// parts 32, -30. A negative byte result stores 0 in every case. Checks and shortcuts are those of
// iadd_entry.hpp; the unscaled 16-bit forms are the scale-factor-0 computation of their scaled twins.
#include <olks/arith.h>

#include "arith/iadd_entry.hpp"

namespace {
using namespace olks::arith;
// Combine::Sub takes the first operand away from the second, so the order in which each wrapper
// passes its sources decides the sign of its results.
constexpr Combine Sub = Combine::Sub;
// The flag names the operand slot that the constant fills. As the first operand is the one
// subtracted, Cf gives vector minus constant and Cs constant minus vector; exchanging them would
// flip the sign of the differences.
constexpr ConstAt Cf = ConstAt::First, Cs = ConstAt::Second;
}  // namespace

extern "C" {

// With pSrc1 = 12, pSrc2 = 40 and scaleFactor 2 the difference 28 stores 7; with the sources
// exchanged it is -28 and stores 0. The zero bound of 8 follows from the largest difference: 255 /
// 256 still rounds to 1, while 255 / 512 at scale factor 9 rounds to 0.
OLKS_API OlkStatus OLKS_STDCALL olksSub_8u_Sfs(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len, int scaleFactor) { return scaled_each<Olk8u, Sub>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds8uSub); }
// The destination must stay in the second slot, since it is the minuend: 50 in pSrcDst and 20 in
// pSrc leave 30, while the opposite order would store 0.
OLKS_API OlkStatus OLKS_STDCALL olksSub_8u_ISfs(const Olk8u* pSrc, Olk8u* pSrcDst, int len, int scaleFactor) { return scaled_each<Olk8u, Sub>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds8uSub); }
// At scale factor 0 only saturation can change the difference: 30000 in pSrc2 less -10000 in pSrc1
// is 40000 and stores 32767.
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len) { return scaled_each<Olk16s, Sub>(pSrc1, pSrc2, pDst, len, 0, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len) { return scaled_each<Olk16s, Sub>(pSrc, pSrcDst, pSrcDst, len, 0, kBounds16s); }
// Scaling comes before saturation, so a difference too wide for 16 bits can still be stored whole:
// 30000 less -10000 at scaleFactor 1 gives 20000, not half of 32767.
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor) { return scaled_each<Olk16s, Sub>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor) { return scaled_each<Olk16s, Sub>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds16s); }
// The bounds are those of a 16-bit part because the real and imaginary differences are scaled and
// saturated independently: (100, -30000) less (40, 30000) at scaleFactor 0 stores (60, -32768).
OLKS_API OlkStatus OLKS_STDCALL olksSub_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, Olk16sc* pDst, int len, int scaleFactor) { return scaled_each_c<Sub>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_16sc_ISfs(const Olk16sc* pSrc, Olk16sc* pSrcDst, int len, int scaleFactor) { return scaled_each_c<Sub>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds16s); }
// A 32-bit difference can reach 4294967295 in magnitude, which still rounds to 1 at scale factor
// 32, hence that zero bound. At the other end a difference of 1 shifted left by 30 is 1073741824
// and fits, while a shift by 31 gives 2^31 and saturates.
OLKS_API OlkStatus OLKS_STDCALL olksSub_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pDst, int len, int scaleFactor) { return scaled_each<Olk32s, Sub>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_32s_ISfs(const Olk32s* pSrc, Olk32s* pSrcDst, int len, int scaleFactor) { return scaled_each<Olk32s, Sub>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_32sc_Sfs(const Olk32sc* pSrc1, const Olk32sc* pSrc2, Olk32sc* pDst, int len, int scaleFactor) { return scaled_each_c<Sub>(pSrc1, pSrc2, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_32sc_ISfs(const Olk32sc* pSrc, Olk32sc* pSrcDst, int len, int scaleFactor) { return scaled_each_c<Sub>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBounds32s); }
// The constant is passed after the vector yet is the operand subtracted; Cf decides this, not the
// argument position. With val = 20 and scaleFactor 0, an element of 50 stores 30 and an element of
// 5 stores 0.
OLKS_API OlkStatus OLKS_STDCALL olksSubC_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor) { return scaled_const<Olk8u, Sub, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds8uSub); }
// The export takes val first but the helper takes the vector first, so the arguments change places
// here; pSrcDst then serves as both source and destination.
OLKS_API OlkStatus OLKS_STDCALL olksSubC_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk8u, Sub, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds8uSub); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16s_I(Olk16s val, Olk16s* pSrcDst, int len) { return scaled_const<Olk16s, Sub, Cf>(pSrcDst, val, pSrcDst, len, 0, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor) { return scaled_const<Olk16s, Sub, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk16s, Sub, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds16s); }
// Each part has its own constant: val.re is taken from the real parts and val.im from the
// imaginary parts.
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor) { return scaled_const_c<Sub, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor) { return scaled_const_c<Sub, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32s_Sfs(const Olk32s* pSrc, Olk32s val, Olk32s* pDst, int len, int scaleFactor) { return scaled_const<Olk32s, Sub, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32s_ISfs(Olk32s val, Olk32s* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk32s, Sub, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32sc_Sfs(const Olk32sc* pSrc, Olk32sc val, Olk32sc* pDst, int len, int scaleFactor) { return scaled_const_c<Sub, Cf>(pSrc, val, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32sc_ISfs(Olk32sc val, Olk32sc* pSrcDst, int len, int scaleFactor) { return scaled_const_c<Sub, Cf>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds32s); }
// Only the flag differs from olksSubC_8u_Sfs, and it changes which elements clamp to 0: with val =
// 20 and scaleFactor 0, an element of 5 now stores 15 and an element of 50 stores 0.
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor) { return scaled_const<Olk8u, Sub, Cs>(pSrc, val, pDst, len, scaleFactor, kBounds8uSub); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk8u, Sub, Cs>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds8uSub); }
// With val = 0 this negates the vector, and the one value without a 16-bit opposite saturates:
// -32768 stores 32767 at scaleFactor 0 but 16384 at scaleFactor 1.
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor) { return scaled_const<Olk16s, Sub, Cs>(pSrc, val, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk16s, Sub, Cs>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor) { return scaled_const_c<Sub, Cs>(pSrc, val, pDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor) { return scaled_const_c<Sub, Cs>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds16s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32s_Sfs(const Olk32s* pSrc, Olk32s val, Olk32s* pDst, int len, int scaleFactor) { return scaled_const<Olk32s, Sub, Cs>(pSrc, val, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32s_ISfs(Olk32s val, Olk32s* pSrcDst, int len, int scaleFactor) { return scaled_const<Olk32s, Sub, Cs>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds32s); }
// The bounds apply to one 32-bit part, so one part may saturate while the other does not: val (0,
// 0) less (-2147483648, 7) at scaleFactor 0 stores (2147483647, -7).
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32sc_Sfs(const Olk32sc* pSrc, Olk32sc val, Olk32sc* pDst, int len, int scaleFactor) { return scaled_const_c<Sub, Cs>(pSrc, val, pDst, len, scaleFactor, kBounds32s); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32sc_ISfs(Olk32sc val, Olk32sc* pSrcDst, int len, int scaleFactor) { return scaled_const_c<Sub, Cs>(pSrcDst, val, pSrcDst, len, scaleFactor, kBounds32s); }

}  // extern "C"
