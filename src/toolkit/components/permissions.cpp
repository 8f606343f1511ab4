/*
 * Requests Android's audio recording permission on the component's first frame.
 */
#include "toolkit/components/permissions.h"

#include "engine/platform/platform.h"

REGISTER(Permissions);

void Permissions::OnFirstFrame() { Platform::AskPermission("android.permission.RECORD_AUDIO"); }
