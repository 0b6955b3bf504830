// Which computation a scaled integer export runs for its scale factor s.
//
// Every scaled export has a zero bound Z (the largest s it computes for) and a saturation bound S (the
// most negative s it shifts left by). Above Z the destination is zero-filled without reading a source;
// below S only the sign of each exact result matters (the type's maximum, minimum or 0), which also
// keeps every left shift inside the working width. Between them: s = 0 saturates, s > 0 shifts right
// with ties to even, s < 0 shifts left exactly; each then saturates.
#pragma once

namespace olks::detail {

struct ScaleBounds {
  int zero;  // Z > 0
  int sat;   // S < 0
};

enum class ScaleCase { Saturate, ShiftRight, ShiftLeft, Sign, ZeroFill };

constexpr ScaleCase scale_case(int s, ScaleBounds b) noexcept {
  if (s == 0) return ScaleCase::Saturate;
  if (s > 0) return s > b.zero ? ScaleCase::ZeroFill : ScaleCase::ShiftRight;
  return s < b.sat ? ScaleCase::Sign : ScaleCase::ShiftLeft;
}

}  // namespace olks::detail
