// Parallel regions of the FIR filters and the overlap-save path with single-precision taps: the region
// helper's divisions, thread limits and MXCSR; the overlap-save geometry, thresholds, path choice,
// thread-count independence, accuracy, alternation with the other paths, and failures injected
// through the transform policy.
#include <omp.h>

#include <atomic>
#include <complex>
#include <mutex>
#include <utility>

#include "core/detail/fpenv.hpp"
#include "core/detail/omp_region.hpp"
#include "fir/fir32f_state.hpp"
#include "harness/harness.hpp"
#include "harness/threads.hpp"

namespace {

using olks::fir::FirHeader;
using olks::fir::FirLib;
using olks::detail::region_contiguous;
using olks::detail::region_interleaved;

// Pins the runtime's thread count for one scope.
using olks::test::Threads;

// New threads may start with their creator's MXCSR: the team is made before a test changes the word.
void warm_team() {
  // Fifteen is the largest thread count used in these tests. Each thread writes its own element,
  // so the region needs no lock.
  std::vector<int> touched(15, 0);
#pragma omp parallel num_threads(15)
  touched[omp_get_thread_num()] = 1;
}

// ---- region helper ---------------------------------------------------------------------------------

struct Share { std::int64_t begin = -1, count = -1; };

// Records which range each thread of a pinned team was given. A slot still at -1, -1 means its
// thread made no callback, which differs from a callback with count 0. next, when not null,
// receives the index where the divided part ends.
std::vector<Share> contiguous(int threads, std::int64_t R, bool rest, std::int64_t* next = nullptr) {
  Threads pin(threads);
  std::vector<Share> got(threads);
  const std::int64_t end = region_contiguous(R, 0, rest, [&](std::int64_t b, std::int64_t c) {
    got[omp_get_thread_num()] = {b, c};
  });
  if (next) *next = end;
  return got;
}

TEST(FirRegion, ContiguousShares) {
  // R = 3 at T = 4 (N = 1600, 1603 samples): threads 0-2 call with 0, thread 3 takes all three.
  auto s = contiguous(4, 3, true);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(s[t].count, 0) << t;
  EXPECT_EQ(s[3].begin, 0);
  EXPECT_EQ(s[3].count, 3);
  // T = 3, R = 2: threads 0 and 1 empty, thread 2 both.
  s = contiguous(3, 2, true);
  EXPECT_EQ(s[0].count, 0);
  EXPECT_EQ(s[1].count, 0);
  EXPECT_EQ(s[2].count, 2);
  // R = 1593 at T = 4: q = 398, the last thread 399.
  s = contiguous(4, 1593, true);
  // 1593 / 4 = 398 with 1 over, so thread 3 begins at 1194 and takes 399, ending exactly at 1593.
  for (int t = 0; t < 4; ++t) EXPECT_EQ(s[t].begin, 398 * t);
  EXPECT_EQ(s[2].count, 398);
  EXPECT_EQ(s[3].count, 399);
  // Equal slices only: the remainder is left to the caller.
  std::int64_t next = 0;
  // 1003 / 4 = 250 with 3 over. Without the rest flag the last thread also gets 250, and the
  // returned 1000 tells the caller that samples 1000 to 1002 are still to be done.
  s = contiguous(4, 1003, false, &next);
  EXPECT_EQ(s[3].count, 250);
  EXPECT_EQ(next, 1000);
}

TEST(FirRegion, InterleavedBlocksAndStatuses) {
  Threads pin(4);
  std::vector<std::vector<std::int64_t>> taken(4);
  // The filler 123 shows that threads whose blocks all succeed still have their slot written, with
  // 0.
  std::vector<OlkStatus> status(4, 123);
  const OlkStatus st = region_interleaved(5, 4, status.data(), [&](int t, std::int64_t b) {
    EXPECT_EQ(t, omp_get_thread_num());
    // Block b goes to thread b mod 4, so thread 0 alone has two blocks. Each thread appends to its
    // own vector, hence no lock.
    taken[t].push_back(b);
    return b == 2 ? olkStatusNotEnoughMemory : b == 4 ? olkStatusContextMismatch : olkStatusNoError;
  });
  EXPECT_EQ(taken[0], (std::vector<std::int64_t>{0, 4}));
  EXPECT_EQ(taken[1], (std::vector<std::int64_t>{1}));
  EXPECT_EQ(taken[2], (std::vector<std::int64_t>{2}));
  EXPECT_EQ(taken[3], (std::vector<std::int64_t>{3}));
  EXPECT_EQ(st, olkStatusContextMismatch);
  EXPECT_EQ(status, (std::vector<OlkStatus>{olkStatusContextMismatch, 0, olkStatusNotEnoughMemory, 0}));
}

TEST(FirRegion, LimitAndNoFork) {
  Threads pin(4);
  int team = 0;
  auto count = [&](int limit) {
    // The first callback receives the size of the team, the second the thread index. A limit of 0
    // leaves the size to the runtime's setting; a limit of 2 cuts the pinned four to two.
    olks::detail::run_region(limit, [&](int t) { team = t; }, [](int, int) {});
    return team;
  };
  EXPECT_EQ(count(0), 4);
  EXPECT_EQ(count(2), 2);
  omp_set_num_threads(1);
  EXPECT_EQ(count(0), 1);
  omp_set_num_threads(4);
  // Inside an active region with no further active level the body runs in the calling thread.
  const int levels = omp_get_max_active_levels();
  // With one active level allowed, a region opened inside the parallel block below gets a team of
  // one. The old value is put back afterwards because the setting would otherwise carry over into
  // later tests.
  omp_set_max_active_levels(1);
  int inner[2] = {0, 0}, where[2] = {-1, -1};
#pragma omp parallel num_threads(2)
  {
    // The index is taken before run_region: inside the inner team of one, omp_get_thread_num()
    // gives 0 in both outer threads, and they would write the same slot.
    const int me = omp_get_thread_num();
    olks::detail::run_region(0, [&](int t) { inner[me] = t; }, [&](int t, int) { where[me] = t; });
  }
  omp_set_max_active_levels(levels);
  EXPECT_EQ(inner[0], 1);
  EXPECT_EQ(inner[1], 1);
  EXPECT_EQ(where[0], 0);
  EXPECT_EQ(where[1], 0);
}

TEST(FirRegion, ThreadsRunUnderTheCallersMxcsr) {
  Threads pin(4);
  // The low six bits left out are sticky exception flags. Each thread sets them by its own
  // arithmetic, so they may differ between threads that round alike.
  constexpr unsigned kControl = 0xFFC0;  // rounding, FTZ, DAZ and the masks; not the flags
  const unsigned own = _mm_getcsr();
  std::vector<unsigned> seen(4, 0);
  // Must come before the word is changed. Workers created later could inherit the new word from
  // their creator, and the check would then pass even if run_region handed nothing over.
  warm_team();
  {
    olks::detail::MxcsrScope scope;
    // The rounding field is cleared before the new mode is set, since or-ing into a field that is
    // not zero could select another mode.
    _mm_setcsr((own & ~olks::detail::kMxcsrRound) | olks::detail::kMxcsrTowardZero | olks::detail::kMxcsrFtz);
    olks::detail::run_region(0, [](int) {}, [&](int t, int) { seen[t] = _mm_getcsr() & kControl; });
    for (int t = 0; t < 4; ++t) EXPECT_EQ(seen[t], (_mm_getcsr() & kControl)) << t;
  }
  // The workers are back on their own word afterwards.
#pragma omp parallel num_threads(4)
  seen[omp_get_thread_num()] = _mm_getcsr() & kControl;
  // Thread 0 is the caller, so this also checks that the scope above put the caller's own word
  // back.
  for (int t = 0; t < 4; ++t) EXPECT_EQ(seen[t], own & kControl) << t;
}

// ---- data, states, references ----------------------------------------------------------------------

template <class T>
std::vector<T> noise(std::size_t n, std::uint64_t seed) {
  // The fixed seed makes the data repeatable: calls with equal type, length and seed return equal
  // vectors. Tests use different seeds for taps and input so that the two are not the same
  // sequence.
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<T> v(n);
  for (auto& x : v) {
    // Braced initialisation evaluates its parts left to right, so the two draws of a complex
    // element have a fixed order.
    if constexpr (std::is_same_v<T, float>) x = u(g);
    else x = T{u(g), u(g)};
  }
  return v;
}

template <class T>
FirHeader* make_state(const std::vector<T>& h, int threads) {
  // The pin covers creation only. The count in force while filtering is set separately by the
  // caller, which lets a test make a state for 15 threads and run it with one.
  Threads pin(threads);
  void* s = nullptr;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns a pointer. The state made here is owned by the caller, who releases it
  // with free_state.
  EXPECT_EQ((olks::fir::ownsFIRInitAlloc<T, FirLib, T>(&s, h.data(), static_cast<int>(h.size()), nullptr,
                                                           std::is_same_v<T, float> ? olks::fir::kFI01 : olks::fir::kFI02)), 0);
  return static_cast<FirHeader*>(s);
}
void free_state(FirHeader* h) {
  // The id written at creation tells real states (kFI01) from complex ones (kFI02), and so picks
  // the matching free function for an untyped header.
  if (h->id == olks::fir::kFI01) olksFIRFree_32f(reinterpret_cast<OlksFIRState_32f*>(h));
  else olksFIRFree_32fc(reinterpret_cast<OlksFIRState_32fc*>(h));
}

// These two overloads let one template serve real and complex data in reference and close.
std::complex<double> cd(float x) { return {x, 0}; }
std::complex<double> cd(Olk32fc x) { return {x.re, x.im}; }

// Float64 convolution of the whole sequence (zero history before it).
template <class T>
std::vector<std::complex<double>> reference(const std::vector<T>& h, const std::vector<T>& x) {
  std::vector<std::complex<double>> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    std::complex<double> a = 0;
    // The bound k <= i stands for the zero history and also keeps the unsigned i - k from
    // wrapping. For i = 1 the sum is h[0]x[1] + h[1]x[0].
    for (std::size_t k = 0; k < h.size() && k <= i; ++k) a += cd(h[k]) * cd(x[i - k]);
    y[i] = a;
  }
  return y;
}

