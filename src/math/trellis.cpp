// Trellis-decoding steps. Checks: every pointer (-8); then a state count other than 16, 32 or 64, a
// mode outside 0 .. J - 1, a negative offset or a next-state entry (of those read) not below the
// state count: -5, so that nothing outside the caller's tables is read or written. Nothing is written
// on failure.
#include <olks/math.h>

#include "core/detail/entry.hpp"
#include "math/trellis_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::any_null;

// Runs the four steps of a trellis decoder, each checking its arguments before a kernel writes.
// Distances of two received points, stored eight entries apart, feed the 4D branch table, whose
// entries hold a sum in the high half and two tags in the low half. Add-compare-select adds that
// sum to the old metrics and stores the tags with the winning state; the metric update then
// prepares the next round.
constexpr bool valid_states(int n) noexcept { return n == 16 || n == 32 || n == 64; }

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksGetVarPointDV_16sc(const Olk16sc* pSrc, Olk16sc* pDst, Olk32u* pDist, const Olk8u* pLabel, int numStates) {
  if (any_null(pSrc, pDst, pDist, pLabel)) return olkStatusNullPointer;
  if (!valid_states(numStates)) return olkStatusBadArgument;
  get_var_point(olks::detail::load_at(pSrc, 0), pDst, pDist, pLabel, numStates);
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksBuildSymblTableDV4D_16sc(const Olk32u* pDist, Olk32u* pDst, int numStates, int mode) {
  if (any_null(pDist, pDst)) return olkStatusNullPointer;
  // The mode limit keeps j XOR mode inside the table: with 64 states, mode 32 would give t = 32
  // and U index 8, which already belongs to V.
  if (!valid_states(numStates) || mode < 0 || mode >= branch_entries(numStates)) return olkStatusBadArgument;
  if (mode == 0) {
    if (numStates == 16) ownsBuildSymblTable16DV4D_16sc(pDist, pDst);
    else if (numStates == 32) ownsBuildSymblTable32DV4D_16sc(pDist, pDst);
    else ownsBuildSymblTable64DV4D_16sc(pDist, pDst);
  } else {
    build_symbol_table(pDist, pDst, numStates, mode);
  }
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksCalcStatesDV_16sc(const Olk16u* pPathMetric, const Olk8u* pNextState, Olk16u* pNewMetric,
                                                      const Olk32u* pBranch, Olk32u* pSurvivor, int numStates, int offset) {
  if (any_null(pPathMetric, pNextState, pNewMetric, pBranch, pSurvivor)) return olkStatusNullPointer;
  if (!valid_states(numStates) || offset < 0) return olkStatusBadArgument;
  const int per = branches_per_state(numStates);
  // With 32 states the scan starts at byte 32, because calc_states_32 takes fixed targets for
  // states 0..3 and does not read their next-state bytes.
  for (int i = numStates == 32 ? 4 * per : 0; i < per * numStates; ++i)
    if (pNextState[i] >= numStates) return olkStatusBadArgument;
  // The 16- and 64-state kernels compare with what pNewMetric holds on entry, so it must be
  // preset, as the metric update does with 65535.
  if (numStates == 16) ownsCalcStates16DV_16sc(pPathMetric, pNextState, pNewMetric, pBranch, pSurvivor, offset);
  else if (numStates == 32) calc_states_32(pPathMetric, pNextState, pNewMetric, pBranch, pSurvivor, offset);
  else calc_states_64(pPathMetric, pNextState, pNewMetric, pBranch, pSurvivor, offset);
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksUpdatePathMetricsDV_16u(Olk16u* pNewMetric, Olk16u* pMinMetric, Olk8u* pMinIndex, Olk16u* pPathMetric, int numStates) {
  if (any_null(pNewMetric, pMinMetric, pMinIndex, pPathMetric)) return olkStatusNullPointer;
  if (!valid_states(numStates)) return olkStatusBadArgument;
  // New metrics starting 7, 3, 9, with none below 3, give minimum 3, index 1 and path metrics
  // starting 4, 0, 6.
  if (numStates == 16) ownsUpdatePathMetrics16DV_16u(pNewMetric, pMinMetric, pMinIndex, pPathMetric);
  else if (numStates == 32) ownsUpdatePathMetrics32DV_16u(pNewMetric, pMinMetric, pMinIndex, pPathMetric);
  else ownsUpdatePathMetrics64DV_16u(pNewMetric, pMinMetric, pMinIndex, pPathMetric);
  return olkStatusNoError;
}

}  // extern "C"
