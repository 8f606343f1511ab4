// Four boosters help: the lamp flies to the next region of the chosen number, the bucket colours all of that number,
// the magic brush colours whatever it touches for three seconds, and the bomb what lies under it after its fuse. Each
// has a stored count, three at first; a use costs one.
#pragma once

#include "engine/prelude.h"
#include "minigames/art/numbers_painting/game_interfaces.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class BombPainter;
class BrushPainter;
class ICameraHandler;
class Puzzle;

NAMED_ENUM(Booster, None, Bucket, Brush, Bomb, Lamp);

class BoostersInfoService {
 public:
  static constexpr std::string_view PREFS_BOOSTER_COUNT_PREFIX = "NumbersPainting_Booster_Count_";
  static constexpr int DEFAULT_BOOSTERS_COUNT = 3;

  // What is stored, or 3 when it is absent or no count at all.
  static int GetBoostersCount(Booster booster);
  static void SetNewBoostersCount(Booster booster, int count);
  static void DecreaseByOneBoostersCount(Booster booster);
};

class IBoosterUsageCondition {
 public:
  virtual ~IBoosterUsageCondition() = default;
  virtual Booster GetBooster() const = 0;
  virtual bool IsCanBeUsed() const = 0;
};

class IBoosterHandler {
 public:
  virtual ~IBoosterHandler() = default;
  virtual Booster GetBooster() const = 0;
  virtual void HandleActivation() = 0;
};

// False while the brush or the bomb is at work.
struct BoosterUsageFlag {
  bool IsCanBeUsed = true;
};

class BoosterButton : public Component {
 public:
  AUTHORED(BoosterButton, Component, _booster, _counter);

  static inline Event<> OnForceUpdateText;
  static void ForceUpdateText() { OnForceUpdateText(); }

  Booster GetBooster() const { return _booster; }
  void SetBoosterUsageCondition(IBoosterUsageCondition* condition) { _boosterUsageCondition = condition; }
  void UpdateText();
  Ref<engine::Button> Button() const { return _button; }

  Event<Booster> OnPressed;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Button_OnClick();

  Booster _booster = Booster::None;
  Ref<Label> _counter;
  Ref<engine::Button> _button;
  IBoosterUsageCondition* _boosterUsageCondition = nullptr;
};

class BoosterButtonsHolder : public Component {
 public:
  AUTHORED(BoosterButtonsHolder, Component, _panel, _boosterButtons);

  void SetBoosterUsageCondition(IBoosterUsageCondition* condition);
  Ref<BoosterButton> GetButton(Booster booster) const;
  void EnablePanel();
  void DisablePanel();
  void DisableAllInteraction();

  Event<Booster> OnPressed;

 private:
  void OnCreated() override;
  void Button_OnPressed(Booster booster);

  Ref<Node> _panel;
  std::vector<Ref<BoosterButton>> _boosterButtons;
};

// Which booster may be used now.
class BoosterCondition : public IBoosterUsageCondition {
 public:
  BoosterCondition(Booster booster, const BoosterUsageFlag& flag) : _booster(booster), _flag(flag) {}
  Booster GetBooster() const override { return _booster; }
  bool IsCanBeUsed() const override;

 private:
  Booster _booster;
  const BoosterUsageFlag& _flag;
};

// For the lamp and the bucket, which need a chosen number with a region left: else they would charge for nothing, or
// fly to no place.
class NumberBoosterCondition : public BoosterCondition {
 public:
  NumberBoosterCondition(Booster booster, const BoosterUsageFlag& flag, const ICurrentColor& currentColor,
                         Ref<Puzzle> puzzle)
      : BoosterCondition(booster, flag), _currentColor(currentColor), _puzzle(puzzle) {}
  bool IsCanBeUsed() const override;

 private:
  const ICurrentColor& _currentColor;
  Ref<Puzzle> _puzzle;
};

class LampUsageCondition : public NumberBoosterCondition {
 public:
  LampUsageCondition(const BoosterUsageFlag& flag, const ICurrentColor& currentColor, Ref<Puzzle> puzzle)
      : NumberBoosterCondition(Booster::Lamp, flag, currentColor, puzzle) {}
};
class BucketUsageCondition : public NumberBoosterCondition {
 public:
  BucketUsageCondition(const BoosterUsageFlag& flag, const ICurrentColor& currentColor, Ref<Puzzle> puzzle)
      : NumberBoosterCondition(Booster::Bucket, flag, currentColor, puzzle) {}
};
class BombUsageCondition : public BoosterCondition {
 public:
  explicit BombUsageCondition(const BoosterUsageFlag& flag) : BoosterCondition(Booster::Bomb, flag) {}
};
class BrushUsageCondition : public BoosterCondition {
 public:
  explicit BrushUsageCondition(const BoosterUsageFlag& flag) : BoosterCondition(Booster::Brush, flag) {}
};

class LampHandler : public IBoosterHandler {
 public:
  LampHandler(ICameraHandler& camera, Ref<Puzzle> puzzle) : _camera(camera), _puzzle(puzzle) {}
  Booster GetBooster() const override { return Booster::Lamp; }
  void HandleActivation() override;

 private:
  ICameraHandler& _camera;
  Ref<Puzzle> _puzzle;
};

class BucketHandler : public IBoosterHandler {
 public:
  explicit BucketHandler(Ref<Puzzle> puzzle) : _puzzle(puzzle) {}
  Booster GetBooster() const override { return Booster::Bucket; }
  void HandleActivation() override;

 private:
  Ref<Puzzle> _puzzle;
};

class BrushHandler : public IBoosterHandler {
 public:
  static constexpr float DURATION = 3;

  BrushHandler(BoosterUsageFlag& flag, Ref<BrushPainter> brush, ICameraHandler& camera,
               IGameCompletionNotifier& gameCompletionNotifier);
  Booster GetBooster() const override { return Booster::Brush; }
  void HandleActivation() override;

 private:
  void Complete();
  void Game_OnCompleted();

  BoosterUsageFlag& _flag;
  Ref<BrushPainter> _brush;
  ICameraHandler& _camera;
  Tween _delay;
};

class BombHandler : public IBoosterHandler {
 public:
  BombHandler(BoosterUsageFlag& flag, Ref<BombPainter> bomb, ICameraHandler& camera,
              IGameCompletionNotifier& gameCompletionNotifier);
  Booster GetBooster() const override { return Booster::Bomb; }
  void HandleActivation() override;

 private:
  BoosterUsageFlag& _flag;
  Ref<BombPainter> _bomb;
  ICameraHandler& _camera;
};

// Sends each press on to the handler of its booster.
class BoostersHandlerRedirect {
 public:
  BoostersHandlerRedirect(Ref<BoosterButtonsHolder> holder, Owner owner);
  void SetBoosterHandlers(std::vector<std::unique_ptr<IBoosterHandler>> handlers) {
    _boosterHandlers = std::move(handlers);
  }

 private:
  void Holder_OnPressed(Booster booster);

  std::vector<std::unique_ptr<IBoosterHandler>> _boosterHandlers;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
