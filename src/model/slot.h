// The pieces that a doll's look is made of.
#pragma once

#include "engine/core/named_enum.h"

// Where a piece is worn.
NAMED_ENUM(Slot, Hair, Eyes, Dress, Lips, Hat, Earring, Shoes, Brows, Glasses, Beads, Bracelets, Head, Body);

// A kind of wardrobe item. It goes into the slot of the same name, whose number differs; Skin fills Head and Body.
NAMED_ENUM(ItemType, Hair, Eyes, Skin, Dress, Lips, Hat, Earring, Shoes, Brows, Glasses, Beads, Bracelets);

// Every piece is drawn twice, once for each of these views.
NAMED_ENUM(StandingPose, ThreeQuarters, Front);
