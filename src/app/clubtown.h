// Clubtown as the engine starts it: its names, its first scene and the table of its start hooks.
#pragma once

#include "engine/platform/application.h"

engine::GameDescription Clubtown();
