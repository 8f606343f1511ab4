// A loadable is work that must be over before the next scene loads: a text, a manifest, a bundle. The scene loader
// runs those that wait, one after another, while the screen is covered. Make them with std::make_shared.
#pragma once

#include "framework/scenes/scene_offer.h"

namespace QEL::SceneManagement {

class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual const std::string& identifier() const = 0;
  virtual bool isDone() const = 0;
  virtual float progress() const = 0;                      // from 0 to 1
  virtual std::string GetProgressBytesString() const = 0;  // empty when there is nothing to tell
  virtual Routine GetEnumerator() = 0;                     // what the transition runs
  virtual void Dispose() = 0;                              // gives it up
};

// The usual loadable: a subclass has GetInstruction and progress. It ends done even when its work throws, but it must
// give up by itself when that stalls. As an offer it joins only the changes to certain scenes.
class LoadableObject : public Object,
                       public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  enum class Mode { modeNotLoad, modeLoadAsync, modeLoadForNextScene };
  class LoadableEnumerator;

  explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  // Starts now, in the background.
  LoadableObject& LoadAsync();
  // During start-up it waits for the first transition; later it starts at once, and the next transition waits for it.
  LoadableObject& LoadOnZeroScene();
  // No names mean every scene.
  void SetNecessaryFor(SceneNames necessary_for_scenes);
  void ClearNecessaryAll();
  Routine WaitUntilDone();

  const std::string& identifier() const override { return _identifier; }
  bool isDone() const override { return _is_done; }
  std::string GetProgressBytesString() const override;
  Routine GetEnumerator() override;
  void Dispose() override { _is_done = true; }
  bool IsValidURL() const;  // the identifier is an https address

  bool IsEmpty() override { return false; }
  bool IsValid() override { return !_is_done && dependent_scenes; }
  int priority() const override { return 40; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  SceneNames ScenesList() const override { return dependent_scenes.value_or(SceneNames()); }
  std::string OfferScene() const override { return ""; }
  bool type() const override { return false; }

  // "1.5/10 Mb"
  static std::string BytesToString(double current, double total);

 protected:
  virtual Routine GetInstruction() = 0;
  void StartOver(std::string identifier) {
    _identifier = std::move(identifier);
    _is_done = loadPrepared = false;
  }

  Mode loadMode = Mode::modeNotLoad;
  bool loadPrepared = false;
  std::optional<SceneNames> dependent_scenes;
  int64_t content_length = 0;  // in bytes; 0 when unknown

 private:
  Routine DefaultLoader(std::shared_ptr<LoadableObject> kept_alive);

  std::string _identifier;
  bool _is_done = false;
};

// Any routine as a loadable. Its progress only shows that something is going on.
class LoadableObject::LoadableEnumerator : public LoadableObject {
 public:
  LoadableEnumerator(Routine routine, std::string identifier)
      : LoadableObject(std::move(identifier)), _routine(std::move(routine)) {}

  float progress() const override { return Wrap(float(Clock::Now()) * kBarsPerSecond, 1); }

 private:
  static constexpr float kBarsPerSecond = 0.3f;

  Routine GetInstruction() override { return std::move(_routine); }

  Routine _routine;
};

// A scene that is on its way in or out, as a loadable.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  explicit LoadableAsyncOperation(std::shared_ptr<SceneLoad> scene_load);

  LoadableAsyncOperation& LoadForNextScene();
  LoadableAsyncOperation& OnComplete(const Callback<>& onComplete);

  const std::string& identifier() const override { return hashCode; }
  bool isDone() const override { return disposed || operation->IsDone(); }
  float progress() const override { return operation ? operation->Progress() : 1; }
  std::string GetProgressBytesString() const override { return ""; }
  Routine GetEnumerator() override;
  void Dispose() override { disposed = true; }

 private:
  std::shared_ptr<SceneLoad> operation;
  bool disposed;
  std::string hashCode;
};

struct LoadableExtensions {
  static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<SceneLoad> operation,
                                                            const Callback<>& callback);
};

}  // namespace QEL::SceneManagement
