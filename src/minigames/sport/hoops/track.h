// The endless track: columns of hoops, one hoop for each racer and all of one colour, with a clock in every tenth.
#pragma once

#include <deque>

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "toolkit/components/fixed_update_timer.h"
#include "toolkit/patterns/roles.h"

namespace Game::SportClub::Hoops::Scripts {

using Game::Scripts::Common::FixedUpdateTimer;

NAMED_ENUM(Entities, Player, Enemy);
using Racer = Game::Scripts::Interfaces::IIdentifier<Entities>;

// Hoops and buttons know their colour by its place in this palette.
struct ColorData {
  static Color GetColor(int id);
};

class Bonus : public Component {
 public:
  AUTHORED(Bonus, Component);

  virtual void Collect(const Racer& identifier) = 0;
};

class TimerBonus : public Bonus {
 public:
  AUTHORED(TimerBonus, Bonus);

  void SetTimer(Ref<FixedUpdateTimer> timer) { _fixedUpdateTimer = timer; }
  void Collect(const Racer& identifier) override;

 private:
  Ref<FixedUpdateTimer> _fixedUpdateTimer;
};

class TimerBonusFactory : public Component {
 public:
  AUTHORED(TimerBonusFactory, Component, _template, _fixedUpdateTimer);

  Ref<TimerBonus> CreateBonus();

 private:
  Ref<TimerBonus> _template;
  Ref<FixedUpdateTimer> _fixedUpdateTimer;
  std::vector<Ref<TimerBonus>> _bonuses;
};

class VisibilityReader : public SightWatcher {
 public:
  AUTHORED(VisibilityReader, SightWatcher);

  bool Visible = false;

 private:
  void OnBecameVisible() override { Visible = true; }
  void OnBecameInvisible() override { Visible = false; }
};

class Hoop : public Component {
 public:
  AUTHORED(Hoop, Component, _boxCollider2D, _hoopSpriteRenderer, _hoopGround, Passed, VisibilityReader, ID);

  void Initialize(Color color);
  void ResetState();
  void SetBonus(Ref<Bonus> bonus);
  void HandleOnJumpCompleted(const Racer& identifier);
  Vec2 Size() const { return _boxCollider2D->Size(); }

  bool Passed = false;
  Ref<Scripts::VisibilityReader> VisibilityReader;
  int ID = 0;

 private:
  Ref<BoxCollider> _boxCollider2D;
  Ref<Sprite> _hoopSpriteRenderer, _hoopGround;
  Ref<Bonus> _bonus;
};

class HoopsFactory : public Component {
 public:
  AUTHORED(HoopsFactory, Component, _templates, _scale, _rowsStep, _rows, _leftBorder, _topBorder, _botBorder,
           _xSpacing, _timerBonusFactory);

  void Initialize(Ref<Node> player) { _player = player; }
  Ref<Hoop> GetCurrentHoop(int row) const { return _hoopsGrid.at(row).front(); }
  void RemoveFirstHoopFromQueue(int row);  // and lays out another column

 private:
  void OnFirstFrame() override;
  void CreateNewColumn(int hoopID);
  std::vector<Ref<Hoop>> GetHoops(int hoopID);

  std::vector<Ref<Hoop>> _templates;  // in the order of their ids
  Vec2 _scale{1}, _rowsStep{0, 3};    // from each row to the next
  int _rows = 1;
  Ref<Node> _leftBorder, _topBorder, _botBorder;
  float _xSpacing = 1;
  Ref<TimerBonusFactory> _timerBonusFactory;
  int _column = 0;
  std::map<int, std::deque<Ref<Hoop>>> _hoopsGrid;
  std::vector<Ref<Hoop>> _hoops;
  float _nextLeftEdge = 0;
  Ref<Node> _player;
};

inline namespace Environment {

// A piece of scenery that leaps ahead once it has been left behind.
class EndlessObject : public Component {
 public:
  AUTHORED(EndlessObject, Component, TrackingTarget, _step, _triggeredDistance);

  Ref<Node> TrackingTarget;

 private:
  void OnFrame() override;

  Vec3 _step;
  float _triggeredDistance = 10;
};

}  // namespace Environment
}  // namespace Game::SportClub::Hoops::Scripts
