/*
 * Offers a picture of an apparatus to be dragged onto the doll, and plays the doll's exercises
 * with it. The spawner makes an item for each step beforehand and shows the one of the wanted
 * type. Dropped on a target, the item is handed on through ItemInDollPosition; dropped elsewhere,
 * it glides home and pulses again. The animation handler puts the apparatus on the doll and cycles
 * through its animations until stopped.
 */
#include "minigames/sport/gymnastics/apparatus.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "media/audio/audio_controller.h"

namespace Game::SportClub::Gymnastics {

REGISTER(StepBase);
REGISTER(MovableItem);
REGISTER(GymnasticsItemSpawner);
REGISTER(SkeletonAnimationHandler);

constexpr float kPulseScale = 0.85f, kPulseSeconds = 0.5f, kReturnSeconds = 1;

void MovableItem::SetItem(Asset<StepBase> item) {
  _item = std::move(item);
  _image->picture = _item->Image;
}

void MovableItem::Animate() {
  _scaleTween =
      Tween::Scale(GetNode(), kPulseScale, kPulseSeconds).Ease(Ease::Linear).Loops(kForever, Loop::BackAndForth);
}

void MovableItem::OnDragBegin(const FingerEvent&) {
  // An item caught on its way home would otherwise be pulled by the tween and the finger at once.
  _returning.Kill();
  _scaleTween.Kill();
  // The pulse may have been cut off anywhere between 0.85 and 1.
  GetNode()->SetLocalScale(1);
  InDrag();
  AudioController::PlaySound("SFX_take_cloth");
}

void MovableItem::OnDrag(const FingerEvent& event) {
  GetNode()->SetPosition(_image->GetRect()->ScreenToWorld(event.position));
}

void MovableItem::OnDragEnd(const FingerEvent& event) {
  // Whatever physics finds under the finger counts as the target, so nothing but the doll should
  // be there to be hit.
  if (!Physics::AtPoint(Camera::Main()->ScreenToWorld(event.position)).empty()) return InEndPosition();
  // Local zero is the item's place under its parent. The pulse and InStartPosition wait for the
  // arrival.
  _returning = Tween::MoveLocal(GetNode(), Vec3(0), kReturnSeconds).Then(this, [this] {
    Animate();
    InStartPosition();
    AudioController::PlaySound("SFX_put_ZUM");
  });
}

void GymnasticsItemSpawner::Initialize(const std::vector<Asset<StepBase>>& gymnasticItems) {
  for (const Asset<StepBase>& each : gymnasticItems) {
    const Ref<MovableItem> item = _items.emplace_back(MakeCopy(_template, _parent));
    item->SetItem(each);
    // Hidden until SetItemToDoll asks for its type.
    item->GetNode()->Deactivate();
    item->InEndPosition.Add(this, &GymnasticsItemSpawner::SetItemToDollAnimation);
    // The particles rest while the item is held and start again once it is home.
    item->InDrag.Add(_particleSystem, &Particles::Stop);
    item->InStartPosition.Add(_particleSystem, &Particles::Play);
  }
}

void GymnasticsItemSpawner::SetItemToDoll(GymnasticType type) {
  if (_currentItem) FinishTraining();
  // Expects exactly one item of the type: with two, both would show but only the last would pulse
  // and be handed on.
  for (const Ref<MovableItem>& item : _items) {
    const bool offered = item->Item()->ElementType() == type;
    item->GetNode()->ActivateIf(offered);
    if (offered) _currentItem = item;
  }
  _currentItem->Animate();
  _particleSystem->Play();
  _panel->ShowPanel();
  AudioController::PlaySound("SFX_panel_1_whoosh");
  AudioController::PlayVoice("zumclub_38");
}

void GymnasticsItemSpawner::SetItemToDollAnimation() {
  ItemInDollPosition(_currentItem->Item());
  _currentItem->GetNode()->Deactivate();
  _panel->HidePanel();
  AudioController::PlaySound("SFX_panel_1_whoosh");
  AudioController::PlayVoice("zumclub_39");
}

void SkeletonAnimationHandler::Initialize(Character character, CharacterSkin characterSkin) {
  _character = character;
  _characterSkin = std::move(characterSkin);
  SetIdleAnimation();
}

void SkeletonAnimationHandler::SetIdleAnimation() {
  // Stopped first, or the exercise loop would go on to start its next animation over the idle one.
  // Setting the skin without props then takes the apparatus away.
  _exercising.Stop();
  _skinVariantSetter->SetSkinVariant(_character, _characterSkin);
  _skeletonAnimation->Play(_idleAnimation, true);
}

void SkeletonAnimationHandler::SetAnimation(Asset<StepBase> step) {
  _skinVariantSetter->SetSkinVariant(_character, _characterSkin, step->GetPropsSkin());
  RestartRoutine(_exercising, Exercise(step));
}

// The step is held by value so that the asset and its names last through the waits.
Routine SkeletonAnimationHandler::Exercise(Asset<StepBase> step) {
  const std::vector<std::string>& names = step->Animations();
  // Three names play as 0, 1, 2, 0 and so on. An empty list throws at the first lookup, before the
  // remainder could divide by zero.
  for (size_t turn = 0; _skeletonAnimation->HasAnimation(names.at(turn)); turn = (turn + 1) % names.size())
    co_await _skeletonAnimation->Play(names[turn]);
  // Reached only when a name is missing from the doll; otherwise the loop runs until the routine
  // is stopped.
  Log::Error("The apparatus {} names an animation that the doll lacks", step->AssetName());
}

}  // namespace Game::SportClub::Gymnastics
