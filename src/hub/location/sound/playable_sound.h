// The items that play music. Only one plays at a time, and the club's own tune rests while it does.
#pragma once

#include "hub/items/activity.h"
#include "toolkit/components/sound_components.h"

namespace Location {

struct IPlayableSoundActivity {
  virtual ~IPlayableSoundActivity() = default;

  virtual bool IsPlyed() const = 0;
  // `isThisPlayed` is false when it must stop because another has started.
  virtual void SetPlayed(bool value, bool isThisPlayed) = 0;

  Event<> soundOn, soundOff;
};

// A music item that plays until it is stopped: it says when its sound starts and when it ends. Stopped because another
// has started, it first gives way, as the item does in its own manner.
class SwitchedPlayableSound : public IPlayableSoundActivity {
 public:
  bool IsPlyed() const final { return isPlayed; }
  void SetPlayed(bool play, bool isThisPlayed) final;
  // Stopped from within: the player switched it off, or the last of what it plays has ended.
  void Release();

 protected:
  virtual void GiveWay() = 0;

 private:
  bool isPlayed = false, isSoundOn = false;
};

class PlayableSound : public Component {
 public:
  AUTHORED(PlayableSound, Component, _state);

  bool IsPlayed() const { return Played()->IsPlyed(); }
  // The player has switched it on.
  void OnClick();
  void PostOnSuccededClickEvent() { _onSucceededClick(this); }
  void SetPlayedState(bool played, bool isThisPlayed) { Played()->SetPlayed(played, isThisPlayed); }

 private:
  void OnCreated() override { _onSucceededClick.Add(this, &PlayableSound::OnSucceededClick); }
  void OnSucceededClick(Ref<PlayableSound> clicked);
  Ref<IPlayableSoundActivity> Played() const { return (_state ? _state : GetNode())->Get<IPlayableSoundActivity>(); }

  Ref<Node> _state;  // where the music item is, if not here
  static inline Event<Ref<PlayableSound>> _onSucceededClick;
};

class PlayableSoundsController : public Component {
 public:
  AUTHORED(PlayableSoundsController, Component, _playSoundComponent);

 private:
  void OnFirstFrame() override { CollectAllPlayables(); }
  // Those that come later are not heard.
  void CollectAllPlayables();
  void OnPlayPlayable();
  void OnStopPlayable();

  Ref<Game::Scripts::Components::PlaySoundComponent> _playSoundComponent;
  std::vector<Ref<IPlayableSoundActivity>> _playables;
  int _playCount = 0;
};

// For the StationaryActivity on its node.
class SpeakersSound : public Component, public IPlayableSoundActivity {
 public:
  AUTHORED(SpeakersSound, Component);

  bool IsPlyed() const override { return _isPlayed; }
  void SetPlayed(bool play, bool isThisPlayed) override;

 private:
  bool _isPlayed = false;
};

}  // namespace Location
