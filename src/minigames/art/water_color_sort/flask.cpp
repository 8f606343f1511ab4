/*
 * Shows and animates the flasks of the colour sort. The model holds the colours, the view tints
 * the places from it, and the animator works from the heights of the units, where 1 is full and 0
 * is empty. A pour compares the two: the source drains units that still have height, and the
 * target raises units that its model counts but that have none yet. The target's model must
 * therefore hold the new liquids before the stream starts.
 */
#include "minigames/art/water_color_sort/flask.h"

#include "engine/animation/tween/tween.h"
#include "engine/input/finger_relay.h"
#include "engine/physics/collider.h"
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

void SetHeight(const Ref<Node>& unit, float height) {
  Vec3 scale = unit->LocalScale();
  scale.y = height;
  unit->SetLocalScale(scale);
}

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
    // An index outside the colour table shows as transparent instead of reading past its end.
    return index >= 0 && index < std::ssize(colours) ? colours[index] : _emptyColor;
  };
  for (int i = 0; i < std::ssize(_colors); ++i)
    _colors[i]->color = i < std::ssize(liquids) ? colourOf(liquids[i]) : _emptyColor;
  // The stream takes the colour on top at this moment, so an update after the liquids have left
  // the model would tint it with what lies beneath them.
  const Color top = liquids.empty() ? _emptyColor : colourOf(liquids.back());
  for (const Ref<Sprite>& drop : _liquidDrops) drop->color = top;
}

void FlaskAnimator::UpdateState() {
  for (int i = 0; i < std::ssize(_liquids); ++i) SetHeight(_liquids[i], i < _flaskModel->Count() ? 1.f : 0.f);
}

// Bottom first, as in _liquids, so the last one is the top of the water.
std::vector<Ref<Node>> FlaskAnimator::UnitsShown() const {
  std::vector<Ref<Node>> shown;
  for (const Ref<Node>& unit : _liquids) {
    if (unit->LocalScale().y != 0) shown.push_back(unit);
  }
  return shown;
}

// The units lean their shine away from the side that it pours to.
void FlaskAnimator::MirrorTo(bool left) {
  if (_liquids.empty()) return;
  const float x = _liquids.front()->LocalPosition().x;
  // Flips only when the units sit on the wrong side: for a left pour, x of 0.2 becomes -0.2, and a
  // second left pour leaves it there.
  if (!((left && x > 0) || (!left && x < 0))) return;
  const auto mirror = [](const Ref<Node>& node) {
    Vec3 position = node->LocalPosition();
    position.x = -position.x;
    node->SetLocalPosition(position);
  };
  for (const Ref<Node>& unit : _liquids) {
    mirror(unit);
    for (const Ref<Node>& child : unit->Children()) mirror(child);
  }
}

// With the default times and something to drain, the callback comes after 3 seconds: 1 to tilt,
// 0.5 to drain, 0.5 to wait and 1 to tilt back.
void FlaskAnimator::PourOut(bool left, int number, Ref<Flask> pourInFlask, Callback<> callback) {
  MirrorTo(left);
  const float tilt = left ? _angle : -_angle;
  Tween::Rotate(_flaskTransform, tilt, _duration).Ease(Ease::InOutSine);

  // Level water flattens as the flask leans. The angle is taken for radians here, as it always has been.
  const float flattened = std::abs(std::cos(_angle));
  const std::vector<Ref<Node>> shown = UnitsShown();
  for (const Ref<Node>& unit : shown) {
    // Turning against the flask keeps the water level: 60 degrees of tilt and -60 on the unit
    // cancel out.
    Tween::RotateLocal(unit, -tilt, _duration / 2);
    Tween::ScaleY(unit, flattened, _duration / 2);
  }

  const Ref<Node> stream = left ? _leftLiquidDrop : _rightLiquidDrop;
  // Never more than is shown, which keeps the indices below in range. With four units shown and a
  // number of 2, units 3 and 2 drain in that order, and 0 and 1 remain.
  const int draining = std::clamp(number, 0, static_cast<int>(shown.size()));
  Sequence pour = Sequence(this).Wait(_duration).Call(this, [stream, pourInFlask] {
    stream->Activate();
    AudioController::PlaySound("SFX_juice_in_plastic_cup", StreamGroup::FX);
    if (pourInFlask) pourInFlask->FlaskAnimator->PourIn();
  });
  // The units share the time, so two take 0.25 seconds each of the default 0.5. With none to
  // drain, the loop does not run and nothing is divided by zero.
  for (int i = 0; i < draining; ++i)
    pour.Append(Tween::ScaleY(shown[shown.size() - 1 - i], 0, _pourInDuration / draining).Ease(Ease::Linear));
  pour.Call(this, [stream] { stream->Deactivate(); }).Wait(kWaitAfterDraining);
  pour.Append(Tween::Rotate(_flaskTransform, 0, _duration));
  // Joined to the tilt back, so the units that remain regain full height and turn straight while
  // the flask rights itself.
  for (size_t i = 0; i < shown.size() - draining; ++i) pour.Join(Tween::ScaleY(shown[i], 1, _duration / 2));
  for (const Ref<Node>& unit : _liquids) pour.Join(Tween::RotateLocal(unit, 0, _duration / 2));
  pour.Call(std::move(callback)).Ease(Ease::Linear);
}

void FlaskAnimator::PourIn() {
  std::vector<Ref<Node>> filling;
  for (int i = 0; i < std::min(_flaskModel->Count(), static_cast<int>(_liquids.size())); ++i) {
    // The limit is the smallest normal positive float, so in effect this picks units with no
    // height at all.
    if (_liquids[i]->LocalScale().y < std::numeric_limits<float>::min()) filling.push_back(_liquids[i]);
  }
  if (filling.empty()) return;
  Sequence rise(this);
  for (const Ref<Node>& unit : filling)
    rise.Append(Tween::ScaleY(unit, 1, _pourInDuration / static_cast<float>(filling.size())).Ease(Ease::Linear));
  // Judged from the model now, but the sound, particles and voice wait until the last unit has
  // risen.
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

// Call it while the flask is at rest: called on a raised one, it would take the raised place for
// the resting one.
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

// The collider's own switch is the state, so there is no second flag to keep in step.
bool Flask::Interactable() const { return _boxCollider->IsEnabled(); }
void Flask::SetInteractable(bool interactable) { _boxCollider->SetEnabled(interactable); }

}  // namespace Game::DrawClub::WaterColorSort::Scripts
