// The single-precision DFT engine as the DFT core reaches it: plan builders through the library
// allocator, and the transforms of every method. The routines themselves are the templates of
// dft32_plan, dft32_mixed, dft32_real, dft32_outord, dft32_direct and dft32_chirp.
#include "dft/dft32_chirp.hpp"
#include "dft/dft32_direct.hpp"
#include "dft/dft32_mixed.hpp"
#include "dft/dft32_outord.hpp"
#include "dft/dft32_plan.hpp"
#include "dft/dft32_real.hpp"
#include "dft/dft_engines.hpp"
#include "dft/dft_tables.hpp"
#include "core/detail/cpu_level.hpp"

namespace olks::dft {

using Spec = DFTSpec32f;

// The record keeps no level: the machine's, up to the widest with blocks here.
inline detail::Level level() noexcept {
  const detail::Level l = detail::cpu_level();
  // The kernels choose their wide blocks with an equality test (lv == Level::Avx2), so a level
  // above the top one would match no such test and run the four-lane path. Capping it here keeps
  // the wide blocks in use on such machines.
  return static_cast<int>(l) > static_cast<int>(dft32::kDft32TopLevel) ? dft32::kDft32TopLevel : l;
}

OlkStatus ownsDFTInitMixed_32fc(Spec* s, int len, const Olk32fc* t, int T) noexcept {
  return dft32::ownsDFTInitMixed_32fc(s, len, t, T, LibMem{});
}
OlkStatus ownsDFTInitChirp_32fc(Spec* s, int len, const Olk32fc* t, int T) noexcept {
  // The chirp builder gets its twiddle maker as a callable, so the template needs no knowledge of
  // the library's own ownsInitTwiddle_32fc.
  return dft32::ownsDFTInitChirp_32fc(s, len, t, T, LibMem{}, [](int n) { return ownsInitTwiddle_32fc(n); });
}
OlkStatus dft32_plan_direct(Spec* s, int len, const Olk32fc* t, int T) noexcept {
  // The result is stored before it is tested, so a failed build leaves directTable null in the
  // record.
  s->directTable = dft32::ownsDFTInitDirTable_32fc(len, t, T, LibMem{});
  return s->directTable == nullptr ? olkStatusNotEnoughMemory : olkStatusNoError;
}
OlkStatus dft32_plan_recomb(Spec* s, int N, const Olk32fc* t) noexcept {
  if ((s->recombFwd = dft32::ownsDFTInitRealFwd_32f(N, t, LibMem{})) == nullptr) return olkStatusNotEnoughMemory;
  // Nothing is released when this second table fails: recombFwd stays set in the record, and
  // freeing it is left to the code that owns s.
  if ((s->recombInv = dft32::ownsDFTInitRealInv_32f(N, t, LibMem{})) == nullptr) return olkStatusNotEnoughMemory;
  return olkStatusNoError;
}

// mixed_32fc compares the two pointers. If they differ, y doubles as the work area; if they are
// equal, the first 8·N bytes of b do, with the scratch after them at the next 16-byte boundary.
// Arrays that overlap only partly count as different, and the innermost kernels would then
// overwrite input still to be read.
void ownsDFTMixedFwd_32fc(const Spec* s, const Olk32fc* x, Olk32fc* y, Olk8u* b) noexcept { dft32::ownsDFTMixedFwd_32fc(s, x, y, b, level()); }
void ownsDFTMixedInv_32fc(const Spec* s, const Olk32fc* x, Olk32fc* y, Olk8u* b) noexcept { dft32::ownsDFTMixedInv_32fc(s, x, y, b, level()); }
// With separate arrays the work area is interleaved and neither output can hold it, so b needs 8·N
// bytes plus aligned scratch even out of place.
void ownsDFTMixedFwd_32f(const Spec* s, const Olk32f* xr, const Olk32f* xi, Olk32f* yr, Olk32f* yi, Olk8u* b) noexcept {
  dft32::ownsDFTMixedFwd_32f(s, xr, xi, yr, yi, b, level());
}
void ownsDFTMixedInv_32f(const Spec* s, const Olk32f* xr, const Olk32f* xi, Olk32f* yr, Olk32f* yi, Olk8u* b) noexcept {
  dft32::ownsDFTMixedInv_32f(s, xr, xi, yr, yi, b, level());
}
// No level is passed, as the packed-spectrum passes have blocks of four lanes at most. In place, b
// may need two work areas: with N up to kIterMax and lastFactor = 1, MixedReal::fwd alternates
// between b and b + N floats, and its scratch starts at 2·N floats.
void ownsDFTMixedFwd_R_32f(const Spec* s, const Olk32f* x, Olk32f* y, Olk8u* b) noexcept { dft32::ownsDFTMixedFwd_R_32f(s, x, y, b); }
void ownsDFTMixedInv_R_32f(const Spec* s, const Olk32f* x, Olk32f* y, Olk8u* b) noexcept { dft32::ownsDFTMixedInv_R_32f(s, x, y, b); }
void ownsDFTOutOrdFwd_32fc(const Spec* s, const Olk32fc* x, Olk32fc* y, Olk8u* b) noexcept { dft32::ownsDFTOutOrdFwd_32fc(s, x, y, b); }
void ownsDFTOutOrdInv_32fc(const Spec* s, const Olk32fc* x, Olk32fc* y, Olk8u* b) noexcept { dft32::ownsDFTOutOrdInv_32fc(s, x, y, b); }

// Unlike the mixed transforms, the chirp ones return a status, which callers have to check before
// using y.
OlkStatus ownsDFTChirp_CToC_32fc(const Spec* s, const Olk32fc* x, Olk32fc* y, int len, int dir, Olk8u* b) noexcept {
  return dft32::ownsDFTChirp_CToC_32fc(s, x, y, len, dir, b);
}
OlkStatus ownsDFTChirp_CToC_32f(const Spec* s, const Olk32f* xr, const Olk32f* xi, Olk32f* yr, Olk32f* yi, int dir, Olk8u* b) noexcept {
  return dft32::ownsDFTChirp_CToC_32f(s, xr, xi, yr, yi, dir, b);
}
OlkStatus ownsDFTChirpFwd_RToPerm_32f(const Spec* s, const Olk32f* x, Olk32f* y, Olk8u* b) noexcept {
  return dft32::ownsDFTChirpFwd_RToPerm_32f(s, x, y, b);
}
OlkStatus ownsDFTChirpInv_PermToR_32f(const Spec* s, const Olk32f* x, Olk32f* y, Olk8u* b) noexcept {
  return dft32::ownsDFTChirpInv_PermToR_32f(s, x, y, b);
}

// No record is passed, so len must be the length t was built for: dir_index finds the index part
// len elements past the twiddles.
void ownsDFTDirect_CToC_32fc(const Olk32fc* x, Olk32fc* y, int len, int dir, const Olk32fc* t, Olk8u* b) noexcept {
  dft32::ownsDFTDirect_CToC_32fc(x, y, len, dir, t, b);
}
void ownsDFTDirect_CToC_32f(const Olk32f* xr, const Olk32f* xi, Olk32f* yr, Olk32f* yi, int len, int dir, const Olk32fc* t,
                            Olk8u* b) noexcept {
  dft32::ownsDFTDirect_CToC_32f(xr, xi, yr, yi, len, dir, t, b);
}
void ownsDFTDirectFwd_RToPerm_32f(const Olk32f* x, Olk32f* y, int len, const Olk32fc* t, Olk8u* b) noexcept {
  dft32::ownsDFTDirectFwd_RToPerm_32f(x, y, len, t, b);
}
void ownsDFTDirectInv_PermToR_32f(const Olk32f* x, Olk32f* y, int len, const Olk32fc* t, Olk8u* b) noexcept {
  dft32::ownsDFTDirectInv_PermToR_32f(x, y, len, t, b);
}
// The forward step rewrites d in place, while the inverse reads x and writes y. Each direction has
// its own table from dft32_plan_recomb.
void ownsDFTRecombFwd_32f(Olk32f* d, int half, const Olk32fc* t) noexcept { dft32::ownsDFTRecombFwd_32f(d, half, t); }
void ownsDFTRecombInv_32f(const Olk32f* x, Olk32f* y, int half, const Olk32fc* t) noexcept { dft32::ownsDFTRecombInv_32f(x, y, half, t); }

}  // namespace olks::dft
