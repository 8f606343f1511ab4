// One scene change, from covering the screen to beginning to uncover it. The scene loader owns the running one; all
// that it has pending ends with it. Its settings can be chained onto a switch, which begins only in the next frame:
//
//   SceneLoader::SwitchToScene(Scenes::Map)->VisibleLoading(false)->FadeColor(kWhite);
//
// All its times are real seconds.
#pragma once

#include "framework/scenes/scene_offer.h"

namespace QEL::SceneManagement {

NAMED_ENUM(FadeType, Standard, FillAmount, Animation);

class TransitionHandler : public Object {
 public:
  // A negative duration, here and below, means that of the project settings.
  TransitionHandler(std::string target_scene, float fade_duration, FadeType fade_type);

  Ref<TransitionHandler> VisibleLoading(bool visible);
  Ref<TransitionHandler> FadeColor(Color color);
  Ref<TransitionHandler> HandleILoadable(bool handle_all_resources);
  Ref<TransitionHandler> AnimationDuration(float duration);  // the least time that loading takes
  Ref<TransitionHandler> FadeInDuration(float in_fade);      // to cover
  Ref<TransitionHandler> FadeOutDuration(float out_fade);    // to uncover
  Ref<TransitionHandler> AllowScreenObscuredEvent(bool allow);
  // While it is not allowed, the loaded scene waits behind the cover.
  Ref<TransitionHandler> AllowSceneActivation(bool allow = true);
  bool IsSceneActivationAllowed() const { return allow_done_transition; }

  // An offer that was shown during this transition has finished.
  virtual void CompleteOffer(ISceneOffer&) {}

  // Gives up the running transition, and uncovers the screen at once.
  static void Stop();

 protected:
  virtual void PrepareTransition() = 0;
  virtual Routine LoadAction() = 0;

  void Cover(Callback<> next_step);
  void Uncover();
  void ScreenObscured();
  void ShowLoading();
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueAfterAd();
  void ContinueLoad();
  Routine WaitOutAnimation(double started_at);
  // The loadables, then the target or else the first scene, shown as `progress_base` + `progress_share` of its load.
  Routine LoadTargetAndComplete(float progress_base, float progress_share);
  void Complete();

  float fade_out_duration, fade_in_duration, animation_duration = 0;
  bool visible_loading_ui = true, handle_loadables = true, allow_screen_obscured_event = true;
  Color fade_color = kClear;  // the fade screen's own
  std::string target_scene;
  bool allow_done_transition = true;
  bool load_started = false;
  FadeType fade_type;

 private:
  friend class SceneLoaderBase;

  bool IsValid();
  void NextFrameInit() { PrepareTransition(); }
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);
  bool StartTargetLoad();

  std::shared_ptr<SceneLoad> _operation;
};

}  // namespace QEL::SceneManagement
