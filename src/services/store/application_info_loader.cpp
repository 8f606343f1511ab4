/*
 * Builds the stores' addresses, fetches a page in a routine that waits frame by frame, and turns
 * it into an ApplicationInfo or the id of an account's application. The iOS lookup answers in JSON
 * and is decoded as such; the other pages are searched as plain text. Those searches share a
 * reader that only moves forwards, so they must be made in the order in which the page holds the
 * texts. A load that fails still calls back, with nothing.
 */
#include "services/store/application_info_loader.h"

#include "engine/formats/files.h"
#include "engine/formats/url.h"
#include "engine/platform/web_request.h"
#include "framework/utilities/utils.h"
#include "services/service_settings.h"

namespace QEL::AppStore {
namespace {

using enum Language;

constexpr size_t kLongPage = 400000, kLongPageStart = 350000;
constexpr size_t kLongestDescription = 100, kCutDescription = 95;

struct StoreCodes {
  Language lang;
  // A row with one code uses it for both stores: Dutch is "nl" on each, while Danish is "da" on
  // Android and "dk" on iOS.
  std::string_view android, ios = android;
};

constexpr StoreCodes kCodes[] = {
    {Arabic, "ar", "bh"},   {Chinese, "zh", "hk"}, {Czech, "cs", "cz"},   {Danish, "da", "dk"}, {Greek, "el", "gr"},
    {Japanese, "ja", "jp"}, {Korean, "ko", "kr"},  {Swedish, "sv", "se"}, {Dutch, "nl"},        {Finnish, "fi"},
    {French, "fr"},         {German, "de"},        {Italian, "it"},       {Norwegian, "no"},    {Polish, "pl"},
    {Portuguese, "pt"},     {Romanian, "ro"},      {Russian, "ru"},       {Spanish, "es"},      {Thai, "th"},
    {Turkish, "tr"}};

WebOptions AsBrowser() {
  return {.user_agent = "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6"};
}

// Reads a page forwards. A search that fails leaves the place as it was.
class PageReader {
 public:
  // The reader holds only a view, so the page must outlive it. What Take returns is a copy.
  explicit PageReader(std::string_view page) : _rest(page) {}

  // The text that follows the markers, one after another, up to `end`.
  std::optional<std::string> Take(std::initializer_list<std::string_view> markers, std::string_view end = "\"") {
    // The markers are followed with a local position, and `_rest` moves only once the end is found
    // too. This is what lets a caller go on after an optional field is missing.
    size_t start = 0;
    for (const std::string_view marker : markers) {
      start = _rest.find(marker, start);
      if (start == _rest.npos) return std::nullopt;
      start += marker.size();
    }
    const size_t stop = _rest.find(end, start);
    if (stop == _rest.npos) return std::nullopt;
    const std::string text(_rest.substr(start, stop - start));
    // The end marker itself stays in front. Taking {"<img", " src=\""} from `<img src="a">b` gives
    // `a` and leaves `">b`.
    _rest.remove_prefix(stop);
    return text;
  }

