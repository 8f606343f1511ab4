// A decoration out of a gift ball. Each set's booster sells one random decoration of its set for snowflakes, or for
// a watched ad when the snowflakes do not cover it; the calendar's gift days open the same ball.
//
// The decoration is the player's, saved, the moment the gift is paid for: the ball only shows it, so leaving the
// club or closing the game while it opens loses nothing.
#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "events/winter/progress/inventory.h"
#include "media/audio/sound_name.h"

namespace engine {
class Button;
class Image;
class Label;
class UiSkeleton;
}  // namespace engine

namespace Game::WinterEventReception {

using Infrastructure::Services::ItemConfig;

class OpenDecorGift : public Component {
 public:
  AUTHORED(OpenDecorGift, Component, skeletonGraphic, open, idle, skins, body, button, decor, ballInSound,
           ballOpenSound, showSurpriceSound);

  static constexpr float kShowSeconds = 0.5f, kStaySeconds = 1;

  // Gives a random one of `decors` and shows the ball of set `index`. False when none of them is known.
  bool OpenDecor(const std::vector<std::string>& decors, int index);
  void GiftClick();

  bool IsShown() const;
  const std::string& DecorId() const { return _decor.Id; }

  // As a gift comes up (true) and as it goes (false).
  static inline Event<bool> OnGiftShown;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  Routine Reveal();

  Ref<UiSkeleton> skeletonGraphic;
  std::string open = "open", idle = "idle";
  std::vector<std::string> skins;
  Ref<Node> body;
  Ref<Button> button;
  Ref<Image> decor;
  SoundName ballInSound, ballOpenSound, showSurpriceSound;
  ItemConfig _decor;
  RoutineHandle _revealing;
  Callback<Key> _backKey;  // while the ball is up
};

class WinderDecorBooster : public Component {
 public:
  AUTHORED(WinderDecorBooster, Component, price, textPrice, priceTag, ads, button, openDecorGift);

  void Init(const std::vector<std::string>& boosterDecors, int index);
  void CheckCurrency();
  void UpdateCurrency(int prevCount, int newCount);
  void Click();

  int Price() const { return price; }
  Ref<Button> GetButton() const { return button; }

  Event<> OnButtonClick;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Give();

  int price = 10;
  Ref<Label> textPrice;
  Ref<Node> priceTag, ads;
  Ref<Button> button;
  Ref<OpenDecorGift> openDecorGift;
  int _index = 0;
  std::vector<std::string> _decors;
};

}  // namespace Game::WinterEventReception
