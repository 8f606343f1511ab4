// A recorded music video, and the store that keeps the clips of one maker: one JSON text under one key, written
// whole after every change. The dance club's maker and the winter one keep theirs apart.
#pragma once

#include "engine/prelude.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "model/character.h"

namespace engine {
class Camera;
}

namespace DanceClub::MusicVideo {

inline constexpr std::string_view kNoProps = "null";

// One tap of a stage item. The field names and their order are those of the stored text.
struct DataElementActions {
  RECORD(Id, Position, State, Time);

  DataElementActions() = default;
  DataElementActions(int id, float time, bool state, float x, float y)
      : Id(id), Position(x, y), State(state), Time(time) {}
  bool operator==(const DataElementActions&) const = default;

  int Id = 0;
  Vec2 Position;
  bool State = false;
  float Time = 0;  // on the recording clock; 0 for the stage as the recording began
};

// One animation that a doll started.
struct DataDollActions {
  RECORD(Character, Position, Animation, Props, Time);

  DataDollActions() = default;
  DataDollActions(::Character character, std::string animation, float time, float x, float y, std::string props)
      : Character(character), Position(x, y), Animation(std::move(animation)), Props(std::move(props)), Time(time) {}
  bool operator==(const DataDollActions&) const = default;

  ::Character Character = ::Character::NONE;
  Vec2 Position;
  std::string Animation;
  std::string Props{kNoProps};  // what she holds with it
  float Time = 0;
};

class Clip {
 public:
  RECORD(_id, _dataActions, _dollData, _clipSpriteString, _clipTime);

  Clip() = default;
  Clip(int id, std::vector<DataElementActions> elements, std::vector<DataDollActions> dolls, float clipTime)
      : _id(id), _dataActions(std::move(elements)), _dollData(std::move(dolls)), _clipTime(clipTime) {}
  bool operator==(const Clip&) const = default;

  int ID() const { return _id; }
  std::vector<DataElementActions>& GetElementAction() { return _dataActions; }
  std::vector<DataDollActions>& GetDollAction() { return _dollData; }
  const std::vector<DataElementActions>& GetElementAction() const { return _dataActions; }
  const std::vector<DataDollActions>& GetDollAction() const { return _dollData; }
  const std::string& SetClipSprite(std::string text) { return _clipSpriteString = std::move(text); }
  const std::string& GetClipSprite() const { return _clipSpriteString; }
  float ClipTime() const { return _clipTime; }

 private:
  int _id = 0;
  std::vector<DataElementActions> _dataActions;
  std::vector<DataDollActions> _dollData;
  std::string _clipSpriteString;  // a PNG in Base64
  float _clipTime = 0;            // seconds
};

// The stored document. Clips are shared, so that a list holding one sees it go when it is removed.
class Clips {
 public:
  void SetClip(std::shared_ptr<Clip> clip) { _clips.push_back(std::move(clip)); }
  // That very clip, the first time it is listed.
  void RemoveClip(const std::shared_ptr<Clip>& clip);
  int Counts() const { return static_cast<int>(_clips.size()); }
  std::vector<std::shared_ptr<Clip>>& GetClips() { return _clips; }

  std::string ToJson() const;
  // Whatever of `text` reads: a clip that does not is left out, with a warning. Throws DataError when the text is no
  // JSON object at all.
  static Clips FromJson(std::string_view text);

 private:
  std::vector<std::shared_ptr<Clip>> _clips;
};

// What one slot of the clip list shows.
struct VideoClipData {
  VideoClipData() = default;
  // Without `decoded`, the picture waits for DecodeSprite.
  explicit VideoClipData(std::shared_ptr<Clip> clip, bool decoded = true);
  void DecodeSprite();

  int ID = -1;
  std::shared_ptr<Clip> Clip;
  Asset<Picture> Sprite;  // none for a picture that does not decode
  float ClipTime = 0;
};

namespace Utils {

// What the camera sees, as the Base64 of a PNG of that size.
std::string Texture2DToString(const Camera& camera, int width, int height, int depth);
// Throws DataError for a text that is not the Base64 of a picture.
Asset<Texture> StringToTexture2D(std::string_view text, int width, int height);
Asset<Picture> StringToSprite(std::string_view text, int width, int height);

}  // namespace Utils

inline constexpr int kPhotoWidth = 1024, kPhotoHeight = 512;

class BaseVideoSaverManger : public Component {
 public:
  AUTHORED_TEMPLATE(Component);

  virtual std::string_view Key() const = 0;

  // Reads the store once; later calls keep what was read.
  void Init();
  Clips GetClip() const;
  void Save(std::shared_ptr<Clip> clip);
  void Save();
  int GetClipsCount() const { return _clips ? _clips->Counts() : 0; }
  // The store's own list, not a copy.
  std::vector<std::shared_ptr<Clip>>& GetClips();
  void Remove(const std::shared_ptr<Clip>& clip);

 private:
  std::optional<Clips> _clips;
  bool _unreadableStored = false;  // what is stored did not read, and is not yet kept aside
};

class VideoSaveManager : public BaseVideoSaverManger {
 public:
  AUTHORED(VideoSaveManager, BaseVideoSaverManger);
  std::string_view Key() const override { return "DanceVideos"; }
};

class WinterEventSaver : public BaseVideoSaverManger {
 public:
  AUTHORED(WinterEventSaver, BaseVideoSaverManger);
  std::string_view Key() const override { return "WinterDanceVideos"; }
};

}  // namespace DanceClub::MusicVideo