// Outputs within 2e-6 max|y| of the float64 reference: overlap-save rounds in its transforms.
template <class T>
::testing::AssertionResult close(const std::vector<std::complex<double>>& want, const std::vector<T>& got) {
  // The bound scales with the largest reference output, not with each output, because transform
  // rounding spreads over a whole block and small outputs carry errors of the same size as large
  // ones. got must have at least as many elements as want.
  double peak = 0;
  for (auto v : want) peak = std::max(peak, std::abs(v));
  for (std::size_t i = 0; i < want.size(); ++i)
    if (std::abs(cd(got[i]) - want[i]) > 2e-6 * peak) return ::testing::AssertionFailure() << "output " << i;
  return ::testing::AssertionSuccess();
}

template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
  // Compares bytes, not values, so +0 and -0 count as different. The size test comes first, as
  // memcmp would otherwise read past the shorter vector.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

template <class T>
std::vector<T> dly_line(const FirHeader* h) {
  // The history comes out newest sample first: after a block call, element k is x[len - 1 - k],
  // which is why tests compare it with x.rbegin().
  std::vector<T> d(h->tapsLen);
  olks::fir::get_dly(h, d.data());
  return d;
}

// ---- transform policy that records and fails ------------------------------------------------------

struct Call { int thread; const void* src; std::vector<float> data; };
// Guards g_calls while several threads append to it. Tests read the log without the lock, after
// the filter call has returned and its region has ended.
std::mutex g_mu;
// Entries stand in order of arrival. That is block order for a serial call, but depends on
// scheduling within a region.
std::vector<Call> g_calls;
// In a region the call number of a block is not fixed, so failures there are chosen by source
// address; g_fail_call suits serial runs, where call 1 is block 0.
std::vector<std::pair<const void*, OlkStatus>> g_fail_src;  // fail forward transforms from these sources
int g_fail_call = 0;                                         // fail this forward call (1-based), 0: none
std::atomic<int> g_call_no{0};
bool g_keep_data = false;
std::size_t g_keep_len = 0;  // elements of a kept transform input

