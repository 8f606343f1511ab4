#include "gameflow/finger/finger.h"

#include <algorithm>

#include "engine/input/picking.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "framework/agents/agent_object.h"
#include "gameflow/finger/finger_tutorial.h"
#include "gameflow/finger/finger_utils.h"
#include "gameflow/flights/seen_places.h"

namespace QEL_Tutorials {

// Every frame, once all have moved, the fingers shown keep out of sight of what covers their places.
class FingerCovers : public QEL::AgentObject<FingerCovers> {
 public:
  AUTHORED(FingerCovers, QEL::AgentObject<FingerCovers>);

 private:
  void OnLateFrame() override { Finger::KeepOffCovers(); }
};

REGISTER(FingerSkeleton);
REGISTER(Finger);
REGISTER(FingerCovers);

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

// The topmost thing of the interface that would take a touch where a point of the main camera's world is seen.
Ref<Node> InterfaceAt(Vec3 world) {
  const Ref<Camera> main = Camera::Main();
  return main ? Picking::Ui(Vec2(main->WorldToScreen(world))).node : nullptr;
}

bool AreOfOne(const Ref<Node>& one, const Ref<Node>& other) { return one->IsWithin(other) || other->IsWithin(one); }

// A thing of the scene is covered by an overlay only: an interface among the scene's own pictures, such as a veil
// under a lifted thing, may lie behind it.
bool Covers(const Ref<Node>& cover, const Ref<Node>& aimed) {
  if (!cover || AreOfOne(cover, aimed)) return false;
  if (aimed->FindAbove<Canvas>(Inactive::Include)) return true;
  const Ref<Canvas> canvas = cover->FindAbove<Canvas>(Inactive::Include);
  return !canvas || canvas->IsOverlay();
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

Place::Place(Ref<Node> node) : position(WorldPlaceOf(node)), node(node) {}

void Finger::OnCreated() {
  std::erase(everyFinger, nullptr);
  everyFinger.push_back(this);
  FingerCovers::CheckAgent();
}

void Finger::Show() {
  _shown = true;
  GetNode()->ActivateIf(!IsCovered());
}

void Finger::Hide() {
  _shown = false;
  GetNode()->Deactivate();
}

// A bare point says nothing of what lies there, which may yet come, grow in or slide in: only nodes are watched.
void Finger::Aim(std::vector<Place> places) {
  _aims.clear();
  for (const Place& place : places) {
    if (place.node) _aims.push_back(place.node);
  }
}

bool Finger::IsCovered() const {
  return std::ranges::any_of(_aims, [](const Ref<Node>& aim) {
    return aim && Covers(InterfaceAt(WorldPlaceOf(aim)), aim);  // one that has gone has nothing left to cover
  });
}

void Finger::KeepOffCovers() {
  std::erase(everyFinger, nullptr);
  for (const Ref<Finger>& finger : everyFinger) {
    if (finger->_shown) finger->GetNode()->ActivateIf(!finger->IsCovered());
  }
}

void Finger::Release() {
  _avaliable = true;
  _aims.clear();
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
