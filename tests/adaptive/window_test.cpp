// Window entry points through the public header: check order and nothing written on failure, the worked
// values of each window, the alpha of the Std, Opt and Q15 forms, the length boundaries of the rounds, the
// tails and the lane limits against the per-pair model, symmetry and the middle element, the scaled Q15
// form's rounding and saturation, and closed-form references within the stated drift of the recurrences.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/detail/elem.hpp"
#include "adaptive/window_model.hpp"
#include "fir/odd_address.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using win::Win;

// The last four forms share one Blackman window and differ only in where alpha comes from: the
// caller, a constant, the length, or an integer scaled by 2^-15.
enum class Form { Bartlett, Hann, Hamming, Blackman, BlackmanStd, BlackmanOpt, BlackmanQ15 };

// One row per entry point. The common signature lets a single loop drive all element types: the
// vectors travel as void pointers, and alpha as a double that each row narrows to what its
// function takes.
struct Entry {
  const char* name;
  const char* type;
  bool in_place;
  Form form;
  OlkStatus (*call)(const void* s, void* d, int n, double alpha);
};

// The rows without captures convert to plain function pointers. An in-place row ignores the source
// and works on d alone, so the caller has to put the input into d first. The type text must match
// the cast inside the row, because the buffers are sized and filled from that text. The scaled Q15
// function has another signature and is tested separately.
const Entry kEntries[] = {
    {"olksWinBartlett_16s_I", "16s", true, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_16s_I(static_cast<Olk16s*>(d), n); }},
    {"olksWinBartlett_16s", "16s", false, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_16s(static_cast<const Olk16s*>(s), static_cast<Olk16s*>(d), n); }},
    {"olksWinBartlett_16sc_I", "16sc", true, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_16sc_I(static_cast<Olk16sc*>(d), n); }},
    {"olksWinBartlett_16sc", "16sc", false, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_16sc(static_cast<const Olk16sc*>(s), static_cast<Olk16sc*>(d), n); }},
    {"olksWinBartlett_32f_I", "32f", true, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_32f_I(static_cast<Olk32f*>(d), n); }},
    {"olksWinBartlett_32f", "32f", false, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_32f(static_cast<const Olk32f*>(s), static_cast<Olk32f*>(d), n); }},
    {"olksWinBartlett_32fc_I", "32fc", true, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_32fc_I(static_cast<Olk32fc*>(d), n); }},
    {"olksWinBartlett_32fc", "32fc", false, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_32fc(static_cast<const Olk32fc*>(s), static_cast<Olk32fc*>(d), n); }},
    {"olksWinBartlett_64f_I", "64f", true, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_64f_I(static_cast<Olk64f*>(d), n); }},
    {"olksWinBartlett_64f", "64f", false, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_64f(static_cast<const Olk64f*>(s), static_cast<Olk64f*>(d), n); }},
    {"olksWinBartlett_64fc_I", "64fc", true, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_64fc_I(static_cast<Olk64fc*>(d), n); }},
    {"olksWinBartlett_64fc", "64fc", false, Form::Bartlett, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBartlett_64fc(static_cast<const Olk64fc*>(s), static_cast<Olk64fc*>(d), n); }},
    {"olksWinHann_16s_I", "16s", true, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_16s_I(static_cast<Olk16s*>(d), n); }},
    {"olksWinHann_16s", "16s", false, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_16s(static_cast<const Olk16s*>(s), static_cast<Olk16s*>(d), n); }},
    {"olksWinHann_16sc_I", "16sc", true, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_16sc_I(static_cast<Olk16sc*>(d), n); }},
    {"olksWinHann_16sc", "16sc", false, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_16sc(static_cast<const Olk16sc*>(s), static_cast<Olk16sc*>(d), n); }},
    {"olksWinHann_32f_I", "32f", true, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_32f_I(static_cast<Olk32f*>(d), n); }},
    {"olksWinHann_32f", "32f", false, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_32f(static_cast<const Olk32f*>(s), static_cast<Olk32f*>(d), n); }},
    {"olksWinHann_32fc_I", "32fc", true, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_32fc_I(static_cast<Olk32fc*>(d), n); }},
    {"olksWinHann_32fc", "32fc", false, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_32fc(static_cast<const Olk32fc*>(s), static_cast<Olk32fc*>(d), n); }},
    {"olksWinHann_64f_I", "64f", true, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_64f_I(static_cast<Olk64f*>(d), n); }},
    {"olksWinHann_64f", "64f", false, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_64f(static_cast<const Olk64f*>(s), static_cast<Olk64f*>(d), n); }},
    {"olksWinHann_64fc_I", "64fc", true, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_64fc_I(static_cast<Olk64fc*>(d), n); }},
    {"olksWinHann_64fc", "64fc", false, Form::Hann, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHann_64fc(static_cast<const Olk64fc*>(s), static_cast<Olk64fc*>(d), n); }},
    {"olksWinHamming_16s_I", "16s", true, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_16s_I(static_cast<Olk16s*>(d), n); }},
    {"olksWinHamming_16s", "16s", false, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_16s(static_cast<const Olk16s*>(s), static_cast<Olk16s*>(d), n); }},
    {"olksWinHamming_16sc_I", "16sc", true, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_16sc_I(static_cast<Olk16sc*>(d), n); }},
    {"olksWinHamming_16sc", "16sc", false, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_16sc(static_cast<const Olk16sc*>(s), static_cast<Olk16sc*>(d), n); }},
    {"olksWinHamming_32f_I", "32f", true, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_32f_I(static_cast<Olk32f*>(d), n); }},
    {"olksWinHamming_32f", "32f", false, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_32f(static_cast<const Olk32f*>(s), static_cast<Olk32f*>(d), n); }},
    {"olksWinHamming_32fc_I", "32fc", true, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_32fc_I(static_cast<Olk32fc*>(d), n); }},
    {"olksWinHamming_32fc", "32fc", false, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_32fc(static_cast<const Olk32fc*>(s), static_cast<Olk32fc*>(d), n); }},
    {"olksWinHamming_64f_I", "64f", true, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_64f_I(static_cast<Olk64f*>(d), n); }},
    {"olksWinHamming_64f", "64f", false, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_64f(static_cast<const Olk64f*>(s), static_cast<Olk64f*>(d), n); }},
    {"olksWinHamming_64fc_I", "64fc", true, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_64fc_I(static_cast<Olk64fc*>(d), n); }},
    {"olksWinHamming_64fc", "64fc", false, Form::Hamming, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinHamming_64fc(static_cast<const Olk64fc*>(s), static_cast<Olk64fc*>(d), n); }},
    {"olksWinBlackman_16s_I", "16s", true, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_16s_I(static_cast<Olk16s*>(d), n, static_cast<Olk32f>(a)); }},
    {"olksWinBlackman_16s", "16s", false, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_16s(static_cast<const Olk16s*>(s), static_cast<Olk16s*>(d), n, static_cast<Olk32f>(a)); }},
    {"olksWinBlackman_16sc_I", "16sc", true, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_16sc_I(static_cast<Olk16sc*>(d), n, static_cast<Olk32f>(a)); }},
    {"olksWinBlackman_16sc", "16sc", false, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_16sc(static_cast<const Olk16sc*>(s), static_cast<Olk16sc*>(d), n, static_cast<Olk32f>(a)); }},
    {"olksWinBlackman_32f_I", "32f", true, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_32f_I(static_cast<Olk32f*>(d), n, static_cast<Olk32f>(a)); }},
    {"olksWinBlackman_32f", "32f", false, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_32f(static_cast<const Olk32f*>(s), static_cast<Olk32f*>(d), n, static_cast<Olk32f>(a)); }},
    {"olksWinBlackman_32fc_I", "32fc", true, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_32fc_I(static_cast<Olk32fc*>(d), n, static_cast<Olk32f>(a)); }},
    {"olksWinBlackman_32fc", "32fc", false, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_32fc(static_cast<const Olk32fc*>(s), static_cast<Olk32fc*>(d), n, static_cast<Olk32f>(a)); }},
    {"olksWinBlackman_64f_I", "64f", true, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_64f_I(static_cast<Olk64f*>(d), n, a); }},
    {"olksWinBlackman_64f", "64f", false, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_64f(static_cast<const Olk64f*>(s), static_cast<Olk64f*>(d), n, a); }},
    {"olksWinBlackman_64fc_I", "64fc", true, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_64fc_I(static_cast<Olk64fc*>(d), n, a); }},
    {"olksWinBlackman_64fc", "64fc", false, Form::Blackman, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackman_64fc(static_cast<const Olk64fc*>(s), static_cast<Olk64fc*>(d), n, a); }},
    {"olksWinBlackmanStd_16s_I", "16s", true, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_16s_I(static_cast<Olk16s*>(d), n); }},
    {"olksWinBlackmanStd_16s", "16s", false, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_16s(static_cast<const Olk16s*>(s), static_cast<Olk16s*>(d), n); }},
    {"olksWinBlackmanStd_16sc_I", "16sc", true, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_16sc_I(static_cast<Olk16sc*>(d), n); }},
    {"olksWinBlackmanStd_16sc", "16sc", false, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_16sc(static_cast<const Olk16sc*>(s), static_cast<Olk16sc*>(d), n); }},
    {"olksWinBlackmanStd_32f_I", "32f", true, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_32f_I(static_cast<Olk32f*>(d), n); }},
    {"olksWinBlackmanStd_32f", "32f", false, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_32f(static_cast<const Olk32f*>(s), static_cast<Olk32f*>(d), n); }},
    {"olksWinBlackmanStd_32fc_I", "32fc", true, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_32fc_I(static_cast<Olk32fc*>(d), n); }},
    {"olksWinBlackmanStd_32fc", "32fc", false, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_32fc(static_cast<const Olk32fc*>(s), static_cast<Olk32fc*>(d), n); }},
    {"olksWinBlackmanStd_64f_I", "64f", true, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_64f_I(static_cast<Olk64f*>(d), n); }},
    {"olksWinBlackmanStd_64f", "64f", false, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_64f(static_cast<const Olk64f*>(s), static_cast<Olk64f*>(d), n); }},
    {"olksWinBlackmanStd_64fc_I", "64fc", true, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_64fc_I(static_cast<Olk64fc*>(d), n); }},
    {"olksWinBlackmanStd_64fc", "64fc", false, Form::BlackmanStd, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanStd_64fc(static_cast<const Olk64fc*>(s), static_cast<Olk64fc*>(d), n); }},
    {"olksWinBlackmanOpt_16s_I", "16s", true, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_16s_I(static_cast<Olk16s*>(d), n); }},
    {"olksWinBlackmanOpt_16s", "16s", false, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_16s(static_cast<const Olk16s*>(s), static_cast<Olk16s*>(d), n); }},
    {"olksWinBlackmanOpt_16sc_I", "16sc", true, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_16sc_I(static_cast<Olk16sc*>(d), n); }},
    {"olksWinBlackmanOpt_16sc", "16sc", false, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_16sc(static_cast<const Olk16sc*>(s), static_cast<Olk16sc*>(d), n); }},
    {"olksWinBlackmanOpt_32f_I", "32f", true, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_32f_I(static_cast<Olk32f*>(d), n); }},
    {"olksWinBlackmanOpt_32f", "32f", false, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_32f(static_cast<const Olk32f*>(s), static_cast<Olk32f*>(d), n); }},
    {"olksWinBlackmanOpt_32fc_I", "32fc", true, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_32fc_I(static_cast<Olk32fc*>(d), n); }},
    {"olksWinBlackmanOpt_32fc", "32fc", false, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_32fc(static_cast<const Olk32fc*>(s), static_cast<Olk32fc*>(d), n); }},
    {"olksWinBlackmanOpt_64f_I", "64f", true, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_64f_I(static_cast<Olk64f*>(d), n); }},
    {"olksWinBlackmanOpt_64f", "64f", false, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_64f(static_cast<const Olk64f*>(s), static_cast<Olk64f*>(d), n); }},
    {"olksWinBlackmanOpt_64fc_I", "64fc", true, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_64fc_I(static_cast<Olk64fc*>(d), n); }},
    {"olksWinBlackmanOpt_64fc", "64fc", false, Form::BlackmanOpt, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanOpt_64fc(static_cast<const Olk64fc*>(s), static_cast<Olk64fc*>(d), n); }},
    {"olksWinBlackmanQ15_16s_I", "16s", true, Form::BlackmanQ15, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanQ15_16s_I(static_cast<Olk16s*>(d), n, static_cast<int>(a)); }},
    {"olksWinBlackmanQ15_16s", "16s", false, Form::BlackmanQ15, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanQ15_16s(static_cast<const Olk16s*>(s), static_cast<Olk16s*>(d), n, static_cast<int>(a)); }},
    {"olksWinBlackmanQ15_16sc_I", "16sc", true, Form::BlackmanQ15, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanQ15_16sc_I(static_cast<Olk16sc*>(d), n, static_cast<int>(a)); }},
    {"olksWinBlackmanQ15_16sc", "16sc", false, Form::BlackmanQ15, [](const void* s, void* d, int n, double a) { (void)s; (void)a; return olksWinBlackmanQ15_16sc(static_cast<const Olk16sc*>(s), static_cast<Olk16sc*>(d), n, static_cast<int>(a)); }},
};