// Call this before a recorded filter call, or log and call number go on from the previous one.
// g_keep_len is left alone and only matters once g_keep_data is set again.
void reset_policy() {
  g_calls.clear();
  g_fail_src.clear();
  g_fail_call = 0;
  g_call_no = 0;
  g_keep_data = false;
}

// Passed as the library parameter of the filter templates. Declaring fft_fwd here hides the base's
// functions of that name, so both the real and the complex form are given; the rest is inherited.
// make_state uses plain FirLib, so transforms of the taps do not enter the log.
struct Rec : FirLib {
  template <class T, class S>
  static OlkStatus fwd(const T* x, T* p, const S* s, Olk8u* b) noexcept {
    // Numbers start at 1, so a g_fail_call of 0 matches no call.
    const int no = ++g_call_no;
    OlkStatus fail = no == g_fail_call ? olkStatusNotEnoughMemory : olkStatusNoError;
    {
      // The inner block releases the lock before the real transform starts, so transforms of
      // different threads still run side by side.
      std::lock_guard<std::mutex> lock(g_mu);
      // A matching source overrides the result of the call-number test.
      for (auto& [src, st] : g_fail_src) if (src == x) fail = st;
      Call c{omp_get_thread_num(), x, {}};
      if (g_keep_data) {
        const float* f = reinterpret_cast<const float*>(x);
        // The length is given in elements and stored as floats: 256 complex elements become 512
        // floats. The copy is taken before the transform runs, so it holds the input even if the
        // transform were in place.
        c.data.assign(f, f + g_keep_len * sizeof(T) / sizeof(float));
      }
      g_calls.push_back(std::move(c));
    }
    // A call chosen to fail is logged but not carried out, so its output buffer stays as it was
    // and g_calls.size() counts attempts, not successes.
    return fail != olkStatusNoError ? fail : FirLib::fft_fwd(x, p, s, b);
  }
  static OlkStatus fft_fwd(const float* x, float* p, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept { return fwd(x, p, s, b); }
  static OlkStatus fft_fwd(const Olk32fc* x, Olk32fc* p, const OlksFFTSpec_C_32fc* s, Olk8u* b) noexcept { return fwd(x, p, s, b); }
};

// ---- overlap-save geometry and thresholds ----------------------------------------------------------

TEST(FirOverlapSave, BlocksOfThreadOneAtFourThreads) {
  const auto h = noise<float>(200, 1), x = noise<float>(5000, 2);
  FirHeader* s = make_state(h, 4);
  ASSERT_EQ(s->fftLen, 512);
  std::vector<float> y(5000);
  reset_policy();
  {
    Threads pin(4);
    ASSERT_EQ((olks::fir::filter_block<float, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), 5000)), 0);
  }
  ASSERT_EQ(g_calls.size(), 16u);  // L = 313: 15 full blocks and one of 305
  std::vector<std::int64_t> one;
  // Block b reads from x + 313b - 199, as 199 earlier samples precede its outputs. Offset 114
  // gives (114 + 199) / 313 = 1. Blocks 0 and 15 read from a buffer outside x, where this sum
  // would mean nothing, but they belong to threads 0 and 3.
  for (auto& c : g_calls)
    if (c.thread == 1) one.push_back((static_cast<const float*>(c.src) - x.data() + 199) / 313);
  std::sort(one.begin(), one.end());
  EXPECT_EQ(one, (std::vector<std::int64_t>{1, 5, 9, 13}));
  EXPECT_TRUE(close(reference(h, x), y));
  EXPECT_EQ(dly_line<float>(s), std::vector<float>(x.rbegin(), x.rbegin() + 200));
  free_state(s);
}

