/*
 * Reads and writes archives wholly in memory through libzip. ReadZip opens the bytes, checks each
 * name before unpacking its entry, and spends one size allowance across the entries; its handles
 * sit in unique pointers, so a thrown DataError releases them. UnpackZip hands the result to
 * WriteFile.
 */
#include "engine/formats/zip.h"

#include <zip.h>

#include "engine/core/data.h"
#include "engine/formats/files.h"

namespace engine {
namespace {

constexpr size_t kChunkSize = 16 << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Refuse(std::string_view why) { throw DataError({}, fmt::format("bad zip archive: {}", why)); }

Archive Open(std::string_view bytes) {
  // The library would take no bytes at all for a new archive.
  if (bytes.empty()) Refuse("it is empty");
  // The library borrows the bytes and does not free them, so they must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
  if (!archive) {
    // A failed open leaves the source with the caller; a successful one hands it to the archive.
    zip_source_free(source);
    Refuse("its directory cannot be read");
  }
  return archive;
}

// Counts what really comes out, whatever size the archive claims.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, size_t size_limit) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file) Refuse(zip_strerror(archive));
  std::string bytes;
  char chunk[kChunkSize];
  while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
    if (count < 0) Refuse(zip_file_strerror(file.get()));
    bytes.append(chunk, count);
    // Checked after each chunk, so an oversized entry is stopped at most 16 KiB past the limit.
    if (bytes.size() > size_limit) Refuse("it unpacks to more than is allowed");
  }
  return bytes;
}

}  // namespace

std::vector<ZipEntry> ReadZip(std::string_view bytes, size_t size_limit) {
  const Archive archive = Open(bytes);
  std::vector<ZipEntry> entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    if (!name || !IsSafeRelativePath(name)) Refuse("a name leads out of its folder");
    if (std::string_view(name).ends_with('/')) continue;
    entries.push_back({name, ReadEntry(archive.get(), index, size_limit)});
    // With a limit of 100, a first entry of 60 leaves 40, and a second of 50 is refused. ReadEntry
    // returns no more than the limit, so this cannot wrap below zero.
    size_limit -= entries.back().bytes.size();
  }
  return entries;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
  // A fixed time, since the current one would make equal files give different archives.
  constexpr time_t kAnyDate = 1'000'000'000;
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  // Closing the archive drops one reference to the source; this extra one keeps the written bytes
  // readable afterwards.
  zip_source_keep(memory.get());
  zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
  for (const ZipEntry& entry : entries) {
    zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    zip_file_set_mtime(archive, zip_file_add(archive, entry.name.c_str(), bytes, 0), kAnyDate, 0);
  }
  if (zip_close(archive) < 0 || zip_source_open(memory.get()) < 0) Refuse("it cannot be written");
  std::string bytes;
  char chunk[kChunkSize];
  for (zip_int64_t count; (count = zip_source_read(memory.get(), chunk, sizeof chunk)) > 0;) bytes.append(chunk, count);
  return bytes;
}

void UnpackZip(std::string_view archive, const std::filesystem::path& folder, size_t size_limit) {
  // ReadZip finishes before the first write. A write that fails midway leaves the earlier files in
  // place.
  for (const ZipEntry& entry : ReadZip(archive, size_limit)) WriteFile(folder / entry.name, entry.bytes);
}

}  // namespace engine
