/*
 * Turns authored clip descriptions into tracks of timed keys on channels. A channel resolves its
 * address once, to a pose property or a component's field, and then reads and writes it through
 * stored functions. Values that blend travel as a Vec4, whatever their type; others keep their
 * authored data and are assigned when their key comes. Clips of one player share a list of
 * channels, and their tracks refer to it by index, so its order must not change.
 */
#include "engine/animation/clips/clip.h"

#include "engine/core/text.h"

namespace engine {
namespace {

// Unused components are zero, and Unpack ignores them. This lets one getter, one setter and one
// blend serve all four types.
Vec4 Pack(float value) { return {value, 0, 0, 0}; }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
void Unpack(Vec4 packed, float& value) { value = packed.x; }
void Unpack(Vec4 packed, Vec2& value) { value = packed; }
void Unpack(Vec4 packed, Vec3& value) { value = packed; }
void Unpack(Vec4 packed, Color& value) { value = {packed.x, packed.y, packed.z, packed.w}; }

Vec4 ParseNumber(const Data& data) { return Pack(data.Float()); }

// Base classes count too, so an address may name a base of the component. If several components
// match, the first on the node wins.
Component* ComponentCalled(const Node& node, std::string_view name) {
  for (Component* component : node.RawComponents()) {
    for (const ClassInfo* info = &component->Class(); info; info = info->base) {
      if (info->IsCalled(name)) return component;
    }
  }
  return nullptr;
}

// The value is passed along just so that a bad key can be reported through it.
float TimeOf(const std::string& key, const Data& value) {
  const std::optional<float> time = ParseFloat(key);
  if (!time) value.Fail(fmt::format("'{}' is no time", key));
  return *time;
}

}  // namespace

// With 'Lid.rotation' a child Lid is found, its word is dropped, and 'rotation' is bound as a pose
// of that child. With 'Sprite.color' and no child Sprite both words stay, and a component of the
// base is looked up. A child therefore goes before a component of the same name.
ClipChannel::ClipChannel(Node& base, std::string_view address, Origin origin) : _address(address) {
  std::vector<std::string_view> words = Split(address, '.');
  Node* node = &base;
  if (const Ref<Node> child = words.size() > 1 ? base.FindChild(words.front()) : nullptr) {
    node = child.Get();
    words.erase(words.begin());
  }
  // The functions bound below capture plain references. This handle tells Get, Set and Assign
  // whether they may still be used; BindField swaps it for the component.
  _target = node;
  if (words.size() == 1 && BindPose(*node, words[0])) return;

  const bool opacity = words.size() == 3 && words[2] == "opacity";
  if (Component* component = words.size() == 2 || opacity ? ComponentCalled(*node, words[0]) : nullptr) {
    const FieldList fields = component->AuthoredFields();
    const Field* field = fields.Find(words[1]);
    if (field && (!opacity || field->As<Color>())) {
      BindField(*component, *field, opacity);
      return;
    }
  }
  throw DataError(origin, fmt::format("'{}' is no pose or field on or below '{}'", address, base.Path()));
}

// Gives false for an unknown property, upon which the constructor throws. 'active' gets no getter,
// and that is what makes Blends() false for it.
bool ClipChannel::BindPose(Node& node, std::string_view property) {
  if (property == "active") {
    _assign = [&node](const Data& data) { node.ActivateIf(data.Bool()); };
  } else if (property == "at") {
    // The node's present position goes in as the fallback, so the result depends on when keys are
    // parsed. ClipPlayer therefore binds its clips as soon as it is created.
    _parse = [&node](const Data& data) { return Pack(ReadAuthored(data, node.LocalPosition())); };
    _get = [&node] { return Pack(node.LocalPosition()); };
    _set = [&node](Vec4 value) { node.SetLocalPosition(Vec3(value)); };
  } else if (property == "x" || property == "y") {
    // The comparison gives 0 for x and 1 for y. The setter reads the position afresh, so two
    // channels can move the two axes independently.
    const int axis = property == "y";
    _parse = ParseNumber;
    _get = [&node, axis] { return Pack(node.LocalPosition()[axis]); };
    _set = [&node, axis](Vec4 value) {
      Vec3 position = node.LocalPosition();
      position[axis] = value.x;
      node.SetLocalPosition(position);
    };
  } else if (property == "rotation") {
    _parse = [](const Data& data) {
      return Pack(data.IsNumber() ? Vec3(0, 0, data.Float()) : ReadAuthored<Vec3>(data));
    };
    _get = [&node] {
      const Vec3 angles = node.LocalAngles();
      // Angles are read as signed turns from zero, so that a fade from 350 degrees to 0 goes 10
      // degrees forward and not 350 back.
      return Vec4(TurnBetween(0, angles.x), TurnBetween(0, angles.y), TurnBetween(0, angles.z), 0);
    };
    _set = [&node](Vec4 value) { node.SetLocalAngles(value); };
  } else if (property == "scale") {
    _parse = [](const Data& data) { return Pack(ReadAuthored(data, Vec3(1))); };
    _get = [&node] { return Pack(node.LocalScale()); };
    _set = [&node](Vec4 value) { node.SetLocalScale(Vec3(value)); };
  }
  return _assign || _set;
}

template <class T>
bool ClipChannel::BindBlended(Component& component, const Field& field) {
  // Null when the field has another type; BindField then tries the next one.
  T* const stored = field.As<T>();
  if (!stored) return false;
  _parse = [](const Data& data) { return Pack(ReadAuthored<T>(data)); };
  _get = [stored] { return Pack(*stored); };
  _set = [stored, &component](Vec4 value) {
    Unpack(value, *stored);
    // The value is written straight into the component's memory, so the component has to be told.
    component.OnFieldsChanged();
  };
  return true;
}

void ClipChannel::BindField(Component& component, const Field& whole, bool opacity) {
  _target = &component;
  // For opacity a field is made up that points at the colour's alpha alone, so the clip blends one
  // float and leaves red, green and blue to others. The constructor has already made sure that the
  // field is a Color.
  const Field field = opacity ? Field{whole.name, &whole.As<Color>()->a, &kCodecOf<float>} : whole;
  if (BindBlended<float>(component, field) || BindBlended<Vec2>(component, field) ||
      BindBlended<Vec3>(component, field) || BindBlended<Color>(component, field)) {
    return;
  }
  // The field is copied into the function because it is a local here.
  _assign = [field, &component](const Data& data) {
    FieldReader reader;
    field.codec->read(field.value, data, reader);
    component.OnFieldsChanged();
  };
}

void ClipChannel::Set(Vec4 value) const {
  if (_target) _set(value);
}

void ClipChannel::Assign(const Data& value) const {
  if (_target) _assign(value);
}

// With keys at 0, 0.3 and 0.4, a time of 0.35 gives index 1, and 0.4 gives 2. Of two keys at the
// same time the later one counts.
size_t Clip::Track::KeyAt(float time) const {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return after == keys.begin() ? 0 : after - keys.begin() - 1;
}

Vec4 Clip::Track::ValueAt(float time, Ease ease) const {
  const size_t index = KeyAt(time);
  // Covers a single key as well as any time from the last key on, where there is no next key to
  // read.
  if (index + 1 == keys.size()) return keys.back().value;
  const Key &from = keys[index], &to = keys[index + 1];
  // From 0 at time 0 to -110 at 0.3, a time of 0.15 is half way; InOutSine leaves 0.5 as it is,
  // giving -55.
  return Extrapolate(from.value, to.value, Eased(ease, Unlerp(from.time, to.time, time)));
}

// Each entry is an option, the calls, or the address of a channel, tried in that order; an
// option's name can therefore not serve as an address.
Clip::Clip(std::string name, const Data& description, Node& base, std::vector<ClipChannel>& channels)
    : name(name), trigger(name) {
  FieldList options;
  options.Add("length", length);
  options.Add("loop", loop);
  options.Add("ease", ease);
  options.Add("fade", fade);
  options.Add("next", next);
  options.Add("trigger", trigger);
  options.Add("flag", flag);
  FieldReader reader;
  float last = 0;
  for (const auto& [address, value] : description.Members()) {
    if (const Field* option = options.Find(address)) {
      option->codec->read(option->value, value, reader);
    } else if (address == "calls") {
      // Kept in authored order, not sorted: ClipPlayer finds the binding of a call by the same
      // index.
      for (const auto& [time, call] : value.Members())
        last = std::max(last, call_times.emplace_back(TimeOf(time, call)));
    } else {
      // If no clip has used this address yet, the search ends at channels.size(), which is exactly
      // the index that emplace_back then fills.
      Track track{static_cast<size_t>(std::ranges::find(channels, address, &ClipChannel::Address) - channels.begin())};
      if (track.channel == channels.size()) channels.emplace_back(base, address, value.Where());
      const ClipChannel& channel = channels[track.channel];
      // A bare value stands for a single key at time 0. Values that blend are parsed now, so bad
      // ones fail while the clip is built.
      for (const auto& [time, key] : value.IsMap() ? value.Members() : Data::Map{{"0", value}}) {
        track.keys.push_back({TimeOf(time, key), channel.Blends() ? channel.Parse(key) : Vec4(), key});
      }
      if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time))
        value.Fail("keys go from early to late");
      last = std::max(last, track.keys.back().time);
      tracks.push_back(std::move(track));
    }
  }
  // Zero means not given. With the last key at 0.4 and a call at 0.3 the length becomes 0.4.
  if (length == 0) length = last;
}

}  // namespace engine
