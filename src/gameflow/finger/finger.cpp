#include "gameflow/finger/finger.h"

#include <algorithm>

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "gameflow/finger/finger_tutorial.h"
#include "gameflow/finger/finger_utils.h"

namespace QEL_Tutorials {

REGISTER(FingerSkeleton);
REGISTER(Finger);

constexpr float kUnitsAcrossScreenHeight = 10;
constexpr float kSwayPixels = 12;  // so that a hand that bobs at an edge does not turn to and fro

namespace {

// How far the hand drawn with this transform reaches out of the safe area, in pixels added up over its four sides.
float Overflow(const Mat4& onScreen, const Rect& hand) {
  const Rect safe = Screen::SafeArea();
  Rect reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& corner : {hand.min, hand.max, Vec2(hand.min.x, hand.max.y), Vec2(hand.max.x, hand.min.y)})
    reach = reach.Including(Vec2(onScreen * Vec4(corner, 0, 1)));
  const Vec2 low = glm::max(safe.min - reach.min, Vec2(0)), high = glm::max(reach.max - safe.max, Vec2(0));
  return low.x + low.y + high.x + high.y;
}

Mat4 Turned(Mat4 onScreen, FingerSkeleton::Turn turn) {
  if (turn.x) onScreen[0] = -onScreen[0];
  if (turn.y) onScreen[1] = -onScreen[1];
  return onScreen;
}

}  // namespace

// Near an edge or a corner the hand turns, mirrored, to the side where it is whole, the tip staying where it points.
void FingerSkeleton::Draw(Batch& batch) {
  const Ref<Camera> camera = Camera::Main();
  const Vec3 tip = GetNode()->Position();
  Mat4 onScreen = GetNode()->WorldMatrix() * (static_cast<float>(Screen::Height()) / kUnitsAcrossScreenHeight);
  onScreen[3] = Vec4(Vec2(camera ? camera->WorldToScreen(tip) : tip), 0, 1);
  const Rect hand = PoseBounds();
  Turn best = _turn;
  for (const Turn& turn : {Turn{}, Turn{true, false}, Turn{false, true}, Turn{true, true}}) {
    if (Overflow(Turned(onScreen, turn), hand) < Overflow(Turned(onScreen, best), hand)) best = turn;
  }
  if (Overflow(Turned(onScreen, _turn), hand) > Overflow(Turned(onScreen, best), hand) + kSwayPixels) _turn = best;
  batch.SetTransform(Turned(onScreen, _turn));
  DrawPose(batch);
}

void Finger::Release() {
  _avaliable = true;
  Hide();
}

void Finger::Resume() {
  SetTimeScale(1);
  ParticlePlay();
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
  const auto name = [](FingerAnimations each) { return each == FingerAnimations::None ? "" : NameOf(each); };
  SetAnimation(name(anim), name(anim2), loop);
}

void Finger::SetAnimation(std::string_view name, std::string_view name2, bool loop) {
  FingerUtils::SetSkeletonAnimation(skeleton, name, name2, false, 0, 0, loop);
}

Tween Finger::MoveTo(Vec3 target, float moveTime, Ease moveEase, Callback<> callback) {
  return Tween::Move(GetNode(), target, moveTime).Ease(moveEase).Then(std::move(callback));
}

void Finger::SetFingerLayer(Layer layer) {
  GetNode()->SetLayer(layer);
  GetNode()->Child(0)->SetLayer(layer);
}

void Finger::ParticlePlay() { fingerParticle->Play(); }

void Finger::ParticleStop() {
  fingerParticle->Stop();
  Log::Info("Stop");
}

void FingerManager::Init() {
  if (fingerPrefab) return;
  fingerPrefab = FindTemplate<Finger>(PREFAB_PATH);
  FingerUtils::Init(fingerPrefab->GetSelfMeshRenderer()->GetData());
}

void FingerManager::Foresee() {
  Init();
  for (const auto& attachment : fingerPrefab->GetSelfMeshRenderer()->GetData()->DefaultSkin().All()) {
    if (attachment->source) Renderer::Foresee(*Catalog::Load<Picture>(*attachment->source));
  }
}

Ref<Finger> FingerManager::GetAvaliableFinger() {
  std::erase(fingerList, nullptr);
  const auto free = std::ranges::find_if(fingerList, [](const Ref<Finger>& each) { return each->isAvaliable(); });
  const Ref<Finger> finger = free == fingerList.end() ? CreateNewFinger() : *free;
  finger->Occupy();
  return finger;
}

Ref<Finger> FingerManager::CreateNewFinger() {
  Init();
  const Ref<Finger> finger = fingerList.emplace_back(MakeCopy(fingerPrefab));
  finger->Release();
  return finger;
}

void FingerManager::KillAll() {
  for (const Ref<FingerTutorial>& tutorial : std::exchange(allTutorials, {})) {
    if (tutorial) tutorial->Stop();
  }
}

}  // namespace QEL_Tutorials
