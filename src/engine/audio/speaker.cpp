/*
 * Opens one OpenAL device, the default one or a loopback, and plays sounds on it through channels
 * that own one source each. A channel either uses a buffer kept in the sound and shared with its
 * other channels, or, for a long sound, reads its own file into a set of buffers that Feed
 * refills. The constructor only prepares the source, and StartTogether sets it going. After that a
 * streamed channel needs Feed often enough that its queue does not run out.
 */
#include "engine/audio/speaker.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fmt/format.h>
#include <sndfile.h>

namespace engine {
namespace {

constexpr float kStreamedFromSeconds = 10;
// A second and a half is decoded ahead, which outlasts the loading of any scene.
constexpr int kStreamBuffers = 12;
// At 44100 frames a second one buffer takes 5512 frames, an eighth of a second.
constexpr int kStreamBuffersPerSecond = 8;

ALCdevice* device = nullptr;

// Channels and sounds that are freed later find no context, and OpenAL ignores their calls.
void Close() {
  // The context must be out of use before it is destroyed, and gone before its device closes. The
  // exchange leaves `device` null, so IsOpen gives false from then on.
  ALCcontext* context = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(std::exchange(device, nullptr));
}

bool Open(ALCdevice* opened, std::vector<ALCint> attributes) {
  if (!opened) return false;
  // The list is made of pairs and ends at the 0, so callers pass theirs without one.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  ALCcontext* context = alcCreateContext(opened, attributes.data());
  if (!context || !alcMakeContextCurrent(context)) {
    alcCloseDevice(opened);
    return false;
  }
  // Set only once the context is current, so an open speaker can take OpenAL calls.
  device = opened;
  std::atexit(Close);
  return true;
}

}  // namespace

// Reads as stereo whatever the file holds: OpenAL would place a mono sound in space, and play it more softly.
class SoundFile {
 public:
  explicit SoundFile(const std::filesystem::path& path) : _file(sf_open(path.c_str(), SFM_READ, &_info), sf_close) {
    // ReadInto has room for two samples a frame, so more channels than that are refused.
    if (!_file || _info.frames <= 0 || _info.channels > 2) {
      throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
  }

  int Rate() const { return _info.samplerate; }
  sf_count_t Frames() const { return _info.frames; }
  void Seek(float seconds) { sf_seek(_file.get(), static_cast<sf_count_t>(seconds * Rate()), SEEK_SET); }

  // False when nothing was left to read.
  bool ReadInto(ALuint buffer, sf_count_t frames) {
    std::vector<short> samples(frames * 2);
    frames = sf_readf_short(_file.get(), samples.data(), frames);
    if (frames <= 0) return false;
    if (_info.channels == 1) {
      // Widens mono in place from the back, so that no sample is overwritten before it is copied.
      // With 3 frames, places 5 and 4 take sample 2, places 3 and 2 take sample 1, and place 1
      // takes sample 0.
      for (sf_count_t i = frames * 2 - 1; i > 0; --i) samples[i] = samples[i / 2];
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(frames * 2 * sizeof(short)), Rate());
    return true;
  }

 private:
  // Must stay before _file: members are initialised in this order, and sf_open fills _info while
  // _file is being made.
  SF_INFO _info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> _file;
};

class DecodedSound {
 public:
  explicit DecodedSound(SoundFile file) {
    alGenBuffers(1, &_buffer);
    file.ReadInto(_buffer, file.Frames());
  }
  DecodedSound(const DecodedSound&) = delete;
  ~DecodedSound() { alDeleteBuffers(1, &_buffer); }

  ALint Buffer() const { return static_cast<ALint>(_buffer); }

