/*
 * Holds what is coloured in a picture and passes the news upwards. Painting any shape goes to its
 * part, which colours all its shapes, hides its number and raises its event once. The puzzle
 * listens to its parts, asks them afresh for every count, and raises its own events in a fixed
 * order: the part, then the number if it is done, then the picture if it is complete. Stored
 * progress and the replay take paths that raise no events.
 */
#include "minigames/art/numbers_painting/puzzle.h"

#include "engine/physics/collider.h"
#include "engine/render/mask.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/text/world_text.h"
#include "minigames/art/numbers_painting/painting_writer.h"

namespace Game::DrawClub::NumbersPainting::Scripts {

REGISTER(SublayerPart);
REGISTER(PuzzlePart);
REGISTER(Puzzle);

// Shapes

void SublayerPart::OnCreated() {
  puzzlePart = FindAbove<PuzzlePart>(Inactive::Include);
  spriteRenderer = Get<Sprite>();
  _collider2D = Get<PolygonCollider>();
  // The mask is looked for on the parent node only. Sprite, collider and mask may each be absent,
  // so every use tests for them.
  if (const Ref<Node> parent = GetNode()->Parent()) spriteMask = parent->Get<Mask>();
}

int SublayerPart::ID() const { return puzzlePart->ID(); }
bool SublayerPart::IsPainted() const { return puzzlePart->IsColoured(); }
void SublayerPart::Paint() { puzzlePart->Paint(); }
void SublayerPart::PartPaintPart() { puzzlePart->PaintPart(); }

void SublayerPart::Paint(bool isInColor) {
  // Going back to white leaves the mask and the collider as they are, so a shape whitened for the
  // replay does not become a target for the painters again.
  if (!isInColor) {
    _isPainted = false;
    if (spriteRenderer) spriteRenderer->color = kWhite;
    return;
  }
  _isPainted = true;
  if (spriteRenderer) {
    // The highlight hides the sprite of an unpainted shape, so it has to be shown again here or
    // the colour would not be seen.
    spriteRenderer->SetEnabled(true);
    spriteRenderer->color = colorOfSublayer;
  }
  if (spriteMask) spriteMask->SetEnabled(false);
  SetEnableCollider(false);
}

void SublayerPart::SetOutlineMode(bool isEnable) {
  if (spriteMask) spriteMask->SetEnabled(isEnable);
  // An unpainted shape gives way to its mask while highlighted; a painted one stays visible in
  // either mode.
  if (spriteRenderer) spriteRenderer->SetEnabled(!isEnable || _isPainted);
}

bool SublayerPart::IsOutlineModeEnabled() const { return spriteMask && spriteMask->IsEnabled(); }

void SublayerPart::SetEnableCollider(bool enabled) {
  if (_collider2D) _collider2D->SetEnabled(enabled);
}

// Parts

void PuzzlePart::OnCreated() {
  sublayerParts = FindAllBelow<SublayerPart>(Inactive::Include);
  if (!text) return;
  // Kept apart from the current size, so that FitLabel works from the same start at each zoom and
  // shrinking never adds up.
  _authoredSize = m_SizeOfText > 0 ? m_SizeOfText : text->size;
  text->size = _authoredSize;
}

void PuzzlePart::OnFirstFrame() {
  // Stored progress may have coloured it already: its number stays hidden then.
  if (!text) return;
  // Ids count from 0 and the numbers on the picture from 1: id 0 reads "1".
  text->text = std::to_string(_id + 1);
  text->SetEnabled(!isColoured);
}

void PuzzlePart::HideLabel() {
  if (text) text->SetEnabled(false);
}

void PuzzlePart::Paint() {
  // A second hit ends here, so a part raises its event once and the writer lists it once.
  if (isColoured) return;
  // Comes before the event, so that listeners who count coloured parts already find this one among
  // them.
  PaintWithoutNotify();
  OnColoured(Ref<PuzzlePart>(this));
}

void PuzzlePart::PaintWithoutNotify() {
  for (const Ref<SublayerPart>& sublayer : sublayerParts) sublayer->Paint(true);
  HideLabel();
  isColoured = true;
}

void PuzzlePart::PaintPart(bool isInDefault) {
  // The flag is turned round: true means white, false means colour. Whether the part counts as
  // coloured is left alone.
  for (const Ref<SublayerPart>& sublayer : sublayerParts) sublayer->Paint(!isInDefault);
}

void PuzzlePart::SetOutlineMode(bool isEnable) {
  // Nothing is left to switch off on a coloured part, as painting a shape already disables its
  // mask.
  if (isColoured) return;
  for (const Ref<SublayerPart>& sublayer : sublayerParts) sublayer->SetOutlineMode(isEnable);
}

void PuzzlePart::FitLabel(float height) {
  if (!text) return;
  const float scale = text->GetNode()->WorldScale().y;
  // Turns world units into a text size, allowing for the node's scale. A scale of zero or less
  // keeps the authored size and avoids the division.
  text->size = scale > 0 ? std::min(_authoredSize, height * kPixelsPerUnit / scale) : _authoredSize;
}

Vec2 PuzzlePart::TextPosition() const { return text ? Vec2(text->GetNode()->Position()) : Vec2(GetNode()->Position()); }

// The picture

void Puzzle::OnCreated() {
  for (const Ref<PuzzlePart>& part : PuzzleParts) part->OnColoured.Add(this, &Puzzle::PuzzlePart_OnColoured);
}

int Puzzle::GetNumbersCount() const {
  // Starting at -1 makes an empty picture give 0. Otherwise the result is the highest id plus one,
  // so ids 0, 1 and 4 give 5, gaps included.
  int most = -1;
  for (const Ref<PuzzlePart>& part : PuzzleParts) most = std::max(most, part->ID());
  return most + 1;
}

int Puzzle::GetPuzzlePartsNumber(int id) const {
  return int(std::ranges::count_if(PuzzleParts, [id](const Ref<PuzzlePart>& part) { return part->ID() == id; }));
}

int Puzzle::GetColoredPartsNumber(int id) const {
  return int(std::ranges::count_if(
      PuzzleParts, [id](const Ref<PuzzlePart>& part) { return part->ID() == id && part->IsColoured(); }));
}

// False for a number that no part bears, since 0 is not less than 0.
bool Puzzle::HasUncolouredPart(int id) const { return GetColoredPartsNumber(id) < GetPuzzlePartsNumber(id); }

bool Puzzle::IsComplete() const {
  return std::ranges::all_of(PuzzleParts, [](const Ref<PuzzlePart>& part) { return part->IsColoured(); });
}

void Puzzle::KeepLabelsReadable(float viewHalfHeight) {
  // With a half height of 3 the view is 6 units high, and a label may be 1 unit high.
  for (const Ref<PuzzlePart>& part : PuzzleParts) part->FitLabel(2 * viewHalfHeight * LABEL_SHARE_OF_VIEW);
}

std::vector<Color> Puzzle::GetColors(int id) const {
  std::vector<Color> colors;
  for (const Ref<PuzzlePart>& part : PuzzleParts) {
    if (part->ID() != id) continue;
    for (const Ref<SublayerPart>& sublayer : part->SublayerParts()) {
      if (std::ranges::find(colors, sublayer->colorOfSublayer) == colors.end()) {
        colors.push_back(sublayer->colorOfSublayer);
      }
    }
  }
  return colors;
}

void Puzzle::ChangeColouringPart(int id) {
  for (const Ref<PuzzlePart>& part : PuzzleParts) {
    // Tested before the old number, so choosing the current number again keeps its highlight. The
    // member changes only after the loop, which needs the old value to find the parts to switch
    // off.
    if (part->ID() == id) {
      part->SetOutlineMode(true);
    } else if (part->ID() == _currentColoringID) {
      part->SetOutlineMode(false);
    }
  }
  _currentColoringID = id;
}

void Puzzle::ForceColorCurrentNumber() {
  // Gathered before any is painted, because painting raises events and a listener may choose
  // another number meanwhile; the loop would then go on with that one.
  std::vector<Ref<PuzzlePart>> left;
  for (const Ref<PuzzlePart>& part : PuzzleParts) {
    if (part->ID() == _currentColoringID && !part->IsColoured()) left.push_back(part);
  }
  for (const Ref<PuzzlePart>& part : left) part->Paint();
}

std::optional<Vec2> Puzzle::GetCurrentNumberTextPosition() const {
  for (const Ref<PuzzlePart>& part : PuzzleParts) {
    if (part->ID() == _currentColoringID && !part->IsColoured()) return part->TextPosition();
  }
  return std::nullopt;
}

void Puzzle::PuzzlePart_OnColoured(Ref<PuzzlePart> part) {
  const int id = part->ID();
  // Both answers are taken before the first event, so nothing a listener does can change which of
  // the later events follow.
  const bool number_done = !HasUncolouredPart(id);
  const bool all_done = IsComplete();
  OnPuzzlePartColored(id);
  OnPuzzlePartColoredWithArgument(part);
  if (number_done) OnNumberColored(id);
  if (all_done) OnCompleted();
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
