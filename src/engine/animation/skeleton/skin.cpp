/*
 * Keeps attachments in a plain list with at most one for each pair of slot and choice, which Add
 * ensures by replacing. Stance and grip hold one value per channel in the same way, through Merge.
 * Attachments are shared, so a composed skin points at the same ones as its parts.
 */
#include "engine/animation/skeleton/skin.h"

namespace engine {

Skin::Attachments Skin::InSlot(int slot) const {
  Attachments found;
  for (const auto& attachment : _attachments) {
    if (attachment->slot == slot) found.push_back(attachment);
  }
  return found;
}

const Attachment* Skin::Find(int slot, int choice) const {
  for (const auto& attachment : _attachments) {
    if (attachment->slot == slot && attachment->choice == choice) return attachment.get();
  }
  return nullptr;
}

std::shared_ptr<const Attachment> Skin::Find(int slot, std::string_view name) const {
  // Two passes, so that a matching placeholder anywhere in the slot beats an earlier attachment
  // that merely bears the name.
  for (const auto label : {&Attachment::placeholder, &Attachment::name}) {
    for (const auto& attachment : _attachments) {
      if (attachment->slot == slot && (*attachment).*label == name) return attachment;
    }
  }
  return nullptr;
}

void Skin::Add(const Skin& other) {
  for (const auto& attachment : other._attachments) Add(attachment);
  // The grip goes in after the stance, so its value wins in the stance where the two differ.
  AddStance(other._stance);
  AddGrip(other._grip);
}

void Skin::Add(std::shared_ptr<const Attachment> attachment) {
  for (auto& held : _attachments) {
    if (held->slot == attachment->slot && held->choice == attachment->choice) {
      // The new one takes the old one's position, so the order of the list stays.
      held = std::move(attachment);
      return;
    }
  }
  _attachments.push_back(std::move(attachment));
}

namespace {

// The later value of a channel wins.
void Merge(std::vector<ChannelValue>& into, std::span<const ChannelValue> values) {
  for (const ChannelValue& value : values) {
    const auto held = std::ranges::find(into, value.channel, &ChannelValue::channel);
    if (held == into.end()) {
      into.push_back(value);
    } else {
      *held = value;
    }
  }
}

}  // namespace

void Skin::AddStance(std::span<const ChannelValue> values) { Merge(_stance, values); }

void Skin::AddGrip(std::span<const ChannelValue> values) {
  Merge(_stance, values);
  Merge(_grip, values);
}

}  // namespace engine