TEST(FirOverlapSave, LastBlockCopiesAndZeroFills) {
  const auto h = noise<float>(64, 3), x = noise<float>(257, 4);
  FirHeader* s = make_state(h, 1);
  ASSERT_EQ(s->fftLen, 256);
  std::vector<float> y(257);
  reset_policy();
  g_keep_data = true;
  g_keep_len = 256;
  ASSERT_EQ((olks::fir::filter_block<float, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), 257)), 0);
  // 257 samples are too few to open a region, so the calls are logged in block order whatever the
  // thread count, and g_calls[1] is block 1.
  ASSERT_EQ(g_calls.size(), 2u);
  const auto& last = g_calls[1].data;  // block 1: m = 64, 64 + 63 = 127 samples, then 129 zeros
  // L = 256 - 64 + 1 = 193, so block 1 starts at output 193 and its input 63 samples earlier, at
  // 130.
  EXPECT_EQ(std::vector<float>(last.begin(), last.begin() + 127), std::vector<float>(x.begin() + 130, x.end()));
  EXPECT_EQ(std::vector<float>(last.begin() + 127, last.end()), std::vector<float>(129, 0.0f));
  EXPECT_TRUE(close(reference(h, x), y));
  free_state(s);
}

// Region or not: with four threads a region has forward transforms outside thread 0.
template <class T>
bool opened_region(int taps, int len) {
  const auto h = noise<T>(taps, 5), x = noise<T>(len, 6);
  FirHeader* s = make_state(h, 4);
  std::vector<T> y(len);
  reset_policy();
  {
    Threads pin(4);
    EXPECT_EQ((olks::fir::filter_block<T, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), len)), 0);
  }
  EXPECT_TRUE(close(reference(h, x), y));
  free_state(s);
  bool other = false;
  // Blocks are dealt out in turn, so a region with more than one block gives block 1 to thread 1.
  // The shortest real case, 1601 samples at L = 193, has nine blocks.
  for (auto& c : g_calls) other |= c.thread != 0;
  return other;
}

// Neighbouring lengths fix the limits exactly: a region opens above 1600 real or 800 complex
// samples, not at them.
TEST(FirOverlapSave, RegionThresholds) {
  EXPECT_FALSE(opened_region<float>(64, 1600));
  EXPECT_TRUE(opened_region<float>(64, 1601));
  EXPECT_FALSE(opened_region<Olk32fc>(16, 800));
  EXPECT_TRUE(opened_region<Olk32fc>(16, 801));
}

TEST(FirOverlapSave, PathChoiceAndFftLengths) {
  // A length of -1 marks a state that has the direct path only. Overlap-save begins at 64 real
  // taps and, below, at 16 complex taps.
  for (auto [n, f] : {std::pair{63, -1}, {64, 256}, {200, 512}}) {
    FirHeader* s = make_state(noise<float>(n, 7), 1);
    EXPECT_EQ(s->fftLen, f) << n;
    free_state(s);
  }
  for (auto [n, f] : {std::pair{15, -1}, {16, 64}}) {
    FirHeader* s = make_state(noise<Olk32fc>(n, 7), 1);
    EXPECT_EQ(s->fftLen, f) << n;
    free_state(s);
  }
  FirHeader* s = make_state(noise<float>(64, 8), 1);
  const auto x = noise<float>(257, 9);
  std::vector<float> y(257);
  reset_policy();
  olks::fir::filter_block<float, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), 256);
  EXPECT_EQ(g_calls.size(), 0u);  // numIters = fftLen: direct
  // The log is not reset between the two calls. Both entries come from this one, whose 257 outputs
  // split into 193 and 64.
  olks::fir::filter_block<float, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), 257);
  EXPECT_EQ(g_calls.size(), 2u);  // fftLen + 1: overlap-save
  free_state(s);
}

