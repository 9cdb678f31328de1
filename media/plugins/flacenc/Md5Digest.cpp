#include "media/plugins/flacenc/Md5Digest.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace flacenc {
namespace {

void Check(NTSTATUS status) {
  if (!BCRYPT_SUCCESS(status)) throw std::runtime_error("MD5");
}

}  // namespace

Md5Digest::Md5Digest() {
  Check(BCryptOpenAlgorithmProvider(&algorithm_, BCRYPT_MD5_ALGORITHM, nullptr, 0));
  if (!BCRYPT_SUCCESS(BCryptCreateHash(algorithm_, &hash_, nullptr, 0, nullptr, 0, 0))) {
    BCryptCloseAlgorithmProvider(algorithm_, 0);
    throw std::runtime_error("MD5");
  }
}

Md5Digest::~Md5Digest() {
  BCryptDestroyHash(hash_);
  BCryptCloseAlgorithmProvider(algorithm_, 0);
}

void Md5Digest::Add(const void* data, std::size_t size) {
  auto* bytes = static_cast<UCHAR*>(const_cast<void*>(data));
  while (size > 0) {
    const ULONG part = static_cast<ULONG>(std::min<std::size_t>(size, std::numeric_limits<ULONG>::max()));
    Check(BCryptHashData(hash_, bytes, part, 0));
    bytes += part;
    size -= part;
  }
}

Md5Digest::Value Md5Digest::Finish() {
  Value value{};
  Check(BCryptFinishHash(hash_, value.data(), static_cast<ULONG>(value.size()), 0));
  return value;
}

}  // namespace flacenc
