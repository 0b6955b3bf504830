// Complex element types seen as their parts: templates only (no code until used), so the level
// translation units include this too.
#pragma once

#include <type_traits>
#include <olks/types.h>

namespace olks::detail {

// The part type of a complex element type (identity for real types).
template <class T> struct part_of { using type = T; };
template <> struct part_of<Olk8sc>  { using type = Olk8s; };
template <> struct part_of<Olk16sc> { using type = Olk16s; };
template <> struct part_of<Olk32sc> { using type = Olk32s; };
template <> struct part_of<Olk64sc> { using type = Olk64s; };
template <> struct part_of<Olk32fc> { using type = Olk32f; };
template <> struct part_of<Olk64fc> { using type = Olk64f; };
template <class T> using part_t = typename part_of<T>::type;

template <class T> constexpr bool is_complex_v = !std::is_same_v<part_t<T>, T>;

}  // namespace olks::detail
