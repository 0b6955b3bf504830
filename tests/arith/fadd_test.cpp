// Addition and subtraction rules through the public interface: every form against its element rule
// (subtraction takes the second vector as the left operand), the real-constant shortcut, the check
// order of the element-wise complex forms, and the exact 16-bit forms.
#include <limits>

#include "arith/fp_ref.hpp"
#include "harness/pages.hpp"

namespace olks::test {
namespace {

// One table of entry points per element type, so that a single template can test them all. The _i
// members work in place: their last vector is both an operand and the destination. The constant is
// passed by value, ahead of the destination.
template <class T> struct AddFns {
  OlkStatus (*add)(const T*, const T*, T*, int);
  OlkStatus (*add_i)(const T*, T*, int);
  OlkStatus (*addc)(const T*, T, T*, int);
  OlkStatus (*addc_i)(T, T*, int);
  OlkStatus (*sub)(const T*, const T*, T*, int);
  OlkStatus (*sub_i)(const T*, T*, int);
  OlkStatus (*subc)(const T*, T, T*, int);
  OlkStatus (*subc_i)(T, T*, int);
  OlkStatus (*subcrev)(const T*, T, T*, int);
  OlkStatus (*subcrev_i)(T, T*, int);
};
// Initialisation goes by position, so the names must follow the member order. add and sub have the
// same signature, as do addc, subc and subcrev, so a swapped pair would still compile and show up
// only as wrong results.
constexpr AddFns<Olk32f> k32f{olksAdd_32f, olksAdd_32f_I, olksAddC_32f, olksAddC_32f_I, olksSub_32f,
                              olksSub_32f_I, olksSubC_32f, olksSubC_32f_I, olksSubCRev_32f, olksSubCRev_32f_I};
constexpr AddFns<Olk64f> k64f{olksAdd_64f, olksAdd_64f_I, olksAddC_64f, olksAddC_64f_I, olksSub_64f,
                              olksSub_64f_I, olksSubC_64f, olksSubC_64f_I, olksSubCRev_64f, olksSubCRev_64f_I};
constexpr AddFns<Olk32fc> k32fc{olksAdd_32fc, olksAdd_32fc_I, olksAddC_32fc, olksAddC_32fc_I, olksSub_32fc,
                                olksSub_32fc_I, olksSubC_32fc, olksSubC_32fc_I, olksSubCRev_32fc, olksSubCRev_32fc_I};
constexpr AddFns<Olk64fc> k64fc{olksAdd_64fc, olksAdd_64fc_I, olksAddC_64fc, olksAddC_64fc_I, olksSub_64fc,
                                olksSub_64fc_I, olksSubC_64fc, olksSubC_64fc_I, olksSubCRev_64fc, olksSubCRev_64fc_I};

// NaN payloads of two-NaN sums are left open, so NaN matches NaN here.
template <class T>
void sums_match(const AddFns<T>& f) {
  for (std::size_t n : kRuleLengths) {
    const int len = static_cast<int>(n);
    const auto a = random_vec<T>(n, 40 + n), b = random_vec<T>(n, 50 + n);
    const T c = random_vec<T>(1, 60 + n, false)[0];
    using Out = OlkStatus (*)(const T*, const T*, T*, int);
    using In = OlkStatus (*)(const T*, T*, int);
    using OutC = OlkStatus (*)(const T*, T, T*, int);
    using InC = OlkStatus (*)(T, T*, int);
    // The reference rule is a plain function pointer, which works because the lambdas below
    // capture nothing; one that captured c would not convert.
    struct Pair { Out out; In in; T (*ref)(T, T); const char* name; };
    // x comes from a and y from b, and the rules receive them reversed, so the subtraction expects
    // b[k] - a[k]: 1 in a and 5 in b give 4.
    for (const Pair& p : {Pair{f.add, f.add_i, [](T x, T y) { return ref_add(y, x); }, "add"},
                          Pair{f.sub, f.sub_i, [](T x, T y) { return ref_sub(y, x); }, "sub"}}) {
      std::vector<T> want(n), d(n);
      for (std::size_t k = 0; k < n; ++k) want[k] = p.ref(a[k], b[k]);
      ASSERT_EQ(p.out(a.data(), b.data(), d.data(), len), 0);
      EXPECT_TRUE(vectors_match(want, d, true)) << p.name << " " << n;
      // The two-vector in-place forms overwrite their second source, so the run starts from a copy
      // of b; a itself stays intact for the constant forms below.
      auto io = b;
      ASSERT_EQ(p.in(a.data(), io.data(), len), 0);
      EXPECT_TRUE(vectors_match(want, io, true)) << p.name << " in place " << n;
    }
    struct PairC { OutC out; InC in; T (*ref)(T, T); const char* name; };
    // The constant is the right operand of addc and subc but the left one of subcrev: for an
    // element 10 and a constant 1, subc expects 9 and subcrev -9.
    for (const PairC& p : {PairC{f.addc, f.addc_i, [](T x, T v) { return ref_add(x, v); }, "addc"},
                           PairC{f.subc, f.subc_i, [](T x, T v) { return ref_sub(x, v); }, "subc"},
                           PairC{f.subcrev, f.subcrev_i, [](T x, T v) { return ref_sub(v, x); }, "subcrev"}}) {
      std::vector<T> want(n), d(n);
      for (std::size_t k = 0; k < n; ++k) want[k] = p.ref(a[k], c);
      ASSERT_EQ(p.out(a.data(), c, d.data(), len), 0);
      EXPECT_TRUE(vectors_match(want, d, true)) << p.name << " " << n;
      // Constant forms have a single source vector, so this copy is taken from a, not b.
      auto io = a;
      ASSERT_EQ(p.in(c, io.data(), len), 0);
      EXPECT_TRUE(vectors_match(want, io, true)) << p.name << " in place " << n;
    }
  }
}

TEST(Fadd, EveryFormMatchesItsElementRule) {
  sums_match(k32f);
  sums_match(k64f);
  sums_match(k32fc);
  sums_match(k64fc);
}

// Uneven operands make a swapped order visible: 5 - 1 = 4 and 5 - 100 = -95 out of place, 5 - 10 =
// -5 in place, and 1 - 10 = -9 for the reversed constant.
TEST(Fadd, SubtractionTakesSecondSourceFirst) {
  const Olk32f a[3] = {1.0f, 10.0f, 100.0f}, b[3] = {5.0f, 5.0f, 5.0f};
  Olk32f d[3], io[3] = {5.0f, 5.0f, 5.0f};
  ASSERT_EQ(olksSub_32f(a, b, d, 3), 0);
  EXPECT_EQ(d[0], 4.0f);
  EXPECT_EQ(d[2], -95.0f);
  ASSERT_EQ(olksSub_32f_I(a, io, 3), 0);
  EXPECT_EQ(io[1], -5.0f);
  ASSERT_EQ(olksSubCRev_32f(a, 1.0f, d, 3), 0);
  EXPECT_EQ(d[1], -9.0f);
}

// With a null pointer and a bad length together, the element-wise complex forms report the length,
// while the real forms and the complex constant form report the pointer. Calls with just one fault
// confirm that the other check is still made.
TEST(Fadd, ChecksAndComplexLengthFirst) {
  Olk32f f[2] = {1, 2};
  Olk32fc c[2] = {};
  EXPECT_EQ(olksAdd_32fc(nullptr, nullptr, nullptr, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSub_64fc_I(nullptr, nullptr, -1), olkStatusBadDataSize);
  EXPECT_EQ(olksAdd_32fc(c, nullptr, c, 1), olkStatusNullPointer);
  EXPECT_EQ(olksSub_32fc_I(nullptr, c, 2), olkStatusNullPointer);
  EXPECT_EQ(olksAdd_32f(nullptr, f, f, 0), olkStatusNullPointer);
  EXPECT_EQ(olksAddC_32fc(nullptr, Olk32fc{}, c, 0), olkStatusNullPointer);
  EXPECT_EQ(olksAddC_32f(f, 0.0f, nullptr, 2), olkStatusNullPointer);  // the shortcut comes after the checks
  EXPECT_EQ(olksSubC_64f_I(0.0, nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksSubCRev_32f_I(1.0f, f, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksAdd_16s32f(nullptr, nullptr, f, 1), olkStatusNullPointer);
  // f was the destination of several rejected calls, and its first element must still hold its
  // initial value.
  EXPECT_EQ(f[0], 1.0f);
}

// A real constant of +0, -0 or NaN leaves the source as it is, -0 elements and NaN payloads included.
template <class F>
void zero_constant_rows(OlkStatus (*out)(const F*, F, F*, int), OlkStatus (*in)(F, F*, int)) {
  const F nan = std::numeric_limits<F>::quiet_NaN();
  for (std::size_t n : {std::size_t{3}, std::size_t{33}}) {
    std::vector<F> src(n);
    // The pattern repeats every three elements: -0, a NaN with a payload, then the index itself,
    // so n = 3 gives -0, NaN, 2. Real arithmetic would show: -0 + 0 rounds to +0, and adding a NaN
    // constant would turn the 2 into NaN.
    for (std::size_t k = 0; k < n; ++k) src[k] = k % 3 == 0 ? -F(0) : k % 3 == 1 ? from_bits<F>(sizeof(F) == 4 ? 0xFFA00007u : 0xFFF4000000000007ull) : F(k);
    for (const F v : {F(0), -F(0), nan}) {
      // The fill value 7 occurs nowhere in src, because index 7 holds a NaN, so an element that
      // was not written cannot pass as copied.
      std::vector<F> d(n, F(7));
      ASSERT_EQ(out(src.data(), v, d.data(), static_cast<int>(n)), 0);
      EXPECT_TRUE(vectors_match(src, d)) << v;
      auto io = src;
      ASSERT_EQ(in(v, io.data(), static_cast<int>(n)), 0);
      EXPECT_TRUE(vectors_match(src, io)) << v;
    }
  }
}

// The reversed subtraction is left out because 0 - x negates its source instead of copying it.
TEST(Fadd, RealZeroOrNanConstantCopies) {
  zero_constant_rows<Olk32f>(olksAddC_32f, olksAddC_32f_I);
  zero_constant_rows<Olk32f>(olksSubC_32f, olksSubC_32f_I);
  zero_constant_rows<Olk64f>(olksAddC_64f, olksAddC_64f_I);
  zero_constant_rows<Olk64f>(olksSubC_64f, olksSubC_64f_I);
}

// In place the shortcut writes nothing: a read-only vector survives every zero or NaN constant.
TEST(Fadd, InPlaceShortcutWritesNothing) {
  // A store to this page would fault and end the test run, even one that wrote back the same
  // value, which comparing contents could not detect. 1024 floats and 512 doubles both cover 4096
  // bytes.
  const ProtectedPage ro(PROT_READ, 0x41);
  ASSERT_TRUE(ro.ok());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double v : {0.0, -0.0, nan}) {
    EXPECT_EQ(olksAddC_32f_I(static_cast<Olk32f>(v), ro.as<Olk32f>(), 1024), 0);
    EXPECT_EQ(olksSubC_32f_I(static_cast<Olk32f>(v), ro.as<Olk32f>(), 1024), 0);
    EXPECT_EQ(olksAddC_64f_I(v, ro.as<Olk64f>(), 512), 0);
    EXPECT_EQ(olksSubC_64f_I(v, ro.as<Olk64f>(), 512), 0);
  }
}

// A complex zero constant and a reversed zero must go through the arithmetic. The bits are
// compared because +0 == -0 holds for floats, so a copied -0 would pass an ordinary comparison.
TEST(Fadd, ComplexZeroAndReversedZeroCompute) {
  for (int len : {1, 12}) {
    std::vector<Olk32fc> v(len, Olk32fc{-0.0f, -0.0f}), d(len);
    ASSERT_EQ(olksAddC_32fc(v.data(), Olk32fc{0.0f, 0.0f}, d.data(), len), 0);
    EXPECT_EQ(bits_of(d[len - 1].re), 0u);  // -0 + 0 = +0 when rounding to nearest
    EXPECT_EQ(bits_of(d[0].im), 0u);
    std::vector<Olk32f> z(len, 0.0f), r(len);
    ASSERT_EQ(olksSubCRev_32f(z.data(), 0.0f, r.data(), len), 0);
    EXPECT_EQ(bits_of(r[len - 1]), 0u);  // 0 - 0 = +0, not -0
  }
}

// Both results lie outside the 16-bit range, so the operands must be widened before the operation:
// 32767 - (-32768) = 65535, and -32768 + -32768 = -65536. A float holds integers of this size
// exactly, so equality is the right test.
TEST(Fadd, Int16SumsAreExact) {
  for (int len : {1, 21}) {
    std::vector<Olk16s> a(len, -32768), b(len, 32767);
    std::vector<Olk32f> d(len);
    ASSERT_EQ(olksSub_16s32f(a.data(), b.data(), d.data(), len), 0);
    EXPECT_EQ(d[len - 1], 65535.0f);
    ASSERT_EQ(olksAdd_16s32f(a.data(), a.data(), d.data(), len), 0);
    EXPECT_EQ(d[0], -65536.0f);
  }
}

}  // namespace
}  // namespace olks::test
