/*
 * Keeps a doll's collider and lifebuoy in step with whether she is saved, and fills a row of
 * results from a Result.
 */
#include "minigames/water/snake/spare_parts.h"

#include "characters/character_config.h"

namespace VuvuZedu::Snake {

REGISTER(Tail);
REGISTER(Doll);
REGISTER(Ball);
REGISTER(ResultVisualizer);

void Doll::SetIndex(int index) {
  _index = index;
  _boxCollider->SetTrigger(_isSaved);
}

void Doll::Saving(bool value) {
  _isSaved = value;
  _boxCollider->SetTrigger(value);
  _lifebuoy->ActivateIf(value);
}

void ResultVisualizer::SetResult(const Result& result) {
  // Sibling places count from zero, so the first row shows 1.
  _ID->text = std::to_string(GetNode()->SiblingIndex() + 1);
  _name->text = ShownName(result.Name);
  _score->text = std::to_string(result.Score);
  _time->text = std::to_string(result.Time);
}

}  // namespace VuvuZedu::Snake
