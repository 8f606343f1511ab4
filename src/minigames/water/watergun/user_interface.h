// The water meter, the score, and the numbers that pop up over what was hit.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/label.h"
#include "gameflow/rounds/countdown.h"
#include "minigames/shared/score_label.h"

namespace Game::WaterClub::WaterGun::Scripts::UserInterface {

class ProgressBar : public Component {
 public:
  AUTHORED(ProgressBar, Component, _filler, _minSize, _maxSize);

  // Linear between the two sizes: with widths of 20 and 220, a t of 0.25 gives 70.
  void UpdateProgress(float t) { _filler->SetSize(Lerp(_minSize, _maxSize, t)); }

 private:
  Ref<UiRect> _filler;
  Vec2 _minSize, _maxSize;
};

// Takes all its behaviour from ScoreLabel and only adds a type of its own.
class ScoreView : public ScoreLabel {
 public:
  AUTHORED(ScoreView, ScoreLabel);
};

// Grows, rises and fades, and can then be used again.
class ScoreEffectElement : public Component {
 public:
  AUTHORED(ScoreEffectElement, Component, _canvasGroup, _correctColor, _wrongColor, _correctText, _wrongText,
           _yAdditionalPos);

  void Play(bool isCorrect, Vec3 position);

  // Play clears it and the end of the animation sets it. It starts true, so a fresh copy counts as
  // idle until played.
  bool IsReadyForUsage = true;

 private:
  Ref<AlphaGroup> _canvasGroup;
  Color _correctColor, _wrongColor;
  std::string _correctText = "+1", _wrongText = "-1";
  // How far it rises from where it was hit, not a final height.
  float _yAdditionalPos = 100;
};

class ScoreHitEffector : public Component {
 public:
  AUTHORED(ScoreHitEffector, Component, _parent, _effectPrefab);

  void Play(bool isCorrect, Vec3 position) { GetElement()->Play(isCorrect, position); }
  // Does not reserve what it returns: until Play is called on it, a second call can return the
  // same element.
  Ref<ScoreEffectElement> GetElement();

 private:
  Ref<Node> _parent;
  Ref<ScoreEffectElement> _effectPrefab;
  // Not authored: it starts empty and grows to the largest number of pop-ups that ran at once.
  std::vector<Ref<ScoreEffectElement>> _scoreEffectElements;
};

class UI : public Component {
 public:
  AUTHORED(UI, Component, _canvasArray, progressBar, scoreHitEffector, scoreView, countdown);

  // The camera is passed in at run time, because GameFactory copies the UI from a prefab while the
  // camera is a field of SceneInitializer.
  void Initialize(Ref<Camera> camera);

  Ref<ProgressBar> progressBar;
  Ref<ScoreHitEffector> scoreHitEffector;
  Ref<ScoreView> scoreView;
  Ref<Countdown> countdown;

 private:
  std::vector<Ref<Canvas>> _canvasArray;
};

}  // namespace Game::WaterClub::WaterGun::Scripts::UserInterface
