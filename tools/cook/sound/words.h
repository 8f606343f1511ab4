// Scores and recipes are written as lines of words: "tone 400>900 0.2 gain=0.5". This splits such a line into its
// plain words and its options, and reports mistakes with the line's place in its file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace cook {

class Words {
 public:
  explicit Words(const engine::Data& line);

  // Brackets and bar lines are words of their own, with or without blanks around them.
  static std::vector<std::string> Split(std::string_view text);

  const std::vector<std::string>& Plain() const { return _plain; }
  // Each option is taken once; Finish fails on any that nobody took.
  std::optional<std::string> Take(std::string_view option);
  float Take(std::string_view option, float otherwise);
  float TakePositive(std::string_view option, float otherwise);
  void Finish() const;

  float Number(std::string_view word) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  engine::Origin _origin;
  std::vector<std::string> _plain;
  std::map<std::string, std::string, std::less<>> _options;
};

// What may be one line or a list of them, as a list.
engine::Data::List Lines(const engine::Data& one_or_many);

}  // namespace cook
