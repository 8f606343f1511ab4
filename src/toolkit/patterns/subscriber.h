// A component that hears events only while it is enabled: what it listens to in OnEnabled is let go in OnDisabled.
// For static events and those of its own parts, which last as long as it does.
#pragma once

#include "engine/prelude.h"

class Subscriber : public Component {
 public:
  AUTHORED(Subscriber, Component);

 protected:
  template <class... Args, class Function>
  void Listen(Event<Args...>& event, Function function) {
    event.Add(this, std::move(function));
    _heard.push_back(&event);
  }
  template <class... Args, class Self, class Result, class... Parameters>
  void Listen(Event<Args...>& event, Result (Self::*method)(Parameters...)) {
    event.Add(static_cast<Self*>(this), method);
    _heard.push_back(&event);
  }

  void OnDisabled() override;

 private:
  std::vector<EventBase*> _heard;
};