std::size_t elem_size(const std::string& t) {
  if (t == "16s") return 2;
  if (t == "16sc" || t == "32f") return 4;
  if (t == "32fc" || t == "64f") return 8;
  return 16;
}

// f(T{}) with the element type named by t.
template <class F>
void with_type(const std::string& t, F&& f) {
  // Turns the type text of a row into a compile-time type. The value passed is empty and only its
  // type matters; the callback is compiled for all six types, so its body has to be valid for each
  // of them.
  if (t == "16s") f(Olk16s{});
  else if (t == "16sc") f(Olk16sc{});
  else if (t == "32f") f(Olk32f{});
  else if (t == "32fc") f(Olk32fc{});
  else if (t == "64f") f(Olk64f{});
  else f(Olk64fc{});
}

// The first character is enough, because only the 64-bit type names start with a 6.
bool is_double(const std::string& t) { return t[0] == '6'; }

// The alpha the form hands to its Blackman kernel, as the model takes it.
double form_alpha(const Entry& e, int n, double arg) {
  // The model has to receive the very bits that the kernel receives, so for 16-bit and 32-bit
  // types the value is rounded to single precision at the same point as in the entry.
  const bool dbl = is_double(e.type);
  switch (e.form) {
    case Form::Blackman: return dbl ? arg : static_cast<float>(arg);
    case Form::BlackmanStd: return dbl ? -0.16 : -0.16f;
    case Form::BlackmanOpt: {
      // For length 4 the cosine of pi / 3 is 0.5, so t is 1 and alpha is -1. At length 3 the
      // cosine of pi / 2 is practically zero and the quotient explodes, which fits this form's
      // minimum length of 4.
      const double t = 0.5 / olks::detail::elem::cos(std::numbers::pi / (n - 1));
      return dbl ? -(t * t) : static_cast<float>(-(t * t));
    }
    // An argument of -5243 becomes about -0.16000366, close to the standard -0.16 but not equal to
    // it.
    case Form::BlackmanQ15: return static_cast<float>(arg * 0x1p-15);
    default: return 0.0;
  }
}
Win form_win(Form f) {
  switch (f) {
    case Form::Bartlett: return Win::Bartlett;
    case Form::Hann: return Win::Hann;
    case Form::Hamming: return Win::Hamming;
    default: return Win::Blackman;
  }
}
// The Q15 rows cast their argument to int, where 0.75 would become 0, so they get an integer of
// their own. Forms without an alpha ignore the value.
double form_arg(Form f) { return f == Form::BlackmanQ15 ? -5243.0 : 0.75; }

