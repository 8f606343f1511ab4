/*
 * Draws the cards, the scores and the clock of the battle. ActionsViewContainer takes a free
 * ActionView or copies its template, fills it with a card, and later scrolls the row to the card
 * that is to be answered. A view goes from waiting to focused to released, and becomes free again
 * once it has shrunk away. ParticleToScoreEffect flies from a card to the score and changes the
 * number only on landing.
 */
#include "minigames/dance/battle/views.h"

#include <cstdio>

#include "characters/character_config.h"
#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "engine/animation/skeleton/ui_skeleton.h"
#include "engine/animation/tween/tween.h"
#include "engine/ui/layout.h"
#include "media/audio/audio_controller.h"

namespace Game::DanceClub::DanceBattle::Scripts::UserInterface {

REGISTER(Particle);
REGISTER(ActionView);
REGISTER(ActionsViewContainer);
REGISTER(CharacterInScoreView);
REGISTER(ScoreView);
REGISTER(ParticleToScoreEffect);
REGISTER(TimerView);

namespace {

constexpr float kFocusScale = 1.15f, kFocusSeconds = 0.2f, kReleaseSeconds = 0.5f;
constexpr float kScrollSeconds = 0.25f, kHideSeconds = 0.5f;
constexpr float kBendOfFlight = 2;  // the curve's control points lie that far to the right of its ends
constexpr int kPointsOfFlight = 10;

// The curve starts at p0 and ends at p3; p1 and p2 only pull it sideways. With both of them 2 to
// the right of their ends, the middle of the flight lies 1.5 to the right of the straight line.
Vec3 CubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

void ActionView::OnCreated() {
  _frame->GetNode()->Deactivate();
  _icon->GetNode()->Deactivate();
  // The authored frame, icon and particle become slot 0 of their lists. Slot copies the front
  // entry, so these lists must not be empty when a card is set.
  _frames = {_frame};
  _icons = {_icon};
  _particles = {_particle};
}

void ActionView::Initialize(Ref<ActionInfoProvider> actionInfoProvider, bool isEmptyFrames) {
  _actionInfoProvider = actionInfoProvider;
  _isEmptyFrames = isEmptyFrames;
}

// Grows the list on demand and never shrinks it: the first card of two adds one copy, and later
// cards use it again. The slot is switched on each time, since SetAction has just hidden the
// frames and icons.
template <class T>
Ref<T> ActionView::Slot(std::vector<Ref<T>>& slots, size_t index, Ref<Node> container) {
  while (slots.size() <= index) slots.push_back(MakeCopy(slots.front(), container));
  slots[index]->GetNode()->Activate();
  return slots[index];
}

void ActionView::SetAction(Card card) {
  // The view may have served another card before. Its old tweens must not go on changing it, and
  // its scale has to return from the 0 at which Unfocus left it.
  _scale.Kill();
  _fade.Kill();
  _isWaiting = true;
  GetNode()->SetLocalScale(1);
  _action = std::move(card);
  // Everything is hidden first, because the last card may have had more moves. After a card of
  // two, a card of one would otherwise still show the second move.
  for (const Ref<Image>& frame : _frames) frame->GetNode()->Deactivate();
  for (const Ref<Image>& icon : _icons) icon->GetNode()->Deactivate();
  for (size_t i = 0; i < _action->IDs.size(); ++i) {
    const int id = _action->IDs[i];
    Slot(_frames, i, _framesContainer)->picture =
        _isEmptyFrames ? _emptyFrame : _actionInfoProvider->GetActionContainerSprite(id);
    Slot(_icons, i, _iconsContainer)->picture = _actionInfoProvider->GetActionSprite(id);
    Slot(_particles, i, _particlesContainer)->SetColor(_actionInfoProvider->GetColor(id));
  }
  // As wide as its slots, so that the row makes room for a card of two.
  if (const Ref<Layout> slots = _framesContainer->Get<Layout>()) {
    // The slots were only just switched on or off, so the layout has to be rebuilt before its size
    // is read.
    slots->Rebuild();
    if (const std::optional<Vec2> size = slots->NaturalSize()) Rect()->SetSize(*size);
  }
  _canvasGroup->alpha = _notActiveAlpha;
}

void ActionView::Focus() {
  // Rest may still be fading this card, and would pull the alpha away from the 1 set below.
  _fade.Kill();
  _isWaiting = false;
  _canvasGroup->alpha = 1;
  _scale = Tween::Scale(GetNode(), kFocusScale, kFocusSeconds);
}

// An answered card fades as it shrinks, in either row, so that the bright one is always the card to answer.
void ActionView::Unfocus() {
  _scale.Kill();
  _fade.Kill();
  _isWaiting = false;
  // The view is given back only when the shrinking ends, so that a new card cannot take it over
  // while the old one is still visible.
  _scale = Tween::Scale(GetNode(), 0, kReleaseSeconds).Then(this, [this] { _isReadyForUsage = true; });
  _fade = Tween::Field(_canvasGroup, &AlphaGroup::alpha, 0.f, kReleaseSeconds);
}

void ActionView::Rest(bool whole, float seconds) {
  // Only cards that are yet to come are dimmed or hidden here; a focused or released card keeps
  // the alpha that its own step gave it.
  if (!_isWaiting) return;
  const float alpha = whole ? _notActiveAlpha : 0.f;
  _fade.Kill();
  if (seconds <= 0 || _canvasGroup->alpha == alpha) {
    _canvasGroup->alpha = alpha;
    return;
  }
  _fade = Tween::Field(_canvasGroup, &AlphaGroup::alpha, alpha, seconds);
}

void ActionsViewContainer::CreateAndRegisterActionView(Card card) {
  auto free = std::ranges::find_if(_actionViews, &ActionView::IsReadyForUsage);
  Ref<ActionView> view;
  if (free != _actionViews.end()) {
    view = *free;
  } else {
    view = _actionViews.emplace_back(MakeCopy(_template, _content->GetNode()));
    view->GetNode()->Activate();
    view->Initialize(_actionInfoProvider, _emptyFrames);
  }
  view->_isReadyForUsage = false;
  // A new card goes in front of all the others when the flag is set, and behind them when it is
  // not.
  view->GetNode()->SetSiblingIndex(_actionsLeftToRight ? 0 : _content->GetNode()->ChildCount());
  view->SetAction(std::move(card));
}

void ActionsViewContainer::SnapTo(const Card& card, bool force) {
  // The position of the card is read further down, so cards added since the last layout must have
  // their places by then.
  if (const Ref<Layout> layout = _content->Get<Layout>()) layout->Rebuild();
  if (_currentActionView) {
    _currentActionView->Unfocus();
    _prevActionView = _currentActionView;
  }
  const auto shown = std::ranges::find(_actionViews, card, &ActionView::Action);
  // If no view shows the card, the previous one has still been released, but the row stays where
  // it is.
  _currentActionView = shown == _actionViews.end() ? Ref<ActionView>() : *shown;
  if (!_currentActionView) return;
  if (_withFocus) _currentActionView->Focus();
  // Moves the content by as much as the card is away from the row's origin. With the content at 30
  // and the card at 120, the target is -90, which brings the card to 0.
  const Vec2 at = _content->At() - Vec2(GetNode()->ToLocal(_currentActionView->GetNode()->Position()));
  RestCardsToCome(at, force);
  if (force) {
    // A scroll still under way would carry the content off again after it has been set.
    _scroll.Kill();
    _content->SetAt(at);
    return;
  }
  _scroll.Kill();
  _scroll = Tween::To<Vec2>(
                this, [content = _content] { return content->At(); },
                [content = _content](Vec2 value) { content->SetAt(value); }, at, kScrollSeconds)
                .Ease(Ease::Linear);
}

// The row cuts what lies beyond it; rather than half a card at its inner end, it shows the cards that will stand
// whole in it once the scroll ends, and hides the others until their turn brings them in.
void ActionsViewContainer::RestCardsToCome(Vec2 at, bool force) {
  const Ref<UiRect> row = UiRect::Of(GetNode()->Parent());
  if (!row) return;
  const Rect within = row->WorldArea();
  // How far the content has yet to travel, in world units. Added to the present areas, it tells
  // where each card will stand after the scroll.
  const Vec2 shift = Vec2(GetNode()->ToWorld(at) - GetNode()->ToWorld(_content->At()));
  // Forgives small overhangs: in a row that ends at 800, a card ending at 800.3 still counts as
  // whole, one ending at 801 does not.
  constexpr float kSlack = 0.5f;
  for (const Ref<ActionView>& view : _actionViews) {
    // Needed above all without focus: the current card then still counts as waiting, and Rest
    // would change it.
    if (view == _currentActionView) continue;
    const Rect area = view->Rect()->WorldArea();
    const Vec2 min = area.min + shift, max = area.max + shift;
    const bool whole = min.x >= within.min.x - kSlack && max.x <= within.max.x + kSlack &&
                       min.y >= within.min.y - kSlack && max.y <= within.max.y + kSlack;
    view->Rest(whole, force ? 0.f : kScrollSeconds);
  }
}

void ActionsViewContainer::Hide() {
  if (_currentActionView) _currentActionView->Unfocus();
  Tween::Field(_canvasGroup, &AlphaGroup::alpha, 0.f, kHideSeconds);
}

void CharacterInScoreView::Initialize(::Character doll, const CharacterSkin& outfit) {
  _skeletonGraphic->Get<SkeletonGraphicInitializer>()->Initialize(doll);
  std::vector<SkinSlot> shown;
  // Slots this picture does not offer are left out of the outfit, while its id and name are kept.
  for (const SkinSlot& slot : outfit.SkinSlots())
    if (std::ranges::find(_availableSlots, slot.Slot()) != _availableSlots.end()) shown.push_back(slot);
  _skeletonGraphic->Get<SkinVariantSetter>()->SetSkinVariant(doll, CharacterSkin(outfit.ID(), outfit.Name(), shown));
}

void ScoreView::Initialize(::Character doll, const CharacterSkin& outfit) {
  _characterInScoreView->Initialize(doll, outfit);
  _characterName->text = ShownName(outfit.Name());
}

void ParticleToScoreEffect::Activate(Ref<ActionView> view, int score) {
  const Ref<Particles> particle = _particlesPool->GetObject();
  // Both ends are read once, at the start, so the flight does not depend on the card, which may
  // shrink or be used again meanwhile.
  const Vec3 from = view->GetNode()->Position(), to = _target->Position(), bend{kBendOfFlight, 0, 0};
  particle->GetNode()->SetPosition(from);
  particle->GetNode()->Activate();
  particle->Play();
  std::vector<Vec3> points;
  // Starts at 1, as the particle already stands at the first end. The cast is needed: in whole
  // numbers i / 10 would be 0 up to the last point.
  for (int i = 1; i <= kPointsOfFlight; ++i)
    points.push_back(CubicBezier(from, from + bend, to + bend, to, static_cast<float>(i) / kPointsOfFlight));
  Tween::Path(particle->GetNode(), std::move(points), _duration).DiesWith(this).Then(this, [this, particle, score] {
    // The score is a total and not a step, so each flight brings its own number however many are
    // in the air.
    _scoreView->SetScore(score);
    particle->Stop();
    particle->Clear();
  });
  AudioController::PlaySound("SFX_particle_up");
}

void TimerView::SetTime(float seconds) {
  // Fractions are cut off after the sign is dropped: 75.9 shows as 01:15, and anything between -1
  // and 1 as 00:00.
  const int whole = static_cast<int>(std::abs(seconds));
  char shown[16];
  std::snprintf(shown, sizeof shown, "%02d:%02d", whole / 60, whole % 60);
  _text->text = shown;
}

}  // namespace Game::DanceClub::DanceBattle::Scripts::UserInterface
