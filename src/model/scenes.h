// The scenes of the game. The name of each value is the name of its scene; the gaps in the numbers are not used.
#pragma once

#include "engine/core/named_enum.h"

NAMED_ENUM(Scenes, None, MainMenu, RateMeScene, NewAdsDemo = 4, DanceClubLocation, Scrapbooking, DJGame, Map,
           SportClubLocation, WaterClubLocation, DrawClubLocation, Tennis, Bowling, FindTheDoll, MusicVideo,
           ColorsInOrder, DanceClub_ConnectPair, Hoops, IceCreamCreation, MixColors = 21, NumbersPainting, Soccer = 24,
           WaterGun, FreePainting, NumbersPainting_SelectPicture, Gymnastics = 29, WaterSlide, FittingScene, Drums,
           Guitar, Piano, Volleyball, Trumpet, Loading, DanceBattle, StackJump, Snake, ColorsInOrder2, WaterColorSort,
           WinterEventFindPair = 44, DJWinterGame, MusicVideoWinter, ToyPainting, ColoringCone,
           WinterEventSnowflakeCutting, VideoPlayer);
