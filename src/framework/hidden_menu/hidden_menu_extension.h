// How any module adds to the testers' menu. In its .cpp:
//
//   HIDDEN_MENU_EXTENSION(Utility, 0, Radio::AddMuteToHiddenMenu);
#pragma once

#include "framework/framework.h"

namespace QEL::Utility {

NAMED_ENUM(HiddenMenuExtension, BuildInfo, Utility, GUILine, GUIBlock, OnClosed);

struct HiddenMenuExtensionAttribute {
  using Info = void (*)(std::string& text);                  // BuildInfo: appends lines
  using Controls = void (*)(Ref<Node> parent);               // Utility: one control in a row; GUILine: one line
  using Block = float (*)(Ref<Node> content, float height);  // GUIBlock: gives the height below it
  using Closed = void (*)();

  static bool Add(HiddenMenuExtensionAttribute extension);
  // By falling priority, and then by name.
  static std::vector<HiddenMenuExtensionAttribute> OfKind(HiddenMenuExtension type);

  // False, and logged, when it failed.
  template <class Method, class Use>
  bool Attach(Use use) const {
    try {
      use(std::get<Method>(method));
      return true;
    } catch (const std::exception& inner) {
      LogAttachFailed(inner);
      return false;
    }
  }
  void LogAttachFailed(const std::exception& inner) const;

  HiddenMenuExtension type;
  int priority;
  std::string_view name;
  std::variant<Info, Controls, Block, Closed> method;
};

}  // namespace QEL::Utility

#define HIDDEN_MENU_EXTENSION(kind, priority, function)          \
  [[maybe_unused]] static const bool ENGINE_UNIQUE(kExtension) = \
      ::QEL::HiddenMenuExtensionAttribute::Add({::QEL::HiddenMenuExtension::kind, priority, #function, function})
