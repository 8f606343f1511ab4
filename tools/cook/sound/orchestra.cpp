/*
 * Plays notes through FluidSynth into an interleaved stereo recording, and looks up program and
 * key numbers by name. Perform turns the notes into presses and releases in order of time; for
 * each it first renders the sound up to that moment and then sends the event, so that an event
 * shapes what comes after it. A program gets its channel when its first note is pressed.
 * Synthesisers are created one at a time under a lock and share their settings and the loaded
 * samples; a missing sound font or too many programs throws.
 */
#include "cook/sound/orchestra.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>
#include <fmt/format.h>

namespace cook {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kChannels = 16;
constexpr int kDrumChannel = 9;
constexpr int kReverbController = 91;
constexpr int kReverbAmount = 40;
constexpr size_t kBlockFrames = 64;  // the synthesiser starts notes only between blocks

using Names = std::map<std::string_view, int>;

// clang-format off
const Names kInstruments = {
    {"piano", 0}, {"honky_tonk", 3}, {"electric_piano", 4}, {"harpsichord", 6}, {"clavinet", 7}, {"celesta", 8},
    {"glockenspiel", 9}, {"music_box", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13}, {"bells", 14},
    {"organ", 16}, {"accordion", 21}, {"harmonica", 22}, {"guitar", 24}, {"steel_guitar", 25}, {"jazz_guitar", 26},
    {"electric_guitar", 27}, {"muted_guitar", 28}, {"rock_guitar", 29}, {"upright_bass", 32}, {"bass", 33},
    {"slap_bass", 36}, {"synth_bass", 38}, {"violin", 40}, {"cello", 42}, {"pizzicato", 45}, {"harp", 46},
    {"timpani", 47}, {"strings", 48}, {"choir", 52}, {"voice", 53}, {"orchestra_hit", 55}, {"trumpet", 56},
    {"trombone", 57}, {"tuba", 58}, {"muted_trumpet", 59}, {"horn", 60}, {"brass", 61}, {"synth_brass", 62},
    {"sax", 65}, {"oboe", 68}, {"bassoon", 70}, {"clarinet", 71}, {"piccolo", 72}, {"flute", 73}, {"recorder", 74},
    {"pan_flute", 75}, {"bottle", 76}, {"whistling", 78}, {"ocarina", 79}, {"square_lead", 80}, {"saw_lead", 81},
    {"calliope", 82}, {"dream_pad", 88}, {"warm_pad", 89}, {"poly_synth", 90}, {"crystal", 98}, {"banjo", 105},
    {"koto", 107}, {"kalimba", 108}, {"tinkle_bell", 112}, {"steel_drums", 114}, {"woodblock", 115}, {"taiko", 116},
    {"seashore", 122}, {"birds", 123}, {"telephone", 124}, {"crowd", 126}};

// A drum must not share its name with an instrument: the phrase reader takes instrument names out
// first, so the drum would not sound.
const Names kDrums = {
    {"slap", 28}, {"scratch_push", 29}, {"scratch_pull", 30}, {"sticks", 31}, {"kick", 36}, {"rim", 37},
    {"snare", 38}, {"clap", 39}, {"hat", 42}, {"low_tom", 43}, {"pedal", 44}, {"open_hat", 46}, {"tom", 47},
    {"crash", 49}, {"high_tom", 50}, {"ride", 51}, {"tambourine", 54}, {"cymbal", 55}, {"cowbell", 56},
    {"bongo", 60}, {"low_bongo", 61}, {"conga", 63}, {"low_conga", 64}, {"timbale", 65}, {"agogo", 67},
    {"maracas", 70}, {"guiro", 74}, {"claves", 75}, {"block", 76}, {"low_block", 77}, {"cuica", 79},
    {"triangle", 81}, {"shaker", 82}, {"sleigh", 83}, {"bell_tree", 84}, {"castanets", 85}};
// clang-format on

std::optional<int> Find(const Names& names, std::string_view name) {
  const auto found = names.find(name);
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

class Synthesiser {
 public:
  Synthesiser() : _synth(NewSynth(), delete_fluid_synth) {
    for (int i = 0; i < kChannels; ++i) fluid_synth_cc(_synth.get(), i, kReverbController, kReverbAmount);
  }

  void Press(const Note& note) { fluid_synth_noteon(_synth.get(), ChannelOf(note), note.key, note.velocity); }
  // A drum stroke is left to ring out: its end sends no event, though Perform still renders up to
  // it.
  void Release(const Note& note) {
    if (note.program != kDrumKit) fluid_synth_noteoff(_synth.get(), ChannelOf(note), note.key);
  }

  // Rendering goes in whole blocks, rounded down: frame 1000 gives 15 * 64 = 960. Events that fall
  // in one block start together, up to 63 frames early; rounding the total time keeps the error
  // from adding up.
  void RenderUntil(double seconds, std::vector<float>& stereo) {
    const size_t done = stereo.size() / 2;
    const size_t wanted = FramesIn(seconds) / kBlockFrames * kBlockFrames;
    if (wanted <= done) return;
    stereo.resize(wanted * 2);
    // Taken after the resize, which may move the samples. Left and right go to the even and odd
    // places of one buffer.
    float* out = &stereo[done * 2];
    fluid_synth_write_float(_synth.get(), static_cast<int>(wanted - done), out, 0, 2, out, 1, 2);
  }

 private:
  static fluid_settings_t* MakeSettings() {
    // It warns of sound cards and the like, none of which is used here.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // The empty list has to be in place before the settings are made, as those are set up for the
    // registered drivers.
    const char* no_drivers[] = {nullptr};
    fluid_audio_driver_register(no_drivers);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.45);
    return settings;
  }

  static fluid_synth_t* NewSynth() {
    static std::mutex one_at_a_time;
    const std::lock_guard lock(one_at_a_time);
    static fluid_settings_t* const settings = MakeSettings();
    const auto load = [] {
      fluid_synth_t* synth = new_fluid_synth(settings);
      if (!synth || fluid_synth_sfload(synth, kSoundFont, true) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot load {}; install fluid-soundfont-gm", kSoundFont));
      }
      return synth;
    };
    // FluidSynth keeps a sound font's samples while any synthesiser has it loaded. This one never goes, so that each
    // later one finds them read.
    [[maybe_unused]] static fluid_synth_t* const keeps_the_samples = load();
    return load();
  }

  // Channels are handed out as programs first sound, going round the drums' channel: nine programs
  // get 0 to 8, the next six 10 to 15, and a sixteenth throws.
  int ChannelOf(const Note& note) {
    if (const auto found = _channels.find(note.program); found != _channels.end()) return found->second;
    const int used = static_cast<int>(_channels.size());
    if (used == kChannels) throw std::runtime_error("too many instruments in one line");
    const int channel = used <= kDrumChannel ? used - 1 : used;
    fluid_synth_program_change(_synth.get(), channel, note.program);
    return _channels[note.program] = channel;
  }

  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
  // The drum kit is here from the start, so its channel stays reserved and 128 is never sent as a
  // program.
  std::map<int, int> _channels = {{kDrumKit, kDrumChannel}};  // by program
};

}  // namespace

