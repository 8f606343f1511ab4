/*
 * Keeps each picture's progress in the platform settings, under keys made of a fixed prefix and
 * the picture's number, and brings it back. While a picture is painted, the writer appends the
 * node name of every part that reports itself coloured; a save writes that list, the completed
 * flag and a Base64 JPEG snapshot. A load reads the names, colours the matching parts without
 * events and announces a completed picture. The same list gives the replay its order. Construct
 * has to run before a save or load, as it sets the number the keys are built from.
 */
#include "minigames/art/numbers_painting/painting_writer.h"

#include "engine/formats/base64.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "minigames/art/numbers_painting/puzzle.h"

namespace Game::DrawClub::NumbersPainting::Scripts {
namespace {

std::string Key(std::string_view prefix, int pictureID) { return fmt::format("{}{}", prefix, pictureID); }

// The device's line separator.
constexpr char kSeparator = '\n';

}  // namespace

REGISTER(SnapshotCreator);
REGISTER(PaintingWriter);

// The list of layers stands for the whole record: a picture with only a snapshot or a GUID stored
// counts as having no data.
bool PictureDataService::IsContainData(int pictureID) { return Settings::Has(Key(LAYERS_KEY, pictureID)); }

void PictureDataService::SavePaintedLayers(int pictureID, const std::vector<std::string>& names) {
  std::string joined;
  for (size_t index = 0; index < names.size(); ++index) {
    if (index > 0) joined += kSeparator;
    joined += names[index];
  }
  Settings::SetText(Key(LAYERS_KEY, pictureID), joined);
}

std::vector<std::string> PictureDataService::GetPaintedLayers(int pictureID) {
  const std::string stored = Settings::GetText(Key(LAYERS_KEY, pictureID));
  // Starts with one empty name for the letters to go into, so "a\nb" gives two names and an empty
  // text gives one empty name, not an empty list. ColouringParts passes over a name that no part
  // bears.
  std::vector<std::string> names(1);
  for (const char letter : stored) {
    if (letter == kSeparator) {
      names.emplace_back();
    } else {
      names.back() += letter;
    }
  }
  return names;
}

void PictureDataService::SaveCompletedState(int pictureID, bool isCompleted) {
  Settings::SetInt(Key(COMPLETED_KEY, pictureID), isCompleted ? 1 : 0);
}

bool PictureDataService::GetCompletedState(int pictureID) {
  return Settings::GetInt(Key(COMPLETED_KEY, pictureID)) == 1;
}

void PictureDataService::SaveImage(int pictureID, const Texture& texture) {
  Settings::SetText(Key(IMAGE_KEY, pictureID), EncodeBase64(texture.ToJpeg()));
}

Asset<Picture> PictureDataService::GetSprite(int pictureID) {
  const std::string key = Key(IMAGE_KEY, pictureID);
  const std::string stored = Settings::GetText(key);
  Asset<Texture> texture;
  // The length is checked before anything is decoded, so an oversized text costs no decoding. The
  // limit of 1,048,576 characters of Base64 holds about 786 KB of image.
  if (stored.size() <= LARGEST_IMAGE_TEXT) {
    try {
      texture = Texture::Decode(DecodeBase64(stored), LARGEST_IMAGE);
    } catch (const DataError&) {
      // not Base64: no picture
    }
  }
  // Text that is too long and text that is not Base64 both end here with no texture. The null
  // result lets the selection fall back on the uncoloured drawing.
  if (!texture) {
    Log::Warning("the stored snapshot \"{}\" is no picture of at most {} x {}: its picture shows uncoloured", key,
                 LARGEST_IMAGE.x, LARGEST_IMAGE.y);
    return nullptr;
  }
  return Picture::Of(std::move(texture));
}

void PictureDataService::SaveGuid(int pictureID, std::string_view guid) {
  Settings::SetText(Key(GUID_KEY, pictureID), guid);
}

std::string PictureDataService::GetGuid(int pictureID) { return Settings::GetText(Key(GUID_KEY, pictureID)); }

void PictureDataService::DeleteData(int pictureID) {
  for (const std::string_view prefix : {LAYERS_KEY, COMPLETED_KEY, IMAGE_KEY, GUID_KEY}) {
    Settings::Erase(Key(prefix, pictureID));
  }
}

void SnapshotCreator::OnCreated() {
  _camera = Get<Camera>();
  if (_camera) _camera->SetEnabled(false);
}

Asset<Texture> SnapshotCreator::CreateSnapshot() const { return _camera->Capture(_size); }

void PaintingWriter::OnCreated() {
  _puzzle = Get<Puzzle>();
  _puzzle->OnPuzzlePartColoredWithArgument.Add(this, &PaintingWriter::Puzzle_OnColored);
}

void PaintingWriter::Construct(int puzzleId, Ref<SnapshotCreator> snapshotCreator) {
  _puzzleId = puzzleId;
  _snapshotCreator = snapshotCreator;
}

// Appends in the order of colouring, which Replay follows. Restoring and replaying raise no event,
// so neither adds a name a second time.
void PaintingWriter::Puzzle_OnColored(Ref<PuzzlePart> part) { _coloredLayers.push_back(part->GetNode()->Name()); }

void PaintingWriter::SaveProgress(bool isCompleted) {
  // Remembers which shapes were highlighted, so that only those are highlighted again once the
  // snapshot is taken.
  std::vector<Ref<SublayerPart>> outlined;
  for (const Ref<PuzzlePart>& part : _puzzle->PuzzleParts) {
    for (const Ref<SublayerPart>& sublayer : part->SublayerParts()) {
      if (sublayer->IsOutlineModeEnabled()) outlined.push_back(sublayer);
    }
  }
  // The snapshot shows no highlight of the chosen number.
  for (const Ref<SublayerPart>& sublayer : outlined) sublayer->SetOutlineMode(false);
  // Without a creator or a captured texture the image stored earlier stays, while the names and
  // the flag below are still written.
  if (_snapshotCreator) {
    if (const Asset<Texture> snapshot = _snapshotCreator->CreateSnapshot()) {
      PictureDataService::SaveImage(_puzzleId, *snapshot);
    }
  }
  for (const Ref<SublayerPart>& sublayer : outlined) sublayer->SetOutlineMode(true);
  PictureDataService::SavePaintedLayers(_puzzleId, _coloredLayers);
  PictureDataService::SaveCompletedState(_puzzleId, isCompleted);
}

void PaintingWriter::LoadProgress() {
  if (!PictureDataService::IsContainData(_puzzleId)) return;
  _coloredLayers = PictureDataService::GetPaintedLayers(_puzzleId);
  ColouringParts();
  // Raised after the parts are coloured, so a listener finds the picture already whole.
  if (PictureDataService::GetCompletedState(_puzzleId)) OnCompletedPictureLoaded();
}

Ref<PuzzlePart> PaintingWriter::PartNamed(std::string_view name) const {
  for (const Ref<PuzzlePart>& part : _puzzle->PuzzleParts) {
    if (part->GetNode()->Name() == name) return part;
  }
  return nullptr;
}

void PaintingWriter::ColouringParts() {
  // A stored list may name anything: only the names of parts count, each in one look-up of a table.
  std::map<std::string_view, Ref<PuzzlePart>> parts;
  // Of two parts with one name, emplace keeps the first, the same one PartNamed finds, so
  // restoring and replaying agree.
  for (const Ref<PuzzlePart>& part : _puzzle->PuzzleParts) parts.emplace(part->GetNode()->Name(), part);
  for (const std::string& name : _coloredLayers) {
    if (const auto found = parts.find(name); found != parts.end()) found->second->PaintWithoutNotify();
  }
}

void PaintingWriter::PlayVideo(float videoDuration) {
  // Also keeps the division below from dividing by zero.
  if (_puzzle->PuzzleParts.empty()) return;
  // The time is shared among all parts: 6 seconds over 24 parts gives one every 0.25 seconds.
  const float interval = videoDuration / float(_puzzle->PuzzleParts.size());
  // Whitens the shapes only; each part still counts as coloured, so the puzzle's counts do not
  // change during the replay.
  for (const Ref<PuzzlePart>& part : _puzzle->PuzzleParts) part->PaintPart(true);
  RestartRoutine(_replay, Replay(interval));
}

Routine PaintingWriter::Replay(float interval) {
  // A copy, since the routine is suspended between parts and the member may grow or be reloaded
  // meanwhile.
  const std::vector<std::string> layers = _coloredLayers;
  for (const std::string& name : layers) {
    const Ref<PuzzlePart> part = PartNamed(name);
    // Skipped before the wait, so a name without a part leaves no gap in the replay.
    if (!part) continue;
    co_await Seconds(interval);
    part->PaintPart(false);
  }
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
