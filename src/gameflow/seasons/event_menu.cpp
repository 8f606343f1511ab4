/*
 * Adds a block to the hidden menu with one toggle for each event, through which the running event
 * can be changed by hand. The height returned is that of the block's lower edge, 100 units below
 * the one passed in.
 */
#include "engine/ui/button.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/ui/canvas_constructor.h"
#include "gameflow/seasons/event_holder.h"

HIDDEN_MENU_EXTENSION(GUIBlock, 0, EventHolder::ToggleEvent);

float EventHolder::ToggleEvent(Ref<Node> parent, float height) {
  constexpr float kTitleHeight = 25, kRowHeight = 75;
  CanvasConstructor::AddText("---Events---", parent, kTitleHeight, height)->color = kWhite;
  const Ref<Node> row = CanvasConstructor::AddHorizontal(parent, kRowHeight, height + kTitleHeight);
  const Ref<ToggleGroup> group = row->Add<ToggleGroup>();
  for (const EventValueType type : ValuesOf<EventValueType>()) {
    const auto choose = [type](bool on) {
      // Only switching on counts: when another toggle of the group is chosen, the former one goes
      // off, and that must not touch the event.
      if (on) SetEvent(type);
    };
    const Ref<Toggle> toggle = CanvasConstructor::AddToggle(row, NameOf(type), false, {row, choose});
    toggle->group = group;
    toggle->SetOn(type == GetEvent());
  }
  return height + kTitleHeight + kRowHeight;
}
