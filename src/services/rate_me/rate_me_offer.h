// The scene offer that turns a scene change aside to the rate-me scene, and afterwards lets it go on.
#pragma once

#include "framework/scenes/scene_offer.h"

namespace QEL::RateMe {

class RataMeBaseOffer : public SceneOfferBase {
 public:
  using SceneOfferBase::CanBeShown;

  RataMeBaseOffer() { allowOnSameScene = true; }

  int priority() const override { return 50; }
  bool type() const override { return true; }
  bool IsEmpty() override;
  bool CanBeShown(const std::string& current) override;

  static void AddRateMeInfoToHiddenMenu(std::string& text);

 protected:
  virtual bool ExtraConditions(const std::string& /*current*/, const std::string& /*target*/) { return true; }
  virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}
  virtual bool IsCanBeShown(const std::string& /*current*/) { return true; }

 private:
  OfferReply OnShow(const std::string& current) override;
  void OnCloseDialog();
};

// Asks from the third time that one of its games is left.
class RateMeOffer : public RataMeBaseOffer {
 public:
  using RataMeBaseOffer::CanBeShown;
  static constexpr int rate_us_interval = 3;

  SceneNames ScenesList() const override { return rate_me_after_end; }
  std::string OfferScene() const override { return "RateMeScene"; }
  // Each call that could lead to the question counts.
  bool CanBeShown(const std::string& current) override {
    return RataMeBaseOffer::CanBeShown(current) && ++rate_us_counter >= rate_us_interval;
  }

 private:
  const SceneNames rate_me_after_end = {"Bowling",          "StackJump",  "Tennis",      "Gymnastics",
                                        "Soccer",           "WaterSlide", "WaterGun",    "Snake",
                                        "IceCreamCreation", "Volleyball", "FittingScene"};
  int rate_us_counter = 0;
};

}  // namespace QEL::RateMe
