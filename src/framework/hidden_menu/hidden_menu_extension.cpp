/*
 * Keeps the list of menu additions that modules register through the macro, and hands them out by
 * kind and in a fixed order.
 */
#include "framework/hidden_menu/hidden_menu_extension.h"

#include "framework/core/catched_exception.h"

namespace QEL::Utility {
namespace {

std::vector<HiddenMenuExtensionAttribute>& All() {
  // A local static is built on first use. Registrations run while the statics of other source
  // files are set up, in no order that can be relied on between files, so a plain global might not
  // exist yet.
  static std::vector<HiddenMenuExtensionAttribute> all;
  return all;
}

}  // namespace

bool HiddenMenuExtensionAttribute::Add(HiddenMenuExtensionAttribute extension) {
  All().push_back(extension);
  // The result lets the macro register by initializing a static bool.
  return true;
}

std::vector<HiddenMenuExtensionAttribute> HiddenMenuExtensionAttribute::OfKind(HiddenMenuExtension type) {
  std::vector<HiddenMenuExtensionAttribute> found = All();
  std::erase_if(found, [type](const auto& extension) { return extension.type != type; });
  // The negated priority puts 100 before 0. Equal priorities go by name, so the order in which
  // modules registered does not show.
  std::ranges::sort(found, {}, [](const auto& extension) { return std::pair(-extension.priority, extension.name); });
  return found;
}

void HiddenMenuExtensionAttribute::LogAttachFailed(const std::exception& inner) const {
  CatchedException::Log(
      fmt::format("Hidden menu attach {} extension failed. Target: {}", type, Replaced(name, "::", ".")), inner);
}

}  // namespace QEL::Utility
