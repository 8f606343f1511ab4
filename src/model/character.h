// Which doll something is. The names are in stored progress: never rename one.
#pragma once

#include "engine/core/named_enum.h"

// Avatar is any doll that the player designed; 0 to 35 are the ready-made dolls.
NAMED_ENUM(Character, Avatar = -1, Marina, Nerida, Kailani, Isla, Maren, Noe, Talia, Yara, Ondine, Zuri, Lola, Mika,
           Carmen, Imani, Vivi, Suki, Rumi, Alba, Tess, Amara, Juno, Priya, Freya, Keiko, Dara, Nia, Romy, Iris, Hana,
           Olive, Saanvi, Clea, Mei, Paloma, Wren, Zoya, NONE);

// Player-made or ready-made.
NAMED_ENUM(CharacterType, Avatar, Master);
