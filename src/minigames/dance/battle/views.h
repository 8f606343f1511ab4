// What the battle shows of each dancer: the row of cards over her, her score panel with a portrait, the points
// that fly into it, and the time left.
#pragma once

#include "engine/render/particles/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/dance/battle/actions.h"
#include "model/character.h"
#include "model/character_skin.h"
#include "model/slot.h"
#include "toolkit/pools/particles_pool.h"

namespace engine {
class UiSkeleton;
}

namespace Game::DanceClub::DanceBattle::Scripts::UserInterface {

using Core::ActionInfoProvider;
using Core::Card;

class Particle : public Component {
 public:
  AUTHORED(Particle, Component, _particleSystem, _colorizableParticle);

  void SetColor(Color color) { _colorizableParticle->colors = {color}; }
  void Play() { _particleSystem->Play(); }
  void Stop() { GetNode()->Deactivate(); }

 private:
  Ref<Particles> _particleSystem;
  Ref<Particles> _colorizableParticle;
};

// A card. Its slots are ready when it is made, so it can be dealt in the same frame.
class ActionView : public Component {
 public:
  AUTHORED(ActionView, Component, _framesContainer, _frame, _iconsContainer, _icon, _particlesContainer, _particle,
           _emptyFrame, _notActiveAlpha, _canvasGroup);

  void Initialize(Ref<ActionInfoProvider> actionInfoProvider, bool isEmptyFrames);
  void SetAction(Card card);
  void Focus();
  void Unfocus();

  const Card& Action() const { return _action; }
  bool IsReadyForUsage() const { return _isReadyForUsage; }
  Ref<UiRect> Rect() { return Get<UiRect>(); }

 private:
  void OnCreated() override;
  friend class ActionsViewContainer;  // which takes it for a card

  template <class T>
  Ref<T> Slot(std::vector<Ref<T>>& slots, size_t index, Ref<Node> container);
  // A card to come shows only where it will stand whole in its row once the row comes to rest.
  void Rest(bool whole, float seconds);

  Ref<Node> _framesContainer;
  Ref<Image> _frame;
  Ref<Node> _iconsContainer;
  Ref<Image> _icon;
  Ref<Node> _particlesContainer;
  Ref<Particle> _particle;
  Asset<Picture> _emptyFrame;
  float _notActiveAlpha = 0.4f;
  Ref<AlphaGroup> _canvasGroup;

  std::vector<Ref<Image>> _frames, _icons;
  std::vector<Ref<Particle>> _particles;
  bool _isEmptyFrames = false;
  Tween _scale, _fade;
  Ref<ActionInfoProvider> _actionInfoProvider;
  Card _action;
  bool _isReadyForUsage = true;
  bool _isWaiting = false;  // shown for a card, neither current nor answered yet
};

// A dancer's row of cards, which scrolls so that the current one stands at its origin, enlarged.
class ActionsViewContainer : public Component {
 public:
  AUTHORED(ActionsViewContainer, Component, _template, _content, _actionsLeftToRight, _withFocus, _emptyFrames,
           _contentInitialPosition, _canvasGroup);

  void Initialize(Ref<ActionInfoProvider> actionInfoProvider) { _actionInfoProvider = actionInfoProvider; }
  void CreateAndRegisterActionView(Card card);
  void SetInitialPosition() { _content->SetAt(_contentInitialPosition); }
  void SnapTo(const Card& card, bool force);
  void Hide();
  Ref<ActionView> PrevActionView() const { return _prevActionView; }
  Ref<ActionView> CurrentActionView() const { return _currentActionView; }

 private:
  Ref<ActionView> _template;
  Ref<UiRect> _content;
  bool _actionsLeftToRight = true;
  bool _withFocus = true;
  bool _emptyFrames = false;
  Vec2 _contentInitialPosition;
  Ref<AlphaGroup> _canvasGroup;

  void RestCardsToCome(Vec2 at, bool force);

  Ref<ActionInfoProvider> _actionInfoProvider;
  Ref<ActionView> _currentActionView, _prevActionView;
  std::vector<Ref<ActionView>> _actionViews;
  Tween _scroll;
};

class CharacterInScoreView : public Component {
 public:
  AUTHORED(CharacterInScoreView, Component, _skeletonGraphic, _availableSlots);

  void Initialize(::Character doll, const CharacterSkin& outfit);

 private:
  Ref<UiSkeleton> _skeletonGraphic;
  std::vector<::Slot> _availableSlots;
};

class ScoreView : public Component {
 public:
  AUTHORED(ScoreView, Component, _characterInScoreView, _characterName, _scoreCounter);

  void Initialize(::Character doll, const CharacterSkin& outfit);
  void SetScore(int score) { _scoreCounter->text = std::to_string(score); }

 private:
  Ref<CharacterInScoreView> _characterInScoreView;
  Ref<Label> _characterName;
  Ref<Label> _scoreCounter;
};

// A point of the player's flies from the card she answered into her score, which counts it on arrival.
class ParticleToScoreEffect : public Component {
 public:
  AUTHORED(ParticleToScoreEffect, Component, _particlesPool, _target, _duration, _scoreView);

  void Activate(Ref<ActionView> view, int score);

 private:
  Ref<::Game::Scripts::PoolModule::ParticlesPool> _particlesPool;
  Ref<Node> _target;
  float _duration = 0.5f;
  Ref<ScoreView> _scoreView;
};

class TimerView : public Component {
 public:
  AUTHORED(TimerView, Component, _text);

  // As minutes and seconds; what is left of a second is not shown.
  void SetTime(float seconds);

 private:
  Ref<Label> _text;
};

}  // namespace Game::DanceClub::DanceBattle::Scripts::UserInterface
