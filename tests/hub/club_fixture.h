// A small club for tests that run in the game's own process: the frame of every club round the sport club's lobby.
#pragma once

#include <gtest/gtest.h>

#include "characters/character_config.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/camera.h"
#include "gameflow/currencies/resource.h"
#include "hub/location/personage/personage.h"
#include "support/support.h"
#include "support/touch.h"

namespace Location {

class Club : public testing::Test {
 protected:
  static void Open(std::string_view more_nodes = "") {
    OpenFrame(-45, 45,
              fmt::format(R"(
- {{node: Play, template: /hub/play_button, PlayButtonActivatorController: {{locationUIController: /Club}}}}
- include: /clubs/sport/rooms/lobby
{})",
                          more_nodes));
  }
  // The frame alone, from `left` to `right` with a unit to spare at each end for walking, round what `nodes` add:
  // rooms of any club. Its music is silent and the dolls wish for nothing.
  static void OpenFrame(int left, int right, std::string_view nodes) {
    LoadTestScene(fmt::format(R"(
- node: Club
  template: /hub/club_frame
  with: {{left: {}, right: {}, walk_left: {}, walk_right: {}, music: sfx_whistle}}
  PersonsWishesController: {{wishesInerval: 10000}}
  children: [{{node: Music, active: false}}]
{})",
                              left, right, left + 1, right - 1, nodes),
                  "hub");
    RunFrames(2);
  }

  static Ref<PersonageController> AddDoll(Vec2 at, Character who = Character::Zuri) {
    const auto doll = MakeCopyAt(FindTemplate<PersonageController>("hub/doll"), WithZ(at), World::FindNode("Persons"));
    doll->InitializeCharacter(World::Find<LocationController>(), *CharactersSkeletonDataAssetLoader::GetConfig(who));
    doll->CheckMode();
    doll->CabinetPositionChecker()->CheckFirstCabinetByPosition(at);
    RunFrames();
    return doll;
  }

  template <class T = MovableActivity>
  static Ref<T> Named(std::string_view path) {
    return World::FindNode(path, Inactive::Include)->Get<T>();
  }

  static void Hand(Ref<PersonageController> doll, std::string_view item) {
    doll->TakerComponent()->SetActivity(Named(item));
  }
  // As a drop does it, whether or not the place is open.
  static void Seat(Ref<PersonageController> doll, std::string_view name) {
    const auto place = Named<ActivityTaker>(name);
    doll->GetNode()->SetPosition(At(place));
    doll->ActivityComponent()->IsCanBeSet(place);
    place->SetActivity(doll->ActivityComponent());
  }
  static void TakeOff(Ref<PersonageController> doll) {
    doll->KillAllStates();
    doll->BreakTakers();
  }
  static Vec2 At(Ref<Component> thing) { return thing->GetNode()->Position(); }
  static Vec2 Middle(Ref<Component> standing) { return At(standing) + Vec2(0, 1.8f); }
  static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
  static void Tap(Vec2 world) { TapAt(OnScreen(world)); }

  // Quickly, so that the camera has no time to follow.
  static void Carry(Vec2 from, Vec2 to) {
    PressAt(OnScreen(from));
    MoveTo(OnScreen(to));
    RunFrames();
    LiftAt(OnScreen(to));
  }

  static bool RunUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = Clock::Now() + seconds; Clock::Now() < end && !condition();) RunFrames();
    return condition();
  }

  static int Diamonds() { return ResourceSystem::GetResource(ResourceType::Diamonds)->Count(); }
  static std::string Animation(Ref<PersonageController> doll) {
    return doll->AnimationController()->CurrentAnimation();
  }
};

}  // namespace Location
