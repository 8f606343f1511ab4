#include "framework/scenes/scenes_getter.h"

#include <algorithm>

namespace {

template <class Place>
struct Row {
  Place place;
  Scenes scene;
};

constexpr Row<LocationType> kClubs[] = {
    {LocationType::WATER_CLUB, Scenes::WaterClubLocation},
    {LocationType::DANCE_CLUB, Scenes::DanceClubLocation},
    {LocationType::SPORT_CLUB, Scenes::SportClubLocation},
    {LocationType::DRAW_CLUB, Scenes::DrawClubLocation},
};

constexpr Row<CabinetType> kRooms[] = {
    {CabinetType::DANCE_BATTLE, Scenes::DanceBattle},
    {CabinetType::DJ, Scenes::DJGame},
    {CabinetType::DOUBLE_FEATURE, Scenes::MusicVideo},
    {CabinetType::DUVO, Scenes::DanceClub_ConnectPair},
    {CabinetType::ROCK_STAR, Scenes::Piano},
    {CabinetType::DRESSING, Scenes::FittingScene},
    {CabinetType::FIND_DOLL, Scenes::FindTheDoll},
    {CabinetType::DIGITAL_ART, Scenes::NumbersPainting_SelectPicture},
    {CabinetType::PAINT_STUDIO, Scenes::FreePainting},
    {CabinetType::COLOR_MIX, Scenes::MixColors},
    {CabinetType::COLOR_PUZZLE, Scenes::WaterColorSort},
    {CabinetType::SCRAP_BOOKING, Scenes::Scrapbooking},
    {CabinetType::BOWLING, Scenes::Bowling},
    {CabinetType::TENNIS, Scenes::Tennis},
    {CabinetType::HOOPS, Scenes::Hoops},
    {CabinetType::TRAMPOLINE, Scenes::StackJump},
    {CabinetType::GYMNASTICS, Scenes::Gymnastics},
    {CabinetType::FOOTBALL, Scenes::Soccer},
    {CabinetType::FITTING, Scenes::FittingScene},
    {CabinetType::WATER_SLIDE, Scenes::WaterSlide},
    {CabinetType::WATER_GUN, Scenes::WaterGun},
    {CabinetType::SNAKE, Scenes::Snake},
    {CabinetType::ICE_CREAM, Scenes::IceCreamCreation},
    {CabinetType::VOLLEYBALL, Scenes::Volleyball},
    {CabinetType::COLOR_PUZZLE2, Scenes::ColorsInOrder2},
    {CabinetType::WINTER_DJ, Scenes::DJWinterGame},
    {CabinetType::WINTER_CLIP, Scenes::MusicVideoWinter},
};

template <class Place, size_t kCount>
Scenes SceneOf(const Row<Place> (&table)[kCount], Place place) {
  const auto row = std::ranges::find(table, place, &Row<Place>::place);
  return row == std::end(table) ? Scenes::MainMenu : row->scene;
}

}  // namespace

Scenes ScenesGetter::GetSceneByLocation(LocationType location) { return SceneOf(kClubs, location); }

Scenes ScenesGetter::GetSceneByCabinet(CabinetType cabinet) { return SceneOf(kRooms, cabinet); }

LocationType ScenesGetter::GetLocationByScene(Scenes scene) {
  const auto row = std::ranges::find(kClubs, scene, &Row<LocationType>::scene);
  return row == std::end(kClubs) ? LocationType::SPORT_CLUB : row->place;
}
