/*
 * Runs pieces of loading work at most once at a time, either in the background or as part of a
 * transition. LoadAsync starts DefaultLoader itself, while queued work starts when the transition
 * calls GetEnumerator; loadPrepared tells the two apart and _is_done ends both. Work tied to
 * certain scenes waits as an offer, and TryShow moves it into the queue when such a scene is the
 * target. Scene loads are wrapped to fit the same queue.
 */
#include "framework/scenes/loadable.h"

#include "framework/agents/coroutine_handler.h"
#include "framework/core/qel_debug.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL::SceneManagement {
namespace {

bool Covers(const SceneNames& scenes, const std::string& scene) { return scenes.empty() || scenes.contains(scene); }

}  // namespace

LoadableObject& LoadableObject::LoadForNextScene() {
  if (_is_done) Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (_is_done || loadPrepared) return *this;
  loadMode = Mode::modeLoadAsync;
  CoroutineHandler::Start(DefaultLoader(shared_from_this()));
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (_is_done) Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
  if (World::ActiveScene() != SceneLoaderBase::zero_scene) LoadAsync();
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

void LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
  if (_is_done) return;
  // A running transition may have asked its offers already, so work that its target needs joins
  // the queue directly instead of waiting for TryShow.
  if (SceneLoaderBase::IsLoadingLevel() && Covers(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    if (dependent_scenes) SceneLoaderBase::RemoveOffer(this);
  } else if (!dependent_scenes) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  dependent_scenes = std::move(necessary_for_scenes);
}

void LoadableObject::ClearNecessaryAll() {
  if (_is_done) return;
  // The two removals may drop the last other owners. Without this pointer the object could be gone
  // before dependent_scenes is reset.
  const auto kept_alive = shared_from_this();
  SceneLoaderBase::RemoveOffer(this);
  SceneLoaderBase::RemoveLoadable(this);
  dependent_scenes.reset();
}

Routine LoadableObject::WaitUntilDone() {
  co_await Until([this] { return _is_done; });
}

std::string LoadableObject::GetProgressBytesString() const {
  const double total = double(content_length);
  return content_length == 0 ? "" : BytesToString(progress() * total, total);
}

Routine LoadableObject::GetEnumerator() {
  loadMode = Mode::modeLoadForNextScene;
  // Work that LoadAsync has begun is only waited for, so it does not run twice. If it is over, the
  // wait ends on its first check.
  return loadPrepared ? WaitUntilDone() : DefaultLoader(shared_from_this());
}

Routine LoadableObject::DefaultLoader([[maybe_unused]] std::shared_ptr<LoadableObject> kept_alive) {
  // Cut off along with a stopped transition, the work counts as not begun: nobody would end it otherwise.
  const auto forget_start = [](LoadableObject* self) { self->loadPrepared = self->_is_done; };
  // The deleter frees nothing; it runs when the coroutine's frame goes. After a normal end
  // _is_done is true and loadPrepared stays set. Cut off in the middle of the wait, both are
  // false, and the next GetEnumerator starts the work again.
  const std::unique_ptr<LoadableObject, decltype(forget_start)> unless_finished(this);
  _is_done = false;
  loadPrepared = true;
  try {
    co_await GetInstruction();
  } catch (const std::exception& failure) {
    QELDebugExtensions::Exception(QELDebug::SceneLoader, "Loadable", failure);
  }
  _is_done = true;
}

bool LoadableObject::IsValidURL() const {
  constexpr std::string_view kScheme = "https://";
  if (!Lowered(_identifier).starts_with(kScheme)) return false;
  const std::string_view rest = std::string_view(_identifier).substr(kScheme.size());
  // The cast matters where char is signed: bytes above 127 would be negative there and count as
  // control characters.
  const auto is_forbidden = [](char c) { return uint8_t(c) <= ' ' || ContainsText("\"<>\\^`{|}", {&c, 1}); };
  return !rest.empty() && rest.find_first_of("/?#:") != 0 && std::ranges::none_of(rest, is_forbidden);
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene && Covers(ScenesList(), target_scene))
    SceneLoaderBase::AddLoadable(shared_from_this());
  // Skipped even when the work was queued, because a loadable has nothing of its own to show.
  return OfferReply::Skipped;
}

std::string LoadableObject::BytesToString(double current, double total) {
  constexpr double kStep = 1024;
  constexpr std::array kUnits = {"b", "Kb", "Mb", "Gb"};
  size_t power = 0;
  // The total picks the unit and both numbers are divided alike. 1572864 of 10485760 takes two
  // steps, to 1.5 and 10, and gives "1.5/10 Mb".
  for (; total >= kStep; ++power, total /= kStep) current /= kStep;
  const auto to_hundredths = [](double value) { return std::nearbyint(value * 100) / 100; };
  return fmt::format("{}/{} {}", to_hundredths(current), to_hundredths(total),
                     kUnits[power < kUnits.size() ? power : 0]);
}

// A null scene load starts out disposed, so isDone answers before it would touch `operation`. The
// test reads the member, which is declared, and so filled, before `disposed`.
LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<SceneLoad> scene_load)
    : operation(std::move(scene_load)), disposed(!operation) {
  static int made = 0;
  if (operation) hashCode = std::to_string(++made);
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(const Callback<>& onComplete) {
  if (onComplete == nullptr) throw std::invalid_argument("onComplete is missing");
  if (isDone()) {
    onComplete();
  } else {
    // `operation` is not null here, since a null one counts as done and took the branch above.
    operation->completed.Add(onComplete);
  }
  return *this;
}

Routine LoadableAsyncOperation::GetEnumerator() {
  co_await Until([this] { return isDone(); });
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(std::shared_ptr<SceneLoad> operation,
                                                                       const Callback<>& callback) {
  // The chain yields a reference, so shared_from_this takes a second share before the temporary
  // pointer dies at the end of the statement.
  return std::make_shared<LoadableAsyncOperation>(std::move(operation))->OnComplete(callback).shared_from_this();
}

}  // namespace QEL::SceneManagement
