// Things on a music-video stage that a finger moves, turns and scales, each reporting every change it makes, and a
// recorder that gathers those changes into frames and plays them back. The makers' scenes record in their own way;
// these are for a stage edited frame by frame, and the clip they make stays in memory.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/input/gestures.h"
#include "engine/prelude.h"

namespace engine {
class Skeleton;
class Sprite;
class Toggle;
}  // namespace engine

namespace Game::MusicVideo::Base {

NAMED_ENUM(ElementActionType, Position, Rotation, Scale, SpriteFlip, SkeletonFlip, EnableElement, SkeletonMotion,
           SpriteOrder, SkeletonOrder);

// One change of an element. Of the members, each type uses those its name says: a vector for where it is, how it is
// turned (degrees) or scaled; a flag for a flip, being shown or a looped motion; a name for a motion; an order.
struct ElementAction {
  RECORD(Type, Vector3, Boolean, String, Value);

  ElementActionType Type = ElementActionType::Position;
  Vec3 Vector3{0};
  bool Boolean = false;
  std::string String;
  int Value = 0;
};

// The changes of one element in a frame.
class FrameElement {
 public:
  RECORD(_id, _actions);

  FrameElement() = default;
  FrameElement(int id, ElementAction first) : _id(id), _actions{std::move(first)} {}

  int Id() const { return _id; }
  const std::vector<ElementAction>& Actions() const { return _actions; }
  void AddAction(ElementAction action) { _actions.push_back(std::move(action)); }

 private:
  int _id = 0;
  std::vector<ElementAction> _actions;
};

class Frame {
 public:
  RECORD(_duration, _elementEntries);

  Frame() = default;
  explicit Frame(float time) : _duration(time) {}

  float Duration() const { return _duration; }
  const std::vector<FrameElement>& ElementEntries() const { return _elementEntries; }
  // To the entry of that id, or to a new one.
  FrameElement& AddElement(int id, ElementAction action);

 private:
  float _duration = 0;
  std::vector<FrameElement> _elementEntries;
};

// Frames made by the recorder, in memory.
class Clip {
 public:
  RECORD(_version, _guid, _frames);

  const std::string& Version() const { return _version; }
  const std::string& GUID() const { return _guid; }
  const std::vector<Frame>& Frames() const { return _frames; }
  int FrameCount() const { return int(_frames.size()); }
  const Frame& LastFrame() const { return _frames.back(); }
  float Duration() const;
  void SetVersion(std::string version) { _version = std::move(version); }
  void SetGUID(std::string guid) { _guid = std::move(guid); }
  void AddFrame(Frame frame) { _frames.push_back(std::move(frame)); }

 private:
  std::string _version;
  std::string _guid;
  std::vector<Frame> _frames;
};

// Moved with one finger, turned with a twist and scaled with a pinch; it reports each change, and since the last
// capture keeps them to show them again. Its node needs a box collider for the finger to find it.
class MovieElementBase : public Component {
 public:
  AUTHORED(MovieElementBase, Component, _id);

  static constexpr float speed = 0.05f, MinScale = 0.2f, MaxScale = 2;

  // Every change of every element, with the element's id.
  static inline Event<int, const ElementAction&> ActionPerformed;

  int Id() const { return _id; }
  const std::vector<ElementAction>& PerformedActions() const { return performedAction; }
  const std::vector<ElementAction>& PreviousActions() const { return previousAction; }

  // These three report without moving, turning or scaling the element but for the turn.
  void SetPosition(float x, float y, float z) {
    OnActionPerformed(VectorAction(ElementActionType::Position, {x, y, z}));
  }
  void SetRotation(float x, float y, float z);
  void SetScale(float x, float y, float z) { OnActionPerformed(VectorAction(ElementActionType::Scale, {x, y, z})); }
  // These set where a replay of the changes starts from.
  void SetDefultPosition(float x, float y, float z) {
    OnPerviousAction(VectorAction(ElementActionType::Position, {x, y, z}));
  }
  void SetDefaultRotation(float x, float y, float z);
  void SetDefaultScale(float x, float y, float z) {
    OnPerviousAction(VectorAction(ElementActionType::Scale, {x, y, z}));
  }
  // From where each change started to where it ended, over that time.
  void ShowFrameAnimation(float frameTime);
  // After a capture: the changes shown once more over a second, and the element as it now stands is where the next
  // ones start from.
  virtual void ReturnToPreviousState();

