// Asks the store for its review flow, behind a please-wait panel. When that fails the game's store page is opened.
#pragma once

#include "framework/framework.h"

namespace QEL {

struct InAppReview {
  // Always calls back, once, in a later frame.
  static void Launch(Callback<> callback = {});
  static void OpenBrowser();
};

}  // namespace QEL
