/*
 * Guards a shared stream with the serial number it had when the handle was made, so that a stream
 * taken up by a later sound is not mistaken for this one. Live makes that test silently; Access
 * makes it too, and logs a note if the handle once had a sound. Setters pass over a failed test
 * and return the handle for chaining, and getters fall back on fixed values.
 */
#include "media/audio/playing_sound.h"

#include "framework/agents/next_frame_call.h"
#include "media/audio/audio_controller_base.h"
#include "media/audio/audio_stream.h"
#include "media/audio/audio_support.h"

const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(std::shared_ptr<AudioStream> stream) {
  // A null or idle stream leaves `_stream` null, so later use of this handle is not logged as use
  // of a finished sound.
  if (!stream || !stream->IsPlaying()) return;
  // Read before the move below, which empties `stream`.
  _serial = stream->Serial();
  _stream = std::move(stream);
}

AudioStream* PlayingSound::Live() const {
  return _stream && _stream->IsPlaying() && _stream->Serial() == _serial ? _stream.get() : nullptr;
}

AudioStream* PlayingSound::Access() const {
  if (_stream && !Live()) audio_support::Note("Can not access the stream because it is already completed!");
  return Live();
}

Ref<SoundSource> PlayingSound::AccessSource() const { return Access() ? _stream->Source() : Ref<SoundSource>(); }

const PlayingSound& PlayingSound::Volume(float volume) const {
  // For example, -1 sets 1, while 0 stays 0 and is silent.
  if (Access()) _stream->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

const PlayingSound& PlayingSound::Pitch(float pitch) const {
  if (Access()) _stream->SetPitch(pitch);
  return *this;
}

const PlayingSound& PlayingSound::MixerGroup(std::string group) const {
  if (Access()) _stream->SetOutputMixerGroup(std::move(group));
  return *this;
}

const PlayingSound& PlayingSound::Loops(int repetitions) const {
  if (Access()) _stream->SetLoops(repetitions);
  return *this;
}

const PlayingSound& PlayingSound::Mute(bool mute) const {
  if (Access()) _stream->SetMute(mute);
  return *this;
}

const PlayingSound& PlayingSound::FadeVolume(float target, float duration, Callback<> callback) const {
  if (Access()) _stream->SetSmoothVolume(duration, target, std::move(callback));
  return *this;
}

const PlayingSound& PlayingSound::Pause(bool pause) const {
  if (Access()) _stream->Pause(pause);
  return *this;
}

const PlayingSound& PlayingSound::Time(float seconds) const {
  if (AccessSource()) _stream->Source()->SetPosition(seconds);
  return *this;
}

const PlayingSound& PlayingSound::OnComplete(Callback<> listener) const {
  // One branch runs, so the listener is moved once. A sound that was cut short before this call
  // also takes the next-frame branch, so its listener runs although there was no natural end.
  Access() ? _stream->AddOnComplete(std::move(listener)) : NextFrameCall::Add(std::move(listener));
  return *this;
}

const PlayingSound& PlayingSound::OnStop(Callback<> listener) const {
  Access() ? _stream->AddOnStop(std::move(listener)) : NextFrameCall::Add(std::move(listener));
  return *this;
}

void PlayingSound::Stop(float fade_duration) const {
  // Uses Live, not Access: stopping a sound that is already over is ordinary, as when
  // BackgroundSound is destroyed, and should leave no note in the log.
  if (Live()) _stream->Stop(fade_duration);
}

engine::Wait PlayingSound::operator co_await() const {
  // Captures a copy, so the wait does not depend on the awaited handle, which may be a temporary.
  // An empty handle passes the first test at once and waits only for IsValidPlay.
  return Until([sound = *this] { return !sound && AudioControllerBase::IsValidPlay(); });
}

bool PlayingSound::IsSequence() const { return Live() && _stream->IsSequence(); }

bool PlayingSound::IsPaused() const { return Access() && _stream->IsPaused(); }

float PlayingSound::Volume() const { return Access() ? _stream->Volume() : 1; }

float PlayingSound::Pitch() const { return Access() ? _stream->Pitch() : 1; }

bool PlayingSound::Mute() const { return Access() && _stream->IsMuted(); }

// Zero for an empty handle makes Loop() false, as that looks for a negative count.
int PlayingSound::Loops() const { return Access() ? _stream->Loops() : 0; }

bool PlayingSound::IgnoreListenerPause() const { return AccessSource() && _stream->Source()->ignore_pause; }

std::string PlayingSound::MixerGroup() const { return AccessSource() ? _stream->Source()->group : ""; }

Asset<Sound> PlayingSound::Clip() const { return Live() ? _stream->Clip() : nullptr; }

float PlayingSound::Length() const { return Live() ? _stream->GetLength() : AudioStream::kIdleSeconds; }

float PlayingSound::TimeLeft() const { return Access() ? _stream->GetTimeLeft() : AudioStream::kIdleSeconds; }

float PlayingSound::Time() const { return AccessSource() ? _stream->Source()->Position() : 0; }

Ref<SoundSource> PlayingSound::TryGetSource() const {
  return Access() && _stream->IsPooled() ? _stream->Source() : Ref<SoundSource>();
}
