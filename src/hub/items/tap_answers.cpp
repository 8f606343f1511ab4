#include "hub/items/tap_answers.h"

#include "engine/animation/tween/tween.h"
#include "engine/input/finger_events.h"
#include "engine/input/input.h"
#include "engine/input/sprite_picking.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scenes_getter.h"
#include "hub/items/game_places.h"
#include "hub/location/cabinets.h"
#include "hub/location/personage/personage_controller.h"
#include "media/audio/audio_controller_base.h"
#include "media/audio/sound_location_data.h"

namespace Location {
namespace {

// A small thing rocks by as much as this; a large one by less, so that its far edge moves no more than `reach`.
constexpr float kMostDegrees = 5;
// And squashes by at most this share of its size, springing back up.
constexpr float kMostSquash = 0.07f;
constexpr float kSwingsPerSecond = 9;
constexpr float kRecoil = 0.7f;  // of each swing, how far it goes back the other way
// Big things sound deeper: the pitch falls by this for each unit of size, between these two.
// What reaches farther than this, as particles do, says nothing of the size of a thing.
constexpr float kFarther = 1000;
// A picture as wide as this share of its room, as a backdrop or a stage's riser, is a reach of the wall or the floor;
// so is one as wide as the smaller share that is drawn straight over them, under all that stands there, as a rug or
// the paint of a court. A barre or a pond, as wide but drawn over the wall, is a thing.
constexpr float kWallShare = 0.5f, kFlatShare = 0.25f;
constexpr int kFlatOrder = 1;
constexpr float kRoomWidth = 30;  // of what stands in no room, as a pillar between two
// A finger is broader than the point that it reports: a tap this many pixels beside a thin thing, a balloon's string,
// is a tap on it, where it would otherwise land on the wall.
constexpr float kFingerRadius = 14;
// What is drawn fainter than this, or that lights what is behind it, as a beam, is not what she taps but looks through.
constexpr float kFaintest = 0.5f;
constexpr float kPitchOfNothing = 1.25f, kPitchPerUnit = 0.05f, kLowestPitch = 0.8f, kHighestPitch = 1.2f;

bool Shows(const Node& thing) {
  return std::ranges::any_of(thing.FindAllBelow<Drawable>(),
                             [](const Ref<Drawable>& drawn) { return drawn->IsEnabled(); });
}

// In world units: that of its collider, or else of what it draws.
Vec2 Size(const Node& thing) {
  if (const auto collider = thing.Get<Collider>()) return collider->Bounds().Size();
  std::optional<Rect> drawn;
  for (const Ref<Drawable>& drawable : thing.FindAllBelow<Drawable>()) {
    const Rect bounds = drawable->Bounds();
    if (!drawable->IsEnabled() || bounds.Width() > kFarther || bounds.Height() > kFarther) continue;
    drawn = drawn ? Rect{glm::min(drawn->min, bounds.min), glm::max(drawn->max, bounds.max)} : bounds;
  }
  return drawn ? drawn->Size() : Vec2(1);
}

// A doll stands, sits or plays on it, or on the place that it belongs to, as a gun to its stand.
bool IsBusy(const Node& thing) {
  const auto place = thing.FindAbove<ActivityTaker>();
  const Node& whole = place ? *place->GetNode() : thing;
  if (thing.FindBelow<PersonageController>() || whole.FindBelow<PersonageController>()) return true;
  const auto game = whole.Get<IGamePlace>();
  return game && game->GetPlayersCount() > 0;
}

// Fingers reach it by themselves, as they reach a puzzle's tiles or a light's knob.
bool FeelsFingers(const Node& thing) {
  return thing.FindAbove<ClickListener>() || thing.FindAbove<PressListener>() || thing.FindAbove<DragListener>();
}

// What a child sees where the finger found this. A place drawn by what lies around it, a shelf of the shop or the spot
// where dolls pose, is itself; so is anything that draws. What draws nothing, as a paper ball not yet made, is the
// thing that it lies in, the shredder; none when that is a room, which is only a reach of the floor or the wall.
Ref<Node> SeenAs(const Ref<Node>& hit) {
  if (Shows(*hit) || hit->Get<ActivityTaker>()) return hit;
  const Ref<Node> around = hit->Parent();
  return around && !around->Get<Room>() && Shows(*around) ? around : nullptr;
}

// Whether it or what holds it in the room has a working collider: it has a reach of its own, which took the finger or
// let it through. One that is off, as a full balloon's, which is held only by its string, leaves it to what is drawn.
bool HasOwnReach(Ref<Node> drawn) {
  for (Ref<Node> at = std::move(drawn); at && !at->Get<Room>(); at = at->Parent()) {
    const auto collider = at->Get<Collider>();
    if (collider && collider->IsEnabled()) return true;
  }
  return false;
}

// The thing that a picture with no reach of its own shows: its node, or what holds only it, as a speaker its box.
Ref<Node> ThingOf(const Sprite& drawn) {
  Ref<Node> thing = drawn.GetNode();
  for (Ref<Node> above = thing->Parent();
       above && !above->Get<Room>() && !above->Get<Drawable>() && above->ChildCount() == 1 && above->Parent();
       above = above->Parent()) {
    thing = above;
  }
  return thing;
}

bool IsSurface(const Sprite& drawn) {
  if (drawn.fit == Fit::Tiled) return true;
  const auto room = drawn.GetNode()->FindAbove<Room>();
  const float across = room ? room->width : kRoomWidth, width = drawn.Bounds().Width();
  const bool flat = drawn.sorting_layer == SortingLayer::Background && drawn.order <= kFlatOrder;
  return width >= kWallShare * across || (flat && width >= kFlatShare * across);
}

bool IsLookedThrough(const Sprite& drawn) {
  return drawn.material.blend != Blend::Normal || drawn.color.a * drawn.material.color.a < kFaintest ||
         drawn.sorting_layer >= SortingLayer::UI;
}

// The thing drawn in front at a point of the screen: none if that is the wall or the floor, or what has a reach of its
// own.
Ref<Node> DrawnAt(Vec2 screen, const Camera& camera) {
  for (const Ref<Sprite>& drawn : SpritePicking::At(screen, camera)) {
    if (IsLookedThrough(*drawn)) continue;
    if (IsSurface(*drawn) || HasOwnReach(drawn->GetNode())) return nullptr;
    return ThingOf(*drawn);
  }
  return nullptr;
}

// The thing drawn under the finger, where no collider reached one; or, where the finger's middle found only the wall or
// the floor, the nearest that its edge covers.
Ref<Node> DrawnAt() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const Vec2 finger = Input::Pointer();
  if (Ref<Node> thing = DrawnAt(finger, *camera)) return thing;
  constexpr int kAround = 8;
  for (const float distance : {kFingerRadius / 2, kFingerRadius}) {
    for (int step = 0; step < kAround; ++step) {
      const float angle = 2 * kPi * step / kAround;
      if (Ref<Node> thing = DrawnAt(finger + distance * Vec2(std::cos(angle), std::sin(angle)), *camera)) return thing;
    }
  }
  return nullptr;
}

}  // namespace

