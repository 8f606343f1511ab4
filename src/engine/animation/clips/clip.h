// A clip moves nodes and authored fields along keys, and calls methods on the way. Times are seconds.
//
//   Open:
//     Lid.rotation: {0: 0, 0.3: -110, 0.4: -100}    # [path.]at|x|y|rotation|scale|active
//     Glow.Sprite.color: {0: clear, 0.4: sun}       # [path.]Class.field; `.opacity` after a colour
//     calls: {0.3: ./Sparks.Play}
//
// Numbers, vectors and colours are blended; anything else changes at its key.
#pragma once

#include <functional>

#include "engine/animation/tween/ease.h"
#include "engine/scene/component.h"

namespace engine {

// One property of one node or component, as clips see it.
class ClipChannel {
 public:
  // `address` is seen from `base`. Throws DataError.
  ClipChannel(Node& base, std::string_view address, Origin origin);

  const std::string& Address() const { return _address; }
  bool Blends() const { return bool(_get); }
  Vec4 Parse(const Data& value) const { return _parse(value); }
  Vec4 Get() const { return _target ? _get() : Vec4(); }
  void Set(Vec4 value) const;
  void Assign(const Data& value) const;  // for one that does not blend

 private:
  bool BindPose(Node& node, std::string_view property);
  void BindField(Component& component, const Field& field, bool opacity);
  template <class T>
  bool BindBlended(Component& component, const Field& field);

  std::string _address;
  Owner _target;
  std::function<Vec4(const Data&)> _parse;
  std::function<Vec4()> _get;
  std::function<void(Vec4)> _set;
  std::function<void(const Data&)> _assign;
};

struct Clip {
  struct Key {
    float time;
    Vec4 value;
    Data authored;
  };
  struct Track {
    size_t channel;
    std::vector<Key> keys;

    size_t KeyAt(float time) const;  // the last one reached, or the first
    Vec4 ValueAt(float time, Ease ease) const;
  };

  // Adds the channels that it needs and `channels` lacks.
  Clip(std::string name, const Data& description, Node& base, std::vector<ClipChannel>& channels);

  std::string name;
  float length = 0;  // to its last key or call, unless given
  bool loop = false;
  Ease ease = Ease::InOutSine;  // between each two keys
  float fade = 0;               // from the pose before
  std::string next;             // the clip that follows its end
  std::string trigger;          // what starts it; its name unless given
  std::string flag;             // it plays while this is set; `next` follows when it is cleared
  std::vector<Track> tracks;
  std::vector<float> call_times;
};

}  // namespace engine
