/*
 * Decides when the rating dialog may appear, shows or hides it, and turns the player's taps into
 * one counted answer. The panel calls AwaitAnswer() when it is enabled, which connects the
 * dialog's events to the handlers here. The rate button, the close button and the timer after a
 * good star all end in TakeAnswer(), which lets only the first through. OnReviewCompleted() then
 * hides the dialog and reports the result.
 */
#include "services/rate_me/rate_me_module.h"

#include "engine/audio/sound.h"
#include "engine/content/texts.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/agents/next_frame_call.h"
#include "framework/scenes/scene_loader.h"
#include "media/audio/audio_controller.h"
#include "media/localization/languages.h"
#include "media/localization/localization_manager.h"
#include "services/rate_me/rate_me_dialog.h"
#include "services/store/in_app_review.h"

namespace QEL::RateMe {
namespace {

constexpr float kAutoConfirmSeconds = 1;

PlayingSound activeSound;

std::string Resource(std::string_view name) { return fmt::format("{}{}", RateMeModule::resourcesFolderName, name); }

// Each line is a language's name, one separator, and the text.
std::optional<std::string> LineOf(std::string_view lines, Language lang) {
  const std::string name = NameOf(lang);
  for (const std::string_view line : Split(lines, '\n')) {
    // For "English=Rate us" the name has 7 letters, so the text starts at index 8. A line with
    // nothing after the name is passed over.
    if (line.starts_with(name) && line.size() > name.size()) return std::string(line.substr(name.size() + 1));
  }
  return std::nullopt;
}

// What comes with the game, whichever storage is in use.
Asset<Sound> BuiltInVoice(Language lang) {
  return Catalog::Load<Sound>(fmt::format("{}{}/{}", Sound::kLanguagesFolder, lang, RateMeModule::audioFileQELName));
}

}  // namespace

int RateMeModule::countOfCloseDialog() { return Settings::GetInt(prefCloseCountKey); }
int RateMeModule::countOfNegativeReview() { return Settings::GetInt(prefNegativeCountKey); }
int RateMeModule::countOfPositiveReview() { return Settings::GetInt(prefPositiveCountKey); }

bool RateMeModule::IsValidEvaluation() {
  return countOfPositiveReview() <= 0 && countOfNegativeReview() < blockDialogAfterNegativeReviewLimit &&
         countOfCloseDialog() < blockDialogAfterCloseLimit;
}

bool RateMeModule::IsOnline() { return Platform::Network() != NetworkState::None; }

// Hiding is never held back. ignoreInternalDelay skips the whole of CanShow(), so the network and
// the earlier answers aren't looked at either.
bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
  if (!show) return SetDialogueState(DialogState::Hide);
  if (!ignoreInternalDelay && !CanShow(Clock::Now())) return false;
  return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool RateMeModule::SetDialogueState(DialogState state) {
  if (!Platform::IsMobile()) return false;
  if (state == DialogState::Hide) {
    // Stores the end of the pause, not the time of closing: hidden at 100 with an interval of 60,
    // the dialog may return after 160. Hiding it again while it is hidden doesn't lengthen the
    // pause.
    if (IsVisible()) lastDialogTime = Clock::Now() + dialogInterval;
    PlaySound(false);
    if (dialogState == DialogState::ShowPrefabOnly && rate_me_panel) rate_me_panel->Deactivate();
  } else {
    // An answer from an earlier round must not count for this one.
    positive = false;
  }
  // For ShowWithScene only the state is recorded; the scene change is left to the caller. When the
  // panel can't be made, the function returns before the state changes.
  if (state == DialogState::ShowPrefabOnly) {
    if (!rate_me_panel) InstantiatePanel();
    if (!rate_me_panel) return false;
    rate_me_panel->Activate();
  }
  dialogState = state;
  return IsVisible();
}

void RateMeModule::InstantiatePanel() {
  const Ref<Node> original = FindTemplate(Resource("RateMeCanvas"));
  if (!original) return Log::Error("Template RateMeCanvas not found in {}", resourcesFolderName);
  // Switched off before it is copied, so that the panel's OnEnabled(), which opens the round,
  // waits for Activate(). Persist() keeps the copy for later rounds.
  original->Deactivate();
  rate_me_panel = MakeCopy(original);
  rate_me_panel->Persist();
}

void RateMeModule::RateApplication() { InAppReview::Launch(); }

void RateMeModule::AwaitAnswer() {
  answered = false;
  RateButtonScript::OnRateClicked.AddOnce(Owner::RunLong(), OnRateButtonClicked);
  CloseButton::OnClose.AddOnce(Owner::RunLong(), OnDialogClosed);
  StarScript::OnStarClicked.AddOnce(Owner::RunLong(), OnRateStarClicked);
}

// Looks in the loaded localization first, then in the text file, there in the player's language
// and then in English. An empty string means that none of them had the text.
std::string RateMeModule::GetLocalisedText(std::string_view key) {
  if (!key.empty() && LocalizationManager::loaded_text_lang() != Language::None) {
    if (std::string text = LocalizationManager::GetString(key); text != LocalizationText::empty) return text;
  }
  const std::optional<std::string> lines = LoadText(Resource("RateMeText"));
  if (!lines) {
    Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
    return "";
  }
  for (const Language lang : {Languages::GetLanguage(), Language::English}) {
    if (const std::optional<std::string> text = LineOf(*lines, lang)) return *text;
  }
  Log::Error("RateMeText have no text for {} language.", Languages::GetLanguage());
  return "";
}

// The storage in use comes first, by language and then without one, followed by the voice built
// into the game. English is the last resort, and the error is logged even if that voice exists.
Asset<Sound> RateMeModule::GetLocalisedAudio() {
  Asset<Sound> clip;
  if (const Ref<LocalizationStorage> storage = LocalizationManager::Storage()) {
    if (!storage->TryGetSoundLang(audioFileQELName, clip)) storage->TryGetSoundNonLang(audioFileQELName, clip);
  }
  if (!clip) clip = BuiltInVoice(Languages::GetLanguage());
  if (clip) return clip;
  Log::Error("Sound rateme_{} not found in Resources/RateMeModuleRes/ directory.", Languages::GetLanguage());
  return BuiltInVoice(Language::English);
}

void RateMeModule::PlaySound(bool play) {
  // The old voice is stopped even when a new one follows, so two never overlap.
  std::exchange(activeSound, {}).Stop();
  if (play) activeSound = AudioController::PlaySound(GetLocalisedAudio(), StreamGroup::VOICE);
}

void RateMeModule::OnRateStarClicked(bool is_positive, float) {
  if (answered) return;
  positive = is_positive;
  // Each tap cancels the pending confirmation. A good star confirms itself after a second; a bad
  // one waits for the rate or close button.
  delayToAutoReciew.Stop();
  if (positive)
    delayToAutoReciew = DelayedCallHandler::DelayedCall({Owner::RunLong(), OnRateButtonClicked}, kAutoConfirmSeconds);
}

void RateMeModule::OnRateButtonClicked() {
  if (!TakeAnswer(positive ? prefPositiveCountKey : prefNegativeCountKey)) return;
  positive ? InAppReview::Launch({Owner::RunLong(), OnReviewCompleted}) : OnReviewCompleted();
}

// Closing after a good star counts as a good answer, not as a refusal. Closing after a bad star,
// or none, raises the refusal counter.
void RateMeModule::OnDialogClosed() {
  if (positive) return OnRateButtonClicked();
  if (TakeAnswer(prefCloseCountKey)) OnReviewCompleted();
}

bool RateMeModule::TakeAnswer(std::string_view counter) {
  // Marks the round as answered and tests it in one step. If the rate button is tapped before the
  // timer runs out, the timer is stopped and the answer is counted once.
  if (std::exchange(answered, true)) return false;
  delayToAutoReciew.Stop();
  Settings::SetInt(counter, Settings::GetInt(counter) + 1);
  NextFrameCall::SavePrefs();
  return true;
}

void RateMeModule::OnReviewCompleted() {
  // When no offer opened the scene, none leads out of it.
  const bool is_stranded = !OnCloseDialogue.HasHandlers() && SceneLoader::GetCurrentScene() == Scenes::RateMeScene;
  // Hidden before the event is raised, so handlers find IsVisible() false and may show something
  // else. Hiding leaves positive as it is, so the event still carries the answer.
  SetDialogueState(DialogState::Hide);
  OnCloseDialogue.Raise(positive);
  if (is_stranded) SceneLoader::SwitchToScene(SceneLoader::first_scene());
}

}  // namespace QEL::RateMe
