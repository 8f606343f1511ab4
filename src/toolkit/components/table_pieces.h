// Two pieces for games on a table in three dimensions, whose depth runs along z.
#pragma once

#include "engine/input/input.h"
#include "engine/physics/solids/solid.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"

// A paddle that follows the finger: up the screen is away from the player.
class PlayerMoving : public Component {
 public:
  AUTHORED(PlayerMoving, Component, _xBounds, _zBounds, _rotation, _material, _touchAlfa, m_smoothing);

  Vec3 Direction() const { return _direction; }  // of its last move

 private:
  void OnCreated() override;
  void OnFrame() override;
  void Grab();
  void Follow();
  Vec3 UnderPointer() const { return _camera->ScreenToWorld(WithZ(Input::Pointer(), _ZPosition)); }

  Vec2 _xBounds, _zBounds;  // least and most
  float _rotation = 0;      // degrees of roll for each unit of x
  Ref<Drawable> _material;  // what shows the touch
  float _touchAlfa = 1;
  float m_smoothing = 0;

  Ref<Camera> _camera;
  Vec3 _expectedPosition, _direction, _Offset;
  float _ZPosition = 0;
};

// Plays an effect where the ball strikes.
class TableEffect : public Component, public SolidListener {
 public:
  AUTHORED(TableEffect, Component, _ball, _particle);

  void OnSolidCollision(const SolidContact& contact) override;

 private:
  std::string _ball;  // its tag
  Ref<Particles> _particle;
};