// In place: pieces of 4096, each by the path its length picks; equal to out-of-place calls of the same
// pieces on a twin state.
void in_place_pieces(int taps, int len, const std::vector<int>& pieces, std::size_t transforms) {
  // The pieces must add up to len; otherwise the tail of y would stay zero and the comparison with
  // io would fail.
  const auto h = noise<float>(taps, 10), x = noise<float>(len, 11);
  FirHeader* a = make_state(h, 1);
  FirHeader* b = make_state(h, 1);
  auto io = x;
  reset_policy();
  ASSERT_EQ((olks::fir::filter_block_inplace<float, olks::detail::Path::Simd, Rec>(a, io.data(), len)), 0);
  EXPECT_EQ(g_calls.size(), transforms);
  std::vector<float> y(len);
  int done = 0;
  for (int p : pieces) {
    // State b carries its history from piece to piece, just as the in-place call does inside a.
    // Both cut blocks at the same places and pick the same path, so the results can be compared
    // bit for bit.
    ASSERT_EQ(olksFIR_32f(x.data() + done, y.data() + done, p, reinterpret_cast<OlksFIRState_32f*>(b)), 0);
    done += p;
  }
  EXPECT_TRUE(same_bits(io, y));
  EXPECT_TRUE(close(reference(h, x), io));
  free_state(a);
  free_state(b);
}

TEST(FirOverlapSave, InPlacePieces) {
  // F = 512 (L = 313): 4096, 4096, 1808 all by overlap-save (14 + 14 + 6 blocks).
  in_place_pieces(200, 10000, {4096, 4096, 1808}, 34);
  // F = 2048 (N = 600, L = 1449): 4096 by overlap-save (3 blocks), 1904 by the direct path.
  in_place_pieces(600, 6000, {4096, 1904}, 3);
}

// ---- thread-count independence, accuracy, alternation ----------------------------------------------

template <class T>
void same_for_any_team(int taps, int len) {
  const auto h = noise<T>(taps, 12), x = noise<T>(len, 13);
  // A history of noise makes the first outputs depend on old samples, so a thread count that
  // disturbed the handling of the history would show in them.
  const auto dly = noise<T>(taps, 14);
  std::vector<std::vector<T>> outs;
  std::vector<std::vector<T>> hist;
  auto run = [&](int threads, bool nested) {
    // Made for 15 threads in each run, so the runs differ in the filtering team alone.
    FirHeader* s = make_state(h, 15);
    olks::fir::set_dly(s, dly.data());
    std::vector<T> y(len);
    Threads pin(threads);
    if (nested) {
      const int levels = omp_get_max_active_levels();
      // With no second active level, the filter called by thread 1 below cannot fork and has to do
      // all blocks itself, while running in a thread other than 0.
      omp_set_max_active_levels(1);
#pragma omp parallel num_threads(2)
      if (omp_get_thread_num() == 1) {
        EXPECT_EQ((olks::fir::filter_block<T>(s, x.data(), y.data(), len)), 0);
      }
      omp_set_max_active_levels(levels);
    } else {
      EXPECT_EQ((olks::fir::filter_block<T>(s, x.data(), y.data(), len)), 0);
    }
    outs.push_back(y);
    hist.push_back(dly_line<T>(s));
    free_state(s);
  };
  for (int t : {1, 2, 4, 15}) run(t, false);
  run(4, true);
  // outs[0] is the one-thread run; the teams of 2, 4 and 15 and the nested run are held against
  // it.
  for (std::size_t k = 1; k < outs.size(); ++k) {
    EXPECT_TRUE(same_bits(outs[0], outs[k])) << k;
    EXPECT_TRUE(same_bits(hist[0], hist[k])) << k;
  }
  // In place through the scratch (one piece) gives the same bits.
  FirHeader* s = make_state(h, 4);
  olks::fir::set_dly(s, dly.data());
  auto io = x;
  {
    Threads pin(4);
    EXPECT_EQ(olks::fir::filter_block_inplace<T>(s, io.data(), len), 0);
  }
  EXPECT_TRUE(same_bits(outs[0], io));
  free_state(s);
}

TEST(FirOverlapSave, SameBitsForOneTwoFourFifteenThreadsAndNoFork) {
  // No length exceeds 4096, so the in-place check stays within one piece. A longer input would be
  // cut there, which moves the block boundaries and with them the rounding.
  same_for_any_team<float>(200, 4000);
  same_for_any_team<float>(1024, 4096);
  same_for_any_team<Olk32fc>(16, 3000);
  same_for_any_team<Olk32fc>(300, 4000);
}

