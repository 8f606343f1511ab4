// The lifebuoys that a swimmer tows, and the line through them that no head may touch.
#pragma once

#include "engine/audio/sound.h"
#include "minigames/water/snake/pool.h"

namespace VuvuZedu::Snake {

class BasePlayer;

// Draws each link after the first to `distance` from where the one before it was.
void Tow(const std::vector<Ref<Node>>& links, float distance);

class SnakeTail : public Component {
 public:
  AUTHORED(SnakeTail, Component, _startPoint, _edgeCollider, _tailDistance, _pickSound, _player);

  void Init(::Character character);
  void UpdateTail();
  // The lifebuoy joins once a pulse has run down the tail.
  void AddToTail(Ref<Lifebuoy> lifebuoy) { StartRoutine(AnimateAddToTail(lifebuoy)); }
  Routine HideTail();

  Ref<BasePlayer> Player() const { return _player; }
  int TailObjects() const { return std::ssize(_tailObjects); }  // the anchor counts
  ::Color Color() const { return _tailColor; }
  void SetColor(::Color color) { _startPoint->color = _tailColor = color; }
  bool HitYourTail(::Character character) const { return character == _character; }

 private:
  Routine AnimateAddToTail(Ref<Lifebuoy> lifebuoy);

  Ref<Sprite> _startPoint;
  Ref<EdgeCollider> _edgeCollider;
  float _tailDistance = 0;
  Asset<Sound> _pickSound;
  Ref<BasePlayer> _player;
  std::vector<Ref<Node>> _tailObjects;
  ::Color _tailColor;
  ::Character _character{};
};

}  // namespace VuvuZedu::Snake
