// Whatever a toddler does, the game logs no error, keeps what she earned and lets her get back to the map.
// TODDLER_SEED and TODDLER_SECONDS choose another or a longer run, TODDLER_KILLS how often she pulls the plug.
#include "support/toddler.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fnmatch.h>

#include "engine/formats/base64.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "model/scenes.h"
#include "support/test_folder.h"

namespace {

using engine::Data;

constexpr char kDiamonds[] = "ResourceCount-Diamonds", kSnowflakes[] = "ResourceCount-Snowflake";

// Where she is let loose, whether the game has been played there before, and what leads in from that scene if it
// cannot be opened by itself.
struct Visit {
  const char* name;
  const char* scene;
  bool is_fresh = false;
  const char* door = nullptr;
  const char* behind_it = nullptr;
  const char* date = nullptr;  // the device's, when it matters: December for what only winter leads to
};

constexpr char kWinter[] = "2026-12-15T10:00:00";

constexpr std::array kVisits{
    Visit{"Loading", "Loading"},
    Visit{"MainMenu", "MainMenu"},
    Visit{"Map", "Map"},
    Visit{"SportClubLocation", "SportClubLocation"},
    Visit{"WaterClubLocation", "WaterClubLocation"},
    Visit{"DrawClubLocation", "DrawClubLocation"},
    Visit{"DanceClubLocation", "DanceClubLocation"},
    Visit{"FittingScene", "FittingScene"},
    Visit{"VideoPlayer", "MainMenu", false, "PlayVideoButton", "VideoPlayer"},
    Visit{"RateMeScene", "RateMeScene"},
    Visit{"Bowling", "Bowling"},
    Visit{"Tennis", "Tennis"},
    Visit{"Soccer", "Soccer"},
    Visit{"Hoops", "Hoops"},
    Visit{"StackJump", "StackJump"},
    Visit{"Gymnastics", "Gymnastics"},
    Visit{"WaterGun", "WaterGun"},
    Visit{"Volleyball", "Volleyball"},
    Visit{"IceCreamCreation", "IceCreamCreation"},
    Visit{"Snake", "Snake"},
    Visit{"WaterSlide", "WaterSlide"},
    Visit{"DJGame", "DJGame"},
    Visit{"DJWinterGame", "DJWinterGame", false, nullptr, nullptr, kWinter},
    Visit{"MusicVideo", "MusicVideo"},
    Visit{"MusicVideoWinter", "MusicVideoWinter", false, nullptr, nullptr, kWinter},
    Visit{"ColorsInOrder", "ColorsInOrder"},
    Visit{"ColorsInOrder2", "ColorsInOrder2"},
    Visit{"DanceBattle", "DanceBattle"},
    Visit{"DanceClub_ConnectPair", "DanceClub_ConnectPair"},
    Visit{"Piano", "Piano"},
    Visit{"Guitar", "Guitar"},
    Visit{"Trumpet", "Trumpet"},
    Visit{"Drums", "Drums"},
    Visit{"WaterColorSort", "WaterColorSort"},
    Visit{"Scrapbooking", "Scrapbooking"},
    Visit{"FindTheDoll", "FindTheDoll"},
    Visit{"FreePainting", "FreePainting"},
    Visit{"ToyPainting", "ToyPainting", false, nullptr, nullptr, kWinter},
    Visit{"WinterEventFindPair", "WinterEventFindPair", false, nullptr, nullptr, kWinter},
    Visit{"MixColors", "MixColors"},
    Visit{"ColoringCone", "ColoringCone", false, nullptr, nullptr, kWinter},
    Visit{"WinterEventSnowflakeCutting", "WinterEventSnowflakeCutting", false, nullptr, nullptr, kWinter},
    Visit{"NumbersPainting_SelectPicture", "NumbersPainting_SelectPicture"},
    Visit{"NumbersPainting", "NumbersPainting"},
    // The road of a new player, with its lessons.
    Visit{"FreshInstall", "Loading", true},
    Visit{"FirstMap", "Map", true},
    Visit{"FirstSportLessons", "SportClubLocation", true},
    Visit{"FirstWaterLessons", "WaterClubLocation", true},
    // The clubs in winter, with the reception: its tree, the winter panel and its games.
    Visit{"WinterSportClub", "SportClubLocation", false, nullptr, nullptr, kWinter},
    Visit{"WinterWaterClub", "WaterClubLocation", false, nullptr, nullptr, kWinter},
    Visit{"WinterDrawClub", "DrawClubLocation", false, nullptr, nullptr, kWinter},
    Visit{"WinterDanceClub", "DanceClubLocation", false, nullptr, nullptr, kWinter},
    Visit{"WinterFirstSportLessons", "SportClubLocation", true, nullptr, nullptr, kWinter},
};

const Visit& Named(std::string_view name) {
  return *std::ranges::find_if(kVisits, [&](const Visit& visit) { return visit.name == name; });
}

const std::map<std::string, Data> kSeasoned{
    {kDiamonds, 5000}, {"SportClub_tutorial", 1}, {"SpotClubLocationTutorial", 1}, {"WaterClubLocationTutorial", 1}};

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

PlayOptions OptionsFor(const Visit& visit, int seed) {
  PlayOptions options{
      .scene = visit.scene, .settings = visit.is_fresh ? std::map<std::string, Data>{} : kSeasoned, .seed = seed};
  if (visit.date) options.arguments = {"--date", visit.date};
  return options;
}

// Where she ends up.
const char* SceneOf(const Visit& visit) { return visit.door ? visit.behind_it : visit.scene; }

void GoIn(Player& player, const Visit& visit) {
  if (!visit.door) return;
  player.Tap(player.WaitToSee(visit.door));
  player.Until(visit.behind_it);
}

// A failure names the seed, that of a player who gave up too: a trace within the test would be gone by the time her
// exception is reported.
template <class Param>
class Seeded : public ::testing::TestWithParam<Param> {
 protected:
  const int _seed = FromEnvironment("TODDLER_SEED", 1);
  const int _seconds = FromEnvironment("TODDLER_SECONDS", 60);
  const ::testing::ScopedTrace _trace{__FILE__, __LINE__, "TODDLER_SEED=" + std::to_string(_seed)};
};

class ToddlerPlay : public Seeded<Visit> {
 protected:
  void SetUp() override { GoIn(_player, GetParam()); }

