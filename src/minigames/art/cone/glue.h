// The cone's last stages: a glue tube glides in, is tapped, presses onto the cone and drops its glue, and glides away;
// then strips are picked from a row, one shown on the cone at a time, for as long as the child likes.
#pragma once

#include "minigames/art/cone/picked_in_group.h"
#include "minigames/art/shared/pieces.h"
#include "minigames/art/shared/stages.h"

namespace engine {
class ClipPlayer;
}

namespace ConeGame::GoldenFingers {

// The drop of glue, which falls by its clip player's flag "doFall".
class Glue : public Component {
 public:
  AUTHORED(Glue, Component, _animator, AnimationLength);

  void Show();
  void Hide();

  float AnimationLength = 1;  // seconds that the drop takes

 private:
  Ref<ClipPlayer> _animator;
};

class GlueTube : public Component {
 public:
  AUTHORED(GlueTube, Component, _clickHandler, _moveable, _tip);

  void Show() { GetNode()->Activate(); }
  void Hide() { GetNode()->Deactivate(); }
  const Ref<Moveable>& Moveable() const { return _moveable; }
  const Ref<ItemHelper>& Tip() const { return _tip; }

  Event<> OnClick;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Tapped();

  Ref<PointerClickHandler> _clickHandler;
  Ref<ConeGame::Moveable> _moveable;
  Ref<ItemHelper> _tip;
};

class PressOnGlue : public GameStage {
 public:
  AUTHORED(PressOnGlue, GameStage, _tube, _glue, _showTubeTime, _visiblePoint, _attachTubeTime, _targetTubeAttachment,
           _removeTubeTime, _hidenPoint);

  void OnGluePressed();

 private:
  void OnCreated() override;
  void Run() override;
  Routine PlayGlueAnimation();
  void End();

  Ref<GlueTube> _tube;
  Ref<Glue> _glue;
  float _showTubeTime = 0.6f;
  Ref<Node> _visiblePoint;
  float _attachTubeTime = 0.5f;
  Ref<Attachment> _targetTubeAttachment;
  float _removeTubeTime = 0.5f;
  Ref<Node> _hidenPoint;
};

// A strip button; the strips are one row, as the tubes are.
class Strip : public PickedInGroup<Strip> {
 public:
  AUTHORED(Strip, PickedInGroup<Strip>, stripOnCone);
  BINDABLE(Button_OnClick);

  void Show() { stripOnCone->Activate(); }
  void Hide() { stripOnCone->Deactivate(); }

  Ref<Node> stripOnCone;  // hidden until picked
  Event<Ref<Node>> OnSucceededClick;

 private:
  void OnPicked() override { OnSucceededClick(stripOnCone); }
};

// Never ends: the child goes on picking strips until she leaves.
class ChooseStrip : public GameStage {
 public:
  AUTHORED(ChooseStrip, GameStage, _strips, selectSound);

  void OnStripSelected(Ref<Strip> selected);
  const Ref<Strip>& CurrentStrip() const { return _currentStrip; }

 private:
  void Run() override;

  std::vector<Ref<Strip>> _strips;
  Ref<SingleSound> selectSound;
  Ref<Strip> _currentStrip;
};

}  // namespace ConeGame::GoldenFingers
