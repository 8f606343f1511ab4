#include "minigames/art/water_color_sort/flask.h"

#include "engine/animation/tween/tween.h"
#include "engine/input/finger_relay.h"
#include "engine/physics/collider.h"
#include "engine/render/mask.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "minigames/art/water_color_sort/game_logic.h"

namespace Game::DrawClub::WaterColorSort::Scripts {
namespace {

constexpr float kRaiseSeconds = 0.3f;
constexpr float kWaitAfterDraining = 0.5f;
constexpr Vec3 kRaise{0, 1, 0};

}  // namespace

REGISTER(ColorsData);
REGISTER(FlaskModel);
REGISTER(FlaskView);
REGISTER(FlaskAnimator);
REGISTER(Flask);

bool FlaskModel::IsCompleted() const {
  return Count() == GameLogic::MAX_LIQUIDS_COUNT &&
         std::ranges::all_of(Liquids, [this](int colour) { return colour == Liquids.front(); });
}

void FlaskView::UpdateView() {
  const std::vector<int>& liquids = _flaskModel->Liquids;
  const auto colourOf = [this](int index) {
    const std::vector<Color>& colours = _colorsData->Colors;
    return index >= 0 && index < std::ssize(colours) ? colours[index] : _emptyColor;
  };
  for (int i = 0; i < std::ssize(_colors); ++i)
    _colors[i]->color = i < std::ssize(liquids) ? colourOf(liquids[i]) : _emptyColor;
  const Color top = liquids.empty() ? _emptyColor : colourOf(liquids.back());
  for (const Ref<Sprite>& drop : _liquidDrops) drop->color = top;
}

void FlaskAnimator::OnCreated() {
  for (const Ref<Node>& unit : _liquids) {
    _restPositions.push_back(unit->LocalPosition());
    _restScales.push_back(unit->LocalScale());
    _heights.push_back(unit->LocalScale().y);
  }
  const Ref<Sprite> picture = _liquids.empty() ? nullptr : _liquids.front()->Get<Sprite>();
  _unitWidth = picture ? picture->LocalBounds().Width() : 1;
  // Full units fill the flask upright from one place to the next.
  _unitHeight = _restPositions.size() > 1 ? _restPositions[1].y - _restPositions[0].y : 1;
  if (_inside) {
    const Ref<Node> glass = _inside->GetNode();
    const Rect bounds = _inside->LocalBounds();
    const Vec2 at = glass->LocalPosition(), scale = glass->LocalScale();
    _glass.emplace(Rect{at + bounds.min * scale, at + bounds.max * scale});
  }
}

void FlaskAnimator::UpdateState() {
  for (int i = 0; i < std::ssize(_liquids); ++i) SetHeight(i, i < _flaskModel->Count() ? 1.f : 0.f);
  LayOut();
}

std::vector<int> FlaskAnimator::UnitsShown() const {
  std::vector<int> shown;
  for (int i = 0; i < std::ssize(_heights); ++i) {
    if (_heights[i] != 0) shown.push_back(i);
  }
  return shown;
}

void FlaskAnimator::SetHeight(int unit, float height) {
  _heights[unit] = height;
  _laidOutFor.reset();
}

Tween FlaskAnimator::Fill(int unit, float height, float seconds) {
  return Tween::To<float>(
      this, [this, unit] { return _heights[unit]; }, [this, unit](float now) { SetHeight(unit, now); }, height,
      seconds);
}

// The units lean their shine away from the side that it pours to.
void FlaskAnimator::MirrorTo(bool left) {
  if (_liquids.empty()) return;
  const float x = _restPositions.front().x;
  if (!((left && x > 0) || (!left && x < 0))) return;
  for (Vec3& position : _restPositions) position.x = -position.x;
  for (const Ref<Node>& unit : _liquids) {
    for (const Ref<Node>& child : unit->Children()) {
      Vec3 position = child->LocalPosition();
      position.x = -position.x;
      child->SetLocalPosition(position);
    }
  }
  _laidOutFor.reset();
}

void FlaskAnimator::LayOut() {
  constexpr float kUpright = 0.01f;  // degrees
  const float tilt = std::remainder(_flaskTransform->LocalAngle(), 360.f);
  if (_laidOutFor == tilt) return;
  _laidOutFor = tilt;
  if (std::abs(tilt) < kUpright || !_glass) {
    for (size_t i = 0; i < _liquids.size(); ++i) {
      _liquids[i]->SetLocalPosition(_restPositions[i]);
      _liquids[i]->SetLocalAngle(0);
      _liquids[i]->SetLocalScale({_restScales[i].x, _heights[i], _restScales[i].z});
    }
    return;
  }
  // Levels are heights along the world's up, from the pivot of the glass. A band stands on the level beneath it, its
  // pivot where that level crosses the unit's upright line, and is as wide as the glass reaches from there.
  const float cosine = std::cos(tilt * kRadiansPerDegree), sine = std::sin(tilt * kRadiansPerDegree);
  const float unit = _unitHeight, reach = _glass->Reach(tilt);
  float stacked = _restPositions.empty() ? 0 : _restPositions.front().y;
  float beneath = _glass->Lowest(tilt) - unit;
  for (size_t i = 0; i < _liquids.size(); ++i) {
    stacked += unit * _heights[i];
    const float surface = _heights[i] > 0 ? _glass->LevelHolding(_glass->AreaUpTo(stacked), tilt) : beneath;
    const Vec3 rest = _restPositions[i];
    const Vec3 on{rest.x, (beneath - rest.x * sine) / cosine, rest.z};
    const float across = reach + std::abs(Rotated(Vec2(on), tilt).x);
    _liquids[i]->SetLocalPosition(on);
    _liquids[i]->SetLocalAngle(-tilt);
    _liquids[i]->SetLocalScale({2 * across / _unitWidth, (surface - beneath) / unit, _restScales[i].z});
    beneath = surface;
  }
}

void FlaskAnimator::PourOut(bool left, int number, Ref<Flask> pourInFlask, Callback<> callback) {
  MirrorTo(left);
  Tween::Rotate(_flaskTransform, left ? _angle : -_angle, _duration).Ease(Ease::InOutSine);

  const std::vector<int> shown = UnitsShown();
  const Ref<Node> stream = left ? _leftLiquidDrop : _rightLiquidDrop;
  const int draining = std::clamp(number, 0, static_cast<int>(shown.size()));
  Sequence pour = Sequence(this).Wait(_duration).Call(this, [stream, pourInFlask] {
    stream->Activate();
    AudioController::PlaySound("SFX_juice_in_plastic_cup", StreamGroup::FX);
    if (pourInFlask) pourInFlask->FlaskAnimator->PourIn();
  });
  for (int i = 0; i < draining; ++i)
    pour.Append(
        Fill(shown[shown.size() - 1 - i], 0, _pourInDuration / static_cast<float>(draining)).Ease(Ease::Linear));
  pour.Call(this, [stream] { stream->Deactivate(); }).Wait(kWaitAfterDraining);
  pour.Append(Tween::Rotate(_flaskTransform, 0, _duration));
  pour.Call(std::move(callback)).Ease(Ease::Linear);
}

void FlaskAnimator::PourIn() {
  std::vector<int> filling;
  for (int i = 0; i < std::min(_flaskModel->Count(), static_cast<int>(_heights.size())); ++i) {
    if (_heights[i] < std::numeric_limits<float>::min()) filling.push_back(i);
  }
  if (filling.empty()) return;
  Sequence rise(this);
  for (const int unit : filling)
    rise.Append(Fill(unit, 1, _pourInDuration / static_cast<float>(filling.size())).Ease(Ease::Linear));
  if (!_flaskModel->IsCompleted()) return;
  rise.Call(this, [this] {
    AudioController::PlaySound("SFX_give_ice_cream_ZUM", StreamGroup::FX);
    _filledParticle->Play();
    VoicePlayer::PlayVoiceIfSoundsNotPlaying(Random::Pick(_correctSounds));
  });
}

void Flask::OnCreated() {
  Get<FingerRelay>()->clicked.Add(this, [this](const FingerEvent&) { OnClick(this); });
}

void Flask::SavePositions() {
  _hiddenPosition = GetNode()->Position();
  _selectedPosition = _hiddenPosition + kRaise;
}

void Flask::MarkAsSelected() { Raise(_selectedPosition, _selectedSortingOrder, 0); }
void Flask::MarkAsNotSelected() { Raise(_hiddenPosition, _notSelectedSortingOrder, 1); }

void Flask::Raise(Vec3 to, int order, float shadow) {
  AudioController::PlaySound("SFX_take_bottle", StreamGroup::FX);
  Tween::Move(GetNode(), to, kRaiseSeconds).DiesWith(this);
  if (_shadow) Tween::Fade(_shadow, shadow, kRaiseSeconds);
  _sortingGroup->order = order;
}

bool Flask::Interactable() const { return _boxCollider->IsEnabled(); }
void Flask::SetInteractable(bool interactable) { _boxCollider->SetEnabled(interactable); }

}  // namespace Game::DrawClub::WaterColorSort::Scripts