template <class T>
void within_reference(int n, int len) {
  const auto h = noise<T>(n, 15), x = noise<T>(len, 16);
  FirHeader* s = make_state(h, 4);
  std::vector<T> y(len);
  Threads pin(4);
  EXPECT_EQ((olks::fir::filter_block<T>(s, x.data(), y.data(), len)), 0);
  EXPECT_TRUE(close(reference(h, x), y)) << n << " " << len;
  free_state(s);
}

TEST(FirOverlapSave, WithinTheFloat64Reference) {
  // The first length runs serially and the other two in a region; in the complex row below, 100 is
  // serial while 900 and 5000 open a region.
  for (auto [n, len] : {std::pair{64, 300}, {200, 5000}, {1024, 20000}}) within_reference<float>(n, len);
  for (auto [n, len] : {std::pair{16, 100}, {16, 900}, {100, 5000}}) within_reference<Olk32fc>(n, len);
}

template <class T>
void alternating(int taps) {
  const auto h = noise<T>(taps, 19);
  // With 64 real taps (F = 256), 300 and 257 take serial overlap-save, 3000 and 2000 overlap-save
  // in a region, and 100, 50 and 1 the direct path. 50 is also shorter than the taps, so part of
  // the old history must survive that call.
  const std::vector<int> lens = {300, 100, -5, 3000, 50, 2000, -3, 257, 1};  // negative: single samples
  std::size_t total = 0;
  for (int l : lens) total += static_cast<std::size_t>(l < 0 ? -l : l);
  const auto x = noise<T>(total, 20);
  std::vector<T> y(total);
  FirHeader* s = make_state(h, 4);
  Threads pin(4);
  std::size_t at = 0;
  for (int l : lens) {
    if (l < 0) {
      for (int k = 0; k < -l; ++k, ++at) {
        if constexpr (std::is_same_v<T, float>) olks::fir::ownsFIROne_32f(s, x[at], &y[at]);
        else olks::fir::ownsFIROne_32fc(s, x[at], &y[at]);
      }
    } else {
      EXPECT_EQ((olks::fir::filter_block<T>(s, x.data() + at, y.data() + at, l)), 0);
      at += static_cast<std::size_t>(l);
    }
  }
  // The reference is one convolution over the whole sequence, so history lost or shifted at a
  // change of path would show as wrong outputs after it.
  EXPECT_TRUE(close(reference(h, x), y));
  // Single samples move the index on, but the sequence ends with block calls, which leave it at 0.
  EXPECT_EQ(s->dlyIdx, 0);
  free_state(s);
}

TEST(FirOverlapSave, AlternatingPathsContinueTheConvolution) {
  alternating<float>(64);
  alternating<Olk32fc>(16);
}

// The caller's rounding and flush-to-zero hold in every thread: equal bits for 1 and 4 threads, and
// not those of rounding to nearest.
TEST(FirOverlapSave, CallersRoundTowardZeroAndFtzInEveryThread) {
  const auto h = noise<float>(200, 21);
  auto x = noise<float>(6000, 22);
  // Done before MXCSR is changed. The products are below the smallest normal float, about
  // 1.18e-38, and flush-to-zero would turn them into plain zeros here already.
  for (std::size_t k = 0; k < x.size(); k += 7) x[k] *= 1e-38f;  // tiny values for FTZ to matter
  auto run = [&](int threads, bool rz) {
    // The state is made under the caller's normal word, so the taps are prepared alike in all runs
    // and a difference can only come from filtering.
    FirHeader* s = make_state(h, 4);
    std::vector<float> y(x.size());
    Threads pin(threads);
    olks::detail::MxcsrScope scope;
    if (rz) _mm_setcsr((_mm_getcsr() & ~olks::detail::kMxcsrRound) | olks::detail::kMxcsrTowardZero | olks::detail::kMxcsrFtz);
    EXPECT_EQ(olksFIR_32f(x.data(), y.data(), static_cast<int>(x.size()), reinterpret_cast<OlksFIRState_32f*>(s)), 0);
    free_state(s);
    return y;
  };
  warm_team();
  const auto one = run(1, true), four = run(4, true), nearest = run(4, false);
  // Equal bits show that the workers took over the caller's mode. The next check shows that the
  // mode changes the outputs at all, without which this one would prove little.
  EXPECT_TRUE(same_bits(one, four));
  EXPECT_FALSE(same_bits(one, nearest));
}

// ---- direct path region ----------------------------------------------------------------------------

