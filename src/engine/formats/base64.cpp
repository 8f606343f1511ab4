/*
 * Both directions use OpenSSL's block functions, which write into strings sized beforehand, so the
 * sizes computed here must cover what the library writes. Decoding checks length and padding
 * itself and leaves bad letters for the library to refuse.
 */
#include "engine/formats/base64.h"

#include <openssl/evp.h>

#include "engine/core/data.h"

namespace engine {
namespace {

// Three bytes are written as four letters.
constexpr size_t kGroupBytes = 3, kGroupLetters = 4;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 letters. The library also writes a
  // closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupLetters, '\0');
  EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  std::string letters(text);
  std::erase_if(letters, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The library reads "=" anywhere as zero bits, and counts the padding among the bytes.
  const size_t padding = letters.ends_with("==") ? 2 : letters.ends_with('=') ? 1 : 0;
  std::string bytes(letters.size() / kGroupLetters * kGroupBytes, '\0');
  if (letters.size() % kGroupLetters != 0 || letters.find('=') < letters.size() - padding ||
      EVP_DecodeBlock(Bytes(bytes), Bytes(letters), static_cast<int>(letters.size())) != std::ssize(bytes)) {
    throw DataError({}, "the text is not Base64");
  }
  // "TQ==" decodes to 3 bytes, 2 of them padding, so 1 stays.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
