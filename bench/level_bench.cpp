// The element-wise families with wider kernels beside VOLK's dispatched kernels and memcpy, at 1 Ki,
// 16 Ki, 64 Ki and 1 Mi elements. Meant to run interleaved and repeated, keeping the minimum:
//   olks_bench --benchmark_filter=^Level/ --benchmark_enable_random_interleaving=true
//              --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
//              --benchmark_out=level.json
// (bench/level_table.py level.json prints the ratio table). Bytes per second count every
// byte read and written; the memcpy rows copy half the bytes an operation moves, so they move as many.
// Buffers come from olksMalloc_8u (64-byte aligned), out of place.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <olks.h>
#ifdef OLKS_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

struct Bufs {
  std::size_t in_bytes, out_bytes;
  Olk8u *a, *b, *d;
  Bufs(std::size_t in, std::size_t out) : in_bytes(in), out_bytes(out) {
    a = olksMalloc_8u(static_cast<int>(in));
    b = olksMalloc_8u(static_cast<int>(in));
    d = olksMalloc_8u(static_cast<int>(std::max(in, out)));
  }
  ~Bufs() { olksFree(a); olksFree(b); olksFree(d); }
  template <class T> T* pa() { return reinterpret_cast<T*>(a); }
  template <class T> T* pb() { return reinterpret_cast<T*>(b); }
  template <class T> T* pd() { return reinterpret_cast<T*>(d); }
};

// Source contents: floats in [0.5, 2) (no zero divisors, every product normal), 16-bit integers of
// every value, doubles likewise; complex vectors as their parts.
template <class T>
void fill(T* p, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    if constexpr (std::is_same_v<T, Olk16s>) p[k] = static_cast<Olk16s>(k * 2654435761u >> 16);
    else p[k] = static_cast<T>(0.5 + static_cast<double>((k * 2654435761u) % 1000) * 0.0015);
  }
}
template <class S>
void fill_bytes(Olk8u* p, std::size_t bytes) {
  if constexpr (std::is_same_v<S, Olk32fc>) fill(reinterpret_cast<float*>(p), bytes / sizeof(float));
  else fill(reinterpret_cast<S*>(p), bytes / sizeof(S));
}

using Fn = std::function<void(Bufs&, int)>;

// One operation: element type sizes, the number of source vectors, and the two implementations.
template <class S, class D>
void add_case(const char* name, int sources, Fn olks, Fn volk) {
  for (int n : {1 << 10, 1 << 14, 1 << 16, 1 << 20}) {
    const std::size_t in = sizeof(S) * static_cast<std::size_t>(n), out = sizeof(D) * static_cast<std::size_t>(n);
    const std::int64_t moved = static_cast<std::int64_t>(sources * in + out);
    const auto reg = [&](const char* impl, std::size_t bin, std::size_t bout, Fn f) {
      const std::string full = std::string("Level/") + name + "/" + impl + "/" + std::to_string(n);
      benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
        Bufs b(bin, bout);
        fill_bytes<S>(b.a, bin);
        fill_bytes<S>(b.b, bin);
        for (auto _ : st) {
          f(b, n);
          benchmark::DoNotOptimize(b.d);
          benchmark::ClobberMemory();
        }
        st.SetBytesProcessed(st.iterations() * moved);
      })->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    };
    reg("olks", in, out, olks);
#ifdef OLKS_HAVE_VOLK
    reg("volk", in, out, volk);
#else
    (void)volk;
#endif
    const std::size_t half = static_cast<std::size_t>(moved / 2);
    reg("memcpy", half, half, [half](Bufs& b, int) { std::memcpy(b.d, b.a, half); });
  }
}

#ifdef OLKS_HAVE_VOLK
#define OLKS_VOLK(body) [](Bufs& b, int n) { const unsigned un = static_cast<unsigned>(n); (void)un; body; }
#else
#define OLKS_VOLK(body) [](Bufs&, int) {}
#endif

