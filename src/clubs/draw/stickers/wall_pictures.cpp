#include "clubs/draw/stickers/wall_pictures.h"

#include <bit>

#include "clubs/draw/stickers/poster_sheet.h"
#include "engine/core/parallel.h"
#include "engine/platform/settings.h"
#include "engine/scene/templates.h"
#include "framework/scenes/scene_loader.h"
#include "toolkit/save/posters_holder.h"

namespace Location::DrawClub {

REGISTER(FreePaintingScreenSaver);
REGISTER(FreePaintingScreenLoader);
REGISTER(FramePictureController);
REGISTER(FramePictureActivity);

void FramePictureActivity::OnFirstFrame() {
  if (pictureController) pictureController->SetOnTaker();
  MovableActivity::OnFirstFrame();
}

void FramePictureActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::WALL_CUSTOM_FRAME_HOLDER:
      MovableActivity::Action(taker);
      break;
    case TakerType::WALL_HOLDER:
      currentTaker = taker;
      if (taker->InActivityPosition()) GetNode()->SetParent(taker->InActivityPosition());
      ResetRotation();
      break;
    default:
      return;
  }
  isStandedOnTaker = true;
}

void FramePictureActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
}

void FramePictureActivity::OnDragStart() {
  if (!IsTouched()) return;
  MovableActivity::OnDragStart();
  startPosition = GetNode()->Position();
  ChangeSortingOrder(0);
}

void FramePictureActivity::OnDrag() {
  if (isThisObject) MovableActivity::OnDrag();
}

void FramePictureActivity::OnDragEnd() {
  if (!isThisObject) return;
  MovableActivity::OnDragEnd();
  ChangeSortingOrder(kOrderOnWall);
}

}  // namespace Location::DrawClub

namespace Game::DrawClubLocation::Scripts {

REGISTER(StickersGenerator);

namespace {

using Location::DrawClub::PosterSheet;
using Location::DrawClub::StickerActivity;
using Location::DrawClub::StickerController;
using Location::DrawClub::WallHolderTaker;
using Poster::Game::Scripts::Game::Poster::PostersHolder;

uint32_t Key(Pixel pixel) {
  return uint32_t(pixel.r) | uint32_t(pixel.g) << 8 | uint32_t(pixel.b) << 16 | uint32_t(pixel.a) << 24;
}

// How often each colour comes, in a table of open addressing that starts small and doubles whenever it is half full:
// a poster of a few hundred colours takes a few kilobytes, not a place for each of its texels. Each thread keeps its
// table for the next poster, so that only its first grows it. A visible texel is never 0, which marks a free place.
class ColourTally {
 public:
  // This thread's, empty.
  static ColourTally& OfThisThread() {
    thread_local ColourTally tally;
    tally.Clear();
    return tally;
  }

  // One more texel of that colour, met at `place` in the order that settles ties.
  void Count(uint32_t key, size_t place) {
    Entry& entry = _entries[Find(key)];
    if (entry.key == 0) {
      entry = {key, 0, place};
      if (++_used * 2 > _entries.size()) return Grow(key);
    }
    entry.first = std::min(entry.first, place);
    ++entry.count;
  }

  // The colour counted most often, of equals the one met first; none when nothing was counted. Empties the table.
  std::optional<uint32_t> TakeMost() {
    Entry most;
    for (Entry& entry : _entries) {
      if (entry.key != 0 && (entry.count > most.count || (entry.count == most.count && entry.first < most.first))) {
        most = entry;
      }
      entry = {};
    }
    _used = 0;
    return most.key != 0 ? std::optional(most.key) : std::nullopt;
  }

 private:
  static constexpr size_t kFirstSize = 1024;

  struct Entry {
    uint32_t key = 0;
    uint32_t count = 0;
    size_t first = 0;
  };

  void Clear() {
    if (std::exchange(_used, 0) != 0) std::ranges::fill(_entries, Entry{});
  }

  // Where the colour is, or the free place where it would go. The hash's top bits are its well mixed ones.
  size_t Find(uint32_t key) const {
    const size_t mask = _entries.size() - 1;
    size_t place = (key * 2654435761u) >> _shift;
    while (_entries[place].key != key && _entries[place].key != 0) place = (place + 1) & mask;
    return place;
  }

  // Doubles the table, and counts the colour just added there.
  void Grow(uint32_t added) {
    std::vector<Entry> entries(_entries.size() * 2);
    std::swap(entries, _entries);
    --_shift;
    for (const Entry& entry : entries) {
      if (entry.key != 0) _entries[Find(entry.key)] = entry;
    }
    ++_entries[Find(added)].count;
  }

