// Plays one of its node's clips at a time (clip.h), and goes from one to the next by triggers and flags.
//
//   ClipPlayer:
//     start: Idle
//     clips:
//       Idle: {y: 0, fade: 0.1}
//       Play: {scale: {0: 1, 0.1: 1.2, 0.3: 1}, next: Idle}            # Trigger("Play")
//       Held: {flag: Pressed, y: -0.2, fade: 0.1, next: Idle}          # SetFlag("Pressed", true)
//
// A clip that has ended holds its last pose, and leaves alone what it has no keys for. Deactivating the node starts the
// player over; disabling it freezes it.
#pragma once

#include <set>

#include "engine/animation/clips/clip.h"

namespace engine {

// The clips as authored, with their calls linked.
struct ClipSet {
  Data descriptions;
  std::map<std::string, std::vector<Event<>>> calls;  // by clip, in the order of its call times
};

// In place, or the name of an entry in a *.clips.yaml.
template <>
struct Coding<ClipSet> {
  static void Read(ClipSet& clips, const Data& data, FieldReader& reader);
  static Data Write(const ClipSet& clips, const FieldWriter&) { return clips.descriptions; }
  static void Remap(ClipSet& clips, const CopyMap& copies) { RemapValue(clips.calls, copies); }
};

class ClipPlayer : public Component {
 public:
  AUTHORED(ClipPlayer, Component, _clips, start, speed, real_time, left);
  BINDABLE(Trigger, Play);

  // These take effect in this frame's clip phase, or in the first one after activation. A name that nothing answers to
  // is an error.
  void Trigger(const std::string& name);
  void Play(const std::string& clip) { CrossFade(clip, -1); }
  void CrossFade(const std::string& clip, float seconds);
  void SetFlag(const std::string& name, bool set);
  bool Flag(const std::string& name) const { return _flags.contains(name); }

  bool Has(std::string_view clip) { return Find(clip); }
  std::vector<std::string> Names();
  float LengthOf(std::string_view clip);  // 0 for an unknown one
  std::string_view Current() const { return _current ? std::string_view(_current->name) : ""; }
  float Progress() const;  // in lengths of the current clip
  // Back to the start clip, with no flag set.
  void Reset();

  void CheckAuthoring() override;
  static void AdvanceAll();

  std::string start;
  float speed = 1;
  bool real_time = false;
  Event<std::string> left;  // a clip gave way to another

 private:
  struct Request {
    const Clip* clip;
    float fade;
  };

  void OnCreated() override;
  void OnDisabled() override;
  const std::vector<Clip>& Clips();
  const Clip* Find(std::string_view clip);
  std::optional<Request> Wanted();
  void Enter(Request request);
  void Advance();
  void Apply();
  void MakeCalls(const Clip& clip, float from, float to);

  ClipSet _clips;
  std::vector<ClipChannel> _channels;
  std::vector<Clip> _bound;
  std::set<std::string> _flags;
  std::optional<Request> _request;
  const Clip* _current = nullptr;
  float _time = 0, _fade = 0;
  bool _holding = false;
  std::vector<Vec4> _faded_from;      // by track
  std::vector<size_t> _assigned_key;  // by track
};

}  // namespace engine
