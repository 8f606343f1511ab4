/*
 * Keeps music videos as one JSON text in the settings, and turns camera pictures into base64 text
 * and back. The save manager reads the text once, on first use, and then works on the list in
 * memory; each save writes the whole list again. A single clip that does not read is left out,
 * while a document that fails as a whole gives an empty list, and the old value is set aside
 * before the first overwrite.
 */
#include "minigames/dance/music_video/clips.h"

#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "toolkit/capture/screenshots.h"
#include "toolkit/save/save_system.h"

namespace DanceClub::MusicVideo {

REGISTER(VideoSaveManager);
REGISTER(WinterEventSaver);

// Matches by pointer and not by ID or content, so a copy of a clip removes nothing.
void Clips::RemoveClip(const std::shared_ptr<Clip>& clip) {
  if (const auto found = std::ranges::find(_clips, clip); found != _clips.end()) _clips.erase(found);
}

std::string Clips::ToJson() const {
  Data::List clips;
  for (const std::shared_ptr<Clip>& clip : _clips) clips.push_back(Coding<Clip>::Write(*clip, {.stored = true}));
  Data document{Data::Map{}};
  document.Set("_clips", Data(std::move(clips)));
  return document.ToJson();
}

Clips Clips::FromJson(std::string_view text) {
  const Data document = Data::FromJson(text);
  if (!document.IsMap()) throw DataError({}, "it is no list of clips");
  Clips clips;
  const Data* list = document.Find("_clips");
  if (!list || list->IsNull()) return clips;
  if (!list->IsList()) throw DataError({}, "its clips are no list");
  for (const Data& item : list->Items()) {
    // Caught inside the loop, so of three clips with a broken second the other two are still read.
    try {
      auto clip = std::make_shared<Clip>();
      FieldReader reader(/*stored=*/true);
      Coding<Clip>::Read(*clip, item, reader);
      clips.SetClip(std::move(clip));
    } catch (const DataError& error) {
      Log::Warning("a stored music video does not read and is left out: {}", error.what());
    }
  }
  return clips;
}

// The clip must not be null. ClipTime reads the member, as the parameter is empty after the move,
// so the class has to declare ID, Clip and ClipTime in that order.
VideoClipData::VideoClipData(std::shared_ptr<MusicVideo::Clip> clip, bool decoded)
    : ID(clip->ID()), Clip(std::move(clip)), ClipTime(Clip->ClipTime()) {
  if (decoded) DecodeSprite();
}

void VideoClipData::DecodeSprite() {
  // A clip without a photo shows none: that is no damage to tell of.
  if (!Clip || Sprite || Clip->GetClipSprite().empty()) return;
  try {
    Sprite = Utils::StringToSprite(Clip->GetClipSprite(), kPhotoWidth, kPhotoHeight);
  } catch (const DataError& error) {
    Log::Warning("the picture of a music video does not decode: {}", error.what());
  }
}

namespace Utils {

namespace ScreenshotUtils = Game::Scripts::Utils::ScreenshotUtils;

std::string Texture2DToString(const Camera& camera, int width, int height, int /*depth*/) {
  return ScreenshotUtils::Texture2DToStringBase64(*camera.Capture({width, height}));
}

Asset<Texture> StringToTexture2D(std::string_view text, int /*width*/, int /*height*/) {
  return ScreenshotUtils::Base64StringToTexture2D(text);  // the picture's own size holds
}

Asset<Picture> StringToSprite(std::string_view text, int width, int height) {
  const Asset<Texture> texture = StringToTexture2D(text, width, height);
  // The rectangle takes the texture's real size, because StringToTexture2D ignores the width and
  // height it is given.
  return ScreenshotUtils::Texture2DToSprite(texture, Rect{{}, Vec2(texture->Size())}, {0.5f, 0.5f}, 100);
}

}  // namespace Utils

void BaseVideoSaverManger::Init() {
  if (_clips) return;
  try {
    _clips = GetClip();
  } catch (const DataError& error) {
    Log::Warning("the stored \"{}\" does not read, and no music video is shown: {}", Key(), error.what());
    // The empty list stops Init from reading again, and the flag tells Save that the old value is
    // still stored.
    _clips.emplace();
    _unreadableStored = true;
  }
}

Clips BaseVideoSaverManger::GetClip() const {
  const auto stored = Settings::All().find(Key());
  if (stored == Settings::All().end()) return {};
  const std::string* text = std::get_if<std::string>(&stored->second);
  if (!text) throw DataError({}, "it is no text");
  return Clips::FromJson(*text);
}

void BaseVideoSaverManger::Save(std::shared_ptr<Clip> clip) {
  Init();
  _clips->SetClip(std::move(clip));
  Save();
}

void BaseVideoSaverManger::Save() {
  Init();
  // std::exchange clears the flag, so the old value, of whatever type, is copied aside only once
  // and before SetText replaces it.
  if (std::exchange(_unreadableStored, false) && Settings::Has(Key())) {
    Settings::Set(fmt::format("{}{}", Key(), Game::Scripts::SaveModule::kUnreadableSuffix),
                  Settings::All().find(Key())->second);
  }
  Settings::SetText(Key(), _clips->ToJson());
  Settings::Flush();
}

// Hands out the live list: a change made through it is stored only by a later Save.
std::vector<std::shared_ptr<Clip>>& BaseVideoSaverManger::GetClips() {
  Init();
  return _clips->GetClips();
}

void BaseVideoSaverManger::Remove(const std::shared_ptr<Clip>& clip) {
  Init();
  _clips->RemoveClip(clip);
  Save();
}

}  // namespace DanceClub::MusicVideo
