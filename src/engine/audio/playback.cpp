/*
 * Keeps a sound's position by the game's clock, whether or not a channel is there to be heard.
 * Play lists the playback with the Mixer, which then calls Advance and UpdateChannel each frame
 * until Stop takes it off. Channels are made only in UpdateChannel; other methods just ask for
 * one.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

Playback::Playback() = default;

Playback::~Playback() { Stop(); }

void Playback::Play() {
  // Also sets the position to 0, so a playing sound starts over, while a stopped one starts from
  // the position it was given.
  if (_state != State::kStopped) Stop();
  if (!sound) return;
  _playing = sound;
  _state = State::kPlaying;
  _started_in_frame = Clock::Frame();
  SetPosition(Position());
  Mixer::Add(*this);
  Journal::Record("sound", sound->Name());
}

void Playback::Stop() {
  if (_state != State::kStopped) Mixer::Remove(*this);
  _state = State::kStopped;
  _position = 0;
  Mixer::FadeOut(std::move(_channel));
  _playing.reset();
}

void Playback::Pause() {
  if (IsPlaying()) _state = State::kPaused;
}

void Playback::Resume() {
  if (IsPaused()) _state = State::kPlaying;
}

void Playback::SetPosition(float seconds) {
  const Asset<Sound>& current = _playing ? _playing : sound;
  _position = current ? std::clamp(seconds, 0.f, current->Length()) : 0;
  // A running channel is not moved: it fades out while a new one opens at the new position.
  Mixer::FadeOut(std::move(_channel));
  _wants_channel = true;
}

bool Playback::IsMoving() const { return IsPlaying() && pitch != 0 && (ignore_pause || !Mixer::IsPaused()); }

// False means the sound has ended and the mixer is to stop it; a paused one gives true and stays
// listed.
bool Playback::Advance(float seconds) {
  // The time of the frame that started it had passed before it started.
  if (!IsMoving() || _started_in_frame == Clock::Frame()) return true;
  _position += seconds * std::abs(pitch);
  if (_position < _playing->Length() - kTimeTolerance) return true;
  // A sound without length ends even when looped, as fmod by zero has no result.
  if (!loop || _playing->Length() <= 0) return false;
  // Keeps the overshoot: with a length of 2, 2.03 becomes 0.03.
  _position = std::fmod(_position, _playing->Length());
  return true;
}

float Playback::Gain() const {
  return mute ? 0 : std::clamp(volume, 0.f, 1.f) * Mixer::Volume() * Mixer::GainOf(group);
}

Channel* Playback::UpdateChannel() {
  // The request is cleared before the attempt, so a sound that fails to open is warned about once
  // and not every frame.
  if (std::exchange(_wants_channel, false) && !_playing->File().empty()) {
    try {
      _channel = std::make_unique<Channel>(_playing, Position(), loop);
    } catch (const std::runtime_error& error) {
      Log::Warning("The sound '{}' is not heard: {}", _playing->Name(), error.what());
    }
  }
  if (!_channel) return nullptr;

  _channel->Set(Gain(), std::abs(pitch), loop);
  _channel->Feed();
  if (!IsMoving()) _channel->Pause();
  // Only a channel that should be heard and is not yet running is handed back for the mixer to
  // start.
  return IsMoving() && !_channel->IsRunning() ? _channel.get() : nullptr;
}

}  // namespace engine
