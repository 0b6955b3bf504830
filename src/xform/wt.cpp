// Wavelet transform state exports: one line per name; each adds its kind identifier (41-45 forward,
// 50-54 inverse), its conversion buffer length (1024 for the integer forms) and its conversion.
#include <olks/core.h>
#include <olks/xform.h>

#include "xform/wt_state.hpp"

using namespace olks::xform;

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_32f(OlksWTFwdState_32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), 41, 0, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_32f(OlksWTFwdState_32f* pState) { return wt_free<true>(pState, 41); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_32f(OlksWTFwdState_32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, 41, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_32f(OlksWTFwdState_32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, 41, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_32f(const Olk32f* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, 41, nullptr); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_8u32f(OlksWTFwdState_8u32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), 42, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_8u32f(OlksWTFwdState_8u32f* pState) { return wt_free<true>(pState, 42); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_8u32f(OlksWTFwdState_8u32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, 42, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_8u32f(OlksWTFwdState_8u32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, 42, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_8u32f(const Olk8u* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_8u32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, 42, [](const Olk8u* s, Olk32f* d, int n) { olksConvert_8u32f(s, d, n); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_8s32f(OlksWTFwdState_8s32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), 43, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_8s32f(OlksWTFwdState_8s32f* pState) { return wt_free<true>(pState, 43); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_8s32f(OlksWTFwdState_8s32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, 43, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_8s32f(OlksWTFwdState_8s32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, 43, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_8s32f(const Olk8s* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_8s32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, 43, [](const Olk8s* s, Olk32f* d, int n) { olksConvert_8s32f(s, d, n); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_16u32f(OlksWTFwdState_16u32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), 44, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_16u32f(OlksWTFwdState_16u32f* pState) { return wt_free<true>(pState, 44); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_16u32f(OlksWTFwdState_16u32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, 44, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_16u32f(OlksWTFwdState_16u32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, 44, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_16u32f(const Olk16u* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_16u32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, 44, [](const Olk16u* s, Olk32f* d, int n) { olksConvert_16u32f(s, d, n); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_16s32f(OlksWTFwdState_16s32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), 45, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_16s32f(OlksWTFwdState_16s32f* pState) { return wt_free<true>(pState, 45); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_16s32f(OlksWTFwdState_16s32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, 45, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_16s32f(OlksWTFwdState_16s32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, 45, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_16s32f(const Olk16s* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_16s32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, 45, [](const Olk16s* s, Olk32f* d, int n) { olksConvert_16s32f(s, d, n); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f(OlksWTInvState_32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), 50, 0, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f(OlksWTInvState_32f* pState) { return wt_free<false>(pState, 50); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f(OlksWTInvState_32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, 50, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f(OlksWTInvState_32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, 50, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk32f* pDst, OlksWTInvState_32f* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, 50, nullptr); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f8u(OlksWTInvState_32f8u** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), 51, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f8u(OlksWTInvState_32f8u* pState) { return wt_free<false>(pState, 51); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f8u(OlksWTInvState_32f8u* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, 51, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f8u(OlksWTInvState_32f8u* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, 51, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f8u(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk8u* pDst, OlksWTInvState_32f8u* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, 51, [](const Olk32f* s, Olk8u* d, int n) { olksConvert_32f8u_Sfs(s, d, n, olkRoundNearestEven, 0); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f8s(OlksWTInvState_32f8s** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), 52, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f8s(OlksWTInvState_32f8s* pState) { return wt_free<false>(pState, 52); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f8s(OlksWTInvState_32f8s* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, 52, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f8s(OlksWTInvState_32f8s* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, 52, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f8s(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk8s* pDst, OlksWTInvState_32f8s* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, 52, [](const Olk32f* s, Olk8s* d, int n) { olksConvert_32f8s_Sfs(s, d, n, olkRoundNearestEven, 0); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f16u(OlksWTInvState_32f16u** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), 53, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f16u(OlksWTInvState_32f16u* pState) { return wt_free<false>(pState, 53); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f16u(OlksWTInvState_32f16u* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, 53, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f16u(OlksWTInvState_32f16u* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, 53, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f16u(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk16u* pDst, OlksWTInvState_32f16u* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, 53, [](const Olk32f* s, Olk16u* d, int n) { olksConvert_32f16u_Sfs(s, d, n, olkRoundNearestEven, 0); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f16s(OlksWTInvState_32f16s** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), 54, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f16s(OlksWTInvState_32f16s* pState) { return wt_free<false>(pState, 54); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f16s(OlksWTInvState_32f16s* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, 54, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f16s(OlksWTInvState_32f16s* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, 54, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f16s(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk16s* pDst, OlksWTInvState_32f16s* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, 54, [](const Olk32f* s, Olk16s* d, int n) { olksConvert_32f16s_Sfs(s, d, n, olkRoundNearestEven, 0); }); }

}  // extern "C"
