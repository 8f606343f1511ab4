// Records as JSON: compact, fields under their declared names and in declared order, enums as integers.
#pragma once

#include "engine/core/fields.h"

namespace engine {

template <class T>
std::string ToJson(const T& record) {
  return Coding<T>::Write(record, {.stored = true}).ToJson();
}

// Members that the text lacks keep the values of `record`; unknown ones are ignored.
// Throws DataError for a text that is not JSON or has a member of the wrong kind.
template <class T>
T FromJson(std::string_view text, T record = {}) {
  FieldReader reader(/*stored=*/true);
  Coding<T>::Read(record, Data::FromJson(text), reader);
  return record;
}

}  // namespace engine
