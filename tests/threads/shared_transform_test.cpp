// One FFT, DFT, DCT and Hilbert specification of each kind shared by eight threads (std::thread) and by
// an OpenMP team of eight: every call, with its own work buffer or none, gives the bits of the same call
// made by one thread alone. The threads start at different rows of the table, so different transforms
// of the same specifications run at the same time. Run under ThreadSanitizer (OLKS_TSAN) as well.
#include <omp.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 3;

using Bytes = std::vector<unsigned char>;

template <class T>
void append(Bytes& out, const std::vector<T>& v) {
  const auto at = out.size();
  out.resize(at + v.size() * sizeof(T));
  if (!v.empty()) std::memcpy(out.data() + at, v.data(), v.size() * sizeof(T));
}

// A shared specification, released by its own Free when the last row holding it goes.
template <class Spec, class Free>
std::shared_ptr<const Spec> hold(Spec* s, Free free_fn) {
  return std::shared_ptr<const Spec>(s, [free_fn](const Spec* p) { if (p) free_fn(const_cast<Spec*>(p)); });
}

// One row: specifications made once, a fixed input, and the transforms run on them; body() returns
// the sum of the statuses and appends the output bytes of every transform of the row.
struct Row {
  std::string name;
  int buf_size = 0;  // the larger GetBufSize of the row's specifications; 0: no buffer is passed
  std::function<OlkStatus(Olk8u* buf, Bytes& out)> body;

  Bytes run(bool own_buffer, OlkStatus& status) const {
    std::vector<Olk8u> buf(own_buffer ? static_cast<std::size_t>(buf_size) : 0);
    Bytes out;
    status = body(buf.empty() ? nullptr : buf.data(), out);
    return out;
  }
};

template <class T>
std::vector<T> input(std::size_t n, std::uint64_t seed) { return random_vec<T>(n, seed, false); }

// Makes a specification through init(&spec, args...) and asks its buffer size through getbuf.
template <class Spec, class... P, class... A>
std::pair<Spec*, int> make(const std::string& name, OlkStatus (*init)(Spec**, P...),
                           OlkStatus (*getbuf)(const Spec*, int*), A... args) {
  Spec* s = nullptr;
  EXPECT_EQ(init(&s, args...), 0) << name;
  int size = 0;
  if (s && getbuf) {
    EXPECT_EQ(getbuf(s, &size), 0) << name;
  }
  return {s, size};
}

// Forward and inverse of a complex form, out of place, then the forward in place.
template <class Spec, class T>
Row complex_row(const std::string& name, std::pair<Spec*, int> made, OlkStatus (*free_fn)(Spec*),
                OlkStatus (*fwd)(const T*, T*, const Spec*, Olk8u*),
                OlkStatus (*inv)(const T*, T*, const Spec*, Olk8u*), std::size_t n, std::uint64_t seed) {
  auto spec = hold(made.first, free_fn);
  const auto x = input<T>(n, seed);
  return {name, made.second, [spec, x, fwd, inv](Olk8u* buf, Bytes& out) {
            std::vector<T> y(x.size()), z(x.size()), w = x;
            const OlkStatus st = fwd(x.data(), y.data(), spec.get(), buf) + inv(y.data(), z.data(), spec.get(), buf) +
                                 fwd(w.data(), w.data(), spec.get(), buf);
            append(out, y);
            append(out, z);
            append(out, w);
            return st;
          }};
}

// Forward of a real form to CCS, then back.
template <class Spec, class T>
Row real_row(const std::string& name, std::pair<Spec*, int> made, OlkStatus (*free_fn)(Spec*),
             OlkStatus (*fwd)(const T*, T*, const Spec*, Olk8u*), OlkStatus (*inv)(const T*, T*, const Spec*, Olk8u*),
             std::size_t n, std::uint64_t seed) {
  auto spec = hold(made.first, free_fn);
  const auto x = input<T>(n, seed);
  return {name, made.second, [spec, x, fwd, inv](Olk8u* buf, Bytes& out) {
            std::vector<T> y(x.size() + 2), z(x.size());
            const OlkStatus st = fwd(x.data(), y.data(), spec.get(), buf) + inv(y.data(), z.data(), spec.get(), buf);
            append(out, y);
            append(out, z);
            return st;
          }};
}

