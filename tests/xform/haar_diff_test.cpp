// The Haar SSE2 bodies store what their scalar twins store: 8s and 16s unscaled at every length and
// offset, and 32f with the same address split on both paths.
#include "harness/harness.hpp"
#include "xform/haar_kernels.hpp"

namespace olks::test {
namespace {

template <class T, class Fwd, class Inv>
void paths(Fwd fwd, Inv inv) {
  for (std::size_t n : standard_lengths()) {
    if (n == 0) continue;
    const auto x = random_vec<T>(n, 99 + n);
    // The low band takes the unpaired last sample: n = 5 gives 3 low and 2 high values.
    const std::size_t nl = (n + 1) / 2, nh = n / 2;
    for (std::size_t os : element_offsets<T>()) {
      // The third offset moves os on by 4 bytes, wraps at 16 and rounds down to the type's
      // alignment: for 16s, os = 14 gives 2. Scalar and SIMD outputs share the offset, since the
      // 32f arithmetic depends on the addresses.
      for (std::size_t ol : {std::size_t{0}, os, (os + 4) % 16 / alignof(T) * alignof(T)}) {
        Guarded<T> s(x, os);
        Guarded<T> ls(nl, ol), hs(nh, ol), lv(nl, ol), hv(nh, ol);
        fwd(Path::Scalar, s.data(), n, ls.data(), hs.data());
        fwd(Path::Simd, s.data(), n, lv.data(), hv.data());
        ASSERT_TRUE(vectors_match(ls.vec(), lv.vec(), true) && vectors_match(hs.vec(), hv.vec(), true)) << n << " +" << os << " +" << ol;
        ASSERT_TRUE(lv.intact() && hv.intact());
        Guarded<T> ds(n, os), dv(n, os);
        // The inverse reads the random input itself as bands, nl low values followed by nh high
        // ones, so it is tested apart from the forward result.
        inv(Path::Scalar, s.data(), s.data() + nl, ds.data(), n);
        inv(Path::Simd, s.data(), s.data() + nl, dv.data(), n);
        ASSERT_TRUE(vectors_match(ds.vec(), dv.vec(), true)) << "inverse " << n << " +" << os;
        ASSERT_TRUE(dv.intact());
      }
    }
  }
}

TEST(HaarPaths, Int8) {
  // on_path hands the inner lambda a tag object whose type carries the path, so decltype(P)::value
  // can serve as the template argument.
  paths<Olk8s>([](Path p, auto... a) { on_path(p, [&](auto P) { xform::haar_fwd_small<decltype(P)::value>(a...); }); },
               [](Path p, auto... a) { on_path(p, [&](auto P) { xform::haar_inv_small<decltype(P)::value>(a...); }); });
}
TEST(HaarPaths, Int16) {
  paths<Olk16s>([](Path p, auto... a) { on_path(p, [&](auto P) { xform::haar_fwd_small<decltype(P)::value>(a...); }); },
                [](Path p, auto... a) { on_path(p, [&](auto P) { xform::haar_inv_small<decltype(P)::value>(a...); }); });
}
TEST(HaarPaths, Float32) {
  // The parameters are spelled out here because n has to be cast to ptrdiff_t on its way through.
  paths<Olk32f>([](Path p, const float* x, std::size_t n, float* l, float* h) {
    on_path(p, [&](auto P) { xform::haar_fwd_32f<decltype(P)::value>(x, static_cast<std::ptrdiff_t>(n), l, h); });
  }, [](Path p, const float* l, const float* h, float* d, std::size_t n) {
    on_path(p, [&](auto P) { xform::haar_inv_32f<decltype(P)::value>(l, h, d, static_cast<std::ptrdiff_t>(n)); });
  });
}

}  // namespace
}  // namespace olks::test
