/*
 * Checks a price against the stored currency, takes payment and reports the outcome through
 * events, which the price text also uses to stay current.
 */
#include "gameflow/currencies/resource_billing.h"

#include "engine/render/text/world_text.h"
#include "engine/ui/label.h"

namespace GameResources {

REGISTER(ResourceBilling);
REGISTER(PriceTextSetter);
REGISTER(TempAddResources);

void ResourceBilling::SetPrice(int price) {
  _price = price;
  _onPriceChanged(price);
}

bool ResourceBilling::IsCanConsumeResource() {
  // Fetched at the first check and kept, so later checks and the payment use the same object.
  if (!_resource) _resource = ResourceSystem::GetResource(_resourceType);
  return _resource->IsCanConsume(_price);
}

void ResourceBilling::Buy() {
  if (!IsActive) return;
  // A count equal to the price is enough: 30 held at a price of 30 leaves 0.
  if (!IsCanConsumeResource()) return _onPurchaseFailed();
  _resource->Add(-_price);
  _onPurchaseSucceeded();
}

void PriceTextSetter::OnFirstFrame() {
  if (_isSetPriceOnStart) ShowPrice();
}

void PriceTextSetter::ShowPrice() {
  const std::string price = std::to_string(_resourceBilling->Price());
  if (_text) _text->text = price;
  if (_worldText) _worldText->text = price;
}

}  // namespace GameResources
