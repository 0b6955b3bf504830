// Wavelet transform state exports: one line per name; each adds its kind identifier, its conversion
// buffer length (1024 for the integer forms) and its conversion.
#include <olks/core.h>
#include <olks/xform.h>

#include "xform/wt_state.hpp"

using namespace olks::xform;

namespace {
// The kind identifiers: forward states by source type, inverse states by destination type.
constexpr std::int32_t kFwd32f = 41, kFwd8u = 42, kFwd8s = 43, kFwd16u = 44, kFwd16s = 45;
// Every function of a state type passes the same kind, from InitAlloc to Free, so the lines of one
// type must keep to one value. The forward range 41 to 45 and the inverse range 50 to 54 don't
// overlap, so no two state types share a kind.
constexpr std::int32_t kInv32f = 50, kInv8u = 51, kInv8s = 52, kInv16u = 53, kInv16s = 54;
}  // namespace

extern "C" {

// The cast to void** lets one template build every state type, so the kind and the bool argument
// (true for forward) are what tell the types apart. The conversion length is 0 because the source
// already holds the floats that the filters read.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_32f(OlksWTFwdState_32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), kFwd32f, 0, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_32f(OlksWTFwdState_32f* pState) { return wt_free<true>(pState, kFwd32f); }
// The second template flag is true to set the delay line and false to read it. fwd_band_set_dly
// reads L - f - 1 history samples, oldest first, then d more for an offset d >= 1. With L = 5 and
// d = 2 that is 4 + 2 = 6 floats; with d = -1, f starts at 1 and it is 3. Each band has its own
// length, so the two arrays may differ in size.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_32f(OlksWTFwdState_32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, kFwd32f, pDlyLow, pDlyHigh); }
// fwd_band_get_dly writes the layout that the setter reads, so the values can be handed back later
// to resume the stream. The arrays need the same lengths as for the setter.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_32f(OlksWTFwdState_32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, kFwd32f, pDlyLow, pDlyHigh); }
// Null stands for no conversion. For taps {0.5, 0.5}, offset 0, a zero delay line and samples 1,
// 3, 5, 7, the band gives 0.5 * 1 + 0.5 * 0 = 0.5, then 0.5 * 5 + 0.5 * 3 = 4: one output for
// every two samples.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_32f(const Olk32f* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, kFwd32f, nullptr); }
// The filters take only floats, so the integer forms ask for a conversion buffer. Its length can
// matter to the bits of a result: each piece given to a filter begins with outputs summed in
// double, while later ones may be summed in single, so cutting the same samples differently can
// change the last bit.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_8u32f(OlksWTFwdState_8u32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), kFwd8u, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_8u32f(OlksWTFwdState_8u32f* pState) { return wt_free<true>(pState, kFwd8u); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_8u32f(OlksWTFwdState_8u32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, kFwd8u, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_8u32f(OlksWTFwdState_8u32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, kFwd8u, pDlyLow, pDlyHigh); }
// The lambda gives the template a plain (source, destination, count) callable. Every 8-bit value
// has an exact float, so this step adds no rounding.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_8u32f(const Olk8u* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_8u32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, kFwd8u, [](const Olk8u* s, Olk32f* d, int n) { olksConvert_8u32f(s, d, n); }); }
// An offset of -1 makes fwd_band_init start with f = 1, so the first sample gives no output and
// the second gives the first one. An offset d >= 1 adds a ring that holds samples back by d.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_8s32f(OlksWTFwdState_8s32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), kFwd8s, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_8s32f(OlksWTFwdState_8s32f* pState) { return wt_free<true>(pState, kFwd8s); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_8s32f(OlksWTFwdState_8s32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, kFwd8s, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_8s32f(OlksWTFwdState_8s32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, kFwd8s, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_8s32f(const Olk8s* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_8s32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, kFwd8s, [](const Olk8s* s, Olk32f* d, int n) { olksConvert_8s32f(s, d, n); }); }
// taps_new copies the taps into the band, so the band does not depend on the caller's arrays once
// it is built.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_16u32f(OlksWTFwdState_16u32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), kFwd16u, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_16u32f(OlksWTFwdState_16u32f* pState) { return wt_free<true>(pState, kFwd16u); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_16u32f(OlksWTFwdState_16u32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, kFwd16u, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_16u32f(OlksWTFwdState_16u32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, kFwd16u, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_16u32f(const Olk16u* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_16u32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, kFwd16u, [](const Olk16u* s, Olk32f* d, int n) { olksConvert_16u32f(s, d, n); }); }
// If a block can't be had, fwd_band_init frees what it has built so far and returns null, so a
// failed band leaves nothing allocated.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_16s32f(OlksWTFwdState_16s32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<true>(a, reinterpret_cast<void**>(ppState), kFwd16s, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_16s32f(OlksWTFwdState_16s32f* pState) { return wt_free<true>(pState, kFwd16s); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_16s32f(OlksWTFwdState_16s32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<true, true>(pState, kFwd16s, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_16s32f(OlksWTFwdState_16s32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<true, false>(pState, kFwd16s, pDlyLow, pDlyHigh); }
// Running a band changes its rings and phase, so one state serves one stream and must not be used
// by two calls at once. An even number of samples leaves the phase f as it was, so the next call
// carries on where this one ended.
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_16s32f(const Olk16s* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_16s32f* pState) { return wt_fwd<Path::Simd>(pSrc, pDstLow, pDstHigh, dstLen, pState, kFwd16s, [](const Olk16s* s, Olk32f* d, int n) { olksConvert_16s32f(s, d, n); }); }
// inv_band_init splits the offset d into a phase p (its parity) and a ring of d / 2 inputs: d = 5
// gives p = 1 and 2 held inputs. An offset of -1 gives p = 1 and no ring, the same as d = 1.
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f(OlksWTInvState_32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), kInv32f, 0, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f(OlksWTInvState_32f* pState) { return wt_free<false>(pState, kInv32f); }
// The inverse delay line counts band inputs, not output samples: (L + p - 1) / 2 for the filter
// plus d / 2 for the offset. With L = 5 and d = 3 that is 2 + 1 = 3 floats, fewer than a forward
// band with the same taps and offset takes.
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f(OlksWTInvState_32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, kInv32f, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f(OlksWTInvState_32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, kInv32f, pDlyLow, pDlyHigh); }
// Each input pair gives two outputs, and the high band adds to what the low band stored. With
// offset 0, low taps {1, 1} on 0.5 give 0.5, 0.5; high taps {1, -1} on 0.25 then make them 0.75,
// 0.25.
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk32f* pDst, OlksWTInvState_32f* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, kInv32f, nullptr); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f8u(OlksWTInvState_32f8u** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), kInv8u, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f8u(OlksWTInvState_32f8u* pState) { return wt_free<false>(pState, kInv8u); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f8u(OlksWTInvState_32f8u* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, kInv8u, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f8u(OlksWTInvState_32f8u* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, kInv8u, pDlyLow, pDlyHigh); }
// Conversion has to follow the sum of both bands: 0.4 + 0.4 = 0.8 rounds to 1, while rounding each
// band first would give 0. Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f8u(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk8u* pDst, OlksWTInvState_32f8u* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, kInv8u, [](const Olk32f* s, Olk8u* d, int n) { olksConvert_32f8u_Sfs(s, d, n, olkRoundNearestEven, 0); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f8s(OlksWTInvState_32f8s** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), kInv8s, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f8s(OlksWTInvState_32f8s* pState) { return wt_free<false>(pState, kInv8s); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f8s(OlksWTInvState_32f8s* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, kInv8s, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f8s(OlksWTInvState_32f8s* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, kInv8s, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f8s(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk8s* pDst, OlksWTInvState_32f8s* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, kInv8s, [](const Olk32f* s, Olk8s* d, int n) { olksConvert_32f8s_Sfs(s, d, n, olkRoundNearestEven, 0); }); }
// The two bands may have different tap counts. Each splits its taps by index parity, so L = 5 uses
// 3 taps for even phases and 2 for odd ones. With L = 1 there are no odd taps: the low band stores
// 0 there and the high band leaves the value alone.
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f16u(OlksWTInvState_32f16u** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), kInv16u, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f16u(OlksWTInvState_32f16u* pState) { return wt_free<false>(pState, kInv16u); }
// The filter's inputs come first in each array and those of the offset ring follow, both oldest
// first. Swapping the two parts would feed the inputs out of order.
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f16u(OlksWTInvState_32f16u* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, kInv16u, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f16u(OlksWTInvState_32f16u* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, kInv16u, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f16u(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk16u* pDst, OlksWTInvState_32f16u* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, kInv16u, [](const Olk32f* s, Olk16u* d, int n) { olksConvert_32f16u_Sfs(s, d, n, olkRoundNearestEven, 0); }); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f16s(OlksWTInvState_32f16s** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh) { WTLibAlloc a; return wt_init<false>(a, reinterpret_cast<void**>(ppState), kInv16s, kWTConvLen, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f16s(OlksWTInvState_32f16s* pState) { return wt_free<false>(pState, kInv16s); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f16s(OlksWTInvState_32f16s* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh) { return wt_dly<false, true>(pState, kInv16s, pDlyLow, pDlyHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f16s(OlksWTInvState_32f16s* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh) { return wt_dly<false, false>(pState, kInv16s, pDlyLow, pDlyHigh); }
// This differs from the unsigned 16-bit form only in kind and converter, so a change to the
// rounding mode here belongs in the other integer inverse forms too if they are to keep rounding
// alike.
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f16s(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk16s* pDst, OlksWTInvState_32f16s* pState) { return wt_inv<Path::Simd>(pSrcLow, pSrcHigh, srcLen, pDst, pState, kInv16s, [](const Olk32f* s, Olk16s* d, int n) { olksConvert_32f16s_Sfs(s, d, n, olkRoundNearestEven, 0); }); }

}  // extern "C"
