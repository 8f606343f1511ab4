// Pieces of the Snake set that a scene may wire up, and that none of the four modes needs.
#pragma once

#include "minigames/water/snake/snake_game_controller.h"

namespace VuvuZedu::Snake {

// A chain of nodes, towed like a snake's tail but with nothing to bump into.
class Tail : public Component {
 public:
  AUTHORED(Tail, Component, _tailDistance, _tailObjects);

  void UpdateTail() { Tow(_tailObjects, _tailDistance); }

 private:
  float _tailDistance = 0;
  std::vector<Ref<Node>> _tailObjects;
};

// A doll in the water, who is an obstacle until she is given a lifebuoy.
class Doll : public Component {
 public:
  AUTHORED(Doll, Component, _boxCollider, _lifebuoy);

  void SetIndex(int index);
  void Saving(bool value);
  void Saved() { Saving(true); }
  int Attacked() const { return _index; }

 private:
  Ref<Collider> _boxCollider;
  Ref<Node> _lifebuoy;
  int _index = 0;
  bool _isSaved = false;
};

class Ball : public Component {
 public:
  AUTHORED(Ball, Component, _ballRb, _force);

  void Impulse(Vec2 direction) { _ballRb->AddImpulse(direction * _force); }

 private:
  Ref<Body> _ballRb;
  float _force = 1.2f;
};

// A row in a list of results, numbered by its place there.
class ResultVisualizer : public Component {
 public:
  AUTHORED(ResultVisualizer, Component, _ID, _name, _score, _time);

  void SetResult(const Result& result);

 private:
  Ref<Label> _ID, _name, _score, _time;
};

}  // namespace VuvuZedu::Snake