  Player _player{OptionsFor(GetParam(), _seed)};
  Toddler _toddler{_player, static_cast<unsigned>(_seed)};
};

TEST_P(ToddlerPlay, BreaksNothing) {
  _toddler.Play(_seconds);
  _toddler.GoToTheMap();
}

// A small picture, in Base64, as the game keeps its posters, photos and paintings.
std::string StoredPicture() { return engine::EncodeBase64(engine::Texture({40, 30}, engine::kWhite).ToPng()); }

// What a few minutes of play seldom store, where it is read, and a value of its kind.
struct SeldomStored {
  const char* visit;
  const char* key;
  Data value;
};

std::vector<SeldomStored> SeldomStoredValues() {
  const std::string picture = StoredPicture();
  const std::string posters =
      fmt::format(R"({{"Posters":[{{"ID":0,"Base64":"{0}"}},{{"ID":1,"Base64":"{0}"}}]}})", picture);
  const std::string clips = fmt::format(
      R"({{"_clips":[{{"_id":0,"_dataActions":[{{"Id":4,"Position":{{"x":-2.5,"y":1.0}},"State":true,"Time":1.5}}],)"
      R"("_dollData":[{{"Character":9,"Position":{{"x":1.0,"y":-3.5}},"Animation":"idle_1","Props":"null","Time":0.0}}],)"
      R"("_clipSpriteString":"{}","_clipTime":12.5}}]}})",
      picture);
  const std::string winter =
      R"({"InventoryData":{"Inventory":{"_keyValues":["ball_gold","star_gold"],"_keys":["ball_gold","star_gold"],)"
      R"("_values":[2,1]}},"WinterData":{"TreeDecors":{"_keyValues":[0,5],"_keys":[0,5],)"
      R"("_values":["ball_red","star_gold"]}},"DatesInfo":{"DateInfoDictionary":{"_keyValues":["EventDailyReward"],)"
      R"("_keys":["EventDailyReward"],"_values":[639012345678901234]}}})";
  const std::string scores = R"({"Scores":[{"OwnerName":"Pippa","Result":120,"<GUID>k__BackingField":"7e2d"}]})";
  std::vector<SeldomStored> seldom{
      {"MainMenu", "QELMainVolume", 0.5f},
      {"MainMenu", "vibroEnabled", 0},
      {"MainMenu", "UID", "0f3c2a91-7d4e-4b6a-9c1e-2a5f8e7d6b40"},
      {"MainMenu", "QualitySettingsLevel", 1},
      {"MainMenu", "MainManifestCacheVersion", 2},
      {"MainMenu", "AppStoreInfoUpdateTime", "639012345678901234"},
      {"MainMenu", "RateMeModule:closed", 1},
      {"MainMenu", "RateMeModule:negative", 1},
      {"SportClubLocation", "SportClubLocationButtonHint", 1},
      {"SportClubLocation", "CharacterAvailability_Tess", 1},  // a doll bought
      {"FittingScene", "Content Item - shoes/shoes_aqua/shoes_4_aqua", 1},
      {"Bowling", "Bowling_Score", scores},
      {"Hoops", "Hoops_score", scores},
      {"WaterGun", "WaterGun_Score", scores},
      {"Gymnastics", "Gymnastics_Offer", 1},
      {"Gymnastics", "Gymnastics_Tap", 1},
      {"Gymnastics", "Gymnastics_Drag", 1},
      {"StackJump", "STACK_JUMP_TUTORIAL", 1},
      {"StackJump", "STACK_JUMP_RECORD", 12},
      {"StackJump", "StackJump_Score", scores},
      {"Snake", "SnakeCount", 20},
      {"Snake", "SnakeTutorial", 1},
      {"Snake", "Snake_Time_Score", scores},
      {"Snake", "Snake_By_Score", scores},
      {"FindTheDoll", "FindTheDollTutorial", "Complete"},
      {"ColorsInOrder2", "ColorsInOrder2Difficulty", 4},
      {"DJGame", "DjGame_Score_Track_0", scores},
      {"DanceClub_ConnectPair", "ConnectPair_Tutorial", 1},
      {"MixColors", "ColorMixTutorial", 1},
      {"MixColors", "Player", scores},
      {"NumbersPainting", "NumbersPainting_Tutorial", 1},
      {"NumbersPainting", "NumbersPainting_Booster_Count_Bomb", 2},
      {"NumbersPainting", "ZUM_NumberColoring_IsCompleted_0", 1},
      {"DrawClubLocation", "DrawClub_StillLife", picture},
      {"DanceClubLocation", "DanceClub_Photo", picture},
      {"MusicVideo", "MusicVideo_Tutorial", 1},
      {"MusicVideo", "DanceVideos", clips},
      {"MusicVideoWinter", "WinterDanceVideos", clips},
      {"WinterDrawClub", "DailyRewardWinter", 3},
      {"WinterDrawClub", "FirstPlayWinterEvent", 1},
      {"WinterDrawClub", "WinterPanelTutorial", 1},
      {"WinterDrawClub", "FirstTimeSetDecor", 1},
      {"WinterDrawClub", "WinterEventTreeDecorSetted", 2},
      {"WinterDrawClub", "WinterEventClothesPurchased", 1},
  };
  // What several scenes read.
  const auto readBy = [&](std::initializer_list<const char*> visits, const char* key, const Data& value) {
    for (const char* visit : visits) seldom.push_back({visit, key, value});
  };
  readBy({"DrawClubLocation", "Scrapbooking"}, "POSTERS_HOLDER", posters);
  readBy({"DrawClubLocation", "FreePainting"}, "FreePaintingPhoto", picture);
  readBy({"WinterDrawClub", "WinterDanceClub", "WinterEventFindPair", "WinterEventSnowflakeCutting"}, "Progress",
         winter);
  // Paint by numbers keeps, for each picture begun, the parts coloured, a snapshot and a mark of the game's own.
  const std::initializer_list<const char*> painting{"NumbersPainting_SelectPicture", "NumbersPainting"};
  readBy(painting, "NumbersPainting_Tutorial", 1);
  readBy(painting, "ZUM_NumberColoring_Layers_1", "sky\nsun");
  readBy(painting, "ZUM_NumberColoring_Image_1", picture);
  readBy(painting, "ZUM_NumberColoring_Guid_1", "3b9d1c7e-5a2f-4e8b-9d6c-1f0e2a3b4c5d");
  return seldom;
}

// A PNG of a few bytes whose header says it is 60000 pixels wide and high.
std::string PictureThatClaimsToBeHuge() {
  std::string png = engine::Texture({8, 8}, engine::kWhite).ToPng();
  for (const size_t at : {16u, 20u}) png.replace(at, 4, std::string{0, 0, char(0xea), char(0x60)});
  return engine::EncodeBase64(png);
}

constexpr char kWord[] = "junk", kWordJunk[] = "a word", kLongTextJunk[] = "20 MB of text",
               kHugePictureJunk[] = "a picture that claims 60000 x 60000";

// What a damaged store, or one that somebody has meddled with, might hold in place of a value.
std::vector<std::pair<std::string, std::string>> JunkFor(const Data& value) {
  const std::string text = value.AsText();
  std::vector<std::pair<std::string, std::string>> junk{
      {kWordJunk, kWord},
      {"a cut text", text.substr(0, text.size() / 2) + "{"},
      {"a record of another shape", R"({"_":[true,{"x":null}],"Scores":7})"},
      {"a huge number", "2147483647"},
      {"a number too large for any count", "1e30"},
      {"a negative number", "-7"}};
  // Of a number, its digits over and over, which a reader too ready to take a number would take.
  constexpr size_t kLongText = 20 << 20;
  std::string long_text;
  for (long_text.reserve(kLongText); long_text.size() < kLongText;) long_text += text.empty() ? kWord : text;
  long_text.resize(kLongText);
  junk.emplace_back(kLongTextJunk, std::move(long_text));
  // A picture kept inside a record is swapped there, so that the record still reads.
  static const std::string kPngStart = engine::EncodeBase64("\x89PNG").substr(0, 4),
                           kHuge = PictureThatClaimsToBeHuge();
  std::string huge = text;
  for (size_t at = huge.find(kPngStart); at != std::string::npos; at = huge.find(kPngStart, at + kHuge.size())) {
    const size_t end = huge.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=", at);
    huge.replace(at, end == std::string::npos ? end : end - at, kHuge);
  }
  if (huge == text) huge = kHuge;
  junk.emplace_back(kHugePictureJunk, std::move(huge));
  return junk;
}

// Keys with what each is given in place of its value; none to leave it out.
using Junked = std::map<std::string, std::optional<std::string>>;

// What an opening left: the store as it quit, and the scene and the log a second in.
struct Opened {
  Data stored;
  std::vector<std::string> seen;  // every node with its text, then every line logged
};

// How two openings with junk in the same keys went otherwise: the same scene, log and store, each junk key left as
// it was given or written over alike.
std::vector<std::string> Differences(const Opened& one, const Junked& in_one, const Opened& other,
                                     const Junked& in_other) {
  const auto marked = [](Data stored, const Junked& junked) {
    for (const auto& [key, junk] : junked) {
      for (const std::string& copy : {key, key + "_unreadable"}) {
        Data* value = stored.Find(copy);
        if (value && junk && value->IsText() && value->Text() == *junk) *value = "(as given)";
      }
    }
    return stored;
  };
  const Data stored = marked(one.stored, in_one), other_stored = marked(other.stored, in_other);
  std::vector<std::string> differences;
  for (const auto& [key, value] : stored.Members()) {
    const Data* others = other_stored.Find(key);
    if (!others || *others != value) differences.push_back("stored " + key);
  }
  for (const auto& [key, value] : other_stored.Members()) {
    if (!stored.Find(key)) differences.push_back("stored " + key);
  }
  const auto [mismatch, others] = std::ranges::mismatch(one.seen, other.seen);
  if (mismatch != one.seen.end() || others != other.seen.end()) {
    differences.push_back(fmt::format("seen \"{}\" against \"{}\"",
                                      mismatch == one.seen.end() ? "" : mismatch->substr(0, 200),
                                      others == other.seen.end() ? "" : others->substr(0, 200)));
  }
  return differences;
}

// The same on any build, so that a seed that failed picks the same keys again.
uint64_t Hashed(std::string_view text) {
  uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

TEST_P(ToddlerPlay, OpensWithJunkInAnyStoredValue) {
  constexpr float kMostMemoryMb = 350;
  // A number key must turn away a long text or a picture as it turns away a word: the same scene, log and store.
  // Each opening with a long text writes and reads a store of 20 MB, seconds on a busy machine, so a run gives one to
  // this many of the scene's number keys, chosen by the seed, which ./check changes every day.
  constexpr size_t kNumberKeysGivenALongText = 1;
  const std::string_view visit = GetParam().name;
  // What every run stores is tried in the menu alone.
  const Data common = Player({.scene = "Loading", .data_folder = "common"}).Do("settings")["settings"];
  _toddler.Play(_seconds);
  if (!_player.IsRunning()) _player.Restart();
  Data stored = _player.Do("settings")["settings"];
  for (const SeldomStored& seldom : SeldomStoredValues()) {
    if (seldom.visit == visit && !stored.Find(seldom.key)) stored.Set(seldom.key, seldom.value);
  }
  _player.Quit();
  // Each opening starts from a store of its own that holds just these values, changed as junked.
  const auto open_with = [&](const Junked& junked, bool is_compared = false) {
    PlayOptions options = OptionsFor(GetParam(), _seed);
    options.data_folder = "opened";
    options.tolerates_errors = true;  // it may well complain of what it cannot read
    for (const auto& [other, value] : stored.Members()) options.settings[other] = value;
    for (const auto& [key, junk] : junked) {
      if (junk)
        options.settings[key] = *junk;
      else
        options.settings.erase(key);
    }
    std::filesystem::remove_all(TestFolder() / options.data_folder);
    Player player(options);
    GoIn(player, GetParam());
    player.Wait(1);
    EXPECT_LT(player.Do("stats")["peak_rss_mb"].Float(), kMostMemoryMb);
    Opened opened;
    if (is_compared) {
      const Data tree = player.Do("tree");
      for (const Data& node : tree["nodes"].Items())
        opened.seen.push_back(
            fmt::format("{} {} {}", node["path"].Text(), node["active"].Bool(), node["text"].AsText()));
    }
    player.Quit();
    if (is_compared) {
      for (const SeenEvent& event : player.Events()) {
        if (event.kind == "log") opened.seen.push_back(event.details["level"].AsText() + ": " + event.name);
      }
    }
    opened.stored = player.StoredOnDisk();  // read beside the game: quicker than its answer, with 20 MB in it
    return opened;
  };
  // The other keys that differ: what is kept aside of the junk is its own business.
  const auto changes = [](const std::string& key, const Data& expected, const Data& seen) {
    std::vector<std::string> changed;
    for (const auto& [other, value] : expected.Members()) {
      if (other != key && seen[other].AsText() != value.AsText()) changed.push_back(other);
    }
    for (const auto& [other, value] : seen.Members()) {
      if (other != key && other != key + "_unreadable" && !expected.Find(other)) changed.push_back(other + " (new)");
    }
    return changed;
  };
  const auto is_tried = [&](const std::string& key) { return !common.Find(key) || visit == "MainMenu"; };
  std::vector<std::string> numbers;
  for (const auto& [key, value] : stored.Members()) {
    if (is_tried(key) && !value.IsText()) numbers.push_back(key);
  }
  std::ranges::sort(numbers, {},
                    [&](const std::string& key) { return Hashed(fmt::format("{} {} {}", _seed, visit, key)); });
  const std::set<std::string> given_a_long_text(
      numbers.begin(), numbers.begin() + static_cast<ptrdiff_t>(std::min(numbers.size(), kNumberKeysGivenALongText)));

  const Data untouched = open_with({}).stored;
  for (const auto& [key, value] : stored.Members()) {
    if (!is_tried(key)) continue;
    std::optional<Data> without;  // junk may count as nothing stored, and what follows from that may follow
    std::optional<Opened> with_a_word;
    const bool is_number = !value.IsText(), is_compared = given_a_long_text.contains(key);
    for (const auto& [junk, text] : JunkFor(value)) {
      if (is_number && (junk == kHugePictureJunk || (junk == kLongTextJunk && !is_compared))) continue;
      SCOPED_TRACE(key + " holding " + junk);
      const Opened opened = open_with({{key, text}}, is_compared && (junk == kWordJunk || junk == kLongTextJunk));
      if (is_compared && junk == kWordJunk) with_a_word = opened;
      if (is_compared && junk == kLongTextJunk) {
        EXPECT_THAT(Differences(opened, {{key, text}}, *with_a_word, {{key, kWord}}), testing::IsEmpty());
      }
      std::vector<std::string> changed = changes(key, untouched, opened.stored);
      if (changed.empty()) continue;
      if (!without) without = open_with({{key, std::nullopt}}).stored;
      if (!changes(key, *without, opened.stored).empty()) EXPECT_THAT(changed, testing::IsEmpty());
    }
  }
  // A picture in place of every number at once: a few bytes each, so all of them in one opening.
  if (numbers.empty()) return;
  Junked words, pictures;
  for (const std::string& key : numbers) {
    words[key] = kWord;
    pictures[key] = PictureThatClaimsToBeHuge();
  }
  SCOPED_TRACE(fmt::format("every number key holding {}", kHugePictureJunk));
  EXPECT_THAT(Differences(open_with(pictures, true), pictures, open_with(words, true), words), testing::IsEmpty());
}

// Each thing she has, with all that is kept of it.
using Belongings = std::map<std::string, Data>;

// The entries of a record under one key, by the field that names each; or a note that it does not read.
void AddEntries(Belongings& belongings, const std::string& key, const Data& value, std::string_view list,
                std::string_view name) {
  if (!value.IsText()) return;
  try {
    const Data record = Data::FromJson(value.Text());
    for (const Data& entry : record[list].Items()) belongings[fmt::format("{} {}", key, entry[name].AsText())] = entry;
  } catch (const engine::DataError&) {
    belongings[key + " unreadable"] = true;
  }
}

// Winter's record: what she holds, and what hangs where on the tree.
void AddWinterBelongings(Belongings& belongings, const Data& value) {
  if (!value.IsText()) return;
  try {
    const Data progress = Data::FromJson(value.Text());
    const auto add = [&](std::string_view what, const Data& dictionary) {
      const Data::List &keys = dictionary["_keys"].Items(), &values = dictionary["_values"].Items();
      for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
        belongings[fmt::format("{} {}", what, keys[i].AsText())] = values[i];
    };
    add("held", progress["InventoryData"]["Inventory"]);
    add("on the tree", progress["WinterData"]["TreeDecors"]);
  } catch (const engine::DataError&) {
    belongings["Progress unreadable"] = true;
  }
}

// Of a store: the dolls that she has made with their looks, those she has bought, whatever else she paid for, her
// posters, photos, paintings and clips with their pictures, and what winter has given her.
Belongings BelongingsIn(const Data& stored) {
  Belongings belongings;
  for (const auto& [key, value] : stored.Members()) {
    for (const char* kept :
         {"CharacterAvailability_", "Content Item - ", "ZUM_NumberColoring_Image_", "ZUM_NumberColoring_Layers_",
          "FreePaintingPhoto", "DrawClub_StillLife", "DanceClub_Photo"}) {
      if (key.starts_with(kept)) belongings[key] = value;
    }
    if (key.starts_with("LocationCharactersSkins_")) AddEntries(belongings, key, value, "CharactersSkins", "_id");
    if (key == "POSTERS_HOLDER") AddEntries(belongings, key, value, "Posters", "ID");
    if (key == "DanceVideos" || key == "WinterDanceVideos") AddEntries(belongings, key, value, "_clips", "_id");
    if (key == "Progress") AddWinterBelongings(belongings, value);
  }
  return belongings;
}

// Whether `later` still holds all that `earlier` held, whole and equal. A record may have gained members, as it does
// when the game writes one that was stored without them.
bool Holds(const Data& later, const Data& earlier) {
  if (earlier.IsMap()) {
    return later.IsMap() && std::ranges::all_of(earlier.Members(), [&](const auto& member) {
             const Data* kept = later.Find(member.first);
             return kept && Holds(*kept, member.second);
           });
  }
  if (earlier.IsList()) {
    return later.IsList() && later.Items().size() == earlier.Items().size() &&
           std::ranges::equal(later.Items(), earlier.Items(), Holds);
  }
  return later == earlier;
}

enum class Keeping { kPresence, kValue };

void ExpectKept(const Data& before, const Data& after, Keeping keeping, std::string_view when) {
  const Belongings had = BelongingsIn(before), has = BelongingsIn(after);
  std::vector<std::string> lost;
  for (const auto& [what, value] : had) {
    const auto kept = has.find(what);
    if (kept == has.end())
      lost.push_back(what);
    else if (keeping == Keeping::kValue && !Holds(kept->second, value))
      lost.push_back(
          fmt::format("{}: {} became {}", what, value.ToJson().substr(0, 160), kept->second.ToJson().substr(0, 160)));
  }
  EXPECT_THAT(lost, testing::IsEmpty()) << when;
}

TEST_P(ToddlerPlay, KeepsWhatWasStoredWhenKilled) {
  for (int kills = 0; kills < _seconds / 20; ++kills) {
    _toddler.Play(10);
    if (!_player.IsRunning()) _player.Restart();
    _player.Pause();
    const Data diamonds = _player.Setting(kDiamonds), stored = _player.StoredOnDisk();
    _player.Kill();
    _player.Restart({.scene = GetParam().scene});
    EXPECT_EQ(_player.Setting(kDiamonds), diamonds);
    ExpectKept(stored, _player.Do("settings")["settings"], Keeping::kValue, "after a pause");
  }
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerPlay, ::testing::ValuesIn(kVisits),
                         [](const auto& visit) { return visit.param.name; });

// A squarish tablet and a long phone: what lies at the edges of one is not where it lies on the other.
class ToddlerOnAnotherScreen : public Seeded<std::tuple<Visit, const char*>> {};

TEST_P(ToddlerOnAnotherScreen, BreaksNothing) {
  const auto& [visit, size] = GetParam();
  PlayOptions options = OptionsFor(visit, _seed);
  options.arguments.insert(options.arguments.end(), {"--size", size});
  Player player(options);
  GoIn(player, visit);
  Toddler toddler(player, static_cast<unsigned>(_seed));
  toddler.Play(_seconds);
  toddler.GoToTheMap();
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerOnAnotherScreen,
                         ::testing::Combine(::testing::ValuesIn(kVisits), ::testing::Values("1024x768", "1600x720")),
                         [](const auto& each) {
                           return std::string(std::get<0>(each.param).name) + "_" + std::get<1>(each.param);
                         });

TEST(Toddler, IsLetLooseInEverySceneOfTheGame) {
  for (const Scenes scene : engine::ValuesOf<Scenes>()) {
    const std::string name = engine::NameOf(scene);
    if (!engine::World::HasScene(name)) continue;
    EXPECT_TRUE(std::ranges::any_of(kVisits, [&](const Visit& visit) { return SceneOf(visit) == name; })) << name;
  }
}

// A run that once failed, played again on its seed to its end and home to the map; `goes_in` when the visit is
// entered as the toddler's runs enter it, `size` the screen's when it was not the usual one.
void PlayAgainToTheMap(const char* visit, int seed, double seconds, bool goes_in = false, const char* size = nullptr) {
  PlayOptions options = OptionsFor(Named(visit), seed);
  if (size) options.arguments.insert(options.arguments.end(), {"--size", size});
  Player player(options);
  if (goes_in) GoIn(player, Named(visit));
  Toddler toddler(player, seed);
  toddler.Play(seconds);
  toddler.GoToTheMap();
}

// A long winter run of a new player that once ended stuck in the cone: its question covered the cone while the
// lesson's finger still pointed at it, and she followed the finger for good.
TEST(Toddler, NeverFollowsAFingerToWhatIsCovered) { PlayAgainToTheMap("WinterFirstSportLessons", 50158, 1800); }

// A run that once ended with a second way out of paint by numbers' pictures: three fingers lay on three of them,
// and each one lifted asked for the painting again while the first way there was under way.
TEST(Toddler, TakesOneWayOutOfAListOfPictures) {
  PlayAgainToTheMap("NumbersPainting_SelectPicture", 40148, 900, /*goes_in=*/true);
}

// A winter run of a new player that once ended with a second way out of a club: three fingers lay on the club, and
// two lifted on two ways out, the second while the first was under way.
TEST(Toddler, TakesOneWayOutOfAClub) { PlayAgainToTheMap("WinterFirstSportLessons", 40211, 900); }

// A run on a long phone that once ended stuck in the music video's lesson: she had tapped back as its show played,
// and the show ended under "Go to back?". The lesson's finger pointed at that box's yes, and at nothing once she had
// said no, and her parent followed it for good.
TEST(Toddler, NeverFollowsAFingerToAClosedQuestion) {
  PlayAgainToTheMap("MainMenu", 60266, 900, /*goes_in=*/false, "1600x720");
}

// A winter run that once ended stuck on the memory cards' win panel: the clock had run out on a deal with pairs gone
// from it, and the gone cards, unseen over the panel, took every tap on its buttons.
TEST(Toddler, LeavesTheMemoryCardsWhateverTheClockEndedOn) { PlayAgainToTheMap("WinterDanceClub", 70369, 900); }

// A run that once ended in a club's doll maker, which is left only by finishing the doll: her parent knew no way out
// but the club's home button, which the maker covers.
TEST(Toddler, LeavesTheDollMakerByFinishingTheDoll) { PlayAgainToTheMap("Scrapbooking", 81140, 900); }

TEST(Toddler, AimsAtWhatReactsWithEveryKindOfTouch) {
  Player player(OptionsFor(Named("SportClubLocation"), 1));
  Toddler toddler(player, 1);
  toddler.Play(120);
  const Toddler::Deeds& done = toddler.Done();
  for (const int deeds : {done.taps, done.drags, done.carries, done.hands, done.back_keys, done.naps}) {
    EXPECT_GT(deeds, 0);
  }
  EXPECT_GT(done.aimed, done.touches * 3 / 4);
  toddler.GoToTheMap();
}

// Each way in which a store says that what it holds does not read, as it logs it; a star stands for what varies.
constexpr std::array kDamageReports = {
    "The stored settings are damaged (*); they are kept as *",
    "the stored \"*\" is unreadable",  // a saved record, the posters
    "the stored picture \"*\" is damaged: *",
    "the stored snapshot \"*\" is no picture of at most * x *: its picture shows uncoloured",
    "the saved poster * shows nothing: *",
    "a stored music video does not read and is left out: *",
    "the picture of a music video does not decode: *",
    "the stored \"*\" does not read, and no music video is shown: *",
    "The winter progress did not read whole; what read is kept",
    "The scores under * cannot be read: *",
};

bool IsDamageReport(const std::string& message) {
  return std::ranges::any_of(kDamageReports,
                             [&](const char* report) { return fnmatch(report, message.c_str(), 0) == 0; });
}

TEST(Toddler, CountsAsDamagedOnlyWhatAStoreSaysOfItself) {
  for (const char* damaged : {
           "The stored settings are damaged (file is not a database); they are kept as /d/settings.db.damaged-1",
           "the stored \"LocationCharactersSkins_3\" is unreadable",
           "the stored picture \"DrawClub_StillLife\" is damaged: it is no picture",
           "the stored snapshot \"ZUM_NumberColoring_Image_4\" is no picture of at most 2048 x 2048: its picture "
           "shows uncoloured",
           "the saved poster 7 shows nothing: no Base64",
           "a stored music video does not read and is left out: no number at _id",
           "the picture of a music video does not decode: no Base64",
           "the stored \"DanceVideos\" does not read, and no music video is shown: cut short",
           "The winter progress did not read whole; what read is kept",
           "The scores under Scores_Bowling cannot be read: no list at Scores",
       }) {
    EXPECT_TRUE(IsDamageReport(damaged)) << damaged;
  }
  for (const char* other :
       {"QEL ADS ► Show Rewarded failed. Ad not ready.",
        "QEL Localization ► LoadableLangText: could not read resources Menu\nThere is no such text.",
        "The settings cannot be stored in /d: disk I/O error"}) {
    EXPECT_FALSE(IsDamageReport(other)) << other;
  }
}

// What the game said of a stored value that it could not read.
std::vector<std::string> StoresReportedDamaged(const Player& player) {
  std::vector<std::string> reported;
  for (const SeenEvent& event : player.Events()) {
    if (event.kind == "log" && IsDamageReport(event.name)) reported.push_back(event.name.substr(0, 200));
  }
  return reported;
}

// With where she begins.
class KilledAtRandom : public Seeded<Visit> {};

TEST_P(KilledAtRandom, StartsAgainWithAllThatWasStored) {
  const int kills = FromEnvironment("TODDLER_KILLS", 2);
  // With something of what the scene keeps already stored, so that there is something to lose.
  PlayOptions options = OptionsFor(GetParam(), _seed);
  for (const SeldomStored& seldom : SeldomStoredValues()) {
    if (seldom.visit == std::string_view(GetParam().name)) options.settings[seldom.key] = seldom.value;
  }
  Player player(options);
  GoIn(player, GetParam());
  Toddler toddler(player, static_cast<unsigned>(_seed));
  std::mt19937& chance = toddler.Chance();
  for (int kill = 1; kill <= kills; ++kill) {
    SCOPED_TRACE(fmt::format("at kill {}", kill));
    toddler.Play(1 + chance() % 15);
    if (!player.IsRunning()) player.Restart();
    // She may be holding a doll in the air, or the game may be between two scenes.
    if (chance() % 2) player.Press(engine::Vec2(chance() % 1280, chance() % 720));
    std::optional<FlushWatch> watch(std::in_place, player);
    const Data before = player.StoredOnDisk();
    const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(chance() % 40'000);
    player.KillWhilePlaying(1 + chance() % 4, [&] { return std::chrono::steady_clock::now() >= moment; });
    const Data stored = player.StoredOnDisk();
    // A flush in the meantime may have changed what she has, as play does; without one, all is as it was read.
    ExpectKept(before, stored, watch->HasSeenAFlush() ? Keeping::kPresence : Keeping::kValue, "on the disk");
    watch.reset();

    const bool from_the_start = chance() % 2;
    player.Restart({.scene = from_the_start ? "" : GetParam().scene});
    if (from_the_start)
      player.Until("MainMenu");
    else
      GoIn(player, GetParam());
    EXPECT_THAT(StoresReportedDamaged(player), testing::IsEmpty());
    const Data seen = player.Do("settings")["settings"];
    ExpectKept(stored, seen, Keeping::kValue, "in the game");
    for (const char* count : {kDiamonds, kSnowflakes}) EXPECT_EQ(seen[count], stored[count]) << count;
  }
  toddler.GoToTheMap();
}

INSTANTIATE_TEST_SUITE_P(Wherever, KilledAtRandom, ::testing::ValuesIn(kVisits),
                         [](const auto& visit) { return visit.param.name; });

}  // namespace
