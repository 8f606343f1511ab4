#include "framework/core/ads_interop.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL::SceneManagement {
namespace {

using Offers = std::vector<std::shared_ptr<ISceneOffer>>;

Offers g_offers;
bool g_offers_are_made = false;

std::string Describe(const ISceneOffer& offer) { return ShortTypeName(typeid(offer)) + ":" + offer.OfferScene(); }

void List(std::shared_ptr<ISceneOffer> offer) {
  const auto place = std::ranges::upper_bound(g_offers, offer->priority(), {}, &ISceneOffer::priority);
  g_offers.insert(place, std::move(offer));
}

// A copy, since an offer that is asked may add and remove others.
Offers HighestFirst() {
  SceneLoaderBase::InitializeSceneOffers();
  if (g_offers.empty()) Note("Check Scene Offers skipped, offers not found");
  return {g_offers.rbegin(), g_offers.rend()};
}

// An invalid one leaves the list.
bool StaysListed(const std::shared_ptr<ISceneOffer>& offer) {
  if (std::ranges::count(g_offers, offer) == 0) return false;
  if (offer->IsValid()) return true;
  Note("Check Scene Offers removed invalid: {}", Describe(*offer));
  std::erase(g_offers, offer);
  return false;
}

}  // namespace

const Offers& SceneLoaderBase::OffersList() { return g_offers; }

void SceneLoaderBase::InitializeSceneOffers() {
  if (std::exchange(g_offers_are_made, true)) return;
  for (const auto& maker : MarkedSceneOffers()) {
    Shielded("create offer", [&] {
      if (auto offer = maker.second(); !offer->IsEmpty()) List(std::move(offer));
    });
  }
  Note("Initialize Scene Offers count: {}", g_offers.size());
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
  if (!offer || offer->IsEmpty()) return;
  InitializeSceneOffers();
  if (std::ranges::count(g_offers, offer) > 0) return;
  Note("Add Scene Offer: {}", Describe(*offer));
  List(std::move(offer));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
  if (!offer) return;
  Note("Remove Scene Offer: {}", Describe(*offer));
  std::erase_if(g_offers, [&](const auto& listed) { return listed.get() == offer; });
}

int SceneLoaderBase::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
  for (const auto& offer : HighestFirst()) {
    bool would_show = false;
    Shielded("offer", [&] {
      would_show = StaysListed(offer) && offer->type() && offer->CanBeShown(current_scene, target_scene);
    });
    if (would_show) return offer->priority();
  }
  Note("All Offers are checked and skipped");
  return 0;
}

OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
  const auto may_ask = [&](ISceneOffer& offer) {
    if (!offer.type()) return true;
    if (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current_scene, target_scene)) return true;
    return offer.priority() == priority;
  };

  const Offers offers = HighestFirst();
  if (!offers.empty()) Note("Check Scene Offers found: {}", offers.size());
  OfferReply reply = OfferReply::Skipped;
  for (const auto& offer : offers) {
    Shielded("offer", [&] {
      if (StaysListed(offer) && may_ask(*offer)) reply = offer->TryShow(current_scene, target_scene);
    });
    if (reply == OfferReply::ShownNoAds) Note("Scene Offer redirect to {}: {}", GetTargetSceneName(), Describe(*offer));
    if (reply == OfferReply::ShowWithAds) Note("Scene Offer Shown with Ads: {}", Describe(*offer));
    if (reply != OfferReply::Skipped) break;
  }
  if (reply == OfferReply::Skipped) Note("All Offers are checked and skipped");
  suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
  TrySetPreviousSceneName(current_scene);
  return reply;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  if (std::ranges::count(g_offers, scene, &ISceneOffer::OfferScene) > 0) return false;
  previous_scene = scene;
  return true;
}

}  // namespace QEL::SceneManagement
