// Hilbert transform exports: one line per name; each passes its record kind.
#include <olks/xform.h>

#include "xform/hilbert.hpp"

using namespace olks::xform;

namespace {
// The init exports hand over the address of the caller's own pointer, so hilbert_init stores the
// new record straight into it.
template <class O> HilbertSpec** recp(O** p) noexcept { return reinterpret_cast<HilbertSpec**>(p); }
template <class O> HilbertSpec* rec(O* p) noexcept { return reinterpret_cast<HilbertSpec*>(p); }
// The transforms take const specifications; without this overload the other one would have to cast
// const away and would not compile.
template <class O> const HilbertSpec* rec(const O* p) noexcept { return reinterpret_cast<const HilbertSpec*>(p); }
}  // namespace

extern "C" {

// On any failure the caller's pointer keeps its old value. The id stored here is what the free and
// transform calls compare, so all exports of one kind must pass the same constant.
OLKS_API OlkStatus OLKS_STDCALL olksHilbertInitAlloc_32f32fc(OlksHilbertSpec_32f32fc** ppSpec, int len, OlkAlgorithmHint hint) { return hilbert_init(ppSpec ? recp(ppSpec) : nullptr, len, hint, kIdHilbert32f32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksHilbertInitAlloc_16s32fc(OlksHilbertSpec_16s32fc** ppSpec, int len, OlkAlgorithmHint hint) { return hilbert_init(ppSpec ? recp(ppSpec) : nullptr, len, hint, kIdHilbert16s32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksHilbertInitAlloc_16s16sc(OlksHilbertSpec_16s16sc** ppSpec, int len, OlkAlgorithmHint hint) { return hilbert_init(ppSpec ? recp(ppSpec) : nullptr, len, hint, kIdHilbert16s16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksHilbertFree_32f32fc(OlksHilbertSpec_32f32fc* pSpec) { return hilbert_free(rec(pSpec), kIdHilbert32f32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksHilbertFree_16s32fc(OlksHilbertSpec_16s32fc* pSpec) { return hilbert_free(rec(pSpec), kIdHilbert16s32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksHilbertFree_16s16sc(OlksHilbertSpec_16s16sc* pSpec) { return hilbert_free(rec(pSpec), kIdHilbert16s16sc); }
// The spectrum is built in pDst itself, so a failed DFT can leave it partly overwritten. For
// length 8, bins 1 to 3 are doubled and 5 to 7 cleared.
OLKS_API OlkStatus OLKS_STDCALL olksHilbert_32f32fc(const Olk32f* pSrc, Olk32fc* pDst, const OlksHilbertSpec_32f32fc* pSpec) { return hilbert_32f(pSrc, pDst, rec(pSpec)); }
// The type of pDst selects the expected kind; the 0 is unused for this output.
OLKS_API OlkStatus OLKS_STDCALL olksHilbert_16s32fc(const Olk16s* pSrc, Olk32fc* pDst, const OlksHilbertSpec_16s32fc* pSpec) { return hilbert_16s(pSrc, pDst, rec(pSpec), 0); }
// Lengths 1 and 2 truncate where longer ones round: a sample of 7 at scaleFactor 1 is 3.5 and
// gives 3.
OLKS_API OlkStatus OLKS_STDCALL olksHilbert_16s16sc_Sfs(const Olk16s* pSrc, Olk16sc* pDst, const OlksHilbertSpec_16s16sc* pSpec, int scaleFactor) { return hilbert_16s(pSrc, pDst, rec(pSpec), scaleFactor); }

}  // extern "C"