// The forward and the inverse DCT of one input, through a specification of each direction; fwd and inv
// take (src, dst, spec, buffer).
template <class T, class F, class I, class Fwd, class Inv>
Row dct_row(const std::string& name, OlkStatus (*finit)(F**, int, OlkAlgorithmHint),
            OlkStatus (*iinit)(I**, int, OlkAlgorithmHint), OlkStatus (*fbuf)(const F*, int*),
            OlkStatus (*ibuf)(const I*, int*), OlkStatus (*ffree)(F*), OlkStatus (*ifree)(I*), Fwd fwd, Inv inv,
            int n, OlkAlgorithmHint hint, std::uint64_t seed) {
  const auto f = make(name, finit, fbuf, n, hint);
  const auto i = make(name, iinit, ibuf, n, hint);
  auto fspec = hold(f.first, ffree);
  auto ispec = hold(i.first, ifree);
  const auto x = input<T>(static_cast<std::size_t>(n), seed);
  return {name, std::max(f.second, i.second), [fspec, ispec, x, fwd, inv](Olk8u* buf, Bytes& out) {
            std::vector<T> y(x.size()), z(x.size());
            const OlkStatus st = fwd(x.data(), y.data(), fspec.get(), buf) + inv(x.data(), z.data(), ispec.get(), buf);
            append(out, y);
            append(out, z);
            return st;
          }};
}

// Every kind of plan the transforms choose: radix-2 FFTs of both precisions and both domains, DFTs by
// mixed radix, by chirp-z, out of order and real, DCTs by recursion, by a real FFT, by chirp-z and in
// 16 bits, the Hilbert transform over its two DFTs.
std::vector<Row> make_rows() {
  std::vector<Row> rows;
  const auto seed = [&rows] { return static_cast<std::uint64_t>(rows.size() + 1); };
  rows.push_back(complex_row("FFT C_32fc order 10",
                             make("FFT C_32fc", olksFFTInitAlloc_C_32fc, olksFFTGetBufSize_C_32fc, 10, 2, olkHintDefault),
                             olksFFTFree_C_32fc, olksFFTFwd_CToC_32fc, olksFFTInv_CToC_32fc, 1024, seed()));
  rows.push_back(complex_row("FFT C_64fc order 12",
                             make("FFT C_64fc", olksFFTInitAlloc_C_64fc, olksFFTGetBufSize_C_64fc, 12, 4, olkHintDefault),
                             olksFFTFree_C_64fc, olksFFTFwd_CToC_64fc, olksFFTInv_CToC_64fc, 4096, seed()));
  rows.push_back(real_row("FFT R_32f order 13",
                          make("FFT R_32f", olksFFTInitAlloc_R_32f, olksFFTGetBufSize_R_32f, 13, 2, olkHintDefault),
                          olksFFTFree_R_32f, olksFFTFwd_RToCCS_32f, olksFFTInv_CCSToR_32f, 8192, seed()));
  rows.push_back(real_row("FFT R_64f order 9",
                          make("FFT R_64f", olksFFTInitAlloc_R_64f, olksFFTGetBufSize_R_64f, 9, 8, olkHintDefault),
                          olksFFTFree_R_64f, olksFFTFwd_RToCCS_64f, olksFFTInv_CCSToR_64f, 512, seed()));
  for (const int n : {1000, 1031}) {  // mixed radix; prime: chirp-z
    rows.push_back(complex_row("DFT C_32fc " + std::to_string(n),
                               make("DFT C_32fc", olksDFTInitAlloc_C_32fc, olksDFTGetBufSize_C_32fc, n, 2, olkHintDefault),
                               olksDFTFree_C_32fc, olksDFTFwd_CToC_32fc, olksDFTInv_CToC_32fc, n, seed()));
  }
  rows.push_back(complex_row("DFT C_64fc 997 (chirp-z)",
                             make("DFT C_64fc", olksDFTInitAlloc_C_64fc, olksDFTGetBufSize_C_64fc, 997, 4, olkHintDefault),
                             olksDFTFree_C_64fc, olksDFTFwd_CToC_64fc, olksDFTInv_CToC_64fc, 997, seed()));
  rows.push_back(complex_row("DFT out of order C_32fc 2400",
                             make("DFT out of order", olksDFTOutOrdInitAlloc_C_32fc, olksDFTOutOrdGetBufSize_C_32fc, 2400,
                                  2, olkHintDefault),
                             olksDFTOutOrdFree_C_32fc, olksDFTOutOrdFwd_CToC_32fc, olksDFTOutOrdInv_CToC_32fc, 2400,
                             seed()));
  rows.push_back(real_row("DFT R_64f 360",
                          make("DFT R_64f", olksDFTInitAlloc_R_64f, olksDFTGetBufSize_R_64f, 360, 1, olkHintDefault),
                          olksDFTFree_R_64f, olksDFTFwd_RToCCS_64f, olksDFTInv_CCSToR_64f, 360, seed()));
  for (const int n : {64, 300}) {  // recursion; chirp-z
    rows.push_back(dct_row<Olk32f>("DCT 32f " + std::to_string(n), olksDCTFwdInitAlloc_32f, olksDCTInvInitAlloc_32f,
                           olksDCTFwdGetBufSize_32f, olksDCTInvGetBufSize_32f, olksDCTFwdFree_32f, olksDCTInvFree_32f,
                           olksDCTFwd_32f, olksDCTInv_32f, n, olkHintDefault, seed()));
  }
  rows.push_back(dct_row<Olk64f>("DCT 64f 1024 (real FFT)", olksDCTFwdInitAlloc_64f, olksDCTInvInitAlloc_64f,
                         olksDCTFwdGetBufSize_64f, olksDCTInvGetBufSize_64f, olksDCTFwdFree_64f, olksDCTInvFree_64f,
                         olksDCTFwd_64f, olksDCTInv_64f, 1024, olkHintAccurate, seed()));
  rows.push_back(dct_row<Olk16s>(
      "DCT 16s 500, scale 3", olksDCTFwdInitAlloc_16s, olksDCTInvInitAlloc_16s, olksDCTFwdGetBufSize_16s,
      olksDCTInvGetBufSize_16s, olksDCTFwdFree_16s, olksDCTInvFree_16s,
      [](const Olk16s* x, Olk16s* y, const OlksDCTFwdSpec_16s* s, Olk8u* b) { return olksDCTFwd_16s_Sfs(x, y, s, 3, b); },
      [](const Olk16s* x, Olk16s* y, const OlksDCTInvSpec_16s* s, Olk8u* b) { return olksDCTInv_16s_Sfs(x, y, s, 3, b); },
      500, olkHintDefault, seed()));
  {
    OlksHilbertSpec_32f32fc* s = nullptr;
    EXPECT_EQ(olksHilbertInitAlloc_32f32fc(&s, 1000, olkHintDefault), 0);
    auto spec = hold(s, olksHilbertFree_32f32fc);
    const auto x = input<Olk32f>(1000, seed());
    rows.push_back({"Hilbert 32f32fc 1000", 0, [spec, x](Olk8u*, Bytes& out) {
                      std::vector<Olk32fc> z(x.size());
                      const OlkStatus st = olksHilbert_32f32fc(x.data(), z.data(), spec.get());
                      append(out, z);
                      return st;
                    }});
  }
  return rows;
}

