// Nodes and points as the protocol shows them. Inside the driver points are the engine's, from the bottom left.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace drive {

// Between the protocol's pixels, which start at the top left, and the engine's. It is its own inverse.
engine::Vec2 Flipped(engine::Vec2 point);
// Where a finger would touch it; none if no camera has it in front.
std::optional<engine::Vec2> TouchPoint(engine::Node& node);
bool IsOnScreen(engine::Node& node);
// Around what it draws itself, or its place in the interface, in the engine's pixels; none if it has neither.
std::optional<engine::Rect> ScreenBounds(engine::Node& node);
std::optional<std::string> TextOf(engine::Node& node);

engine::Data Describe(engine::Node& node);
engine::Data Describe(engine::Vec2 point);
// Enums by name, references as node ids.
engine::Data FieldsOf(engine::Component& component);

}  // namespace drive
