// A count that a game shows in one label, such as its score. Each game derives its own view from it, under the name
// its scenes use.
#pragma once

#include <string>

#include "engine/ui/label.h"

class ScoreLabel : public Component {
 public:
  AUTHORED_TEMPLATE(Component, _text);

  void SetScore(int score) { _text->text = std::to_string(score); }

 private:
  Ref<Label> _text;
};
