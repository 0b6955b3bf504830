// Packed 24-bit conversions through the exports (byte loops on the packed side).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <olks.h>

#include "rule_bench.hpp"

namespace {

// Length is counted in elements, not bytes: one packed buffer holds 3 * 4096 = 12288 bytes.
constexpr int kLen = 4096;

void BM_olksConvert_24s32s(benchmark::State& st) {
  // The packed source is built as raw bytes, three to an element, and viewed as Olk24s only at the
  // call. Changing kLen alone keeps both buffers in step.
  const auto bytes = olks::bench::uniform_inputs<Olk8u>(3 * kLen, 0);
  std::vector<Olk32s> dst(kLen);
  for (auto _ : st) {
    olksConvert_24s32s(reinterpret_cast<const Olk24s*>(bytes.data()), dst.data(), kLen);
    // Handing the pointer to the benchmark library keeps the compiler from treating dst as unused
    // and dropping the stores.
    benchmark::DoNotOptimize(dst.data());
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kLen);
}
BENCHMARK(BM_olksConvert_24s32s);

void BM_olksConvert_32s24s_Sfs(benchmark::State& st) {
  const auto src = olks::bench::uniform_inputs<Olk32s>(kLen, 0);
  std::vector<Olk24s> dst(kLen);
  for (auto _ : st) {
    // Scale factor 8 is the difference in width between the two formats, 32 - 24 bits.
    olksConvert_32s24s_Sfs(src.data(), dst.data(), kLen, 8);
    benchmark::DoNotOptimize(dst.data());
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kLen);
}
BENCHMARK(BM_olksConvert_32s24s_Sfs);

void BM_olksConvert_32f24s_Sfs(benchmark::State& st) {
  // The argument 1e7 is above 2^23 - 1 = 8388607, the largest signed 24-bit value, and the call
  // below passes scale factor 0.
  const auto src = olks::bench::uniform_inputs<Olk32f>(kLen, 1e7f);
  std::vector<Olk24s> dst(kLen);
  for (auto _ : st) {
    olksConvert_32f24s_Sfs(src.data(), dst.data(), kLen, 0);
    benchmark::DoNotOptimize(dst.data());
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kLen);
}
BENCHMARK(BM_olksConvert_32f24s_Sfs);

}  // namespace