// ---- check order ---------------------------------------------------------------------------------------

TEST(WindowChecks, OrderAndNothingWritten) {
  // Each entry is called with one or more bad arguments at a time, which shows which check comes
  // first. Most forms look at the pointers before the length; the Opt form looks at the length
  // first.
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    const std::size_t es = elem_size(e.type);
    const bool opt = e.form == Form::BlackmanOpt;
    // Two different fill bytes make a write to either buffer visible, and also a copy from one to
    // the other. Eight elements are enough for the largest length used here.
    std::vector<unsigned char> s(8 * es, 0x5A), d(8 * es, 0x3C);
    const auto sd = s, dd = d;
    const auto untouched = [&] { return s == sd && d == dd; };
    // In-place rows receive no source pointer, as they have only one vector.
    const void* src = e.in_place ? nullptr : s.data();
    // Lengths below 3 are refused; zero, negative values and the lowest int have to fail in the
    // same way as 2.
    for (int n : {2, 1, 0, -1, INT32_MIN}) {
      EXPECT_EQ(e.call(src, d.data(), n, 0.5), olkStatusBadDataSize) << n;
      // Both the pointers and the length are bad here, so the status tells which check runs first.
      EXPECT_EQ(e.call(nullptr, nullptr, n, 0.5), opt ? olkStatusBadDataSize : olkStatusNullPointer) << n;
    }
    // Length 3 is valid for all forms except Opt, which still reports the size before it looks at
    // the null pointers.
    EXPECT_EQ(e.call(nullptr, nullptr, 3, 0.5), opt ? olkStatusBadDataSize : olkStatusNullPointer);
    // At length 4 the size is valid for every form, so now Opt reports the null pointer too.
    EXPECT_EQ(e.call(nullptr, nullptr, 4, 0.5), olkStatusNullPointer);
    if (!e.in_place) {
      // One null pointer at a time, to show that source and destination are each checked.
      EXPECT_EQ(e.call(nullptr, d.data(), 8, 0.5), olkStatusNullPointer);
      EXPECT_EQ(e.call(s.data(), nullptr, 8, 0.5), olkStatusNullPointer);
    }
    EXPECT_TRUE(untouched());
    // The shortest length works for the other forms and fails for Opt, which must then leave both
    // buffers as they were.
    EXPECT_EQ(e.call(src, d.data(), 3, 0.5), opt ? olkStatusBadDataSize : olkStatusNoError);
    if (opt) { EXPECT_TRUE(untouched()); }
    EXPECT_EQ(e.call(src, d.data(), 4, 0.5), olkStatusNoError);
  }
}

