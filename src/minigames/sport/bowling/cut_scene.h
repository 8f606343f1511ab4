// The staged hall before and after the match: the two bowlers pose and part as the camera closes in on the lane, and
// at the end they come back for the result.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/render/camera.h"
#include "minigames/sport/bowling/cut_scene_doll.h"

namespace Bowling {

class CutScene : public Component {
 public:
  AUTHORED(CutScene, Component, _cutSceneObject, _camera, _you, _opponent, _youInitializer, _opponentInitializer,
           _youSkinVariantSetter, _opponentSkinVariantSetter, _youFlip, _cutSceneDolls, _characters, _idleAnimation,
           _sadAnimation, _winAnimation, _animationForStartGame, _props, _ball, _colors);

  // Before the versus screen, while the hall waits: see the definition.
  void ForeseeDolls();
  void SetPersonage(Character you, Character opponent);
  void ShowStartCutScene();
  void ShowEndCutScene(bool value);
  void ShowDrawCutScene();

  Event<> OnStartGame;
  Event<bool> OnEndGame;  // whether the player won

 private:
  void Dress(const std::vector<std::string>& props);
  void SetBallColors();
  void SetOhersDolls(Character character);
  void CameraInDefaultPosition();
  void DollsVisible(bool isVisible);
  const std::string& GetRandomAnimateForStart(int min, int max) const;
  void SetYourAnimation(std::string_view animation, bool loop) { _you->Play(animation, loop); }
  void SetOpponentAnimation(std::string_view animation, bool loop) { _opponent->Play(animation, loop); }
  Routine Opening();
  Routine Result();
  Routine Draw();

  Ref<Node> _cutSceneObject;
  Ref<Camera> _camera;
  Ref<Skeleton> _you, _opponent;
  Ref<SkeletonAnimationInitializer> _youInitializer, _opponentInitializer;
  Ref<SkinVariantSetter> _youSkinVariantSetter, _opponentSkinVariantSetter;
  Ref<Fliper> _youFlip;
  std::vector<Ref<CutSceneDoll>> _cutSceneDolls;
  std::vector<Character> _characters;  // who may watch
  std::string _idleAnimation, _sadAnimation, _winAnimation;
  std::vector<std::string> _animationForStartGame;  // two for the opponent, then two for the player
  std::string _props, _ball;                        // the skin that gives them a ball, and its slot
  std::vector<Color> _colors;

  bool _isPlayerWin = false;
  Character _youType{}, _characterType{};
  float _defaultCameraSize = 0;
  RoutineHandle _sequence;
};

}  // namespace Bowling
