// Steps through the quality levels. The choice is stored at once, and takes effect when the menu is disabled.
#pragma once

#include "engine/ui/label.h"
#include "framework/ui/click_handlers.h"

namespace QEL {

class QualitySettingsMenu : public Component {
 public:
  AUTHORED(QualitySettingsMenu, Component, levelName, fillProgress, increaseLevel, decreaseLevel);

  int targetLevel() const { return _target_level; }
  void SetLevel(int level);  // or the nearest that there is
  void IncreaseLevel() { SetLevel(_target_level + 1); }
  void DecreseLevel() { SetLevel(_target_level - 1); }
  virtual std::string GetLevelName(int level) const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Label> levelName;
  Ref<UiRect> fillProgress;
  Ref<PointerClickHandler> increaseLevel, decreaseLevel;
  int _target_level = 0;
};

}  // namespace QEL
