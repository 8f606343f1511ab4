// While a finger is held the gun aims at it and the jet reaches it. That is all show: the Hitter decides what is hit.
#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "media/audio/playing_sound.h"

namespace Game::WaterClub::WaterGun::Scripts {

class WaterJet : public Component {
 public:
  AUTHORED(WaterJet, Component, _waterJetRoot, _distanceModifier, _angleDiff, _splashRoot);

  void Initialize(Ref<Camera> camera) { _camera = camera; }
  void Enable() { SetEnabled(true); }
  void Disable();

 private:
  void OnFrame() override;
  void OnDestroyed() override { _waterSound.Stop(); }
  void Show(bool spraying);

  Ref<Node> _waterJetRoot;  // stretched along its y
  float _distanceModifier = 1, _angleDiff = 0;
  Ref<Node> _splashRoot;
  Ref<Camera> _camera;
  PlayingSound _waterSound;
};

class Gun : public Component {
 public:
  AUTHORED(Gun, Component, _waterJet, _gunRoot, _angleDiff);

  void Initialize(Ref<Camera> camera);
  void Enable();
  void Disable();

 private:
  void OnFrame() override;

  Ref<WaterJet> _waterJet;
  Ref<Node> _gunRoot;
  float _angleDiff = 0;
  Ref<Camera> _camera;
};

// Hits whatever passes under a held finger, in every physics step.
class Hitter : public Component {
 public:
  AUTHORED(Hitter, Component, _camera);

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;

  Ref<Camera> _camera;
  bool _isPressed = false;
};

}  // namespace Game::WaterClub::WaterGun::Scripts