// For this function the pointer check precedes the length check, and a refused length leaves the
// vector alone. The first valid length, 3, has ends of zero and a middle of 100 * 2^-1 = 50.
TEST(WindowChecks, ScaledQ15) {
  std::vector<Olk16s> x{100, 100, 100};
  EXPECT_EQ(olksWinBlackmanQ15_16s_ISfs(nullptr, 5, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksWinBlackmanQ15_16s_ISfs(nullptr, 2, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksWinBlackmanQ15_16s_ISfs(x.data(), 2, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(x, (std::vector<Olk16s>{100, 100, 100}));
  EXPECT_EQ(olksWinBlackmanQ15_16s_ISfs(x.data(), 3, 0, 1), olkStatusNoError);
  EXPECT_EQ(x, (std::vector<Olk16s>{0, 50, 0}));
}

// ---- any address -------------------------------------------------------------------------------------

// Every entry with its vectors 1 and 3 bytes off: the aligned call's bytes, at lengths that reach the
// rounds, the tails, the middle element and (single precision) the double path above the lane limit.
TEST(WindowAnyAddress, EveryEntryGivesTheAlignedBytes) {
  for (const Entry& e : kEntries) {
    with_type(e.type, [&](auto t) {
      using T = decltype(t);
      // Length 3 has its own rule in most windows, 4 and 7 are short, and 17 and 34 reach full
      // rounds. Length 1301 has 650 pairs, which lies above both lane limits (512, and 640 for
      // Bartlett), so single precision runs in double there.
      for (int n : {3, 4, 7, 17, 34, 1301}) {
        const auto x = odd::values<T>(static_cast<std::size_t>(n), 90 + static_cast<std::uint64_t>(n));
        const auto run = [&](const odd::Offsets& o) {
          // An in-place entry reads its input from the destination, so the destination is loaded
          // with x; otherwise it starts without input values.
          odd::At<T> src(x.size(), o(0), x), dst(x.size(), o(1), e.in_place ? x : std::vector<T>{});
          odd::Record r;
          // The status is recorded together with the bytes, so a call that fails only at an odd
          // address is noticed as well.
          r.status("status", e.call(e.in_place ? nullptr : static_cast<const void*>(src.get()), dst.get(), n, form_arg(e.form)));
          r.bytes("destination", dst);
          return r;
        };
        odd::expect_any_address(run, e.in_place ? 0 : 2, std::string(e.name) + " n=" + std::to_string(n));
      }
    });
  }
  // The scaled function is not in the table because it takes a scale factor, so it gets its own
  // run with the same comparison.
  for (int n : {3, 8, 33}) {
    const auto x = odd::values<Olk16s>(static_cast<std::size_t>(n), 7);
    odd::expect_any_address([&](const odd::Offsets& o) {
      odd::At<Olk16s> v(x.size(), o(0), x);
      odd::Record r;
      r.status("status", olksWinBlackmanQ15_16s_ISfs(v, n, -5243, 2));
      r.bytes("vector", v);
      return r;
    }, 0, "olksWinBlackmanQ15_16s_ISfs");
  }
}

// ---- worked values ---------------------------------------------------------------------------------------

template <class T>
std::vector<T> run_i(OlkStatus (*f)(T*, int), std::vector<T> x) {
  EXPECT_EQ(f(x.data(), static_cast<int>(x.size())), olkStatusNoError);
  return x;
}

// Comparing bit patterns separates +0 from -0 and can also match a NaN, neither of which == can
// do. The copy through memcpy avoids reading a double through an integer pointer.
std::uint64_t bits(double x) { std::uint64_t b; std::memcpy(&b, &x, 8); return b; }
std::uint32_t bits(float x) { std::uint32_t b; std::memcpy(&b, &x, 4); return b; }

// The weight rises by 2 / (N - 1) per element. N = 5 has steps of 0.5 and reaches exactly 1 in the
// middle; N = 4 has weights 0 and 2 / 3 and no middle element.
TEST(WindowValues, Bartlett) {
  std::vector<Olk16s> d(5);
  const std::vector<Olk16s> k1000(5, 1000);
  ASSERT_EQ(olksWinBartlett_16s(k1000.data(), d.data(), 5), olkStatusNoError);
  EXPECT_EQ(d, (std::vector<Olk16s>{0, 500, 1000, 500, 0}));
  ASSERT_EQ(olksWinBartlett_16s(k1000.data(), d.data(), 4), olkStatusNoError);
  // Only four elements are compared, because the call with length 4 leaves the fifth with its
  // earlier value.
  EXPECT_EQ(std::vector<Olk16s>(d.begin(), d.begin() + 4), (std::vector<Olk16s>{0, 667, 667, 0}));
  // The product 666.67 rounds to 667 by default and to 666 toward zero, so the result shows that
  // the caller's mode is respected.
  with_mxcsr(kMxcsrTowardZero, [&] {  // 666.67 in the caller's rounding mode
    ASSERT_EQ(olksWinBartlett_16s(k1000.data(), d.data(), 4), olkStatusNoError);
    EXPECT_EQ(d[1], 666);
  });

  const double third = 2.0 / 3;
  EXPECT_TRUE(vectors_match(run_i(olksWinBartlett_64f_I, {1, 1, 1, 1}), {0.0, third, third, 0.0}));
  // Written as the division 2.0 / 6 and the sum s + s because the kernel adds its step repeatedly.
  // The expected values must go through the same roundings to match bit for bit.
  const double s = 2.0 / 6;
  const std::vector<double> x7{-3, 5, 7, 9, 11, 13, -15};
  EXPECT_TRUE(vectors_match(run_i(olksWinBartlett_64f_I, x7),
                            {0.0, 5 * s, 7 * (s + s), 9.0, 11 * (s + s), 13 * s, 0.0}));
  // Ends are stored +0 without multiplying (NaN and negative ends alike).
  const auto e = run_i(olksWinBartlett_64f_I, {-NAN, 1, 1, -1.0});
  EXPECT_EQ(bits(e[0]), 0u);
  EXPECT_EQ(bits(e[3]), 0u);
}

TEST(WindowValues, Hamming) {
  const auto h = run_i(olksWinHamming_64f_I, {1, 1, 1});
  // This is the bit pattern of the double nearest to 0.08. The subtraction 0.54 - 0.46 would give
  // a slightly different value, so the first weight must not be computed that way in double.
  EXPECT_EQ(bits(h[0]), 0x3FB47AE147AE147Bull);
  EXPECT_EQ(bits(h[2]), 0x3FB47AE147AE147Bull);
  EXPECT_EQ(h[1], 1.0);
  // The first weight of the lane path against the double path above 512 pairs.
  const auto lane = run_i(olksWinHamming_32f_I, std::vector<float>(8, 1.0f));
  // In the lanes the first weight is 0.54f - 0.46f. Both constants are already rounded to single
  // precision, so the difference is not the float nearest to 0.08.
  EXPECT_EQ(bits(lane[0]), 0x3DA3D70Cu);
  EXPECT_EQ(bits(lane[7]), 0x3DA3D70Cu);
  // Length 1026 has 513 pairs, one above the limit, so the weight is formed in double from the
  // double constants and rounded at the end. The same window position therefore has other bits
  // than in the lane path.
  const auto dbl = run_i(olksWinHamming_32f_I, std::vector<float>(1026, 1.0f));
  EXPECT_EQ(bits(dbl[0]), bits(static_cast<float>(0.54 - 0.46)));
  const auto tail = run_i(olksWinHamming_32f_I, {1.0f, 1.0f, 1.0f});  // N = 3: the tail, weight in double
  EXPECT_EQ(bits(tail[0]), bits(static_cast<float>(static_cast<double>(0.54f) - static_cast<double>(0.46f))));
}

// The double version multiplies its ends by a weight of zero, so the sign of the input survives:
// -1 * 0 is -0 and 2 * 0 is +0. The single version stores +0 at this length without multiplying.
TEST(WindowValues, HannLengthThree) {
  const auto d = run_i(olksWinHann_64f_I, {-1, 5, 2});
  EXPECT_EQ(bits(d[0]), bits(-0.0));
  EXPECT_EQ(d[1], 5.0);
  EXPECT_EQ(bits(d[2]), 0u);
  const auto f = run_i(olksWinHann_32f_I, {-1, 5, 2});
  EXPECT_EQ(bits(f[0]), 0u);
  EXPECT_EQ(f[1], 5.0f);
  EXPECT_EQ(bits(f[2]), 0u);
  // 64f general path: an infinite end becomes NaN, the 32f N = 3 rule stores +0.
  const auto n = run_i(olksWinHann_64f_I, {INFINITY, 5, 2});
  EXPECT_TRUE(std::isnan(n[0]));
  EXPECT_EQ(bits(run_i(olksWinHann_32f_I, {INFINITY, 5, 2})[0]), 0u);
}

// Both parts of an element get the same weight, and doubling a binary number is exact, so the
// imaginary part has to be exactly twice the real one even where the weight itself is slightly
// off.
TEST(WindowValues, HannComplex) {
  std::vector<Olk64fc> x(5, Olk64fc{1, 2}), d(5);
  ASSERT_EQ(olksWinHann_64fc(x.data(), d.data(), 5), olkStatusNoError);
  const double want[] = {0, 0.5, 1, 0.5, 0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(d[k].re, want[k], 1e-16) << k;  // cos(pi/2) in double is 6.1e-17, not 0
    EXPECT_EQ(d[k].im, 2 * d[k].re) << k;
  }
  // The middle is copied and not weighed, so it is compared exactly, unlike its neighbours.
  EXPECT_EQ(d[2].re, 1.0);
}

TEST(WindowValues, BlackmanStdDouble) {
  const auto d = run_i(olksWinBlackmanStd_64f_I, {1, 1, 7, 1, 1});
  // The first weight is (0.42 - 0.5) + 0.08. None of these has an exact binary form, so the sum
  // leaves -2^-56 instead of 0, and the double version keeps that small residue.
  EXPECT_EQ(d[0], -0x1p-56);
  EXPECT_EQ(d[4], -0x1p-56);
  // At N = 5 the second pair has a cosine near 0 and a doubled-angle cosine of -1, so the weight
  // is 0.42 - 0.08 = 0.34, less a rounding error in the last digits.
  EXPECT_EQ(d[1], 0.3399999999999999);
  EXPECT_EQ(d[3], 0.3399999999999999);
  EXPECT_EQ(d[2], 7.0);
  // The coefficients are worked out from alpha in this order of operations; the test fixes that
  // the order lands exactly on the doubles for 0.42 and -0.08.
  const double a0 = (1.0 + -0.16) * 0.5, a2 = 0.5 * -0.16;
  EXPECT_EQ(a0, 0.42);
  EXPECT_EQ(a2, -0.08);
}

// At length 4 the optimal alpha is -1 apart from rounding. The test computes alpha with the same
// cosine as the library and expects the general Blackman call to return identical bits.
TEST(WindowValues, BlackmanOptLengthFour) {
  const double t = 0.5 / olks::detail::elem::cos(std::numbers::pi / 3), alpha = -(t * t);
  EXPECT_NEAR(alpha, -1.0, 1e-15);
  const std::vector<double> x{3, -2, 5, 7};
  std::vector<double> a(4), b(4);
  ASSERT_EQ(olksWinBlackmanOpt_64f(x.data(), a.data(), 4), olkStatusNoError);
  ASSERT_EQ(olksWinBlackman_64f(x.data(), b.data(), 4, alpha), olkStatusNoError);
  EXPECT_TRUE(vectors_match(b, a));
  const std::vector<float> xf{3, -2, 5, 7};
  std::vector<float> af(4), bf(4);
  ASSERT_EQ(olksWinBlackmanOpt_32f(xf.data(), af.data(), 4), olkStatusNoError);
  // Alpha is computed in double and narrowed once at the end. Doing the steps in single precision
  // could give a neighbouring value and other bits.
  ASSERT_EQ(olksWinBlackman_32f(xf.data(), bf.data(), 4, static_cast<float>(alpha)), olkStatusNoError);
  EXPECT_TRUE(vectors_match(bf, af));
}

TEST(WindowValues, Blackman32fEndsAreZero) {
  // The lengths cover the special rule at 3, tails and rounds, and both sides of the lane limit:
  // 1024 and 1025 have 512 pairs, 1026 and 1027 have 513. The ends have to be zero on each of
  // these routes.
  for (int n : {3, 4, 5, 9, 12, 1024, 1025, 1026, 1027}) {
    std::vector<float> x(static_cast<std::size_t>(n), 1.0f), d(x.size());
    // A NaN or an infinity times zero is NaN, so these ends show that zero is stored and not
    // multiplied in.
    x.front() = NAN;
    x.back() = -INFINITY;
    ASSERT_EQ(olksWinBlackmanStd_32f(x.data(), d.data(), n), olkStatusNoError);
    EXPECT_EQ(bits(d.front()), 0u) << n;
    EXPECT_EQ(bits(d.back()), 0u) << n;
    std::vector<Olk32fc> c(static_cast<std::size_t>(n), Olk32fc{NAN, -1.0f});
    ASSERT_EQ(olksWinBlackman_32fc_I(c.data(), n, 0.3f), olkStatusNoError);
    // The four patterns are combined with OR, so the result is zero only if each part is +0; a
    // single -0 would set the sign bit.
    EXPECT_EQ(bits(c.front().re) | bits(c.front().im) | bits(c.back().re) | bits(c.back().im), 0u) << n;
  }
  // 64f multiplies its ends by the computed w_0: a NaN end stays NaN.
  EXPECT_TRUE(std::isnan(run_i(olksWinBlackmanStd_64f_I, {NAN, 1, 1, 1})[0]));
}

TEST(WindowValues, Q15IsBlackmanWithRoundedAlpha) {
  const auto x = random_vec<Olk16s>(37, 5, false);
  // The values include 32768 and -65536, which lie outside the 16-bit range and mean alpha = 1 and
  // alpha = -2: the argument is a full int. Each value divided by 32768 fits a float exactly.
  for (int q : {-5243, 0, 32768, -65536, 12345}) {
    auto a = x, b = x;
    ASSERT_EQ(olksWinBlackmanQ15_16s_I(a.data(), 37, q), olkStatusNoError);
    ASSERT_EQ(olksWinBlackman_16s_I(b.data(), 37, static_cast<float>(q / 32768.0)), olkStatusNoError);
    EXPECT_EQ(a, b) << q;
  }
}

TEST(WindowValues, Blackman16sSaturates) {
  // alpha = 1: weights reach 1.5625; N = 11 has pairs 0-3 in one round and pair 4 in the tail.
  for (Olk16s v : {Olk16s{30000}, Olk16s{-30000}}) {
    std::vector<Olk16s> x(11, v);
    ASSERT_EQ(olksWinBlackman_16s_I(x.data(), 11, 1.0f), olkStatusNoError);
    const Olk16s sat = v > 0 ? 32767 : -32768;
    // For N = 11 the weights of pairs 1 to 4 are about 0.44, 1.25, 1.56 and 1.25. Thirty thousand
    // times 1.25 is 37500 and saturates, while pair 1 gives about 13200 and stays in range.
    // Indices 6 to 8 mirror 4 to 2.
    for (int k : {2, 3, 4, 6, 7, 8}) EXPECT_EQ(x[k], sat) << k;
    // The middle element is copied without a weight, so it keeps its value although its neighbours
    // saturate.
    EXPECT_EQ(x[5], v);
    EXPECT_NE(x[1], sat);
  }
  // Products far beyond 2^31 saturate by sign in the lanes and in the tail (the conversion alone would
  // give -32768 for both signs).
  for (float alpha : {1e6f, -1e6f}) {
    std::vector<Olk16s> x(11, 30000);
    ASSERT_EQ(olksWinBlackman_16s_I(x.data(), 11, alpha), olkStatusNoError);
    // Even pair 1, with the smallest of these weights, gives a product near 10^10 in size. Pairs 1
    // to 3 are in the round and pair 4 in the tail, so both conversions are exercised.
    for (int k : {1, 2, 3, 4}) EXPECT_EQ(x[k], alpha > 0 ? 32767 : -32768) << alpha << " " << k;
  }
}

TEST(WindowValues, ScaledQ15) {
  std::vector<Olk16s> x(5, 1001);
  ASSERT_EQ(olksWinBlackmanQ15_16s_ISfs(x.data(), 5, 0, 1), olkStatusNoError);
  // With alpha = 0 and a scale of 1/2 the second element is 1001 * 0.25 = 250.25 and becomes 250;
  // the middle is 500.5 and becomes 501. The scale applies to the middle as well, which the
  // unscaled forms copy.
  EXPECT_EQ(x, (std::vector<Olk16s>{0, 250, 501, 250, 0}));
  std::vector<Olk16s> y(5, 20000);
  ASSERT_EQ(olksWinBlackmanQ15_16s_ISfs(y.data(), 5, 0, -2), olkStatusNoError);
  // A negative factor scales up: 20000 * 2^2 = 80000 is clamped to the largest 16-bit value.
  EXPECT_EQ(y[2], 32767);
  EXPECT_EQ(y[1], 32767);  // 20000 * 0.5 * 4
  // Round half away from zero on the middle (weight exactly 1): +-1.5 -> +-2, +-2.5 -> +-3.
  for (auto [x, want] : {std::pair<Olk16s, Olk16s>{3, 2}, {-3, -2}, {5, 3}, {-5, -3}}) {
    // Length 3 has a rule of its own and length 5 takes the general route, so the rounding of the
    // middle element is checked on both.
    std::vector<Olk16s> h{9, x, 9};
    ASSERT_EQ(olksWinBlackmanQ15_16s_ISfs(h.data(), 3, 0, 1), olkStatusNoError);
    EXPECT_EQ(h, (std::vector<Olk16s>{0, want, 0})) << x;
    std::vector<Olk16s> m{9, 9, x, 9, 9};
    ASSERT_EQ(olksWinBlackmanQ15_16s_ISfs(m.data(), 5, 0, 1), olkStatusNoError);
    EXPECT_EQ(m[2], want) << x;
  }
  // 2^-sf infinite (sf below -1023): infinite products saturate by sign, NaN products (0 * Inf) give 0.
  std::vector<Olk16s> inf{1000, -1000, 5, 0, 0};
  ASSERT_EQ(olksWinBlackmanQ15_16s_ISfs(inf.data(), 5, 0, -2000), olkStatusNoError);
  EXPECT_EQ(inf, (std::vector<Olk16s>{0, -32768, 32767, 0, 0}));
  std::vector<Olk16s> big(5, 7);
  // The lowest int has no positive counterpart in int. The result is still that of an infinite
  // scale: the zero-weight ends give 0 and the rest saturate.
  ASSERT_EQ(olksWinBlackmanQ15_16s_ISfs(big.data(), 5, 0, INT32_MIN), olkStatusNoError);
  EXPECT_EQ(big, (std::vector<Olk16s>{0, 32767, 32767, 32767, 0}));
  std::vector<Olk16s> tiny(5, 30000);
  // The largest factor makes the scale zero, so every element ends as 0, including the middle.
  ASSERT_EQ(olksWinBlackmanQ15_16s_ISfs(tiny.data(), 5, 0, INT32_MAX), olkStatusNoError);
  EXPECT_EQ(tiny, std::vector<Olk16s>(5, 0));
}

// The scaled form against its steps in double, over lengths, alphas and scale factors.
TEST(WindowValues, ScaledQ15Model) {
  // Saturates first and then rounds halves away from zero, independent of the MXCSR mode: 2.5
  // becomes 3 and -2.5 becomes -3. The clamp has to come first because the cast of an out-of-range
  // double to 16 bits is undefined.
  const auto r = [](double y) -> Olk16s {
    if (y > 32767) return 32767;
    if (y < -32768) return -32768;
    return static_cast<Olk16s>(y >= 0 ? std::trunc(y + 0.5) : std::trunc(y - 0.5));
  };
  for (int n : {3, 4, 5, 10, 11, 64, 333}) {
    for (int q : {0, -5243, 40000}) {
      for (int sf : {-3, 0, 2, 15}) {
        auto x = random_vec<Olk16s>(static_cast<std::size_t>(n), 900 + n, false);
        std::vector<Olk16s> want(x.size());
        // The integer alpha is scaled by 2^-15 inside the coefficients and not rounded to single
        // precision first, so this form can differ slightly from the unscaled Q15 form.
        const double sc = std::pow(2.0, -sf), a0 = (1.0 + q * 0x1p-15) * 0.5, a2 = (0.5 * q) * 0x1p-15;
        const double c1 = olks::detail::elem::cos(2.0 * std::numbers::pi / (n - 1)), s1 = std::sqrt(1.0 - c1 * c1);
        double c = 1.0, s = 0.0, cc = 1.0;
        for (int k = 0; k < n / 2; ++k) {
          // The scale is multiplied into the weight before the weight meets the sample. Each
          // element is then rounded to an integer only once.
          const double v = ((a0 + (-0.5) * c) + (-a2) * cc) * sc;
          want[k] = r(x[k] * v);
          want[n - 1 - k] = r(x[n - 1 - k] * v);
          const double cn = c * c1 + (-s1) * s;
          s = s * c1 + c * s1;
          c = cn;
          cc = (c + c) * c + (-1.0);
        }
        if (n & 1) want[n / 2] = r(x[n / 2] * sc);
        // At length 3 the ends are zero by rule, so the whole expected vector is replaced;
        // computed end weights may leave a tiny residue.
        if (n == 3) want = {0, r(x[1] * sc), 0};
        // The call overwrites x, so the expected values had to be computed before it.
        ASSERT_EQ(olksWinBlackmanQ15_16s_ISfs(x.data(), n, q, sf), olkStatusNoError);
        EXPECT_EQ(x, want) << n << " " << q << " " << sf;
      }
    }
  }
}

// ---- every entry point against the model ------------------------------------------------------------------

std::vector<int> boundary_lengths(const std::string& t) {
  // The short lengths run through the tail sizes around one, two and three rounds. Lengths 1025
  // and 1026 have 512 and 513 pairs, and 1281 and 1282 have 640 and 641, where single-precision
  // Bartlett leaves the lanes.
  std::vector<int> v{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 100, 1025, 1026};
  if (t == "32f" || t == "32fc") v.insert(v.end(), {1281, 1282});
  return v;
}

// Runs the public entries, not the kernels, so it also covers the alpha that each form derives and
// the choice between in-place and separate vectors.
TEST(WindowModel, EveryEntryPoint) {
  MxcsrGuard fp;
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    with_type(e.type, [&](auto t) {
      using T = decltype(t);
      for (int n : boundary_lengths(e.type)) {
        // The Opt form refuses length 3, so there is no result to compare.
        if (e.form == Form::BlackmanOpt && n < 4) continue;
        const auto x = random_vec<T>(static_cast<std::size_t>(n), 31 + static_cast<std::uint64_t>(n));
        const auto want = win::model(form_win(e.form), x, form_alpha(e, n, form_arg(e.form)));
        std::vector<T> d = x;
        // A separate destination starts at zero, so an element that the call fails to write stands
        // out against the model.
        if (!e.in_place) d.assign(x.size(), T{});
        ASSERT_EQ(e.call(x.data(), d.data(), n, form_arg(e.form)), olkStatusNoError);
        ASSERT_TRUE(vectors_match(want, d)) << "n=" << n;
      }
    });
  }
}

// Constant input: element k and N-1-k, and the two parts of a complex element, carry one weight; the
// middle of an odd window is copied bit for bit (a NaN payload too) or left alone.
TEST(WindowModel, SymmetryAndMiddle) {
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    with_type(e.type, [&](auto t) {
      using T = decltype(t);
      using P = part_t<T>;
      constexpr int pp = parts_per<T>;
      for (int n : {4, 5, 9, 12, 13, 1025, 1283}) {
        if (e.form == Form::BlackmanOpt && n < 4) continue;
        std::vector<T> x(static_cast<std::size_t>(n));
        auto* xp = reinterpret_cast<P*>(x.data());
        // With constant input every difference between two outputs comes from the weights. The
        // integer value is large enough for small differences in weight to show after rounding.
        for (int i = 0; i < n * pp; ++i) xp[i] = std::is_floating_point_v<P> ? P(1) : P(20000);
        if (n & 1) {
          if constexpr (std::is_floating_point_v<P>) {
            // Both patterns are signalling NaNs. Arithmetic on one sets its quiet bit, so only a
            // plain copy brings the middle through with the same bits.
            const std::uint64_t pay = 0x7FF4000000000123ull;
            const std::uint32_t payf = 0x7FA00123u;
            if constexpr (sizeof(P) == 8) std::memcpy(&xp[n / 2 * pp], &pay, 8);
            else std::memcpy(&xp[n / 2 * pp], &payf, 4);
          } else {
            // A value unlike its neighbours, so a middle taken from the wrong position is noticed.
            xp[n / 2 * pp] = -12345;
          }
        }
        std::vector<T> d = x;
        if (!e.in_place) d.assign(x.size(), T{});
        ASSERT_EQ(e.call(x.data(), d.data(), n, form_arg(e.form)), olkStatusNoError);
        const auto* dp = reinterpret_cast<const P*>(d.data());
        for (int k = 0; k < n / 2; ++k) {
          for (int p = 0; p < pp; ++p) {
            // Bits are compared, so +0 against -0 counts as a difference. The first check ties
            // each part to part 0 of its element, the second ties the element to its mirror image.
            EXPECT_TRUE(same_bits(dp[k * pp], dp[k * pp + p])) << "parts differ at " << k;
            EXPECT_TRUE(same_bits(dp[k * pp + p], dp[(n - 1 - k) * pp + p])) << "ends differ at " << k;
          }
        }
        if (n & 1) { EXPECT_TRUE(same_bits(x[n / 2], d[n / 2])) << "middle, n=" << n; }
      }
    });
  }
}

// ---- closed-form references --------------------------------------------------------------------------------

long double exact(Win w, int n, int k, long double alpha) {
  const long double th = 2 * std::numbers::pi_v<long double> * k / (n - 1);
  switch (w) {
    // The second half is mapped back by n - 1 - k: for n = 4, elements 1 and 2 both give 2 * 1 /
    // 3.
    case Win::Bartlett: return 2.0L * (k <= (n - 1) / 2 ? k : n - 1 - k) / (n - 1);
    case Win::Hann: return 0.5L - 0.5L * std::cos(th);
    case Win::Hamming: return 0.54L - 0.46L * std::cos(th);
    // With alpha = -0.16 this is 0.42 - 0.5 cos(t) + 0.08 cos(2t), the usual Blackman window.
    default: return (alpha + 1) / 2 - 0.5L * std::cos(th) - alpha / 2 * std::cos(2 * th);
  }
}

// The recurrences drift from the closed form: the measured worst cases over these lengths stay within
// 64f 2.5e-18 N^2 + 1e-14 (measured up to 2.3e-18 N^2), 32f 3e-6 (measured 1.4e-6) (weights at most 1), 16-bit +-1 up to N = 256 against the exactly
// rounded product (later lengths drift further; their bits are checked against the model above).
TEST(WindowOracle, ClosedForm) {
  for (Win w : {Win::Bartlett, Win::Hann, Win::Hamming, Win::Blackman}) {
    for (int n : {4, 5, 16, 101, 256, 257, 1000, 1025, 1026, 1300, 4096, 20001}) {
      // Inputs of one make the output equal to the weight itself. The 16-bit input is 32000
      // because none of these weights exceeds 1, so nothing saturates and nearly the full range is
      // used.
      std::vector<double> d(static_cast<std::size_t>(n), 1.0);
      std::vector<float> f(static_cast<std::size_t>(n), 1.0f);
      std::vector<Olk16s> s(static_cast<std::size_t>(n), 32000);
      switch (w) {
        case Win::Bartlett: olksWinBartlett_64f_I(d.data(), n); olksWinBartlett_32f_I(f.data(), n); olksWinBartlett_16s_I(s.data(), n); break;
        case Win::Hann: olksWinHann_64f_I(d.data(), n); olksWinHann_32f_I(f.data(), n); olksWinHann_16s_I(s.data(), n); break;
        case Win::Hamming: olksWinHamming_64f_I(d.data(), n); olksWinHamming_32f_I(f.data(), n); olksWinHamming_16s_I(s.data(), n); break;
        default: olksWinBlackmanStd_64f_I(d.data(), n); olksWinBlackmanStd_32f_I(f.data(), n); olksWinBlackmanStd_16s_I(s.data(), n);
      }
      // Errors of the recurrence build up with the square of the length. For N = 20001 the
      // allowance is about 1e-9; for N = 4 the constant 1e-14 dominates. The product is taken in
      // double from the left, so n * n is never formed as an int.
      const double tol64 = 2.5e-18 * n * n + 1e-14;
      for (int k = 0; k < n; ++k) {
        const long double e = exact(w, n, k, -0.16L);
        // The difference is taken in long double and narrowed afterwards, so the reference is not
        // rounded to double before the comparison.
        ASSERT_LE(std::fabs(static_cast<double>(d[k] - e)), tol64) << n << " " << k;
        ASSERT_LE(std::fabs(static_cast<double>(f[k] - e)), 3e-6) << n << " " << k;
        // The reference is rounded to an integer first, so the allowed distance of 1 means one
        // 16-bit step. Longer windows are left out because their single-precision lanes drift
        // further.
        if (n <= 257) { ASSERT_LE(std::fabs(static_cast<double>(s[k] - std::nearbyint(32000 * e))), 1.0) << n << " " << k; }
      }
    }
  }
}

}  // namespace
}  // namespace olks::test
