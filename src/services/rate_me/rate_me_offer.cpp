/*
 * Gates the rate-me dialogue behind the module's limits and the scene offer's own checks, then
 * keeps the offer open until the dialogue reports that it has closed. OnShow claims the dialogue
 * state and subscribes to the close event; OnCloseDialog unsubscribes and completes the offer. The
 * hidden menu builds an offer of its own just to describe the settings.
 */
#include "services/rate_me/rate_me_offer.h"

#include "engine/platform/platform.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "services/rate_me/rate_me_module.h"

namespace QEL::RateMe {

INITIALIZE_SCENE_OFFER(RateMeOffer);
HIDDEN_MENU_EXTENSION(BuildInfo, 0, RataMeBaseOffer::AddRateMeInfoToHiddenMenu);

bool RataMeBaseOffer::IsEmpty() { return !Platform::IsMobile() || SceneOfferBase::IsEmpty(); }

bool RataMeBaseOffer::CanBeShown(const std::string& current) {
  if (!RateMeModule::IsValidEvaluation()) {
    Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    return false;
  }
  // The checks stop at the first refusal. RateMeOffer raises its counter only when this whole
  // result is true, so a call refused here does not count towards its three.
  return SceneOfferBase::CanBeShown(current) && ExtraConditions(current, target_scene()) && IsCanBeShown(current);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current) {
  // The state is claimed before subscribing, so a refused claim leaves no handler behind.
  if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return OfferReply::Skipped;
  RateMeModule::OnCloseDialogue.AddOnce(this, &RataMeBaseOffer::OnCloseDialog);
  OnShowDialog(current, target_scene());
  return SceneOfferBase::OnShow(current);
}

void RataMeBaseOffer::OnCloseDialog() {
  RateMeModule::OnCloseDialogue.Remove(this);
  OnComplete();
}

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& text) {
  RateMeOffer offer;
  text += "Rate Me ";
  if (offer.IsEmpty()) {
    text += "is <b>disabled!</b>\n";
    return;
  }
  text += "after: <b>";
  for (const std::string& scene : offer.ScenesList()) text += scene + ' ';
  const float interval = offer.Interval("");
  // The largest float means no repeat within a session. It must be caught before the cast, since
  // it does not fit an int.
  text += interval == std::numeric_limits<float>::max()
              ? "</b>scenes. <b>Once per session</b>\n"
              : fmt::format("</b>scenes. With interval: <b>{}</b> sec\n", int(interval));
}

}  // namespace QEL::RateMe
