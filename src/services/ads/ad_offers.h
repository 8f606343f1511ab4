// The scene offers that belong to the ads: an interstitial while the screen is dark, when no other offer has acted,
// and a screen that never sleeps.
#pragma once

#include "framework/scenes/scene_offer.h"

namespace QEL {

// Its list holds the scenes after which there is none.
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() const override { return -300; }
  bool type() const override { return true; }
  std::string OfferScene() const override { return ""; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }
  virtual bool CanBeShown(const std::string& current_scene);

 protected:
  virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace QEL

class InterstitialAdsOffer : public InterstitialAdsBaseOffer {
 public:
  SceneNames ScenesList() const override { return not_allowed_interstitial; }

 private:
  const SceneNames not_allowed_interstitial = {"RateMeScene"};
};

class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
 public:
  SceneNames ScenesList() const override { return slepless_scenes; }
  bool IsNeverSleepScreen() const override { return true; }

 private:
  const SceneNames slepless_scenes;  // none to name: the screen never sleeps in any scene
};
