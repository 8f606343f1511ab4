/*
 * Paints a cone part by part, giving each part the picture that the chosen colour holds for it.
 * Painting and Brush both find the parts through PaintAt, one under the finger, the other under
 * the draw point of a dragged brush. ChoosePaint hands the first tube to Painting and completes,
 * and Painting takes later choices from the tubes itself. The tutorial follows button clicks and
 * Painting's events.
 */
#include "minigames/art/cone/paints.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace ConeGame::GoldenFingers {
namespace {

constexpr float kPickedScale = 1.15f;
constexpr float kPickSeconds = 0.12f;

// The cone's parts under a point of the world.
template <class Paint>
bool PaintAt(Vec2 point, std::string_view tag, const Paint& paint) {
  // True means that a part was touched, even if the colour had no picture for it. Parts that
  // overlap at the point are all painted.
  bool painted = false;
  for (const Ref<Collider>& collider : Physics::AtPoint(point)) {
    const Ref<Node> node = collider->GetNode();
    if (!node->HasTag(tag)) continue;
    if (const Ref<ConeItem> item = node->Get<ConeItem>()) {
      paint(item);
      painted = true;
    }
  }
  return painted;
}

}  // namespace

REGISTER(ConeColorData_SO);
REGISTER(ConeItem);
REGISTER(ColorTube);
REGISTER(ChoosePaint);
REGISTER(Painting);
REGISTER(Brush);
REGISTER(ColoringConeTutorial);

Asset<Picture> ConeColorData_SO::Get(int index) const {
  // An index out of range gives null, on which ConeItem::Paint leaves the part as it was.
  return index >= 0 && index < Count() ? _sprites[static_cast<size_t>(index)] : nullptr;
}

void ConeItem::OnCreated() {
  if (!_renderer) _renderer = Get<Sprite>();
  const Ref<Node> parent = GetNode()->Parent();
  if (!parent) return;
  const std::vector<Ref<Node>> siblings = parent->Children();
  // A part's number is its place among its siblings, so the third child takes picture 2 of every
  // colour. Reordering the children changes which picture each one gets.
  _id = static_cast<int>(std::ranges::find(siblings, GetNode()) - siblings.begin());
}

void ConeItem::Paint(const ConeColorData_SO& color) {
  const Asset<Picture> picture = color.Get(_id);
  if (!picture) return;
  _renderer->picture = picture;
  _renderer->color = kWhite;
}

void ColorTube::SetSelectedState(bool selected) {
  PickedInGroup::SetSelectedState(selected);
  _lift.Kill();
  // Scaled from the rest size, not the present one: picking twice gives 1.15 again and not 1.15 *
  // 1.15.
  _lift = Tween::Scale(GetNode(), selected ? _rest * kPickedScale : _rest, kPickSeconds);
}

void ChoosePaint::Run() {
  for (const Ref<ColorTube>& tube : _tubes) tube->OnSelected.Add(this, &ChoosePaint::SelectColor);
  StartIdling();
  PlayStartSound();
}

void ChoosePaint::SelectColor(Ref<ColorTube> selected) {
  StopIdling();
  _painting->SelectColor(selected);
  // Let go of every tube, not just the picked one, so that a later choice cannot complete this
  // stage again.
  for (const Ref<ColorTube>& tube : _tubes) tube->OnSelected.Remove(this);
  Complete();
}

void Painting::Run() {
  SetEnabled(true);
  StartIdling();
  PlayStartSound();
}

void Painting::OnEnabled() {
  _acceptButton->clicked.Remove(this);
  _acceptButton->clicked.Add(this, &Painting::ShowDialogue);
  ListenToTubes(true);
}

void Painting::OnDisabled() {
  if (_acceptButton) _acceptButton->clicked.Remove(this);
  _isDrawing = false;
  if (_drawParticles) _drawParticles->Stop();
}