// The slices of the region are kernel calls at their own destinations: the outputs equal those calls
// made one after the other.
template <class T>
FirHeader* init_state(const std::vector<T>& h, std::vector<Olk8u>& buf) {
  // The state lives inside buf, which the caller owns: buf must outlive the returned pointer and
  // not be resized, and the state must not go to free_state.
  const int n = static_cast<int>(h.size());
  int size = 0;
  if constexpr (std::is_same_v<T, float>) olksFIRGetStateSize_32f(n, &size);
  else olksFIRGetStateSize_32fc(n, &size);
  buf.resize(size);
  void* sp = nullptr;
  olks::fir::ownsFIRInit<T, T>(&sp, h.data(), n, nullptr, buf.data(), std::is_same_v<T, float> ? olks::fir::kFI01 : olks::fir::kFI02);
  return static_cast<FirHeader*>(sp);
}

// The region's slices are kernel calls at their own destinations: the outputs equal those calls made
// one after the other (the head from a 16-byte aligned window buffer like the state's, zero history).
template <class T>
std::vector<T> direct_model(const std::vector<T>& h, const std::vector<T>& x, int threads) {
  // n4 is n rounded up to a multiple of 4, so 5 gives 8 and 37 gives 40. len must be at least n4,
  // as the head copies n4 samples from x.
  const int n = static_cast<int>(h.size()), len = static_cast<int>(x.size()), n4 = (n + 3) & ~3;
  std::vector<Olk8u> buf;
  FirHeader* s = init_state(h, buf);
  const float* te = olks::fir::area<float>(s, s->tapsExp);
  olks::test::Guarded<T> d(static_cast<std::size_t>(n + n4 + 8), 0);
  std::memset(static_cast<void*>(d.data()), 0, d.size() * sizeof(T));
  std::memcpy(static_cast<void*>(d.data() + n), x.data(), sizeof(T) * static_cast<std::size_t>(n4));
  std::vector<T> y(len);
  // The head: d holds n zeros, then the first n4 inputs. Output j needs the n samples ending at
  // x[j], which is d[n + j], so its window starts at d[j + 1].
  olks::fir::kernel<olks::detail::Path::Simd>(te, d.data() + 1, y.data(), n4, n);
  // For 37 taps and 5003 samples R = 4963; with four threads q = 1240 and r = 3, so the last slice
  // has 1243. Each slice's window starts n - 1 samples before its first output, and since n4 >= n
  // that is still inside x.
  const std::int64_t R = len - n4, q = R / threads, r = R % threads;
  for (int t = 0; t < threads; ++t)
    olks::fir::kernel<olks::detail::Path::Simd>(te, x.data() + n4 + 1 - n + t * q, y.data() + n4 + t * q,
                                                static_cast<int>(q + (t == threads - 1 ? r : 0)), n);
  return y;
}

template <class T>
void direct_region(int taps, int len, int threads) {
  const auto h = noise<T>(taps, 23), x = noise<T>(len, 24);
  // The model has to cut where the filter cuts, because the outputs are compared bit for bit. Up
  // to kRegionMin samples the filter opens no region, so the model uses one slice.
  const auto want = direct_model(h, x, len <= olks::fir::FloatTaps<T>::kRegionMin ? 1 : threads);
  std::vector<Olk8u> buf;
  void* sp = init_state(h, buf);
  std::vector<T> y(len);
  {
    Threads pin(threads);
    EXPECT_EQ((olks::fir::filter_block<T>(static_cast<FirHeader*>(sp), x.data(), y.data(), len)), 0);
  }
  EXPECT_TRUE(same_bits(want, y)) << taps << " " << len << " " << threads;
  EXPECT_TRUE(same_bits(dly_line<T>(static_cast<FirHeader*>(sp)), std::vector<T>(x.rbegin(), x.rbegin() + taps)));
}

TEST(FirDirectRegion, SlicesAroundTheThresholds) {
  // 1600 taps with 1603 samples leave three outputs after the head: one per slice for three
  // threads, but for four threads three empty slices and a last one of 3.
  for (int t : {1, 3, 4}) {
    direct_region<float>(5, 1600, t);
    direct_region<float>(5, 1601, t);
    direct_region<float>(1600, 1603, t);
    direct_region<float>(37, 5003, t);
    direct_region<Olk32fc>(5, 800, t);
    direct_region<Olk32fc>(5, 801, t);
    direct_region<Olk32fc>(13, 3001, t);
  }
}

// Under the caller's round-toward-zero and FTZ the slices of other threads round as the model does in
// the calling thread.
TEST(FirDirectRegion, CallersRoundTowardZeroAndFtzInEveryThread) {
  warm_team();
  // The scope covers model and filter alike, so both compute under the same word; the team has to
  // exist before it.
  olks::detail::MxcsrScope scope;
  _mm_setcsr((_mm_getcsr() & ~olks::detail::kMxcsrRound) | olks::detail::kMxcsrTowardZero | olks::detail::kMxcsrFtz);
  direct_region<float>(37, 5003, 4);
  direct_region<Olk32fc>(13, 3001, 4);
}

