// Shifts: the exported functions beside their own scalar path.
#include <benchmark/benchmark.h>

#include <vector>

#include <olks.h>

#include "core/detail/drive.hpp"
#include "core/shift_kernels.hpp"

namespace {

using olks::detail::Path;

// Times shifts by a constant over 1024 and 65536 elements. The 8-bit right shift by 3 runs through
// the exported function and through the driver's scalar path on equal ramps, while the 16-bit
// shift by 1 runs in place through the exported function alone.
template <class T>
std::vector<T> ramp(int n) {
  std::vector<T> v(n);
  for (int i = 0; i < n; ++i) v[i] = static_cast<T>(static_cast<unsigned>(i) * 40503u);
  return v;
}

void BM_olksRShiftC_8u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = ramp<Olk8u>(n), d = ramp<Olk8u>(n);
  for (auto _ : st) {
    olksRShiftC_8u(a.data(), 3, d.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * n);
}
BENCHMARK(BM_olksRShiftC_8u)->Arg(1024)->Arg(1 << 16);

void BM_scalar_RShiftC_8u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = ramp<Olk8u>(n), d = ramp<Olk8u>(n);
  // The shift count goes into the op once, before timing; the exported function receives it on
  // every call.
  const olks::core::Shift<Olk8u, false> op(3);
  for (auto _ : st) {
    olks::detail::drive_unary<Path::Scalar>(op, a.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * n);
}
BENCHMARK(BM_scalar_RShiftC_8u)->Arg(1024)->Arg(1 << 16);

void BM_olksRShiftC_16s_I(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto d = ramp<Olk16s>(n);
  for (auto _ : st) {
    // d is not refilled, so each pass starts from what the previous pass left there.
    olksRShiftC_16s_I(1, d.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * n * 2);
}
BENCHMARK(BM_olksRShiftC_16s_I)->Arg(1024)->Arg(1 << 16);

}  // namespace
