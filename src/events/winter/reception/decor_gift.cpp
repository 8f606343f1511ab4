/*
 * Sells and opens the gift balls. A booster charges snowflakes or asks for an ad, and both ways
 * end in Give, which hands its set to OpenDecor. That picks and stores the decoration at once,
 * then leaves the ball idling until a tap or the back key starts Reveal, which shows the prize and
 * clears the screen. The booster follows the snowflake count while enabled, to show either its
 * price or the ad mark.
 */
#include "events/winter/reception/decor_gift.h"

#include "engine/animation/skeleton/ui_skeleton.h"
#include "engine/animation/tween/tween.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/agents/key_listener.h"
#include "framework/utilities/utils.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "media/audio/audio_controller.h"
#include "services/ads/ads_manager.h"

namespace Game::WinterEventReception {

using Infrastructure::Services::InventoryService;

REGISTER(OpenDecorGift);
REGISTER(WinderDecorBooster);

namespace {

std::shared_ptr<Resource> Snowflakes() { return ResourceSystem::GetResource(ResourceType::Snowflake); }

}  // namespace

void OpenDecorGift::OnCreated() {
  if (body) body->Deactivate();
  if (button) button->clicked.Add(this, &OpenDecorGift::GiftClick);
}

bool OpenDecorGift::IsShown() const { return body && body->IsSelfActive(); }

bool OpenDecorGift::OpenDecor(const std::vector<std::string>& decors, int index) {
  std::vector<std::string> known;
  // Unknown ids are dropped before the draw, which is what lets the config of the drawn one be
  // dereferenced below.
  for (const std::string& id : decors)
    if (InventoryService::IsItemAvailable(id)) known.push_back(id);
  // Leaves before anything is shown, taken or stored, so a false result has no effect on the ball.
  if (known.empty()) {
    Log::Warning("No decoration of set {} is in the items database", index);
    return false;
  }
  AudioController::PlaySound(ballInSound);
  // The index matters to the look alone; one without a skin keeps the skin worn now.
  if (skeletonGraphic && index >= 0 && index < int(skins.size()))
    skeletonGraphic->Wear(std::vector<std::string>{skins[index]});
  if (body) body->Activate();
  // The back key opens the ball as a tap does, and is kept from what lies under it until the ball has gone.
  if (!_backKey) _backKey = QEL::KeyListener::TakeBackKey({this, &OpenDecorGift::GiftClick});
  OnGiftShown(true);
  if (button) button->SetInteractive(true);
  _decor = *InventoryService::GetItemConfig(QEL::Utils::GetRandomElement(known));
  if (decor) decor->picture = _decor.Icon;
  // Paid for, so given: the ball only shows it.
  InventoryService::AddItem(_decor.Id, 1);
  Settings::Flush();
  // A reveal still running from an earlier ball would go on to hide this one.
  _revealing.Stop();
  if (skeletonGraphic) {
    // Reveal leaves the ball at scale 0, so it must be brought back for the next gift.
    skeletonGraphic->GetNode()->SetLocalScale(1);
    skeletonGraphic->Play(idle, true);
  }
  if (decor) decor->GetNode()->SetLocalScale(0);
  return true;
}

void OpenDecorGift::GiftClick() {
  if (button) {
    // The first tap switches the button off, so further taps or back keys cannot restart the
    // reveal halfway.
    if (!button->interactive) return;
    button->SetInteractive(false);
  }
  AudioController::PlaySound(ballOpenSound);
  RestartRoutine(_revealing, Reveal());
}

Routine OpenDecorGift::Reveal() {
  if (skeletonGraphic) {
    // The prize waits for the opening to finish, then grows for 0.5 s and stays for 1 s.
    co_await skeletonGraphic->Play(open, false);
    skeletonGraphic->GetNode()->SetLocalScale(0);
  }
  AudioController::PlaySound(showSurpriceSound);
  if (decor) co_await Tween::Scale(decor->GetNode(), 1, kShowSeconds);
  co_await Seconds(kStaySeconds);
  if (body) body->Deactivate();
  // Let go only once the ball is gone; until then the back key stays with it, though GiftClick
  // ignores it.
  QEL::KeyListener::Release(std::exchange(_backKey, {}));
  OnGiftShown(false);
}

void OpenDecorGift::OnDisabled() { QEL::KeyListener::Release(std::exchange(_backKey, {})); }

void WinderDecorBooster::OnCreated() {
  if (button) button->clicked.Add(this, &WinderDecorBooster::Click);
}

void WinderDecorBooster::OnEnabled() {
  Snowflakes()->OnCountUpdate.Add(this, &WinderDecorBooster::UpdateCurrency);
  // Changes made while this was disabled were not heard, so the tags are brought up to date here.
  CheckCurrency();
}

void WinderDecorBooster::OnDisabled() { Snowflakes()->OnCountUpdate.Remove(this); }

void WinderDecorBooster::Init(const std::vector<std::string>& boosterDecors, int index) {
  _decors = boosterDecors;
  _index = index;
  if (textPrice) textPrice->text = std::to_string(price);
  CheckCurrency();
}

void WinderDecorBooster::CheckCurrency() {
  // The exact price is enough: at a price of 10, 10 snowflakes show the price and 9 show the ad
  // mark.
  const bool affordable = Snowflakes()->Count() - price >= 0;
  if (priceTag) priceTag->ActivateIf(affordable);
  if (ads) ads->ActivateIf(!affordable);
}

void WinderDecorBooster::UpdateCurrency(int, int) { CheckCurrency(); }

void WinderDecorBooster::Click() {
  OnButtonClick();
  const std::shared_ptr<Resource> snowflakes = Snowflakes();
  // Asked afresh at the tap, not taken from the tag on show.
  if (snowflakes->IsCanConsume(price)) {
    // Charged before Give, so the flush in OpenDecor comes after both the payment and the gift.
    snowflakes->Add(-price);
    ResourceViewInteractive::Consume(price, ResourceType::Snowflake, GetNode());
    Give();
  } else {
    // Nothing is given here; Give is passed along as the callback for the ad.
    AdsManager::ShowRewardedAd({this, &WinderDecorBooster::Give});
  }
}

void WinderDecorBooster::Give() {
  if (openDecorGift) openDecorGift->OpenDecor(_decors, _index);
}

}  // namespace Game::WinterEventReception