// ---- failures --------------------------------------------------------------------------------------

TEST(FirOverlapSave, FailedSerialBlockZeroKeepsTheHistory) {
  const auto h = noise<float>(64, 25), x = noise<float>(600, 26);
  FirHeader* s = make_state(h, 1);
  float y1;
  for (int k = 0; k < 3; ++k) olks::fir::ownsFIROne_32f(s, x[k], &y1);  // index 3
  const auto before = dly_line<float>(s);
  std::vector<float> y(600);
  reset_policy();
  // 600 samples at L = 193 make four blocks and stay serial, so forward call 1 is block 0 and call
  // 2 is block 1.
  g_fail_call = 1;
  EXPECT_EQ((olks::fir::filter_block<float, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), 600)), olkStatusNotEnoughMemory);
  // A failure in block 0 leaves samples and index as they were, so the caller can repeat the call
  // from the same state.
  EXPECT_EQ(dly_line<float>(s), before);
  EXPECT_EQ(s->dlyIdx, 3);
  // A later failure returns at once, the history already renewed.
  reset_policy();
  g_fail_call = 2;
  EXPECT_EQ((olks::fir::filter_block<float, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), 600)), olkStatusNotEnoughMemory);
  // Two attempts out of four blocks: the serial loop stops at the failing one. The history then
  // already holds the end of the whole input, so repeating the call would not continue from the
  // old samples.
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(dly_line<float>(s), std::vector<float>(x.rbegin(), x.rbegin() + 64));
  free_state(s);
}

TEST(FirOverlapSave, FailedRegionBlocksGiveTheMostNegativeStatus) {
  const auto h = noise<float>(200, 27), x = noise<float>(5000, 28);
  FirHeader* s = make_state(h, 4);
  std::vector<float> y(5000);
  reset_policy();
  // Blocks 3 and 6 are picked by their input addresses, 313b - 199 samples into x, and block 0 by
  // the state's own buffer, from which it is transformed. They fall to threads 3, 2 and 0, so the
  // result has to be gathered from several threads.
  g_fail_src = {{x.data() + 3 * 313 - 199, olkStatusNotEnoughMemory}, {x.data() + 6 * 313 - 199, olkStatusContextMismatch},
                {olks::fir::area<float>(s, s->fftData), olkStatusNullPointer}};  // and block 0
  {
    Threads pin(4);
    EXPECT_EQ((olks::fir::filter_block<float, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), 5000)), olkStatusContextMismatch);
  }
  EXPECT_EQ(g_calls.size(), 16u);  // every block attempted
  EXPECT_EQ(dly_line<float>(s), std::vector<float>(x.rbegin(), x.rbegin() + 200));  // renewed regardless
  const auto want = reference(h, x);
  // Blocks 1 and 2 cover outputs 313 to 938. They ran in threads 1 and 2, and thread 2 went on to
  // the failing block 6, which must not spoil its earlier output.
  std::vector<float> good(y.begin() + 313, y.begin() + 3 * 313);  // blocks 1, 2 are intact
  EXPECT_TRUE(close(std::vector<std::complex<double>>(want.begin() + 313, want.begin() + 3 * 313), good));
  free_state(s);
}

// Fails only real transforms whose input and output are the same buffer, as is the case for the
// taps. The complex form is hidden and not replaced, so this policy serves real states only.
struct FailTaps : FirLib {
  static OlkStatus fft_fwd(const float* x, float* p, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept {
    return x == p ? olkStatusNotEnoughMemory : FirLib::fft_fwd(x, p, s, b);
  }
};

TEST(FirOverlapSave, FailingSetTapsLeavesDirectFilteringOnly) {
  const auto h = noise<float>(64, 29), h2 = noise<float>(64, 30), x = noise<float>(3000, 31);
  FirHeader* s = make_state(h, 4);
  EXPECT_EQ((olks::fir::ownsFIRSetTaps<float, FailTaps>(h2.data(), s)), olkStatusNotEnoughMemory);
  // The failed call turns the state into one with the direct path only: 3000 samples would
  // otherwise go by overlap-save with 64 taps.
  EXPECT_EQ(s->fftLen, -1);
  EXPECT_EQ(s->fftSpec, nullptr);
  std::vector<float> y(3000);
  reset_policy();
  {
    Threads pin(4);
    EXPECT_EQ((olks::fir::filter_block<float, olks::detail::Path::Simd, Rec>(s, x.data(), y.data(), 3000)), 0);
  }
  EXPECT_EQ(g_calls.size(), 0u);
  // The model is built from h2, so the new taps are in force on the direct path even though
  // setting them returned an error.
  EXPECT_TRUE(same_bits(direct_model(h2, x, 4), y));
  free_state(s);
}

}  // namespace
