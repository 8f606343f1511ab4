/*
 * Serves configuration reads through one shared service, made on first use. On a phone that is
 * ConfigService, which loads the stored values, fetches new ones over some frames and then calls
 * whoever waits; elsewhere InvalidService answers instead. The static getters go through Read,
 * which turns a service's exception into the caller's default unless told to throw.
 */
#include "services/config/remote_config.h"

#include "engine/formats/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/web_request.h"
#include "framework/agents/next_frame_call.h"
#include "framework/core/catched_exception.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/service_settings.h"

namespace QEL {
namespace {

constexpr int64_t kLargestConfig = 1 << 20;

std::filesystem::path StoredFile() { return Platform::DataFolder() / "remote_config.json"; }

}  // namespace

// Counts as done from the start, so nobody waits for it, and has no keys, so reads end in their
// defaults.
class RemoteConfig::InvalidService : public IService {
 public:
  const std::string& identifier() const override { return _identifier; }
  bool isDone() const override { return true; }

 private:
  const Data& Value(std::string_view key) const override {
    throw std::out_of_range(fmt::format("Key not found: {}", key));
  }

  const std::string _identifier = "RemoteConfig update";
};

// A value may be written as itself, or inside a text.
int RemoteConfig::IService::GetInt(std::string_view key) const { return ParseInt(GetString(key)).value(); }

// Going through text and back lets both true and "true" be read as a truth value.
bool RemoteConfig::IService::GetBool(std::string_view key) const { return Data::FromJson(GetString(key)).Bool(); }

Data::Map RemoteConfig::IService::GetDictionary(std::string_view key) const {
  return Data::FromJson(GetString(key)).Members();
}

Routine RemoteConfig::IService::GetEnumerator() {
  co_await Until([this] { return isDone(); });
}

const std::shared_ptr<RemoteConfig::IService>& RemoteConfig::GetService() {
  if (!service && Platform::IsMobile()) Attempt("RemoteConfig", [] { service = std::make_shared<ConfigService>(); });
  // Also the way out when making the ConfigService failed and left the service empty.
  if (!service) service = std::make_shared<InvalidService>();
  return service;
}

void RemoteConfig::Update(const Callback<>& callback) {
  if (GetService()->isDone()) {
    callback();
  } else {
    service->OnUpdated.Add(callback);
  }
}

void RemoteConfig::UpdateWhileSceneLoading() { SceneLoaderBase::AddLoadable(GetService()); }

// The getter comes as a member pointer, so one try block covers the four types. A missing key and
// a value that can't be converted are treated alike.
template <class T>
T RemoteConfig::Read(T (IService::*get)(std::string_view) const, std::string_view key, T fallback, bool throws) {
  try {
    return (*GetService().*get)(key);
  } catch (const std::exception&) {
    if (throws) throw;
    return fallback;
  }
}

std::string RemoteConfig::GetString(std::string_view key, std::string defaultValue, bool throwOnNotFound) {
  return Read(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue, bool throwOnNotFound) {
  return Read(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue, bool throwOnNotFound) {
  return Read(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

Data::Map RemoteConfig::GetDictionary(std::string_view key, Data::Map defaultValue, bool throwOnNotFound) {
  return Read(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

ConfigService::ConfigService() {
  // Values from an earlier run are in place before the fetch starts, so reads during the download
  // already find them.
  if (const std::optional<std::string> stored = ReadFile(StoredFile())) Activate(*stored);
  RoutineScheduler::Start(this, Fetch());
}

Routine ConfigService::Fetch() {
  // Leaves the rest for a later frame, when the constructor has returned and GetService can hold
  // the service.
  co_await NextFrame();
  const std::string source = ServiceSettings::Get().remote_config_source;
  if (source.starts_with("https://")) {
    const WebRequest request(source, {.size_limit = kLargestConfig});
    while (!request.IsDone()) co_await NextFrame();
    Keep(request.Body());
  } else if (!source.empty()) {
    Keep(ReadFile(source).value_or(""));
  }
  // Set however the fetch went, even with no source, so waiting code goes on. It comes before the
  // handlers are called: an Update made from then on calls back at once instead of joining a list
  // that was already taken.
  _is_done = true;
  NextFrameCall::Add({this, [this] { std::exchange(OnUpdated, {}).Raise(); }});
}

bool ConfigService::Activate(const std::string& json) {
  try {
    // Assigned only after parsing has succeeded, so a bad text leaves the earlier values in use.
    _values = Data::FromJson(json).Members();
    return true;
  } catch (const DataError&) {
    Log::Warning("Remote configuration is missing, or no JSON object");
    return false;
  }
}

void ConfigService::Keep(const std::string& json) {
  // Only a text that could be activated replaces the stored file. If writing fails, the new values
  // still serve this run.
  if (Activate(json)) Attempt("RemoteConfig", [&] { WriteFile(StoredFile(), json); });
}

}  // namespace QEL