// What one thread saw: per row, the rounds whose bytes or status differed from the lone thread's.
struct Seen {
  std::vector<int> wrong;
};

// Thread t runs every row kRounds times, starting at row t, with its own buffer in even rounds and
// none in odd ones.
void work(const std::vector<Row>& rows, const std::vector<Bytes>& want, int t, Seen& seen) {
  seen.wrong.assign(rows.size(), 0);
  for (int r = 0; r < kRounds; ++r) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const std::size_t i = (k + static_cast<std::size_t>(t)) % rows.size();
      OlkStatus st = 0;
      const Bytes got = rows[i].run(r % 2 == 0, st);
      if (st != 0 || got != want[i]) ++seen.wrong[i];
    }
  }
}

std::vector<Bytes> alone(const std::vector<Row>& rows) {
  std::vector<Bytes> want;
  for (const auto& row : rows) {
    OlkStatus st = 0;
    want.push_back(row.run(true, st));
    EXPECT_EQ(st, 0) << row.name;
  }
  return want;
}

void expect_all_same(const std::vector<Row>& rows, const std::vector<Seen>& seen) {
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kThreads));
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].wrong.size(), rows.size()) << "thread " << t << " did not run";
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(seen[t].wrong[i], 0) << rows[i].name << ", thread " << t << ": rounds with other bits";
  }
}

TEST(SharedSpec, EightThreadsGiveTheBitsOfOneThread) {
  const auto rows = make_rows();
  const auto want = alone(rows);
  std::vector<Seen> seen(kThreads);
  std::vector<std::thread> pool;
  for (int t = 0; t < kThreads; ++t) pool.emplace_back(work, std::cref(rows), std::cref(want), t, std::ref(seen[t]));
  for (auto& th : pool) th.join();
  expect_all_same(rows, seen);
}

TEST(SharedSpec, OpenMpTeamGivesTheBitsOfOneThread) {
  const auto rows = make_rows();
  const auto want = alone(rows);
  std::vector<Seen> seen(kThreads);
  int team = 0;
#pragma omp parallel num_threads(kThreads)
  {
#pragma omp single
    team = omp_get_num_threads();
    work(rows, want, omp_get_thread_num(), seen[omp_get_thread_num()]);
  }
  ASSERT_EQ(team, kThreads);
  expect_all_same(rows, seen);
}

// Each thread makes its own table at the same moment (the library's first calls, its one-time set-up
// included, happen in eight threads at once); the specifications give the bits of one made afterwards.
TEST(SharedSpec, SpecificationsMadeInThreadsGiveTheSameBits) {
  std::vector<std::vector<Bytes>> got(kThreads);
  std::vector<std::thread> pool;
  for (int t = 0; t < kThreads; ++t)
    pool.emplace_back([&got, t] { got[t] = alone(make_rows()); });
  for (auto& th : pool) th.join();
  const auto rows = make_rows();
  const auto want = alone(rows);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(got[t].size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(got[t][i] == want[i]) << rows[i].name << ", thread " << t;
  }
}

}  // namespace
}  // namespace olks::test
