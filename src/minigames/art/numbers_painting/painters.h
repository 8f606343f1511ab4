// Three ways to colour: a short tap on a region of the chosen number, the magic brush that colours whatever it
// touches, and the bomb that colours all that lies under it when its fuse has burnt down.
#pragma once

#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "minigames/art/numbers_painting/game_interfaces.h"
#include "toolkit/components/relays.h"

namespace engine {
class Camera;
class Image;
class Particles;
class Skeleton;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class IColorable;

class TapPainter : public Component {
 public:
  AUTHORED(TapPainter, Component, _camera, _maxDurationForTap, _maxDistanceForTap);

  void Initialize(const ICurrentColor* currentColor) { _currentColor = currentColor; }

 private:
  void OnFrame() override;
  void PaintUnder(Vec2 pointer);

  Ref<Camera> _camera;
  const ICurrentColor* _currentColor = nullptr;
  double _touchStartTime = 0;
  float _maxDurationForTap = 0.4f;
  float _maxDistanceForTap = 40;
  Vec2 _touchStartPosition, _touchLastPosition;
  bool _isTouching = false;
};

// Around a skeleton's track 0: actions for the end of an animation and for its named events.
class AnimationController : public Component {
 public:
  AUTHORED(AnimationController, Component, _skeleton);

  void SetAnimation(const std::string& name, bool loop, Callback<> callback = {});
  // Throws if one is already waiting under that name.
  void AddEventToHandler(const std::string& eName, Callback<> callback);
  void AddEventToOneUsageHandler(const std::string& eName, Callback<> callback);
  std::string AnimationName() const;

 private:
  void OnCreated() override;
  void Skeleton_OnCompleted();
  void Skeleton_OnEvent(const std::string& name);

  Ref<Skeleton> _skeleton;
  std::map<std::string, Callback<>> m_Callbacks, m_Events, m_OneUsageEvents;
};

class BrushPainter : public Component {
 public:
  AUTHORED(BrushPainter, Component, _camera, _onTriggerEnter2D);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void Brush_OnTriggerEnter(Ref<Collider> other);

  Ref<Camera> _camera;
  Ref<::Game::Scripts::Common::TriggerEnterRelay> _onTriggerEnter2D;  // the brush's tip
};

class BombPainter : public Component, public ContactListener {
 public:
  AUTHORED(BombPainter, Component, _animationController, _worldCamera, _fill, _crossChairImage, _fireParticle,
           _explodeParticle, _explodeBombEndJump, _bombJumpIdle, _fuseSeconds);

  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  void InputHandle(Vec2 screen);
  bool IsAiming() const { return _isCanUseBomb; }

  Event<> OnCompleted;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void StartUsingBomb();
  void BombExplodingStart();
  void BombExploding();
  void Paint();
  void StopFireSound();

  Ref<AnimationController> _animationController;
  Ref<Camera> _worldCamera;
  Ref<Node> _fill;  // the fuse gauge, scaled down as it burns
  Ref<Node> _crossChairImage;
  Ref<Particles> _fireParticle, _explodeParticle;
  std::string _explodeBombEndJump = "ExplodeBombEndJump", _bombJumpIdle = "BombJumpIdle";
  float _fuseSeconds = 2;
  std::vector<Ref<Collider>> _colorables;
  bool _isCanUseBomb = false;
  Tween _counter;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
