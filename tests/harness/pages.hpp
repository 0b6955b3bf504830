// A page the test may not read (PROT_NONE) or may only read (PROT_READ): a call handed it as a source
// it must not read, or as a destination it must not write, crashes if it does.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstring>

namespace olks::test {

class ProtectedPage {
 public:
  static constexpr std::size_t kBytes = 4096;
  explicit ProtectedPage(int prot, unsigned char fill = 0) {
    p_ = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p_ == MAP_FAILED) { p_ = nullptr; return; }
    std::memset(p_, fill, kBytes);
    mprotect(p_, kBytes, prot);
  }
  ~ProtectedPage() { if (p_) munmap(p_, kBytes); }
  ProtectedPage(const ProtectedPage&) = delete;
  ProtectedPage& operator=(const ProtectedPage&) = delete;

  bool ok() const noexcept { return p_ != nullptr; }
  template <class T> T* as() const noexcept { return static_cast<T*>(p_); }

 private:
  void* p_ = nullptr;
};

}  // namespace olks::test