REGISTER(TapAnswers);

void TapAnswers::OnCreated() { _club = ScenesGetter::GetLocationByScene(SceneLoader::GetCurrentScene()); }

void TapAnswers::OnEnabled() {
  Listen(TouchChecker::tapUnanswered, &TapAnswers::OnTapUnanswered);
  Listen(TouchChecker::startDrag, &TapAnswers::SettleTouched);
}

void TapAnswers::SettleTouched() {
  _pressedOn = TouchChecker::touchedObject ? nullptr : DrawnAt();
  std::erase_if(_wobbles, [](const Wobble& wobble) { return !wobble.turn.IsActive() && !wobble.squash.IsActive(); });
  for (const Wobble& wobble : _wobbles) {
    if (wobble.thing != TouchChecker::touchedObject) continue;
    wobble.turn.Complete();
    wobble.squash.Complete();
  }
}

void TapAnswers::OnTapUnanswered(const std::vector<Ref<Node>>& inFront) {
  for (const Ref<Node>& hit : inFront) {
    const Ref<Node> seen = SeenAs(hit);
    if (!seen) continue;
    if (IsBusy(*seen) || FeelsFingers(*seen)) return;
    // A place that draws nothing of its own, as the spot on a bridge that a doll jumps from, takes the finger for what
    // is dropped there: the tap is on what is drawn there, the bridge, or on the place where that is only the floor.
    const Ref<Node> drawn = Shows(*seen) || seen->Get<ITapHitPriority>() ? nullptr : DrawnAt();
    Answer(drawn && !IsBusy(*drawn) && !FeelsFingers(*drawn) ? drawn : seen);
    return;
  }
  // Decor has no collider: a window, a lamp, a shelf on the wall. The picture under the finger is what she tapped, and
  // what drifts, as a balloon, is what lay under it as it came down.
  Ref<Node> drawn = std::exchange(_pressedOn, nullptr);
  if (!drawn) drawn = DrawnAt();
  if (drawn && !IsBusy(*drawn) && !FeelsFingers(*drawn)) Answer(drawn);
}

void TapAnswers::Answer(Ref<Node> thing) {
  const Vec2 size = Size(*thing);
  const float extent = std::max({size.x, size.y, reach});
  if (Shows(*thing)) {
    const float degrees = std::min(kMostDegrees, reach / extent * kDegreesPerRadian);
    const float squash = std::min(kMostSquash, reach / extent);
    const Vec3 scale = thing->LocalScale();
    _wobbles.push_back(
        {thing, Tween::PunchRotation(thing, {0, 0, degrees}, seconds, kSwingsPerSecond, kRecoil),
         Tween::PunchScale(thing, {scale.x * squash, -scale.y * squash, 0}, seconds, kSwingsPerSecond, kRecoil)});
  }
  const SoundLocationData::Name knock = SoundLocationData::GetTapSound(_club);
  if (!knock) return;
  const float pitch = Clamp(kPitchOfNothing - kPitchPerUnit * extent, kLowestPitch, kHighestPitch);
  AudioControllerBase::Play(*knock).Volume(volume).Pitch(pitch).Start();
}

}  // namespace Location
