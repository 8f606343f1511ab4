/*
 * Makes the inactive copies that a pool queues, and times their return.
 */
#include "toolkit/pools/generic_pool.h"

namespace Additions::Pool {

REGISTER(ComponentPoolObject);
REGISTER(PushOverLifetimeComponent);

Ref<IPoolObject> ComponentPoolObject::LoadObject(Ref<IPoolObject> origin) {
  const Ref<ComponentPoolObject> copy = MakeCopy(Ref(this));
  // Push finds the queue to return to by this origin, so it must be the same reference that Pop is
  // called with.
  copy->_origin = origin;
  copy->GetNode()->Deactivate();
  return copy;
}

Routine PushOverLifetimeComponent::PushLater() {
  const Ref<ComponentPoolObject> obj = Get<ComponentPoolObject>();
  if (!obj) co_return Log::Error("{} needs a pool object on its node", DebugName());
  co_await Seconds(lifeTime);
  obj->Push();
}

}  // namespace Additions::Pool
