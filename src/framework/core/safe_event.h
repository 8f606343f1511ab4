// The event between the framework's services. Unlike a plain Event it holds each handler only once, drops a handler
// for good when it fails, and reaches handlers that are added while it is being invoked.
//
//   PauseManager::OnPause.Add(this, &Radio::Hush);
#pragma once

#include <algorithm>
#include <vector>

#include "framework/core/catched_exception.h"

namespace QEL {

template <class... Args>
class SafeEvent {
 public:
  using Handler = Callback<Args...>;

  SafeEvent() = default;
  SafeEvent(const Handler& handler) { Add(handler); }

  void Add(const Handler& handler) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.handler; });
    if (handler && !Has(handler)) _entries.push_back({++_last_serial, handler});
  }
  template <class Self, class Function>
  void Add(const Self& owner, Function function) {
    Add(Handler(owner, std::move(function)));
  }

  void Remove(const Handler& handler) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.handler == handler; });
  }
  template <class Self, class Method>
  void Remove(const Self& owner, Method method) {
    static_assert(!std::is_class_v<Method>, "a lambda has no identity: use a method, or Remove(owner)");
    Remove(Handler(owner, method));
  }
  // Every handler of that owner.
  void Remove(Owner owner) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.handler.GetOwner() == owner; });
  }
  void Clear() { _entries.clear(); }

  bool Has(const Handler& handler) const { return std::ranges::count(_entries, handler, &Entry::handler) > 0; }
  int Count() const {
    return std::ranges::count_if(_entries, [](const Entry& entry) { return bool(entry.handler); });
  }
  explicit operator bool() const { return Count() > 0; }

  std::vector<Handler> GetInvocationList() const {
    std::vector<Handler> handlers;
    for (const Entry& entry : _entries) {
      if (entry.handler) handlers.push_back(entry.handler);
    }
    return handlers;
  }
  std::vector<Handler> CopyToList() const { return GetInvocationList(); }

  // The walk remembers a serial and not a place, so handlers may add and remove as they like. It ends with the
  // handler that was the last when its turn came.
  void Invoke(Args... args) {
    for (int64_t reached = 0;;) {
      const auto next = std::ranges::upper_bound(_entries, reached, {}, &Entry::serial);
      if (next == _entries.end()) return;
      const bool is_last = next + 1 == _entries.end();
      const Handler handler = next->handler;
      reached = next->serial;
      if (!AttemptCallback<Args...>(kPrefix, handler, args...)) Remove(handler);
      if (is_last) return;
    }
  }

  // Handlers that are added meanwhile wait for the next time.
  void InvokeAndClear(Args... args) {
    for (const Entry& entry : std::exchange(_entries, {})) AttemptCallback<Args...>(kPrefix, entry.handler, args...);
  }

 private:
  static constexpr std::string_view kPrefix = "SafeEvent";

  struct Entry {
    int64_t serial;
    Handler handler;
  };

  std::vector<Entry> _entries;  // by serial
  int64_t _last_serial = 0;
};

}  // namespace QEL