 private:
  ALuint _buffer = 0;
};

bool Speaker::OpenDefault() { return IsOpen() || Open(alcOpenDevice(nullptr), {}); }

// Unlike OpenDefault, gives false when a device is already open.
bool Speaker::OpenLoopback(int rate) {
  return !IsOpen() && Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT,
                                                                ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

bool Speaker::IsOpen() { return device != nullptr; }

void Speaker::Suspend(bool suspended) {
  if (IsOpen()) suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

std::vector<float> Speaker::Mix(int frames) {
  // Starts as zeros, so with no device the result is silence of the length asked for.
  std::vector<float> samples(frames * 2);
  if (IsOpen()) alcRenderSamplesSOFT(device, samples.data(), frames);
  return samples;
}

Channel::Channel(Asset<Sound> sound, float from_seconds, bool loop) : _sound(std::move(sound)), _loop(loop) {
  // A sound of exactly 10 seconds is already streamed. A shorter one is decoded by its first
  // channel only.
  if (_sound->Length() >= kStreamedFromSeconds) {
    _stream = std::make_unique<SoundFile>(_sound->File());
  } else if (!_sound->_decoded) {
    _sound->_decoded = std::make_shared<DecodedSound>(SoundFile(_sound->File()));
  }
  // Clears an older error, so that the check below sees only what alGenSources did.
  alGetError();
  alGenSources(1, &_source);
  // The stream's buffers are made after this check, because a constructor that throws runs no
  // destructor to delete them.
  if (alGetError() != AL_NO_ERROR) throw std::runtime_error("too many sounds play at once");
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);

  if (_stream) {
    _stream_buffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, _stream_buffers.data());
    _free_buffers = _stream_buffers;
    _stream->Seek(from_seconds);
    Feed();
  } else {
    alSourcei(_source, AL_BUFFER, _sound->_decoded->Buffer());
    alSourcef(_source, AL_SEC_OFFSET, from_seconds);
  }
}

Channel::~Channel() {
  // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
  alDeleteSources(1, &_source);
  alDeleteBuffers(static_cast<ALsizei>(_stream_buffers.size()), _stream_buffers.data());
}

void Channel::StartTogether(std::span<Channel* const> channels) {
  std::vector<ALuint> sources;
  for (Channel* channel : channels) {
    channel->_running = true;
    sources.push_back(channel->_source);
  }
  // One call for all the sources is what puts them on the same sample.
  if (!sources.empty()) alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
}

void Channel::Pause() {
  // One that the device has already played out stays "running": starting it again would play it from the top.
  if (!_running || HasEnded()) return;
  _running = false;
  alSourcePause(_source);
}

void Channel::Set(float gain, float pitch, bool loop) {
  _loop = loop;
  SetGain(gain);
  alSourcef(_source, AL_PITCH, pitch);
  // OpenAL would loop only the queued buffers of a stream, so there Feed does the looping by going
  // back to the start of the file.
  alSourcei(_source, AL_LOOPING, loop && !_stream);
}

void Channel::SetGain(float gain) {
  _gain = gain;
  alSourcef(_source, AL_GAIN, gain);
}

void Channel::Feed() {
  if (!_stream) return;
  // Asked before new buffers are queued: a started source that has stopped here has played all it
  // had.
  const bool ran_dry = _running && HasEnded();
  ALint played = 0;
  alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) alSourceUnqueueBuffers(_source, 1, &_free_buffers.emplace_back());

  const int frames = _stream->Rate() / kStreamBuffersPerSecond;
  // A buffer leaves the free list only after it was queued, so a break keeps it for the next Feed.
  for (; !_free_buffers.empty(); _free_buffers.pop_back()) {
    if (!_stream->ReadInto(_free_buffers.back(), frames)) {
      if (!_loop) break;
      _stream->Seek(0);
      // Tried once more only, so a file that gives nothing even from its start cannot keep the
      // loop going.
      if (!_stream->ReadInto(_free_buffers.back(), frames)) break;
    }
    alSourceQueueBuffers(_source, 1, &_free_buffers.back());
  }
  // Restarts only if something was queued. With all buffers free the sound is over, and stays
  // stopped.
  if (ran_dry && _free_buffers.size() < _stream_buffers.size()) alSourcePlay(_source);
}

bool Channel::HasEnded() const {
  // Stands when no context is left to answer, which counts as ended. A source that is paused or
  // not yet started does not.
  ALint state = AL_STOPPED;
  alGetSourcei(_source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

}  // namespace engine
