// A player in a club, which is wider than the screen: she swipes along it to find things, and carries them to the edge
// of the view until their destination comes in.
#pragma once

#include <optional>

#include "support/player.h"

// What is stored once she has been through the sport club's lessons and made her first doll there, with more besides.
std::map<std::string, engine::Data> PastTheSportLessons(std::map<std::string, engine::Data> more = {});

class ClubVisitor : public Player {
 public:
  using Player::Player;

  // Swipes along the top of the wall until that x of the world is within `near` of the middle, or the club ends.
  void LookAt(float x, float near = 2);
  void LookAt(const std::string& query) { LookAt(Find(query).world.x); }
  // Drags an item or a doll onto a place, an item or a doll, wherever they are: she takes it by a part that no other
  // doll stands in front of, lifts it off the floor, carries it along and lets it down where the goal shows.
  void Bring(const std::string& what, const std::string& where);
  // Carries a doll so that her feet hang over that point of the world, and lets her down there.
  void SetDown(const std::string& doll, engine::Vec3 feet);
  // Drags it a little way up and to the side, and lets go.
  void Snatch(const std::string& what);
  // A query for the nth doll in the club that keeps meaning her.
  std::string Doll(int index);
  // Whether she is on no place.
  bool IsFree(const std::string& doll) { return Find(doll).path.find("Persons/") != std::string::npos; }
  void WaitUntilFree(const std::string& doll, double timeout = kPatience);

 private:
  // Presses it and lifts it a little; fails if it never comes up on the finger. Gives where the finger is.
  engine::Vec2 PickUp(const SeenNode& carried, const std::string& what);
  // A point of it on screen where no other doll stands over it, nor the interface: a doll's middle, head or legs.
  std::optional<engine::Vec2> OpenPoint(const SeenNode& node, int64_t also_ignored = 0);
  engine::Vec2 Aim(const SeenNode& goal, int64_t carried);
  float CameraX() { return Find("Club/Camera").world.x; }
  float PixelsPerUnit();
  float Middle() const { return ScreenSize().x / 2; }

  std::vector<std::string> _dolls;
};
