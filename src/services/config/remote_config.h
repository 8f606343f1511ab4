// Values that can change without a new version of the game. A phone starts with those fetched in an earlier run, and
// then fetches fresh ones from the source that the service settings name. Every read has a default.
#pragma once

#include "framework/scenes/loadable.h"

namespace QEL {

class RemoteConfig {
 public:
  // Every read throws when its key is missing or holds something else.
  class IService : public ILoadable {
   public:
    std::string GetString(std::string_view key) const { return Value(key).AsText(); }
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    Data::Map GetDictionary(std::string_view key) const;

    float progress() const override { return isDone() ? 1 : 0; }
    std::string GetProgressBytesString() const override { return ""; }
    Routine GetEnumerator() override;
    void Dispose() override {}

    Event<> OnUpdated;

   protected:
    virtual const Data& Value(std::string_view key) const = 0;
  };
  class InvalidService;

  static bool IsUpdated() { return service && service->isDone(); }
  // Calls back once the fresh values are there or could not be had; at once when that has happened already.
  static void Update(const Callback<>& callback = {});
  static void UpdateWhileSceneLoading();

  static std::string GetString(std::string_view key, std::string defaultValue = "", bool throwOnNotFound = false);
  static int GetInt(std::string_view key, int defaultValue = 0, bool throwOnNotFound = false);
  static bool GetBool(std::string_view key, bool defaultValue = false, bool throwOnNotFound = false);
  static Data::Map GetDictionary(std::string_view key, Data::Map defaultValue = {}, bool throwOnNotFound = false);

 private:
  static const std::shared_ptr<IService>& GetService();
  template <class T>
  static T Read(T (IService::*get)(std::string_view) const, std::string_view key, T fallback, bool throws);

  static inline std::shared_ptr<IService> service;
};

class ConfigService : public Object, public RemoteConfig::IService {
 public:
  ConfigService();

  const std::string& identifier() const override { return _identifier; }
  bool isDone() const override { return _is_done; }

 private:
  const Data& Value(std::string_view key) const override { return _values.Require(key); }
  Routine Fetch();
  bool Activate(const std::string& json);
  void Keep(const std::string& json);

  const std::string _identifier = "Remote Config update";
  Data _values;
  bool _is_done = false;
};

}  // namespace QEL