void Painting::ListenToTubes(bool listen) {
  for (const Ref<ColorTube>& tube : _tubes) {
    // Removing first keeps one handler per tube, however often the component is enabled;
    // OnDisabled leaves the tubes connected.
    tube->OnSelected.Remove(this);
    if (listen) tube->OnSelected.Add(this, &Painting::SelectColor);
  }
}

void Painting::End() {
  SetEnabled(false);
  _acceptButton->GetNode()->Deactivate();
  ListenToTubes(false);
  Complete();
}

void Painting::OnFrame() {
  if (!_tube) return;
  _isDrawing = false;
  if (Input::PointerHeld() && !Input::PointerOverUi()) {
    const Vec2 point = _camera->ScreenToWorld(Input::Pointer());
    _isDrawing = PaintAt(point, _coneItemsTag, [this](const Ref<ConeItem>& item) {
      item->Paint(*_tube->ColorData);
      if (_drawParticles) _drawParticles->GetNode()->SetPosition(item->GetNode()->Position());
    });
    // The sparkles follow the finger over the part.
    if (_isDrawing && _drawParticles) _drawParticles->GetNode()->SetPosition(point);
  }
  if (!_isDrawing) {
    if (_drawParticles) _drawParticles->Stop();
    return;
  }
  _acceptButton->GetNode()->Activate();
  // The exchange returns the old value, so this block runs at the first painted frame alone.
  if (!std::exchange(_isPaintingStarted, true)) {
    StopIdling();
    if (_tutorial) _tutorial->Stop();
  }
  if (_drawParticles && !_drawParticles->IsPlaying()) _drawParticles->Play();
  if (_paintSound) _paintSound->Play();
  // Raised on each frame that paints, so a listener that wants it once must remove itself, as the
  // tutorial does.
  OnPainting();
}

void Brush::OnCreated() { _intialRotation = GetNode()->Angle(); }

Vec2 Brush::WorldOf(Vec2 screen) const { return Camera::Main()->ScreenToWorld(screen); }

void Brush::SetColor(Asset<ConeColorData_SO> data) {
  _color = std::move(data);
  if (_paintSprite && _color) _paintSprite->picture = _color->GetBrushSprite();
}

void Brush::Hide() {
  _tween.Kill();
  GetNode()->Deactivate();
}

void Brush::Attach(Ref<Attachment> attachment) {
  _attachment = attachment;
  // Keeping the world pose lets the brush glide to its new home instead of jumping with the change
  // of parent.
  GetNode()->SetParent(attachment->GetNode(), Keep::WorldPose);
  GlideHome();
}

void Brush::ShowTip() {
  if (_tip) _tip->Show();
}

void Brush::HideTip() {
  if (_tip) _tip->Hide();
}

void Brush::OnDragBegin(const FingerEvent& event) {
  // Set by the first drag and kept for later ones, so that the same finger height gives the same
  // tilt each time.
  if (!_intialPositionY) _intialPositionY = event.position.y;
  _tween.Kill();
  _isDrawing = false;
  // The gap between finger and brush is held through the drag: a finger at x 5 on a brush at x 3
  // gives 2, and moving to 6 puts the brush at 4.
  _offset = WithZ(WorldOf(event.position)) - GetNode()->Position();
  _offset.z = 0;
}

void Brush::OnDrag(const FingerEvent& event) {
  _isDrawing = false;
  const float top = static_cast<float>(Screen::Height());
  // On a screen 1000 high with the first touch at 200, a finger at 600 gives 400 / 800, half of
  // _maxRotation. Below 200 the clamp holds the tilt at rest, and a first touch at the very top
  // avoids a division by zero.
  const float rise = top > *_intialPositionY ? (event.position.y - *_intialPositionY) / (top - *_intialPositionY) : 0;
  GetNode()->SetAngle(_intialRotation + std::clamp(rise, 0.f, 1.f) * _maxRotation);
  GetNode()->SetPosition(WithZ(WorldOf(event.position)) - _offset);
  if (_color) {
    _isDrawing = PaintAt(Vec2(_drawPoint->Position()), _coneItemsTag, [this](const Ref<ConeItem>& item) {
      OnPainted();
      item->Paint(*_color);
    });
  }
  if (_isDrawing) {
    if (_drawParticles && !_drawParticles->IsPlaying()) _drawParticles->Play();
    if (_drawSound) _drawSound->Play();
  } else if (_drawParticles) {
    _drawParticles->Stop();
  }
}

