// Asks for a rating, and remembers the answers: one good one, two bad ones or three refusals end the asking for good.
// The dialog is a scene of its own, or a copy of a template over the present scene.
#pragma once

#include "framework/framework.h"

namespace engine {
class Sound;
}

namespace QEL::RateMe {

class RateMeModule {
 public:
  enum class DialogState { Hide, ShowWithScene, ShowPrefabOnly };

  static constexpr std::string_view audioFileQELName = "qel_rateme_dialogue";
  static constexpr std::string_view prefCloseCountKey = "RateMeModule:closed",
                                    prefNegativeCountKey = "RateMeModule:negative",
                                    prefPositiveCountKey = "RateMeModule:positive";
  static constexpr std::string_view resourcesFolderName = "RateMeModuleRes/";
  static constexpr int blockDialogAfterNegativeReviewLimit = 2, blockDialogAfterCloseLimit = 3;

  static inline Event<bool> OnCloseDialogue;  // with whether the answer was good
  static inline bool positive = false;        // by the last star that was tapped
  static inline Ref<Node> rate_me_panel;

  // The answers so far, as stored: clearing the stored data starts the count again.
  static int countOfCloseDialog();
  static int countOfNegativeReview();
  static int countOfPositiveReview();
  static bool IsValidEvaluation();
  static bool IsOnline();
  static bool CanShow(double t) { return IsOnline() && t > lastDialogTime && IsValidEvaluation(); }
  static bool IsVisible() { return dialogState != DialogState::Hide; }
  static void SetInterval(float seconds) { dialogInterval = seconds; }
  static void SetIntervalNotScene(float seconds) { SetInterval(seconds); }

  // Both tell whether the dialog is now shown.
  static bool ShowDialogue(bool show, bool ignoreInternalDelay = false, bool load_scene = false);
  static bool SetDialogueState(DialogState state);
  static void RateApplication();

  // For the dialog, as it appears. From then on one answer is taken.
  static void AwaitAnswer();
  static std::string GetLocalisedText(std::string_view key);
  static Asset<Sound> GetLocalisedAudio();
  static void PlaySound(bool play);

 private:
  static void InstantiatePanel();
  static void OnRateStarClicked(bool is_positive, float x);
  static void OnRateButtonClicked();
  static void OnDialogClosed();
  static bool TakeAnswer(std::string_view counter);
  static void OnReviewCompleted();

  static inline float dialogInterval = 60;
  static inline double lastDialogTime = 0;
  static inline DialogState dialogState = DialogState::Hide;
  static inline RoutineHandle delayToAutoReciew;
  static inline bool answered = false;
};

}  // namespace QEL::RateMe
