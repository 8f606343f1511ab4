/*
 * Holds the device to making pages at once from this component's creation until its destruction.
 */
#include "engine/render/pages_made_at_once.h"

#include "engine/render/device/device.h"

namespace engine {

REGISTER(PagesMadeAtOnce);

void PagesMadeAtOnce::OnCreated() { GraphicsDevice::AskPagesMadeAtOnce(true); }

void PagesMadeAtOnce::OnDestroyed() { GraphicsDevice::AskPagesMadeAtOnce(false); }

}  // namespace engine
