// Small things done to plain values: enums, numbers, and pointers that may be empty.
#pragma once

#include "toolkit/shortcuts/enumerable_extensions.h"

namespace EnumExtensions {

template <NamedEnum E>
std::vector<E> InValueOrder() {
  std::vector<E> values = ValuesOf<E>();
  std::ranges::sort(values);
  return values;
}

// Every named value whose bits are all set in `input`.
template <NamedEnum E>
std::vector<E> GetFlags(E input) {
  std::vector<E> flags = InValueOrder<E>();
  std::erase_if(flags, [input](E flag) { return static_cast<int>(flag) & ~static_cast<int>(input); });
  return flags;
}

template <NamedEnum E>
E Next(E src) {
  return EnumerableExtensions::GetNextOrFirst(InValueOrder<E>(), src);
}

}  // namespace EnumExtensions

namespace Game::Scripts::Utils {

// The value 0 when none passes.
template <NamedEnum E>
E GetRandomEnumValue(const std::function<bool(E)>& condition = {}) {
  std::vector<E> values = ValuesOf<E>();
  if (condition) std::erase_if(values, std::not_fn(condition));
  return EnumerableExtensions::GetRandomElement(values);
}

// There is no editor, and every build is a release.
namespace DevelopmentUtils {
inline void ExecuteEditorOrElse(const Callback<>& /*editor*/, const Callback<>& otherwise) { otherwise(); }
inline void ExecuteEditorDevOrRelease(const Callback<>& /*development*/, const Callback<>& release) { release(); }
template <class T>
T GetVarEditorOrElse(T /*editor*/, T otherwise) {
  return otherwise;
}
template <class T>
T GetVarEditorDevOrRelease(T /*development*/, T release) {
  return release;
}
}  // namespace DevelopmentUtils

}  // namespace Game::Scripts::Utils

namespace IntExtensions {
constexpr bool IsEven(int value) { return value % 2 == 0; }
}  // namespace IntExtensions

namespace SizeConversionExtensions {
enum class SizeUnits { Byte, KB, MB, GB, TB, PB, EB, ZB, YB };

// With two decimals, and without the unit.
inline std::string ToSize(int64_t bytes, SizeUnits unit) {
  return fmt::format("{:.2f}", static_cast<double>(bytes) / std::pow(1024, static_cast<int>(unit)));
}
}  // namespace SizeConversionExtensions

// Work on a Ref or pointer only if it holds something.
namespace Monad::Maybe {

template <class Input, class Function, class Result>
Result With(const Input& input, Function func, Result failureValue) {
  return input ? func(input) : failureValue;
}
template <class Input, class Predicate>
Input If(const Input& input, Predicate predicate) {
  return input && predicate(input) ? input : Input();
}
template <class Input, class Action>
Input Do(const Input& input, Action action) {
  if (input) action(input);
  return input;
}
template <class Input>
bool ReturnSuccess(const Input& input) {
  return static_cast<bool>(input);
}

}  // namespace Monad::Maybe
