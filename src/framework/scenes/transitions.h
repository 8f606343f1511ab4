// The four kinds of transition.
#pragma once

#include "framework/scenes/transition_handler.h"

namespace QEL::SceneManagement {

// The usual change of scene.
class TransitionHandlerMain : public TransitionHandler {
 public:
  using TransitionHandler::TransitionHandler;

 private:
  void PrepareTransition() override;
  void ChangeScene();
  Routine LoadAction() override;
};

// Goes by way of an empty scene, so that the old one and its content have gone before the new one is loaded.
class TransitionViaEmpty : public TransitionHandler {
 public:
  using TransitionHandler::TransitionHandler;

 private:
  void PrepareTransition() override;
  void SceneFaded();
  Routine LoadEmptyScene();
  Routine LoadAction() override;
};

// Covers and uncovers the screen without leaving the scene, with an ad in between if it is given one.
class SimulationTransitionHandler : public TransitionHandler {
 public:
  SimulationTransitionHandler(std::string name, Callback<> screen_changed, Callback<> show_ads, float fade_duration,
                              FadeType fade_type);

 protected:
  virtual void ScreenGotObscured();
  Routine LoadAndWait(double started_at);
  void CompleteAndTell();

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;

  Callback<> _screen_changed, _show_ads;
};

// The same, but the offers are asked, and one may show its scene over the present one.
class SimulationTransitionOffersHandler : public SimulationTransitionHandler {
 public:
  SimulationTransitionOffersHandler(std::string name, Callback<> screen_changed, float fade_duration,
                                    FadeType fade_type);

  void CompleteOffer(ISceneOffer&) override;

 private:
  void ScreenGotObscured() override;
  Routine LoadOfferScene(std::shared_ptr<SceneLoad> load);
  Routine LoadAction() override;

  std::string _transition_name;
};

}  // namespace QEL::SceneManagement
