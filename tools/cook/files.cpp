/*
 * Reads and writes whole files and computes the digests used as names. Writing goes through a
 * draft beside the target, which is renamed once it is complete.
 */
#include "cook/files.h"

#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace cook {

// An empty file gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> TryReadFile(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::string ReadFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = TryReadFile(path);
  if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  return std::move(*bytes);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::random_device random;
  const std::string draft = fmt::format("{}.{:x}{:x}", path.string(), random(), random());
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so the check below also catches a disk that fills up
  // at the end.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
  std::filesystem::rename(draft, path);
}

std::string Digest(std::initializer_list<std::string_view> parts) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_DigestInit(context.get(), EVP_sha256());
  for (const std::string_view part : parts) {
    // The size goes in before the bytes, so that {"ab", "c"} and {"a", "bc"} differ.
    const uint64_t size = part.size();
    EVP_DigestUpdate(context.get(), &size, sizeof size);
    EVP_DigestUpdate(context.get(), part.data(), part.size());
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  EVP_DigestFinal(context.get(), digest, nullptr);
  // Two digits a byte: the first 16 bytes give the 32 digits.
  return fmt::format("{:02x}", fmt::join(digest, digest + kDigestLength / 2, ""));
}

}  // namespace cook