std::optional<int> FindInstrument(std::string_view name) { return Find(kInstruments, name); }

std::optional<int> FindDrum(std::string_view name) { return Find(kDrums, name); }

Recording Perform(std::span<const Note> notes, double ring) {
  struct Stroke {
    double time;
    bool press;
    const Note* note;
  };
  std::vector<Stroke> strokes;
  for (const Note& note : notes) {
    strokes.push_back({note.start, true, &note});
    strokes.push_back({note.start + note.length, false, &note});
  }
  // Stable, so that at equal times the order of pushing decides: a note's release comes before the
  // press of a note later in `notes`. The other way round, the release could cut off the same key
  // just struck.
  std::ranges::stable_sort(strokes, {}, &Stroke::time);

  // A synthesiser of its own: one that has played before still carries some of it, in its reverberation and its
  // voices, and what it played would depend on which thread had it last. FluidSynth shares the samples among them.
  Synthesiser synthesiser;
  Recording recording{.channels = 2};
  for (const Stroke& stroke : strokes) {
    synthesiser.RenderUntil(stroke.time, recording.samples);
    stroke.press ? synthesiser.Press(*stroke.note) : synthesiser.Release(*stroke.note);
  }
  // The last stroke is the latest release, so `ring` counts from there; without notes the
  // recording stays empty.
  if (!strokes.empty()) synthesiser.RenderUntil(strokes.back().time + ring, recording.samples);
  return recording;
}

}  // namespace cook
