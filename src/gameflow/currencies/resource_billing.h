// A price on something, and the text that shows it.
#pragma once

#include "gameflow/currencies/resource.h"

namespace engine {
class Label;
class WorldText;
}  // namespace engine

namespace GameResources {

class ResourceBilling : public Component {
 public:
  AUTHORED(ResourceBilling, Component, IsActive, _resourceType, _price, _onPurchaseSucceeded, _onPurchaseFailed,
           _onPriceChanged);
  BINDABLE(Buy, SetPrice);

  int Price() const { return _price; }
  void SetPrice(int price);
  GameResources::ResourceType ResourceType() const { return _resourceType; }
  bool IsCanConsume() { return IsCanConsumeResource(); }
  void Buy();

  Event<>& OnPurchaseSucceeded() { return _onPurchaseSucceeded; }
  Event<>& OnPurchaseFailed() { return _onPurchaseFailed; }
  Event<int>& OnPriceChanged() { return _onPriceChanged; }

  bool IsActive = true;  // false: Buy does nothing

 private:
  bool IsCanConsumeResource();

  GameResources::ResourceType _resourceType = GameResources::ResourceType::Diamonds;
  int _price = 0;
  Event<> _onPurchaseSucceeded, _onPurchaseFailed;
  Event<int> _onPriceChanged;
  std::shared_ptr<Resource> _resource;
};

class PriceTextSetter : public Component {
 public:
  AUTHORED(PriceTextSetter, Component, _resourceBilling, _text, _worldText, _isSetPriceOnStart);

 private:
  void OnCreated() override { _resourceBilling->OnPriceChanged().Add(this, &PriceTextSetter::ShowPrice); }
  void OnFirstFrame() override;
  void ShowPrice();

  Ref<ResourceBilling> _resourceBilling;
  Ref<Label> _text;  // either may be left out
  Ref<WorldText> _worldText;
  bool _isSetPriceOnStart = true;
};

// Makes the player rich, for trying things out. It belongs in no scene that ships.
class TempAddResources : public Component {
 public:
  AUTHORED(TempAddResources, Component);

 private:
  static constexpr int kDiamonds = 1000;

  void OnFirstFrame() override { ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kDiamonds); }
};

}  // namespace GameResources
