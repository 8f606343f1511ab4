// The node that holds the run-long services, and the canvas on it for those that show something. Each is made on
// first use and lives through every scene change.
#pragma once

#include "framework/framework.h"

namespace QEL {

class ServiceContainer {
 public:
  static Ref<Node> gameObject();
  static Ref<Node> canvas();  // over everything else on the screen

  template <class T>
  static Ref<T> AddComponent() {
    return gameObject()->Add<T>();
  }
  template <class T>
  static Ref<T> AddComponentUI() {
    return canvas()->Add<T>();
  }

  static Ref<Node> Instantiate(Ref<Node> original) { return MakeCopy(original, gameObject()); }
  // The first child is drawn below the others.
  static Ref<Node> InstantiateUI(Ref<Node> original, bool first = false);

  // Refuses the container itself.
  static void Destroy(Ref<Node> node, float delay = 0);

 private:
  static inline Ref<Node> _container, canvas_container;
};

}  // namespace QEL
