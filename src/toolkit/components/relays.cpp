/*
 * Registers the event relays and the click blocker, whose handlers are all defined inside their
 * classes.
 */
#include "toolkit/components/relays.h"

REGISTER(Game::Scripts::Components::DestroyEventRelay);
REGISTER(Game::Scripts::Components::OnPointerDownComponent);
REGISTER(Game::Scripts::Components::StartEventRelay);
REGISTER(Game::Scripts::Common::CollisionEnterRelay);
REGISTER(Game::Scripts::Common::TriggerEnterRelay);
REGISTER(Blocker);
