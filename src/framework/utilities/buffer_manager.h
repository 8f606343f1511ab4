// Values of any type under names, for the rest of the run: a way to hand something to a later scene.
#pragma once

#include <any>

#include "framework/framework.h"

namespace QEL {

class BufferManager {
 public:
  static void SetVar(const std::string& key, std::any value) { buffer[key] = std::move(value); }
  static void RemoveVar(const std::string& key) { buffer.erase(key); }

  // `defVar` when it is missing or of another type.
  template <class T>
  static T GetVar(const std::string& key, T defVar = T()) {
    const auto entry = buffer.find(key);
    const T* value = entry == buffer.end() ? nullptr : std::any_cast<T>(&entry->second);
    return value ? *value : defVar;
  }

 private:
  static inline std::map<std::string, std::any> buffer;
};

}  // namespace QEL
