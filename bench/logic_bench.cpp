// Bitwise logic: the exported functions beside their own scalar path, and VOLK's 32-bit AND where it
// is installed.
#include <benchmark/benchmark.h>

#include <vector>

#include <olks.h>

#include "core/detail/drive.hpp"
#include "core/logic_kernels.hpp"

#ifdef OLKS_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

using olks::detail::Path;

// Times bitwise kernels on buffers of 1024 and 65536 elements. Each benchmark reads n from its
// registered argument, fills sources and destination before timing starts, then calls one kernel
// per iteration on the same buffers. The 32-bit AND runs use seeds 1 and 2 for their sources, so
// the exported function, the scalar path and VOLK combine the same bit patterns.
template <class T>
std::vector<T> filled(int n, unsigned seed) {
  std::vector<T> v(n);
  // Unsigned arithmetic wraps modulo 2^32 and the cast keeps the low bits. For bytes the step is
  // 40503 mod 256 = 55, which is odd, so 256 distinct values appear before a repeat.
  for (int i = 0; i < n; ++i) v[i] = static_cast<T>(seed * 2654435761u + static_cast<unsigned>(i) * 40503u);
  return v;
}

void BM_olksAnd_32u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = filled<Olk32u>(n, 1), b = filled<Olk32u>(n, 2), d = filled<Olk32u>(n, 3);
  for (auto _ : st) {
    olksAnd_32u(a.data(), b.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  // Counts the bytes of one operand, not of all three buffers: 4096 per pass at n = 1024.
  st.SetBytesProcessed(st.iterations() * n * 4);
}
BENCHMARK(BM_olksAnd_32u)->Arg(1024)->Arg(1 << 16);

void BM_scalar_And_32u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = filled<Olk32u>(n, 1), b = filled<Olk32u>(n, 2), d = filled<Olk32u>(n, 3);
  const olks::core::Logic<Olk32u, olks::core::BitAnd> op;
  for (auto _ : st) {
    olks::detail::drive_binary<Path::Scalar>(op, a.data(), b.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * n * 4);
}
BENCHMARK(BM_scalar_And_32u)->Arg(1024)->Arg(1 << 16);

#ifdef OLKS_HAVE_VOLK
void BM_volk_32i_x2_and_32i(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = filled<int32_t>(n, 1), b = filled<int32_t>(n, 2), d = filled<int32_t>(n, 3);
  for (auto _ : st) {
    volk_32i_x2_and_32i(d.data(), a.data(), b.data(), static_cast<unsigned>(n));
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * n * 4);
}
BENCHMARK(BM_volk_32i_x2_and_32i)->Arg(1024)->Arg(1 << 16);
#endif

void BM_olksXorC_8u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = filled<Olk8u>(n, 1), d = filled<Olk8u>(n, 3);
  for (auto _ : st) {
    olksXorC_8u(a.data(), 0x5A, d.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * n);
}
BENCHMARK(BM_olksXorC_8u)->Arg(1024)->Arg(1 << 16);

}  // namespace
