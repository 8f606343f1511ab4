// A score is a tune written as a melody over chord symbols, with named styles for the accompaniment, bass and drums.
// Each line is played on its own and brought to the level that its role calls for, so any instruments balance.
#pragma once

#include <vector>

#include "cook/sound/notation.h"
#include "cook/sound/orchestra.h"
#include "engine/core/data.h"

namespace cook {

class Score {
 public:
  struct Line {
    std::vector<Note> notes;
    float level = 1;
  };

  // Throws DataError.
  explicit Score(const engine::Data& source);

  const std::vector<Line>& Lines() const { return _lines; }
  double Seconds() const { return _bars * _bar_seconds; }
  bool Loops() const { return _loops; }
  Recording Render() const;

 private:
  struct Role;
  struct Written;

  static Written ReadLine(const engine::Data& line, const Role& role);
  void ReadChords(const engine::Data& line);
  Line Arrange(const Written& written) const;
  std::vector<Note> ChordNotes(const Mark& mark, double bar, const Written& written) const;
  double TimeOf(double bar) const;

  int _beats = 4, _bars = 0, _chord_bars = 0, _transpose = 0;
  double _bar_seconds = 2, _swing = 0;
  bool _loops = true;
  std::vector<std::pair<double, Chord>> _chords;  // with the bar in which each starts
  std::vector<Line> _lines;
};

}  // namespace cook
