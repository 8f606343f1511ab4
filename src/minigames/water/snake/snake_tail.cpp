/*
 * Keeps a snake's tail as one list of nodes, the anchor first and the towed lifebuoys behind it.
 * Init must put the anchor in before a lifebuoy joins, since newcomers are placed at the list's
 * last node. Towing and the collider's line both read this list, while routines add links to it
 * over several frames.
 */
#include "minigames/water/snake/snake_tail.h"

#include "media/audio/audio_controller.h"
#include "minigames/water/snake/swimmers.h"

namespace VuvuZedu::Snake {
namespace {

constexpr float kTowedScale = 0.45f, kSwollenScale = 0.55f;
constexpr float kSwellSeconds = 0.1f, kShrinkSeconds = 0.07f, kPulseStep = 0.11f, kDisperseStep = 0.02f;

}  // namespace

REGISTER(SnakeTail);

void Tow(const std::vector<Ref<Node>>& links, float distance) {
  // Runs from the end forwards, so each link follows the place its neighbour had before this call,
  // not the new one.
  for (auto i = std::ssize(links) - 1; i > 0; --i) {
    const Vec3 ahead = links[i - 1]->Position();
    links[i]->SetPosition(ahead + Normalized(links[i]->Position() - ahead) * distance);
  }
}

void SnakeTail::Init(::Character character) {
  _tailObjects.push_back(_startPoint->GetNode());
  _character = character;
}

void SnakeTail::UpdateTail() {
  Tow(_tailObjects, _tailDistance);
  std::vector<Vec2> line;
  for (int i = 1; i < TailObjects(); ++i) line.push_back(GetNode()->ToLocal(_tailObjects[i]->Position()));
  _edgeCollider->SetPoints(line);
}

// This and the next walk by index, since other lifebuoys join while they wait.
Routine SnakeTail::AnimateAddToTail(Ref<Lifebuoy> lifebuoy) {
  if (_pickSound) AudioController::PlaySound(_pickSound);
  const Ref<Node> joining = lifebuoy->GetNode();
  Tween::KillAll(joining);
  joining->SetLocalScale(0);
  for (int i = 0; i < TailObjects(); ++i) {
    const Ref<Node> link = _tailObjects[i];
    Tween::Scale(link, kSwollenScale, kSwellSeconds).Then(link, [link] {
      Tween::Scale(link, kTowedScale, kShrinkSeconds);
    });
    // A link swells and shrinks in 0.17 s, longer than this step, so neighbours overlap. Past four
    // links the pulse takes 0.44 s.
    co_await Seconds(kPulseStep);
  }
  joining->SetLocalScale(kTowedScale);
  joining->SetPosition(_tailObjects.back()->Position());
  lifebuoy->SetColor(_tailColor);
  _tailObjects.push_back(joining);
}

Routine SnakeTail::HideTail() {
  // Goes first, so that no head is put out by a tail already floating apart. The list stays whole,
  // and the score can still be read from it afterwards.
  _edgeCollider->SetEnabled(false);
  for (int i = 0; i < TailObjects(); ++i) {
    if (const Ref<Lifebuoy> lifebuoy = _tailObjects[i]->Get<Lifebuoy>()) lifebuoy->FreeSwim();
    co_await Seconds(kDisperseStep);
  }
}

}  // namespace VuvuZedu::Snake
