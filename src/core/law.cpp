// A-law and mu-law conversions. Checks: a null pointer (-8), then len below 1 (-6); nothing is written
// on an error. Out-of-range single-precision inputs are clipped, never reported.
#include <olks/core.h>

#include "core/detail/entry.hpp"
#include "core/law_kernels.hpp"

using namespace olks::core;
using olks::detail::unary;

extern "C" {

// Binds each exported conversion to a kernel object and hands it to unary, which applies it over
// the buffers and returns the status. The kernels carry no data, so calls share nothing but
// constant tables.
OLKS_API OlkStatus OLKS_STDCALL olksALawToLin_8u16s(const Olk8u* pSrc, Olk16s* pDst, int len)
{ return unary(ALawDecode<Olk16s>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksALawToLin_8u32f(const Olk8u* pSrc, Olk32f* pDst, int len)
{ return unary(ALawDecode<Olk32f>{}, pSrc, pDst, len); }
// Both zero codes, 0xFF and 0x7F, decode to 0.
OLKS_API OlkStatus OLKS_STDCALL olksMuLawToLin_8u16s(const Olk8u* pSrc, Olk16s* pDst, int len)
{ return unary(MuLawDecode<Olk16s>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMuLawToLin_8u32f(const Olk8u* pSrc, Olk32f* pDst, int len)
{ return unary(MuLawDecode<Olk32f>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksLinToALaw_16s8u(const Olk16s* pSrc, Olk8u* pDst, int len)
{ return unary(ALawEncode<Olk16s>{}, pSrc, pDst, len); }
// An input of 1.0 scales to 32768, clips to 32767 and encodes as 0xAA.
OLKS_API OlkStatus OLKS_STDCALL olksLinToALaw_32f8u(const Olk32f* pSrc, Olk8u* pDst, int len)
{ return unary(ALawEncode<Olk32f>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksLinToMuLaw_16s8u(const Olk16s* pSrc, Olk8u* pDst, int len)
{ return unary(MuLawEncode<Olk16s>{}, pSrc, pDst, len); }
// A tiny negative such as -1e-6 rounds to 0 but keeps its sign, giving 0x7F, while integer 0 gives
// 0xFF.
OLKS_API OlkStatus OLKS_STDCALL olksLinToMuLaw_32f8u(const Olk32f* pSrc, Olk8u* pDst, int len)
{ return unary(MuLawEncode<Olk32f>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksALawToMuLaw_8u(const Olk8u* pSrc, Olk8u* pDst, int len)
{ return unary(ALawToMuLaw{}, pSrc, pDst, len); }
// Not an inverse of the A-law to mu-law table: 0xFF and 0xFE both become 0xD5, which maps back to
// 0xFE.
OLKS_API OlkStatus OLKS_STDCALL olksMuLawToALaw_8u(const Olk8u* pSrc, Olk8u* pDst, int len)
{ return unary(MuLawToALaw{}, pSrc, pDst, len); }

}  // extern "C"