 protected:
  static ElementAction VectorAction(ElementActionType type, Vec3 vector) { return {.Type = type, .Vector3 = vector}; }
  virtual void OnActionPerformed(ElementAction action);
  virtual void OnPerviousAction(ElementAction action) { previousAction.push_back(std::move(action)); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void TouchStart(const Gesture& gesture);
  void TouchHeld(const Gesture& gesture);
  void TouchEnd(const Gesture& gesture);
  void Twist(const Gesture& gesture);
  void TwistEnd(const Gesture& gesture);
  void Pinch(const Gesture& gesture);
  void PinchEnd(const Gesture& gesture);
  bool OnThis(const Gesture& gesture) const { return gesture.picked == GetNode(); }
  Vec3 Finger(const Gesture& gesture) const;
  // Its angles, each between 0 and 360.
  Vec3 PositiveAngles() const;
  Vec3 FirstOfBaseline(ElementActionType type) const;

  int _id = 0;
  Vec3 mousPosition{0}, initialPos{0};
  std::vector<ElementAction> previousAction, performedAction;
};

class SkeletonMovieElement : public MovieElementBase {
 public:
  AUTHORED(SkeletonMovieElement, MovieElementBase, _skeletonAnimation, _meshRenderer);

  void SetAnimation(const std::string& name);
  void SetOrder(int value);
  void SetFlip(bool flip);

 private:
  void OnCreated() override;

  Ref<Skeleton> _skeletonAnimation, _meshRenderer;  // one drawable here: a skeleton is its own renderer
};

class SpriteMovieElement : public MovieElementBase {
 public:
  AUTHORED(SpriteMovieElement, MovieElementBase, _spriteRenderer);

  void SetOrder(int value);
  void SetFlip(bool flip);

 private:
  void OnCreated() override;

  Ref<Sprite> _spriteRenderer;
};

}  // namespace Game::MusicVideo::Base

namespace Game::MusicVideo::Runtime {

// The things of the stage that a clip's ids stand for.
class ClipElementsStorage : public Component {
 public:
  struct ElementEntry {
    RECORD(Id, Element);

    int Id = 0;
    Ref<Node> Element;  // with the sprite or skeleton that its flips, motions and orders need
  };

  AUTHORED(ClipElementsStorage, Component, elementEntries);

  Ref<Node> GetElementById(int id) const;

 private:
  std::vector<ElementEntry> elementEntries;
};

}  // namespace Game::MusicVideo::Runtime

namespace Game::MusicVideo {

// Gathers the elements' changes, keeping of each kind only the last of a frame, and makes them a frame whenever the
// recording pauses.
class VideoMaker : public Component {
 public:
  AUTHORED(VideoMaker, Component, Recording, _deltaTime);
  BINDABLE(RcordAndPause, CaptureFrame, Stop, AnimateFrames);

  // The elements show their last changes again and start anew from where they stand.
  static inline Event<> PreviousAction;

  void RcordAndPause(bool record);
  void CaptureFrame();
  void Stop() { _isFinished = true; }
  void AnimateFrames() {}

  const Base::Clip& Clip() const { return _currentClip; }
  bool IsRecording() const { return _isRecording; }
  bool IsFinished() const { return _isFinished; }

 private:
  void OnCreated() override;
  void OnEnabled() override { Base::MovieElementBase::ActionPerformed.Add(this, &VideoMaker::Collect); }
  void OnDisabled() override { Base::MovieElementBase::ActionPerformed.Remove(this, &VideoMaker::Collect); }
  void Collect(int id, const Base::ElementAction& action);

  Ref<Toggle> Recording;
  float _deltaTime = 1;  // 0.1 to 1
  Base::Clip _currentClip;
  bool _isRecording = false, _isFinished = false;
  std::map<std::pair<int, Base::ElementActionType>, Base::ElementAction> currentFrameData;
};

// Plays a clip of the recorder frame by frame on the things that its ids stand for.
class VideoPlayer : public Component {
 public:
  AUTHORED(VideoPlayer, Component, _isPlaying, clipElementStorage, _videoMaker);
  BINDABLE(TestPlay, PlayClip);

  void SetClip(Base::Clip clip) { _currentClip = std::move(clip); }
  // The recorder's clip.
  void TestPlay();
  void PlayClip();
  // Returns how long the frame lasts.
  float AnimateFrame(const Base::Frame& frame);
  Tween ApplyAction(const Base::ElementAction& action, const Ref<Node>& element, float duration);
  bool IsPlaying() const { return _replay.IsRunning(); }

 private:
  Routine Replay();

  bool _isPlaying = false;
  Ref<Runtime::ClipElementsStorage> clipElementStorage;
  Ref<VideoMaker> _videoMaker;
  Base::Clip _currentClip;
  std::vector<Tween> _frameTweens;
  RoutineHandle _replay;
};

}  // namespace Game::MusicVideo
