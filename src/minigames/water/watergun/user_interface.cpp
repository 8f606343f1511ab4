/*
 * Plays the pop-ups over hit targets and gives the canvases their camera. ScoreHitEffector looks
 * for an idle element or makes one, and Play marks it busy until its animation ends. That flag is
 * all that keeps a running pop-up from being taken again.
 */
#include "minigames/water/watergun/user_interface.h"

#include "engine/render/camera.h"

namespace Game::WaterClub::WaterGun::Scripts::UserInterface {
namespace {

constexpr float kGrowSeconds = 0.3f, kRiseSeconds = 1, kFadeSeconds = 0.5f;

}  // namespace

REGISTER(ProgressBar);
REGISTER(ScoreView);
REGISTER(ScoreEffectElement);
REGISTER(ScoreHitEffector);
REGISTER(UI);

void ScoreEffectElement::Play(bool isCorrect, Vec3 position) {
  Get<Label>()->color = isCorrect ? _correctColor : _wrongColor;
  Get<Label>()->text = isCorrect ? _correctText : _wrongText;
  GetNode()->SetPosition(position);
  // A used element ends at full scale and transparent, so both are reset before it plays again.
  GetNode()->SetLocalScale(0);
  _canvasGroup->alpha = 1;
  IsReadyForUsage = false;
  const Ref<UiRect> rect = Get<UiRect>();
  // The fade waits 1 - 0.5 = 0.5 seconds into the rise, so both end together, 1.3 seconds after
  // the start. The rise is measured from the position set above.
  Sequence(this)
      .Append(Tween::Scale(GetNode(), 1, kGrowSeconds))
      .Append(rect->SlideTo(rect->At() + Vec2(0, _yAdditionalPos), kRiseSeconds))
      .Join(Tween::Fade(_canvasGroup, 0, kFadeSeconds).Delay(kRiseSeconds - kFadeSeconds))
      .Then(this, [this] { IsReadyForUsage = true; });
}

Ref<ScoreEffectElement> ScoreHitEffector::GetElement() {
  const auto ready =
      std::ranges::find_if(_scoreEffectElements, [](const auto& element) { return element->IsReadyForUsage; });
  // Two hits within 1.3 seconds need two elements; a later one reuses the first that is ready.
  return ready != _scoreEffectElements.end() ? *ready
                                             : _scoreEffectElements.emplace_back(MakeCopy(_effectPrefab, _parent));
}

void UI::Initialize(Ref<Camera> camera) {
  for (const Ref<Canvas>& canvas : _canvasArray) canvas->camera = camera;
}

}  // namespace Game::WaterClub::WaterGun::Scripts::UserInterface
