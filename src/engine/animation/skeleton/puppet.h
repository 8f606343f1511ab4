// A puppet is one living skeleton: what it wears, what it plays and how it stands. Skeleton shows one in the world
// and UiSkeleton in a canvas; code that serves both takes a Ref<Puppet>.
//
//   _doll->Wear({"body/brown", "front_head/front_brown_head", "props/book"});
//   _doll->Play("walk", true);
//   co_await _doll->Play("welcome_1");
//   _doll->Play("kick", false, kArmsTrack)->completed.Add(this, &Player::Recover);
//
// Every change shows at once, in what is drawn and in where the bones are said to be.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/skeleton_data.h"
#include "engine/animation/skeleton/track.h"

namespace engine {

class Batch;

class Puppet : private Track::Listener {
 public:
  Puppet();
  virtual ~Puppet();

  // Starts afresh with the authored skins and animation, whatever it wore and played. Handlers stay.
  void SetData(Asset<SkeletonData> data);
  const Asset<SkeletonData>& GetData() const { return _data; }

  // Both put every slot back to its usual attachment. Slot colours and hidden slots stay as they are.
  void Wear(Skin skin);
  void Wear(const std::vector<std::string>& skin_names);  // see SkeletonData::Compose
  const Skin& Worn();

  // The slot shows the worn skin's attachment of that placeholder or name ("" for nothing), whatever is played,
  // until the next Wear. False, and no change, when there is no such slot or attachment.
  bool SetAttachment(std::string_view slot, std::string_view name);
  // What the slot shows now, if anything.
  const Attachment* ShownIn(std::string_view slot);
  // Animations leave these alone. An unknown slot is passed over, and reads as white.
  void SetSlotColor(std::string_view slot, Color color);
  Color SlotColor(std::string_view slot);
  // Stops drawing the slots from `first` up to, but not including, `until`.
  void HideSlots(std::string_view first, std::string_view until);
  // Draws another picture in place of the one with this short name; none puts it back.
  void ReplacePicture(std::string_view name, Asset<Picture> replacement);
  void RestorePictures();

  // Drawn mirrored about its origin, bones and all, whatever its node's scale.
  void SetFlipX(bool flip);
  bool FlipX() const { return _flip_x; }

  bool HasAnimation(std::string_view name) const { return _data && _data->FindAnimation(name); }
  // A single play holds its last pose. An unknown name is logged and changes nothing; its entry is over already.
  TrackHandle Play(std::string_view name, bool loop = false, int track = 0);
  // Plays it when what is on the track has completed.
  TrackHandle Queue(std::string_view name, bool loop = false, int track = 0);
  // Empties a track: gradually, or at once.
  void FadeOut(int track, float seconds);
  void ClearTrack(int track);
  // What is on a track, finished or not; none when it is empty.
  TrackHandle Playing(int track = 0);
  // The name of that, or "".
  std::string PlayingName(int track = 0);

  // Where a bone is, in units from the pivot.
  std::optional<Placement> BonePlacement(std::string_view bone);
  // The box around what it shows, in units from the pivot.
  Rect PoseBounds() const;
  // Submits its pictures, in units from the pivot.
  void DrawPose(Batch& batch) const;
  // What it draws, back to front: each slot that shows a picture, with the attachment and the picture's corners in
  // units from the pivot.
  struct ShownPart {
    std::string_view slot;
    const Attachment* attachment;
    std::array<Vec3, 4> corners;
  };
  std::vector<ShownPart> ShownParts() const;
  // Moves time on. The components do this for themselves.
  void Advance(float seconds);

  float speed = 1;  // of all tracks
  bool real_time = false;
  Event<const TrackHandle&> completed;  // any entry, after its own handlers
  Event<const std::string&> signalled;  // a named event of an animation
  Event<Vec2> travelled;                // root motion, in units; see RootMotion

 protected:
  // For the components.
  void Prepare();
  void SetRunning(bool running);
  // Throws when the authored skins or animation do not exist.
  void CheckAuthored() const;
  virtual Data JournalDetails() const { return {}; }

  // Authored: what it is, and what it starts with.
  Asset<SkeletonData> _data;
  std::vector<std::string> _skins;
  std::string _animation;
  bool _loop = true;

 private:
  struct SlotState {
    Color color;
    bool hidden = false;
    std::optional<std::shared_ptr<const Attachment>> fixed;  // set by name
    mutable std::optional<int> choice;                       // the last one looked up,
    mutable const Attachment* chosen = nullptr;              // and what it gave
  };
  struct Part {
    int slot;
    const Attachment* attachment;
    const Picture* picture;
    std::array<Vec3, 4> corners;
    Color color;
  };

  void OnEntryStarted(const TrackHandle& entry) override;
  void OnEntryEvent(const std::string& name) override { signalled(name); }
  void OnEntryCompleted(const TrackHandle& entry) override;

  void Reset();
  Track& TrackAt(int index);
  TrackHandle MakeEntry(std::string_view name, bool loop);
  SlotState* FindSlot(std::string_view name);
  void Invalidate() { _posed = _laid_out = false; }
  void UpdatePose() const;
  void UpdateParts() const;
  const Attachment* Shown(int slot) const;
  const Picture* PictureOf(const Attachment& attachment) const;

  Asset<SkeletonData> _prepared;  // what the state below was made for
  Skin _worn;
  std::vector<SlotState> _slots;
  SkeletonData::ByName<Asset<Picture>> _replacements;
  std::deque<Track> _tracks;  // handlers may add a track while another is moving on
  double _habit_time = 0;

  // Worked out when asked for.
  mutable bool _posed = false, _laid_out = false;
  bool _flip_x = false;
  mutable Pose _pose;
  mutable std::vector<Placement> _bones;
  mutable std::vector<int> _order;
  mutable std::vector<Part> _parts;
  mutable Rect _bounds;
};

}  // namespace engine
