/*
 * Feeds typed characters into the one field that has the focus, which all fields share through a
 * single reference. Each character goes through SetText, which applies the length limit, redraws
 * and raises `changed`. Losing the focus through Unfocus raises `finished`.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"

namespace engine {
namespace {

Ref<TextField> g_focused;

}  // namespace

REGISTER(TextField);

void TextField::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // The limit counts decoded characters, not bytes, so it cannot cut one in half.
  if (most_characters > 0 && std::ssize(characters) > most_characters) characters.resize(most_characters);
  if (std::exchange(_text, EncodeUtf8(characters)) == EncodeUtf8(characters)) return;
  Show();
  changed.Raise(_text);
}

bool TextField::IsFocused() const { return g_focused.Get() == this; }

void TextField::Focus() {
  // Goes before the new assignment, because Unfocus does nothing for a field that is no longer the
  // focused one.
  if (g_focused && !IsFocused()) g_focused->Unfocus();
  g_focused = this;
  Show();
}

void TextField::Unfocus() {
  if (!IsFocused()) return;
  g_focused = {};
  Show();
  finished.Raise(_text);
}

void TextField::OnClick(const FingerEvent&) {
  if (TakesFingers()) Focus();
}

void TextField::OnDisabled() {
  Control::OnDisabled();
  // Drops the focus without raising `finished`.
  if (IsFocused()) g_focused = {};
}

void TextField::OnFrame() {
  if (!IsFocused()) return;
  for (const char32_t typed : DecodeUtf8(Input::Typed())) {
    // Whatever was typed after the Return in the same frame is dropped.
    if (typed == '\n') return Unfocus();
    std::u32string characters = DecodeUtf8(_text);
    if (typed == '\b' && !characters.empty()) characters.pop_back();
    // A backspace lies below both ranges, so it is not added as a character.
    if (digits_only ? typed >= '0' && typed <= '9' : typed >= ' ') characters += typed;
    SetText(EncodeUtf8(characters));
  }
  if (Input::PointerPressed(Input::Reader::Interface) && !_rect->ContainsScreenPoint(Input::Pointer())) Unfocus();
}

void TextField::Show() {
  if (placeholder) placeholder->ActivateIf(_text.empty() && !IsFocused());
  if (!label) return;
  label->markup = false;
  label->text = masked ? EncodeUtf8(std::u32string(DecodeUtf8(_text).size(), U'•')) : _text;
  label->shows_caret = IsFocused();
}

}  // namespace engine