const bool registered = [] {
  add_case<Olk32f, Olk32f>("Mul_32f", 2, [](Bufs& b, int n) { olksMul_32f(b.pa<Olk32f>(), b.pb<Olk32f>(), b.pd<Olk32f>(), n); },
      OLKS_VOLK(volk_32f_x2_multiply_32f(b.pd<float>(), b.pa<float>(), b.pb<float>(), un)));
  add_case<Olk32f, Olk32f>("Add_32f", 2, [](Bufs& b, int n) { olksAdd_32f(b.pa<Olk32f>(), b.pb<Olk32f>(), b.pd<Olk32f>(), n); },
      OLKS_VOLK(volk_32f_x2_add_32f(b.pd<float>(), b.pa<float>(), b.pb<float>(), un)));
  add_case<Olk32f, Olk32f>("MulC_32f", 1, [](Bufs& b, int n) { olksMulC_32f(b.pa<Olk32f>(), 1.5f, b.pd<Olk32f>(), n); },
      OLKS_VOLK(volk_32f_s32f_multiply_32f(b.pd<float>(), b.pa<float>(), 1.5f, un)));
  add_case<Olk32fc, Olk32fc>("Mul_32fc", 2, [](Bufs& b, int n) { olksMul_32fc(b.pa<Olk32fc>(), b.pb<Olk32fc>(), b.pd<Olk32fc>(), n); },
      OLKS_VOLK(volk_32fc_x2_multiply_32fc(b.pd<lv_32fc_t>(), b.pa<lv_32fc_t>(), b.pb<lv_32fc_t>(), un)));
  add_case<Olk16s, Olk32f>("Convert_16s32f", 1, [](Bufs& b, int n) { olksConvert_16s32f(b.pa<Olk16s>(), b.pd<Olk32f>(), n); },
      OLKS_VOLK(volk_16i_s32f_convert_32f(b.pd<float>(), b.pa<int16_t>(), 1.0f, un)));
  add_case<Olk32f, Olk16s>("Convert_32f16s_Sfs", 1, [](Bufs& b, int n) { olksConvert_32f16s_Sfs(b.pa<Olk32f>(), b.pd<Olk16s>(), n, 1, 0); },
      OLKS_VOLK(volk_32f_s32f_convert_16i(b.pd<int16_t>(), b.pa<float>(), 1.0f, un)));
  add_case<Olk32f, Olk64f>("Convert_32f64f", 1, [](Bufs& b, int n) { olksConvert_32f64f(b.pa<Olk32f>(), b.pd<Olk64f>(), n); },
      OLKS_VOLK(volk_32f_convert_64f(b.pd<double>(), b.pa<float>(), un)));
  add_case<Olk64f, Olk32f>("Convert_64f32f", 1, [](Bufs& b, int n) { olksConvert_64f32f(b.pa<Olk64f>(), b.pd<Olk32f>(), n); },
      OLKS_VOLK(volk_64f_convert_32f(b.pd<float>(), b.pa<double>(), un)));
  add_case<Olk32f, Olk32f>("Div_32f", 2, [](Bufs& b, int n) { olksDiv_32f(b.pb<Olk32f>(), b.pa<Olk32f>(), b.pd<Olk32f>(), n); },
      OLKS_VOLK(volk_32f_x2_divide_32f(b.pd<float>(), b.pa<float>(), b.pb<float>(), un)));
  add_case<Olk32fc, Olk32fc>("Div_32fc", 2, [](Bufs& b, int n) { olksDiv_32fc(b.pb<Olk32fc>(), b.pa<Olk32fc>(), b.pd<Olk32fc>(), n); },
      OLKS_VOLK(volk_32fc_x2_divide_32fc(b.pd<lv_32fc_t>(), b.pa<lv_32fc_t>(), b.pb<lv_32fc_t>(), un)));
  return true;
}();

}  // namespace
