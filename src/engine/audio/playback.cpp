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
  if (_state != State::kStopped) Stop();
  if (!sound) return;
  _playing = sound;
  _state = State::kPlaying;
  _heard = 1;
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
  Mixer::FadeOut(std::move(_channel));
  _wants_channel = true;
}

bool Playback::IsMoving() const { return IsPlaying() && pitch != 0 && (ignore_pause || !Mixer::IsPaused()); }

bool Playback::Advance(float seconds) {
  // The time of the frame that started it had passed before it started.
  if (!IsMoving() || _started_in_frame == Clock::Frame()) return true;
  _position += seconds * std::abs(pitch);
  if (_position < _playing->Length() - kTimeTolerance) return true;
  if (!loop || _playing->Length() <= 0) return false;
  _position = std::fmod(_position, _playing->Length());
  return true;
}

float Playback::Gain() const {
  return mute ? 0 : std::clamp(volume, 0.f, 1.f) * Mixer::Volume() * Mixer::GainOf(group);
}

Channel* Playback::UpdateChannel() {
  if (std::exchange(_wants_channel, false) && !_playing->File().empty()) {
    try {
      _channel = std::make_unique<Channel>(_playing, Position(), loop);
    } catch (const std::runtime_error& error) {
      Log::Warning("The sound '{}' is not heard: {}", _playing->Name(), error.what());
    }
  }
  if (!_channel) return nullptr;

  // Into a pause at once, and out of it from where it stands, so that a channel goes on from silence. It is silent
  // for a whole frame before it pauses, as the speaker glides down to nothing.
  const bool was_silent = _channel->Gain() == 0;
  const auto step = static_cast<float>(Clock::RealDelta() / Mixer::kFadeSeconds);
  if (!IsMoving()) _heard = std::max(_heard - step, 0.f);
  _channel->Set(Gain() * _heard, std::abs(pitch), loop);
  _channel->Feed();
  if (IsMoving()) _heard = std::min(_heard + step, 1.f);
  if (!IsMoving() && _heard == 0 && was_silent) _channel->Pause();
  return IsMoving() && !_channel->IsRunning() ? _channel.get() : nullptr;
}

}  // namespace engine
