// The button that appears over a doll on an entry point. It fills by itself; full or tapped, it saves the club's dolls
// and leaves for the room's game. The template is "hub/play_button".
#pragma once

#include "engine/animation/tween/tween.h"
#include "model/scenes.h"
#include "toolkit/components/pulses.h"
#include "toolkit/patterns/subscriber.h"

namespace engine {
class AlphaGroup;
class Camera;
class Canvas;
class Image;
class Particles;
}  // namespace engine

namespace Location {

class LocationUIController;
class PersonageController;
struct ILoadedSaverDollOnScene;

class PlayButtonController : public Component {
 public:
  AUTHORED(PlayButtonController, Component, _canvas, _filledImage, _particleHolder, _particle, _pathHolder,
           _buttonHolder, _canvasGroup, _loadingTime);
  BINDABLE(OnButtonPlayClick, GoToSceneDelay, EnterSuccess, EnterFailure);

  void InitializeOnStart(Ref<ILoadedSaverDollOnScene> saver) { _loadDollOnSceneManager = saver; }
  void InitializeOnPlay(Scenes nextCabinetType, Ref<PersonageController> targetDoll);
  void Show(Vec3 position);
  void Hide();

  void OnButtonPlayClick();
  void GoToSceneDelay();
  void EnterSuccess();
  void EnterFailure();
  Ref<AlphaGroup> GetCanvasGroup() const { return _canvasGroup; }

  static inline Event<Vec3> show;  // with the point in the world
  static inline Event<> OnHide, enterFailure;
  static inline Event<Scenes> SwichTo;
  Event<> OnInitialized;

 private:
  void OnCreated() override;
  void Stop();
  Routine AppearAndFill();  // over the doll where she was when it was shown

  Ref<Canvas> _canvas;
  Ref<Image> _filledImage;
  Ref<Node> _particleHolder, _pathHolder, _buttonHolder;
  Ref<Particles> _particle;
  Ref<AlphaGroup> _canvasGroup;
  float _loadingTime = 3;

  Ref<ILoadedSaverDollOnScene> _loadDollOnSceneManager;
  Ref<PersonageController> _targetDoll;
  Scenes _nextCabinetType = Scenes::None;
  Vec3 _showPosition, _startPosition;
  RoutineHandle _showDelay;
  bool _clicked = false;
};

// Shows the button a moment after a doll has settled on an entry point, in place of the club's own interface.
class PlayButtonActivatorController : public Subscriber {
 public:
  AUTHORED(PlayButtonActivatorController, Subscriber, _canvas, _playButtonController, _locationUIController);

  void Initialize(Ref<Camera> uiCamera, Ref<PlayButtonController> playButtonController,
                  Ref<LocationUIController> locationUIController);

 private:
  void OnEnabled() override;
  Routine ShowSoon(Scenes game, Ref<Node> point, Ref<PersonageController> doll);

  Ref<Canvas> _canvas;
  Ref<PlayButtonController> _playButtonController;
  Ref<LocationUIController> _locationUIController;
  RoutineHandle _showRoutine;
};

// Draws the eye to a button, on one visit only.
class PulseParticleButtonHint : public Component {
 public:
  AUTHORED(PulseParticleButtonHint, Component, _delay, _particleSystem, _prefsKey, _duration, _pulseInterval);

  void Play(float delay) { StartRoutine(PulseAfter(delay)); }

 private:
  void OnCreated() override { _pulse.emplace(GetNode(), GetNode()->LocalScale(), _duration, _pulseInterval); }
  void OnFirstFrame() override;
  void OnDisabled() override;
  Routine PulseAfter(float delay);

  float _delay = 0, _duration = 0.2f, _pulseInterval = 2;
  Ref<Particles> _particleSystem;
  std::string _prefsKey = "SportClubLocationButtonHint";
  std::optional<Game::Scripts::Components::PulseAnimationSequence> _pulse;
};

}  // namespace Location
