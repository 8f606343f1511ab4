// What is shown over the race: how far each racer has come, the diamonds, the magnet's time and the controls.
#pragma once

#include "gameflow/rounds/countdown.h"
#include "minigames/water/slide/bonuses.h"
#include "minigames/water/slide/input_systems.h"

namespace engine {
class UiRect;
}
class CollectorToViewMediator;

namespace Game::WaterClub::WaterSlide::Scripts {

struct IProgressCalculation {
  virtual ~IProgressCalculation() = default;
  // The HUD takes this as the fraction of the track already covered.
  virtual float CalculateProgress() const = 0;  // from 0 to 1
};
using ProgressSource = std::unique_ptr<IProgressCalculation>;

// Counts movement along x alone, so a climb or drop on the slide changes nothing. With a start of
// 10 and an end of 110, a racer at x 35 has come 0.25 of the way. The two ends must differ.
class ProgressCalculation : public IProgressCalculation {
 public:
  ProgressCalculation(Ref<Node> transform, float startXPosition, float endXPosition)
      : _transform(transform), _startXPosition(startXPosition), _endXPosition(endXPosition) {}

  // Reads the position anew at each call, so one object serves the whole race.
  float CalculateProgress() const override { return Unlerp(_startXPosition, _endXPosition, _transform->Position().x); }

 private:
  Ref<Node> _transform;
  float _startXPosition, _endXPosition;
};

class ProgressIndicator : public Component {
 public:
  AUTHORED(ProgressIndicator, Component, _self, _startAnchoredPosition, _endAnchoredPosition);

  void SetProgress(float t);

 private:
  Ref<UiRect> _self;
  Vec2 _startAnchoredPosition, _endAnchoredPosition;
};

class ProgressIndicationSystem : public Component {
 public:
  AUTHORED(ProgressIndicationSystem, Component, _playerProgressIndicator, _enemyProgressIndicator);

  // Takes over both sources: they are unique pointers, so the caller has to move them in and keeps
  // nothing.
  void Initialize(ProgressSource playerProgressCalculation, ProgressSource enemyProgressCalculation);

 private:
  void OnFrame() override;

  Ref<ProgressIndicator> _playerProgressIndicator, _enemyProgressIndicator;
  // Empty until Initialize hands them over.
  ProgressSource _playerProgressCalculation, _enemyProgressCalculation;
};

// Its canvases are overlays, so it needs no camera.
class UI : public Component {
 public:
  AUTHORED(UI, Component, _collectorToViewMediator, _progressIndicationSystem, _magnetUIProgress, Countdown,
           UIInputSystem);

  // The opponent brings only her progress, because she is set up without a magnet or a collector.
  void Initialize(Ref<Collector> collector, ProgressSource playerProgressCalculation,
                  ProgressSource enemyProgressCalculation, Ref<Magnet> magnet);

  // The member bears its type's name, hence the leading :: on the type.
  Ref<::Countdown> Countdown;
  // Read while the player is being set up, which comes before Initialize, so it must already be
  // assigned by then.
  Ref<Scripts::UIInputSystem> UIInputSystem;

 private:
  Ref<CollectorToViewMediator> _collectorToViewMediator;
  Ref<ProgressIndicationSystem> _progressIndicationSystem;
  Ref<MagnetUIProgress> _magnetUIProgress;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts
