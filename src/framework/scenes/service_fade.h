// The cover over the screen during a scene change: a colour that fades in, or a picture that sweeps across. Its
// children are the loading indicators, the first of them that picture. Times are real seconds.
//
// A fade that is interrupted by another calls back at once. Without the template "FadeScreen", so does every fade.
#pragma once

#include "framework/agents/agent_object.h"

namespace engine {
class AlphaGroup;
class Image;
}  // namespace engine

namespace QEL {

// For an Object: one that has gone is no longer called.
class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;

  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
};

class ServiceFade : public AgentObject<ServiceFade> {
 public:
  AUTHORED(ServiceFade, AgentObject<ServiceFade>);

  // A clear colour means the template's own.
  static RoutineHandle FadeScreen(float target_alpha, float duration, Callback<> callback = {},
                                  Color background_color = kClear);
  // Covering sweeps for half the duration and holds for the rest; uncovering takes the half.
  static RoutineHandle FadeScreenFillAmount(float target, float duration, Callback<> callback = {},
                                            bool visible_loading_ui = false);
  static RoutineHandle SceneTransition(bool open, Callback<> callback, float fade_time) {
    return FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
  }
  static void SetAlpha(float target_alpha);
  static void ShowLoadingUI() { ShowChildren(true); }
  static void HideLoadingUI() { ShowChildren(false); }

  static void AddReceiver(Ref<IFadeCallbackReceiver> receiver);
  static void RemoveReceiver(Ref<IFadeCallbackReceiver> receiver) { std::erase(fade_receivers, receiver); }
  template <class T>
  static void RemoveReceiver() {
    std::erase_if(fade_receivers, [](const auto& receiver) { return bool(receiver.template As<T>()); });
  }
  template <class T>
  static Ref<T> FindReceiver() {
    for (const auto& receiver : fade_receivers) {
      if (const Ref<T> found = receiver.As<T>()) return found;
    }
    return nullptr;
  }

 private:
  void OnCreated() override;
  void FinishRunningFade();
  RoutineHandle FadeAction(float target, float duration, Callback<> callback, Color color);
  RoutineHandle FadeActionFillAmount(float target, float duration, Callback<> callback, bool visible_loading_ui);
  Routine FadeJob(float target, float duration);
  Routine FadeJobFillAmount(float target, float duration, bool visible_loading_ui);
  RoutineHandle Begin(float target, Callback<> callback, Routine job);
  void End(float target);

  static void Tell(void (IFadeCallbackReceiver::*news)());
  static void ShowChildren(bool shown);
  static RoutineHandle FadeUnseen(float target, const Callback<>& callback);

  static inline std::vector<Ref<IFadeCallbackReceiver>> fade_receivers;

  Ref<AlphaGroup> fade_group;
  Ref<Image> background, imageFillAmount;
  Color default_color;
  RoutineHandle _job;
  Callback<> _callback;  // of the running job
};

}  // namespace QEL