void Brush::OnDragEnd(const FingerEvent&) {
  if (_isDrawing && _drawParticles) _drawParticles->Stop();
  GlideHome();
}

void Brush::GlideHome() {
  _tween.Kill();
  // With no attachment the brush stays where it was let go.
  if (!_attachment) return;
  const Ref<Node> home = _attachment->GetNode();
  _tween = Tween::Move(GetNode(), home->Position(), _resetPositionTime).Ease(Ease::Linear);
  Tween::Rotate(GetNode(), home->Angle(), _resetPositionTime).Ease(Ease::Linear);
}

void ColoringConeTutorial::OnEnabled() {
  if (IsComplete()) return;
  Listen(firstStepButtons, &ColoringConeTutorial::CompleteFirstStep, true);
  // Painted off the lesson's way and said to be done, the cone takes no more paint: the lesson ends with the painting,
  // or its finger would go on showing a stroke that nothing answers.
  if (painting) painting->OnComplete.Add(this, &ColoringConeTutorial::Painted);
}

void ColoringConeTutorial::OnDisabled() {
  Listen(firstStepButtons, &ColoringConeTutorial::CompleteFirstStep, false);
  Listen(SecondStepButtons, &ColoringConeTutorial::CompleteSecondStep, false);
  if (painting) {
    painting->OnPainting.Remove(this);
    painting->OnComplete.Remove(this);
  }
}

void ColoringConeTutorial::Listen(const std::vector<Ref<Button>>& buttons, void (ColoringConeTutorial::*step)(),
                                  bool listen) {
  for (const Ref<Button>& button : buttons) {
    if (!button) continue;
    button->clicked.Remove(this);
    if (listen) button->clicked.Add(this, step);
  }
}

void ColoringConeTutorial::CompleteFirstStep() {
  // Done before the second list is joined: Listen removes this object from a button whatever the
  // step, so in the other order a button in both lists would lose its second step.
  Listen(firstStepButtons, &ColoringConeTutorial::CompleteFirstStep, false);
  NextStep();
  Listen(SecondStepButtons, &ColoringConeTutorial::CompleteSecondStep, true);
  // In a scrolling row the finger rides along with the button that it points at, and the row holds still.
  if (!scrollRect) return;
  // NextStep has already run, so the index is that of the new step and may be past the last one.
  if (CurrentStepIndex() < std::ssize(Steps) && GetFinger()) GetFinger()->SetParent(Steps[CurrentStepIndex()].Point);
  scrollRect->SetEnabled(false);
}

void ColoringConeTutorial::CompleteSecondStep() {
  Listen(SecondStepButtons, &ColoringConeTutorial::CompleteSecondStep, false);
  if (scrollRect) scrollRect->SetEnabled(true);
  NextStep();
  // Joined only now, so strokes made before the second step do not end the lesson.
  painting->OnPainting.Add(this, &ColoringConeTutorial::Painted);
}

// Reached by the first stroke after the second step or by the painting's completion, whichever
// comes first. Dropping both keeps Finish from running twice, and the row is freed here too
// because the lesson may end while the first step has it locked.
void ColoringConeTutorial::Painted() {
  painting->OnPainting.Remove(this);
  painting->OnComplete.Remove(this);
  Listen(firstStepButtons, &ColoringConeTutorial::CompleteFirstStep, false);
  Listen(SecondStepButtons, &ColoringConeTutorial::CompleteSecondStep, false);
  if (scrollRect) scrollRect->SetEnabled(true);
  Finish();
}

}  // namespace ConeGame::GoldenFingers
