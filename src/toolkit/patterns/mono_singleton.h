// A component that makes itself when first asked for, once in each scene.
#pragma once

#include "engine/prelude.h"

namespace Additions::Extensions {

template <class T>
class MonoSingleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!_instance) {
      _instance = Node::Create(TypeName(typeid(T)))->template Add<T>();
      static_cast<MonoSingleton&>(*_instance).Init();
    }
    return _instance;
  }

 protected:
  virtual void Init() {}

 private:
  static inline Ref<T> _instance;
};

}  // namespace Additions::Extensions
