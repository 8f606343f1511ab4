/*
 * Hashes the bytes in one OpenSSL call and spells out the result; the two public functions differ
 * only in the method they pass.
 */
#include "engine/formats/digest.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace engine {
namespace {

std::string Digest(const EVP_MD* method, std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, method, nullptr)) {
    throw std::runtime_error(fmt::format("this system does not offer {}", EVP_MD_get0_name(method)));
  }
  // Two digits for each byte, so 10 becomes "0a" and the length is fixed: 64 letters for SHA-256,
  // 32 for MD5.
  return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }
std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

}  // namespace engine
