// A scene offer is asked at every scene change, while the screen is covered. It may do nothing, do something quietly,
// redirect the change to a scene of its own, or show an ad for which the change then waits.
#pragma once

#include <set>

#include "framework/framework.h"

namespace QEL::SceneManagement {

NAMED_ENUM(OfferReply, Skipped, ShownNoAds, ShowWithAds);

using SceneNames = std::set<std::string>;

class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  virtual bool IsEmpty() = 0;        // it has nothing to do in this build, and is never listed
  virtual bool IsValid() = 0;        // it may stay listed
  virtual int priority() const = 0;  // the higher is asked first
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual SceneNames ScenesList() const = 0;
  virtual std::string OfferScene() const = 0;  // empty when it has none
  // False for a service, which is always asked; true for an ad, which must pass CanBeShown first.
  virtual bool type() const = 0;
};

// An offer that takes the player to its own scene, and afterwards on to where she was going.
class SceneOfferBase : public Object, public ISceneOffer {
 public:
  static constexpr float default_interval = 65;  // game seconds from the end of one show to the next

  bool IsEmpty() override { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }
  bool IsValid() override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }
  virtual bool CanBeShown(const std::string& current_scene);
  virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
  bool IsDelayShowPassed(const std::string& current_scene) const;

  // For its scene to call when that has done its work.
  virtual void OnComplete();

  static bool IsInvalidOfferScene(std::string_view name) { return name == "None" || !SceneExistInBuild(name); }
  static bool IsInvalidScenesList(const SceneNames& scenes) { return scenes.empty(); }
  static bool SceneExistInBuild(std::string_view name) { return World::HasScene(name); }

 protected:
  virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
  virtual OfferReply OnClose() { return OfferReply::Skipped; }
  static std::string target_scene();

  double last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;
};

// Keeps the screen awake in the scenes of its list.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override;
  bool IsValid() override;
  int priority() const override { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  std::string OfferScene() const override { return ""; }
  bool type() const override { return false; }

  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }

  static void SetNeverSleep(bool never);
  static void SetSleepTimeout(bool never) { SetNeverSleep(never); }
};

struct SceneOfferExtension {
  // Goes on with the change that the offer interrupted.
  static void CompleteOffer(ISceneOffer& offer);
};

using SceneOfferMakers = std::map<std::string_view, std::shared_ptr<ISceneOffer> (*)()>;
SceneOfferMakers& MarkedSceneOffers();

template <std::derived_from<ISceneOffer> Offer>
bool InitializeSceneOfferAttribute(std::string_view name) {
  return MarkedSceneOffers()[name] = []() -> std::shared_ptr<ISceneOffer> { return std::make_shared<Offer>(); };
}

}  // namespace QEL::SceneManagement

// In an offer's .cpp: the loader makes one of it when it first needs its offers.
#define INITIALIZE_SCENE_OFFER(Offer) \
  [[maybe_unused]] static const bool ENGINE_UNIQUE(kMarked) = ::QEL::InitializeSceneOfferAttribute<Offer>(#Offer)