 private:
  std::string_view _rest;
};

// Empty when the page is too short for it.
std::string_view Window(std::string_view page, size_t start, size_t shorter_by) {
  // The size test keeps the unsigned subtraction from wrapping and `substr` from throwing. The cut
  // is taken from the length, not from the end: with 300000 characters, start 190000 and
  // shorter_by 210000, it gives 90000 characters, from 190000 up to 280000.
  return page.size() > std::max(start, shorter_by) ? page.substr(start, page.size() - shorter_by) : "";
}

std::optional<std::string> FindIcon(PageReader& page) {
  // Each image that does not fit is passed for good. After a match the reader stands just behind
  // the icon's address, and the later fields are searched from there.
  while (const std::optional<std::string> source = page.Take({"<img", " src=\""})) {
    if (ContainsText(*source, "=w240")) return source;
  }
  return std::nullopt;
}

std::string Shortened(std::string description) {
  // Up to 100 characters stay as they are; 101 become the first 95 and three dots, 98 in all.
  if (FirstCharacters(description, kLongestDescription) == description) return description;
  return std::string(FirstCharacters(description, kCutDescription)) + "...";
}

// The iOS code is a part of the path, whereas the Android address carries its code in the `hl`
// parameter.
std::string LookupURL(std::string_view key, std::string_view value, Language lang) {
  return fmt::format("{}/{}/lookup?{}={}", ServiceSettings::Get().ios_lookup_host,
                     ApplicationInfoLoader::GetLanguageISO2(lang, PlatformKind::Ios), key, PercentEncoded(value));
}

}  // namespace

std::string_view ApplicationInfoLoader::GetLanguageISO2(Language lang, PlatformKind platform) {
  const auto found = std::ranges::find(kCodes, lang, &StoreCodes::lang);
  // A language without a row, English among them, gets "en" on Android and "us" on iOS.
  const StoreCodes codes = found == std::end(kCodes) ? StoreCodes{English, "en", "us"} : *found;
  return platform == PlatformKind::Ios ? codes.ios : codes.android;
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, Language lang) {
  return fmt::format("{}/store/apps/details?id={}&hl={}", ServiceSettings::Get().android_store_host,
                     PercentEncoded(appId), GetLanguageISO2(lang, PlatformKind::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view appId, Language lang) {
  return LookupURL("bundleId", appId, lang);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view id, Language lang) {
  return LookupURL("id", id, lang);
}

// The address is taken by value because the routine outlives the call that starts it.
Routine ApplicationInfoLoader::Load(std::string url) {
  const WebRequest operation(url, AsBrowser());
  // The wait comes before the test, so even a request that is done at once is answered a frame
  // later.
  do co_await NextFrame();
  while (!operation.IsDone());
  std::optional<ApplicationInfo> result;
  if (!operation.Succeeded()) {
    Log::Warning("Load Application Page error:{}", operation.Error());
  } else if (const std::string& page = operation.Body(); page.empty()) {
    Log::Error("Application info loaded empty data");
  } else {
    Attempt("Parse Application page",
            [&] { result = platform == PlatformKind::Ios ? ParseiOSPage(page) : ParseAndroidPage(page); });
  }
  // The listeners are moved out of the member before they are called, because one of them,
  // OnCurrentInfoUpdated, destroys this loader.
  std::exchange(onLoaded, {}).Raise(result);
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::string_view data) {
  // A page of 500000 bytes is searched from 350000 on, which leaves 150000; one of exactly 400000
  // is searched whole.
  if (data.size() > kLongPage) data.remove_prefix(kLongPageStart);
  PageReader page(data);
  const std::optional<std::string> icon = FindIcon(page);
  // The icon decides whether this is an application's page at all. Without one nothing else is
  // read, and the searched part is written to the cache folder.
  if (!icon) {
    Log::Warning("Parse wrong Applciation page");
    WriteFile(Platform::CacheFolder() / "LastPageAdContent.data", data);
    return std::nullopt;
  }
  info.artworkUrl100 = *icon;
  if (const auto name = page.Take({"itemprop=\"name\"", ">"}, "<")) info.trackName = Utils::UnencodeHtml(*name);
  // The marker ends in the middle of the path and its beginning is put back without the leading
  // slash. A link to `/store/apps/dev?id=7` leaves `?id=7` and is kept as `store/apps/dev?id=7`,
  // the form that LoadMostImportantApp expects.
  if (const auto account = page.Take({"href=\"/store/apps/dev"}))
    info.artistId = std::string(ApplicationInfo::androidAccountIdPrefix) + *account;
  // The attribute may list several sizes; the text before the first space is the first address.
  // Without a space the whole text is used.
  if (const auto shots = page.Take({"data-screenshot-item-index=", "srcset=\""}))
    info.SetImageURL(shots->substr(0, shots->find(' ')));
  if (const auto text = page.Take({"<meta itemprop=\"description\"", "content=\""}))
    info.description = Shortened(*text);
  // The first Take stops at the dot, so its last character is the digit before it. The second has
  // no markers and reads on from the dot: for `>1.2.3<` the parts are `1` and `.2.3`.
  if (const auto before = page.Take({">Current Version<"}, "."); before && !before->empty())
    info.version = before->back() + page.Take({}, "<").value_or("");
  return info;
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseiOSPage(std::string_view data) {
  const Data lookup = Data::FromJson(data);
  const Data::List& results = lookup["results"].Items();
  // Only the first result counts. It is written back to JSON so that the record reader can fill
  // the fields, and the loader's own `info` plays no part.
  if (!results.empty()) return FromJson<ApplicationInfo>(results.front().ToJson());
  Log::Error("AppiOSLookup is empty");
  return std::nullopt;
}

void AccountInfo::LoadMostImportantApp(std::string_view accountID) {
  const ServiceSettings& settings = ServiceSettings::Get();
  if ((platform == PlatformKind::Ios ? settings.ios_store_host : settings.android_store_host).empty()) {
    // An empty address makes Load answer with nothing a frame later, so the caller is called back
    // in the same way as after a request.
    RoutineScheduler::Start(this, Load(""));  // there is no store to ask
    return;
  }
  if (platform == PlatformKind::Ios) {
    RoutineScheduler::Start(this, Load(settings.ios_store_host + "/us/developer/id" + PercentEncoded(accountID)));
    return;
  }
  // The account is itself a path with a query, and may be encoded already.
  const std::string page = PercentEncoded(accountID, /*except=*/"/?=%+");
  // `store/apps/dev?id=7` already has a query and gets `&hl=en`; an account without one gets
  // `?hl=en`.
  const char separator = ContainsText(page, "?") ? '&' : '?';
  RoutineScheduler::Start(this, Load(fmt::format("{}/{}{}hl=en", settings.android_store_host, page, separator)));
}

Routine AccountInfo::Load(std::string url) {
  constexpr size_t kAndroidStart = 190000, kAndroidShorterBy = 210000, kIosStart = 15000, kIosShorterBy = 100000;
  if (url.empty()) {
    co_await NextFrame();
    Log::Warning("Load Account page with NULL operation");
    result(std::nullopt);
    co_return;
  }
  const WebRequest operation(url, AsBrowser());
  do co_await NextFrame();
  while (!operation.IsDone());
  // A failure is only logged here. The search below still runs, and an empty body gives an empty
  // window in which nothing is found.
  if (!operation.Succeeded()) Log::Warning("Load Account page error:{}", operation.Error());
  if (platform == PlatformKind::Ios) {
    // The quotes around the id are written as entities in this page, so the entity also serves as
    // the end marker.
    result(PageReader(Window(operation.Body(), kIosStart, kIosShorterBy))
               .Take({"/us/app/", "&quot;targetId&quot;:&quot;"}, "&quot;"));
  } else {
    result(PageReader(Window(operation.Body(), kAndroidStart, kAndroidShorterBy)).Take({"\"/store/apps/details?id="}));
  }
}

}  // namespace QEL::AppStore
