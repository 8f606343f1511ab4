#include "gameflow/finger/finger.h"

#include <algorithm>

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/screen.h"
#include "gameflow/finger/finger_tutorial.h"
#include "gameflow/finger/finger_utils.h"

namespace QEL_Tutorials {

REGISTER(FingerSkeleton);
REGISTER(Finger);

constexpr float kUnitsAcrossScreenHeight = 10;

void FingerSkeleton::Draw(Batch& batch) {
  const Ref<Camera> camera = Camera::Main();
  const Vec3 tip = GetNode()->Position();
  Mat4 onScreen = GetNode()->WorldMatrix() * (static_cast<float>(Screen::Height()) / kUnitsAcrossScreenHeight);
  onScreen[3] = Vec4(Vec2(camera ? camera->WorldToScreen(tip) : tip), 0, 1);
  batch.SetTransform(onScreen);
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
