/*
 * Keeps the list of pictures in memory, read from the settings on first use, and writes it back
 * whole after each addition or removal. Posters() is the way to the list and does the reading.
 * Stored data that cannot be read is replaced by an empty list in memory, but is moved to a second
 * key before the first save overwrites it.
 */
#include "toolkit/save/posters_holder.h"

#include "engine/platform/settings.h"
#include "toolkit/capture/screenshots.h"
#include "toolkit/save/save_system.h"

namespace Poster::Game::Scripts::Game::Poster {
namespace {

std::string UnreadableKey() {
  return fmt::format("{}{}", PostersHolder::HOLDER_KEY, ::Game::Scripts::SaveModule::kUnreadableSuffix);
}

// None when something is stored that is no list of posters.
std::optional<PostersHolder::PostersList> Read() {
  // Nothing stored is a normal first start and gives an empty list, not the unreadable case.
  if (!Settings::Has(PostersHolder::HOLDER_KEY)) return PostersHolder::PostersList();
  const std::string* stored = Settings::FindText(PostersHolder::HOLDER_KEY);
  if (!stored) return std::nullopt;
  try {
    return FromJson<PostersHolder::PostersList>(*stored);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

constexpr auto kBase64Letters = [] {
  std::array<bool, 256> letters{};
  for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="))
    letters[static_cast<unsigned char>(c)] = true;
  return letters;
}();

bool IsPlainBase64(std::string_view text) {
  // Checks the letters only, not the length or where `=` stands. That is enough, as none of them
  // needs escaping in JSON; empty text passes and is written as "".
  return std::ranges::all_of(text, [](char c) { return kBase64Letters[static_cast<unsigned char>(c)]; });
}

// The same text as the JSON writer makes of the list, spelt out: the pictures are most of it, and a picture's Base64
// needs no escaping, so it is copied whole. A damaged entry goes through the writer.
std::string PostersJson(const PostersHolder::PostersList& list) {
  // The outer text takes 14 characters, and an entry at most 31 besides its picture when the ID
  // has up to 11. Escaped text may need more, and then the string grows by itself.
  size_t size = 16;
  for (const PostersHolder::PosterInfo& poster : list.Posters) size += poster.Base64.size() + 32;
  std::string json;
  json.reserve(size);
  json += R"({"Posters":[)";
  for (const PostersHolder::PosterInfo& poster : list.Posters) {
    if (&poster != list.Posters.data()) json += ',';
    json += fmt::format(R"({{"ID":{},"Base64":)", poster.ID);
    if (IsPlainBase64(poster.Base64)) {
      json += '"';
      json += poster.Base64;
      json += '"';
    } else {
      json += ToJson(poster.Base64);
    }
    json += '}';
  }
  json += "]}";
  return json;
}

}  // namespace

PostersHolder::PostersList& PostersHolder::Posters() {
  if (!_posters) {
    _posters = Read();
    if (!_posters) {
      Log::Error("the stored \"{}\" is unreadable", HOLDER_KEY);
      _posters.emplace();
      _unreadableStored = true;
    }
  }
  return *_posters;
}

void PostersHolder::AddPosterToHolder(const Texture& texture2D) {
  std::vector<PosterInfo>& posters = Posters().Posters;
  // IDs 0, 1 and 4 are followed by 5. Once 4 is removed, the next is 2, so the number of a removed
  // last poster can come back.
  const int id = posters.empty() ? 0 : std::ranges::max(posters, {}, &PosterInfo::ID).ID + 1;
  posters.push_back({id, ::Game::Scripts::Utils::ScreenshotUtils::Texture2DToStringBase64(texture2D)});
  SavePosters();
}

void PostersHolder::RemovePosterFromHolder(int posterID) {
  std::vector<PosterInfo>& posters = Posters().Posters;
  if (const auto found = std::ranges::find(posters, posterID, &PosterInfo::ID); found != posters.end()) {
    posters.erase(found);
  }
  // Saves even when no poster has this ID.
  SavePosters();
}

void PostersHolder::SavePosters() {
  // Fetched before the flag is tested, because the first read is what sets it.
  const PostersList& posters = Posters();
  // The rename has to come before Set, or it would move the new list away. The exchange makes it
  // happen once, so later saves leave the set-aside data alone.
  if (std::exchange(_unreadableStored, false)) Settings::Rename(HOLDER_KEY, UnreadableKey());
  Settings::Set(HOLDER_KEY, PostersJson(posters));
  Settings::Flush();
}

}  // namespace Poster::Game::Scripts::Game::Poster
