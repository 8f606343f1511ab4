// Cooks `*.sounds.yaml` (tunes, effects and voice lines, by name) and recorded files into sounds. Sounds are played
// by bare name from anywhere, so their place in the catalog does not depend on where their source lies.
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "cook/parallel.h"
#include "cook/sound/recipe.h"
#include "cook/sound/score.h"
#include "cook/sound/speech.h"
#include "cook/step.h"
#include "engine/core/text.h"

namespace cook {
namespace {

constexpr int kVersion = 6;  // 6: a line lets a held last sound go
constexpr std::string_view kKind = "sound";
constexpr std::string_view kBlocksKey = "blocks";
constexpr char kLibraryFile[] = "sounds/library.blocks.yaml";
constexpr std::string_view kRecordedTypes[] = {".wav", ".flac", ".ogg"};

struct Order {
  std::string name, language;  // no language for a tune or an effect
  Origin origin;
  std::string made_from;  // all that decides the sound
  std::function<Recording()> render;
  float volume = 1;
  Ending ending = Ending::kSharp;
  Recording::Peaks peaks = Recording::Peaks::kHeldDown;
};

void Fulfil(Job& job, const Order& order) {
  const std::string file = job.AddFile(order.language + order.made_from, ".ogg", [&] {
    try {
      Recording recording = order.render();
      recording.Level(order.volume, order.peaks);
      std::string encoded = recording.ToVorbis();
      // Checked as it will be heard, after the encoder, but for its first and last samples: at a hit that starts at
      // once the encoder rings a little before it, which is not heard as a click.
      Recording::Figures heard = Recording::Decode(encoded).Measure();
      heard.edge = recording.Measure().edge;
      const std::string fault = FaultIn(heard, order.volume, order.ending);
      if (!fault.empty()) throw std::runtime_error(fault);
      return encoded;
    } catch (const std::exception& error) {
      const std::string in = order.language.empty() ? "" : " in " + order.language;
      throw DataError(order.origin, fmt::format("cannot make '{}'{}: {}", order.name, in, error.what()));
    }
  });
  const SoundShape shape = SoundShape::Of(job.Store().Read(file));
  const std::string folder = order.language.empty() ? "NonLanguage" : "MultiLanguage/" + order.language;
  job.Add(std::string(kKind), fmt::format("Sounds/{}/{}", folder, order.name),
          Data::Map{{"file", file},
                    {"frames", shape.frames},
                    {"rate", shape.rate},
                    {"channels", shape.channels},
                    {"volume", order.volume}},
          order.origin);
}

// A recording lies beside the source that it stands in for; a line's in a folder named after the language.
bool IsRecorded(Job& job, const Order& order) {
  const std::string path = job.Name((std::filesystem::path(order.language) / order.name).string());
  return std::ranges::any_of(kRecordedTypes,
                             [&](std::string_view type) { return job.TryRead(path + std::string(type)).has_value(); });
}

bool IsVoiceLine(const Data& source) {
  return source.IsMap() && std::ranges::any_of(kSpokenLanguages, [&](auto language) { return source.Find(language); });
}

void AddOrders(const std::string& name, const Data& source, const Blocks& blocks, std::vector<Order>& orders) {
  if (name.find('/') != std::string::npos) source.Fail("a sound's name has no folder");
  if (IsVoiceLine(source)) {
    source.AllowOnly({kSpokenLanguages[0], kSpokenLanguages[1]});
    for (const std::string_view language : kSpokenLanguages) {
      const std::string text = source.Require(language).AsText();
      orders.push_back({name, std::string(language), source.Where(), text, [=] { return Speak(language, text); }, 1,
                        Ending::kDiesAway});
    }
    return;
  }
  Order order{.name = name, .origin = source.Where(), .made_from = source.ToJson()};
  if (source.IsMap() && source.Find("volume")) order.volume = source["volume"].Float();
  if (order.volume <= 0) source.Fail("volume must be above 0");
  if (source.IsMap() && !source.Find("mix")) {
    const Score score(source);
    order.ending = score.Loops() ? Ending::kLoops : Ending::kDiesAway;
    order.peaks = Recording::Peaks::kMostlyKept;
    order.render = [score] { return score.Render(); };
  } else {
    const Recipe recipe(source, blocks);
    order.made_from += recipe.BlocksUsed();
    if (recipe.Loops()) order.ending = Ending::kLoops;
    order.render = [recipe] { return recipe.Render(); };
  }
  orders.push_back(std::move(order));
}

void AddBlocks(const Data& source, Blocks& blocks) {
  for (const auto& [name, steps] : source.Members()) {
    if (!blocks.emplace(name, steps).second) steps.Fail(fmt::format("the library already has a block '{}'", name));
  }
}

void CookSounds(Job& job) {
  const Data sounds = job.Yaml();
  Blocks blocks;
  AddBlocks(Data::FromYaml(job.TryRead(kLibraryFile).value_or(""), kLibraryFile), blocks);
  AddBlocks(sounds[kBlocksKey], blocks);

  std::vector<Order> orders;
  for (const auto& [name, source] : sounds.Members()) {
    if (name != kBlocksKey) AddOrders(name, source, blocks, orders);
  }
  std::erase_if(orders, [&](const Order& order) { return IsRecorded(job, order); });
  InParallel(orders.size(), [&](size_t i) { Fulfil(job, orders[i]); });
}

// The library ships nothing; reading every block finds the mistakes in those that no sound uses yet.
void CheckLibrary(Job& job) {
  if (job.File() != kLibraryFile) job.Yaml().Fail("a game's own blocks go under 'blocks:' in its sounds file");
  Blocks blocks;
  AddBlocks(job.Yaml(), blocks);
  for (const auto& [name, steps] : blocks) (void)Recipe(steps, blocks);
}

// A recorded effect may be played as a loop, so its first and last samples are its own.
void CookRecorded(Job& job) {
  const std::string folder = std::filesystem::path(job.File()).parent_path().filename().string();
  const bool spoken = std::ranges::count(kSpokenLanguages, folder) > 0;
  Fulfil(job, {job.Stem(), spoken ? folder : "", Origin::At(job.File(), 1), job.Text(),
               [&] { return Recording::Decode(job.Text()); }, 1, spoken ? Ending::kDiesAway : Ending::kLoops});
}

// The game asks for sounds ignoring case, and looks among the lines before the effects.
void RefuseLookalikes(Cooked& cooked, const Cache&) {
  const auto bare = [](const Entry& entry) { return entry.name.substr(entry.name.rfind('/') + 1); };
  const auto spoken = [](const Entry& entry) { return entry.name.starts_with("Sounds/MultiLanguage/"); };
  std::map<std::string, const Entry*> by_folded_name;
  for (const Entry& entry : cooked.entries) {
    if (entry.kind != kKind) continue;
    const Entry& first = *by_folded_name.emplace(engine::Lowered(bare(entry)), &entry).first->second;
    if (bare(first) == bare(entry) && spoken(first) == spoken(entry)) continue;
    throw DataError(entry.origin, fmt::format("the sound '{}' cannot be told from '{}' at {}:{}", bare(entry),
                                              bare(first), first.origin.File(), first.origin.line));
  }
}

const Step kSounds(".sounds.yaml", kVersion, CookSounds);
const Step kLibrary(".blocks.yaml", kVersion, CheckLibrary);
const Step kWav(kRecordedTypes[0], kVersion, CookRecorded);
const Step kFlac(kRecordedTypes[1], kVersion, CookRecorded);
const Step kOgg(kRecordedTypes[2], kVersion, CookRecorded);
const Pass kDistinctNames(kVersion, RefuseLookalikes);

}  // namespace
}  // namespace cook