  std::vector<Entry> _entries = std::vector<Entry>(kFirstSize);
  int _shift = 32 - std::countr_zero(kFirstSize);
  size_t _used = 0;
};

// The reading begun as the last transition to the club began, until the club takes it. Never destroyed, like what is
// left at exit, so that no exit waits for a reading.
std::optional<StickersGenerator::Reading>& ReadAheadOf() {
  static auto& reading = *new std::optional<StickersGenerator::Reading>;
  return reading;
}

// The posters as they are stored now, without a copy; none when no text is stored.
const std::string* StoredPosters() { return Settings::FindText(PostersHolder::HOLDER_KEY); }

StickersGenerator::Reading BeginReading(std::string stored) {
  auto text = std::make_shared<const std::string>(std::move(stored));
  return {text, std::async(std::launch::async, [text] { return StickersGenerator::DecodeStored(*text); })};
}

[[maybe_unused]] const bool kReadsAhead =
    SceneLoader::ReadAheadFor(NameOf(Scenes::DrawClubLocation), StickersGenerator::ReadAhead);

}  // namespace

void StickersGenerator::ReadAhead() {
  const std::string* stored = StoredPosters();
  std::optional<Reading>& ahead = ReadAheadOf();
  if (ahead && stored && *ahead->stored == *stored) return;
  ahead.reset();
  if (stored) ahead = BeginReading(*stored);
}

void StickersGenerator::OnCreated() {
  const std::string* stored = StoredPosters();
  std::optional<Reading> ahead = std::exchange(ReadAheadOf(), std::nullopt);
  // What was read ahead is taken only while it is what is stored: a poster saved or shredded since then shows as it is.
  if (ahead && stored && *ahead->stored == *stored) {
    _reading = std::move(ahead);
  } else if (Settings::Has(PostersHolder::HOLDER_KEY)) {
    _reading = BeginReading(Settings::GetText(PostersHolder::HOLDER_KEY));
  }
}

std::vector<StickersGenerator::Decoded> StickersGenerator::Decode(const std::vector<SavedPoster>& posters) {
  std::vector<Decoded> decoded(posters.size());
  std::vector<Asset<Texture>> textures(posters.size());
  ForEachInParallel(posters.size(), [&](size_t i) {
    Decoded& poster = decoded[i];
    poster.id = posters[i].ID;
    try {
      textures[i] = ::Game::Scripts::Utils::ScreenshotUtils::Base64StringToTexture2D(posters[i].Base64);
      poster.color = GetMostCommonColor(*textures[i]);
    } catch (const DataError& error) {
      poster.fault = error.what();
    }
  });
  PosterSheet sheet(int(posters.size()));
  for (size_t i = 0; i < posters.size(); ++i) {
    if (const Asset<Texture> texture = std::exchange(textures[i], nullptr)) {
      decoded[i].picture = sheet.Add(*texture, {0.5f, 0.5f}, kPixelsPerUnit);
    }
  }
  return decoded;
}

std::optional<std::vector<StickersGenerator::Decoded>> StickersGenerator::DecodeStored(std::string_view stored) {
  PostersHolder::PostersList list;
  try {
    list = FromJson<PostersHolder::PostersList>(stored);
  } catch (const DataError&) {
    return std::nullopt;
  }
  return Decode(list.Posters);
}

std::vector<StickersGenerator::Decoded> StickersGenerator::TakeDecoded() {
  if (std::optional<Reading> reading = std::exchange(_reading, std::nullopt)) {
    if (std::optional<std::vector<Decoded>> decoded = reading->decoded.get()) return std::move(*decoded);
  }
  // Nothing was stored as the club was built, or what is stored is no list, which the holder reports.
  std::vector<Decoded> decoded = Decode(PostersHolder::Posters().Posters);
  PostersHolder::UnloadPostersFromMemory();
  return decoded;
}

void StickersGenerator::GenerateStickers() {
  const std::vector<Decoded> posters = TakeDecoded();
  const auto wall = _wallHolder->Get<WallHolderTaker>();
  for (const Decoded& poster : posters) {
    if (!poster.picture) {
      // It stays saved: another version of the game may read it, and the others hang as ever.
      Log::Warning("the saved poster {} shows nothing: {}", poster.id, poster.fault);
      continue;
    }
    const Ref<StickerController> sticker = MakeCopy(_stickerControllerTemplate);
    const auto item = sticker->Get<StickerActivity>();
    _wallHolder->SetActivity(item);
    sticker->GetNode()->SetLocalPosition(wall->RandomPointInBounds());
    sticker->SetStickerRenderer(poster.picture);
    sticker->SetStickerID(poster.id);
    sticker->SetStickerColor(poster.color);
    sticker->GetNode()->SetLocalScale(kStickerScale);
  }
}

Color StickersGenerator::GetMostCommonColor(const Asset<Picture>& sprite) {
  return sprite ? GetMostCommonColor(*sprite->AsTexture()) : kWhite;
}

// Counts by rows, and breaks ties by the order in which a walk down each column from the left would meet them.
Color StickersGenerator::GetMostCommonColor(const Texture& texture) {
  ColourTally& tally = ColourTally::OfThisThread();
  const std::span<const Pixel> pixels = texture.Pixels();
  const IVec2 size = texture.Size();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Pixel pixel = pixels[size_t(y) * size.x + x];
      if (pixel.a != 0) tally.Count(Key(pixel), size_t(x) * size.y + y);
    }
  }
  const std::optional<uint32_t> key = tally.TakeMost();
  if (!key) return kWhite;
  return Pixel{uint8_t(*key), uint8_t(*key >> 8), uint8_t(*key >> 16), uint8_t(*key >> 24)}.ToColor();
}

}  // namespace Game::DrawClubLocation::Scripts
