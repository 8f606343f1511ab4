/*
 * Puts a caught exception into one line of text, with its short type name, and writes it to the
 * log as an error.
 */
#include "framework/core/catched_exception.h"

namespace QEL {

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, ShortTypeName(typeid(e)), e.what())) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
  engine::Log::Write(Log::Level::Error, CatchedException(prefix, e).what());
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // The search for the last colon starts at the first '<', so "QEL::Foo<A::B>" gives "Foo<A::B>".
  // Without a colon, npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace QEL
