// For a scene that must stay light rather than never miss a frame, such as the menu that the game opens on: while
// this lives, a page that grows is made again at once, in the picture that asks it, as before pages were made aside.
// Made aside, a page holds its old texture beside the new one until that is whole (the menu's dolls' page, 20 MB).
#pragma once

#include "engine/scene/component.h"

namespace engine {

class PagesMadeAtOnce : public Component {
 public:
  AUTHORED(PagesMadeAtOnce, Component);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace engine
