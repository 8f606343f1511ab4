/*
 * Keeps the screen's size and unsafe margins, which the platform sets and the rest of the engine
 * reads.
 */
#include "engine/render/screen.h"

namespace engine {
namespace {

IVec2 screen_size{1280, 720};
Rect unsafe_margins;

}  // namespace

IVec2 Screen::Size() { return screen_size; }
// Margins are measured inwards: a right margin of 40 on a width of 1280 ends the area at 1240.
Rect Screen::SafeArea() { return {unsafe_margins.min, Vec2(screen_size) - unsafe_margins.max}; }
void Screen::Resize(IVec2 size) { screen_size = glm::max(size, 1); }
void Screen::SetUnsafeMargins(Vec2 left_bottom, Vec2 right_top) { unsafe_margins = {left_bottom, right_top}; }

}  // namespace engine
