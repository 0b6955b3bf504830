// Linked into the test programs of a ThreadSanitizer build (OLKS_TSAN): the OpenMP runtime, the C and
// C++ runtimes and GoogleTest are not instrumented, so their own synchronisation is invisible to TSan;
// reports whose accesses lie only in such modules are dropped. Races in the library and the tests,
// which are instrumented, are still reported and fail the test (exit code 66).
extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }
