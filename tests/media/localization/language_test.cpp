/*
 * Tests how text tables are fetched from a server, kept in a cache file and replaced by English
 * when they cannot be used. The RemoteTexts fixture serves an English table and waits until it is
 * in force, so its tests begin with a known word and then ask for Russian. The word read back
 * tells which table is active, while the log and the cache file tell what became of the other.
 */
#include "engine/formats/files.h"
#include "media/localization/loadable_lang_text.h"
#include "media/localization/localization_manager.h"
#include "support/support.h"
#include "support/web_server.h"

namespace {

using Fault = WebServer::Fault;

// Doubled braces come out as single ones: Table("English") gives
// {"data":[{"key":"word","text":"English"}]}.
std::string Table(std::string_view text) { return fmt::format(R"({{"data":[{{"key":"word","text":"{}"}}]}})", text); }

class RemoteTexts : public testing::Test {
 protected:
  RemoteTexts() {
    // The language name in small letters and ".json" are added to this prefix, which gives
    // /Textenglish.json. The settings must be in place before Init, which starts the loading.
    QELSettings::settings().localized_text_path = PathInfo(server.Url("/Text"), "");
    QELSettings::settings().localized_local_storage = {};
    QELSettings::settings().asset_bundle_request_timeout = 5;
    server.Serve("/Textenglish.json", Table("English"));
    World::LoadNow("Home", Data(Data::List{}));
    InitLocalization::Init();
    RunUntilTheWordIs("English");
  }

  static std::string Word() { return LocalizationManager::GetString("word", "none"); }
  static bool HasWarned() {
    return std::ranges::any_of(Recorded("log"), [](auto& line) { return line.find("Russian not found") != line.npos; });
  }
  // The runner's time limit ends a wait that is in vain.
  static void RunUntilTheWordIs(std::string_view word) {
    while (LocalizationManager::loaded_text_lang() == Language::None || Word() != word) RunFrames();
  }

  WebServer server;
};

TEST_F(RemoteTexts, ADamagedCacheIsFetchedAgain) {
  // The cached JSON breaks off in the middle, so it cannot be parsed; the server's table takes its
  // place without a warning.
  WriteFile(LoadableLangText::GetCachePath(server.Url("/Textrussian")), "{\"data\":[");
  server.Serve("/Textrussian.json", Table("Russian"));
  LocalizationManager::SetLanguage(Language::Russian);
  RunUntilTheWordIs("Russian");
  EXPECT_FALSE(HasWarned());
}

TEST_F(RemoteTexts, ACacheThatCannotBeReadIsNamedAndTheTableFetched) {
  // A folder where the cache file should be makes both reading and writing fail, yet the fetched
  // table is still used.
  std::filesystem::create_directories(LoadableLangText::GetCachePath(server.Url("/Textrussian")));
  server.Serve("/Textrussian.json", Table("Russian"));
  ExpectError("LoadableLangText: Read cache error:");
  ExpectError("LoadableLangText: Write cache error:");
  LocalizationManager::SetLanguage(Language::Russian);
  RunUntilTheWordIs("Russian");
  RunFrames(2);
}

TEST_F(RemoteTexts, ATableThatIsNoLongerWantedIsDropped) {
  server.Serve("/Textrussian.json", Table("Russian"));
  LocalizationManager::SetLanguage(Language::Russian);
  // Both changes fall in one frame, so the Russian table arrives when English is wanted again. Its
  // cache file shows that it has arrived, and the word must not have changed.
  LocalizationManager::SetLanguage(Language::English);
  while (!ReadFile(LoadableLangText::GetCachePath(server.Url("/Textrussian")))) RunFrames();
  EXPECT_EQ(Word(), "English");
}

TEST(LocalTexts, ATableMissingFromTheResourcesIsNamedInTheLog) {
  QELSettings::settings().localized_text_path = PathInfo("Nowhere/Text", "");
  QELSettings::settings().localized_local_storage = {};
  // A path without a server is looked up in the resources, with the language name added but no
  // ".json".
  ExpectError("LoadableLangText: could not read resources Nowhere/Textenglish");
  World::LoadNow("Home", Data(Data::List{}));
  InitLocalization::Init();
  RunFrames(5);
}

// The path says where the body is served; "/elsewhere" leaves the Russian address without an
// answer.
struct Mishap {
  const char* name;
  std::string path, body;
  Fault fault = Fault::None;
};

class UnusableTexts : public RemoteTexts, public testing::WithParamInterface<Mishap> {};

TEST_P(UnusableTexts, LeaveEnglishAndAWarning) {
  server.Serve(GetParam().path, GetParam().body, GetParam().fault);
  LocalizationManager::SetLanguage(Language::Russian);
  while (!HasWarned()) RunFrames();
  RunFrames(5);
  EXPECT_EQ(Word(), "English");
  // Nothing unusable may be cached, or the next start would read it again.
  EXPECT_FALSE(ReadFile(LoadableLangText::GetCachePath(server.Url("/Textrussian"))));
}

// The stalled case holds a perfectly good table, so it fails only by the time limit of 5 seconds.
// The last argument names each test after its mishap.
INSTANTIATE_TEST_SUITE_P(, UnusableTexts,
                         testing::Values(Mishap{"Malformed", "/Textrussian.json", "<html>"},
                                         Mishap{"Missing", "/elsewhere", ""},
                                         Mishap{"Stalled", "/Textrussian.json", Table("Russian"), Fault::Stall}),
                         [](const auto& mishap) { return mishap.param.name; });

}  // namespace
