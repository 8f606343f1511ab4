// The hearts, the score in big digits, and the bow that marks the record.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "engine/render/particles/particles.h"
#include "engine/ui/image.h"

namespace Game::SportClub::StackJump::Scripts {
// Being inline, it adds nothing to the names: other code can write Scripts::Heart without
// UiModule.
inline namespace UiModule {

class Heart : public Component {
 public:
  AUTHORED(Heart, Component, _image, _fillParticle, _emptyParticle);

  void SetForce(bool fill);  // at once, with no effect
  void Fill();
  void Loss();

  // Already true while a fill is still playing its particles, so it can run ahead of the picture.
  bool IsFilled = false;

 private:
  Ref<Image> _image;
  Ref<Particles> _fillParticle, _emptyParticle;
  // The pending end of a fill, kept so that SetForce can cancel it.
  Tween _filling;
};

// Needs Initialize before Fill or Loss, since at() throws for an index with no heart.
class HeartsView : public Component {
 public:
  AUTHORED(HeartsView, Component, _template);

  void Initialize(int currentHealth, int maxHealth);
  void Fill(int index) { _hearts.at(index)->Fill(); }
  void Loss(int index) { _hearts.at(index)->Loss(); }

 private:
  Ref<Heart> _template;
  // Index i stands for health point i + 1.
  std::vector<Ref<Heart>> _hearts;
};

// Bright after each change, and then dimmer.
class ScoreView : public Component {
 public:
  AUTHORED(ScoreView, Component, _numberImages, _digitsSprites, _container, _canvasGroup, _score);

  int Score() const { return _score; }
  void SetScore(int score);

  bool PowerMode = false;  // every change punches it

 private:
  void UpdateScore();

  std::vector<Ref<Image>> _numberImages;  // the units first
  // Indexed by the digit itself, so it needs ten pictures, from 0 to 9 in order.
  std::vector<Asset<Picture>> _digitsSprites;
  Ref<Node> _container;
  Ref<AlphaGroup> _canvasGroup;
  // Held so that a new change can stop the effect of the last one before starting its own.
  Tween _punch, _fade;
  int _score = 0;
  bool _isHidden = true;
};

}  // namespace UiModule

inline namespace Core {

class Health : public Component {
 public:
  AUTHORED(Health, Component, CurrentHealth, MaxHealth);

  void AddHealth();
  void RemoveHealth();

  int CurrentHealth = 1, MaxHealth = 3;
  // Raised after CurrentHealth has changed, so listeners read the new count. At full health
  // AddHealth raises nothing.
  Event<> OnAddHealth, OnLeftHealth;
};

// Keeps Health unaware of the hearts: it copies the starting state into the view and then listens.
class HealthMediator : public Component {
 public:
  AUTHORED(HealthMediator, Component, _health);

  void Initialize(Ref<HeartsView> heartsView);

 private:
  Ref<Health> _health;
};

class Bow : public Component {
 public:
  AUTHORED(Bow, Component, _animator, _particleSystems);

  void Activate();

 private:
  Ref<ClipPlayer> _animator;
  std::vector<Ref<Particles>> _particleSystems;
};

}  // namespace Core
}  // namespace Game::SportClub::StackJump::Scripts
