#pragma once
// The MD5 digest of a byte stream, over the system's hash provider.
#include <windows.h>
#include <bcrypt.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace flacenc {

class Md5Digest {
 public:
  using Value = std::array<std::uint8_t, 16>;

  // Throws std::runtime_error when the provider has no MD5.
  Md5Digest();
  ~Md5Digest();
  Md5Digest(const Md5Digest&) = delete;
  Md5Digest& operator=(const Md5Digest&) = delete;

  void Add(const void* data, std::size_t size);
  // The digest of everything added; once.
  Value Finish();

 private:
  BCRYPT_ALG_HANDLE algorithm_ = nullptr;
  BCRYPT_HASH_HANDLE hash_ = nullptr;
};

}  // namespace flacenc
