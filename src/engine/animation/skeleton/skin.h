// A skin says which picture a skeleton shows in each slot: it maps a slot and a placeholder to an attachment.
// An outfit is a skin composed of many small ones, which is cheap enough to do on every frame.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/rig.h"
#include "engine/content/catalog.h"

namespace engine {

class Picture;

// A picture as it hangs on the bone of a slot.
struct Attachment {
  std::string name;         // the picture's short name
  std::string placeholder;  // what animations call it; the slot's own name for the one shown at rest
  int slot = 0;
  int choice = Rig::kUsualChoice;  // the placeholder's number
  Placement placement;             // of the picture's pivot, from the bone
  Color color;
  const ContentEntry* source = nullptr;
  mutable Asset<Picture> picture;  // loaded when first drawn
};

class Skin {
 public:
  using Attachments = std::vector<std::shared_ptr<const Attachment>>;

  explicit Skin(std::string name = "Skin") : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  // In authored order.
  const Attachments& All() const { return _attachments; }
  Attachments InSlot(int slot) const;
  const Attachment* Find(int slot, int choice) const;
  // By placeholder, or else by the attachment's own name.
  std::shared_ptr<const Attachment> Find(int slot, std::string_view name) const;
  // What the skin changes in the rest pose: a head in three-quarter view moves the face aside.
  std::span<const ChannelValue> Stance() const { return _stance; }
  // How a prop is held, over whatever is played that is made for no prop of its own: the hand that a microphone is in
  // stays before her while she idles with her hands behind her back. It is part of the stance too.
  std::span<const ChannelValue> Grip() const { return _grip; }

  // Where both fill one placeholder of one slot, the later wins.
  void Add(const Skin& other);
  void Add(std::shared_ptr<const Attachment> attachment);
  void AddStance(std::span<const ChannelValue> values);
  void AddGrip(std::span<const ChannelValue> values);

 private:
  std::string _name;
  Attachments _attachments;
  std::vector<ChannelValue> _stance, _grip;
};

}  // namespace engine
