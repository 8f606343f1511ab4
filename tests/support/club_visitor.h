// A player in a club, which is wider than the screen: she swipes along it to find things, and carries them to the edge
// of the view until their destination comes in.
#pragma once

#include "support/player.h"

class ClubVisitor : public Player {
 public:
  using Player::Player;

  // Swipes along the top of the wall until that x of the world is near the middle, or the club ends.
  void LookAt(float x);
  void LookAt(const std::string& query) { LookAt(Find(query).world.x); }
  // Drags an item or a doll onto a place, an item or a doll, wherever they are.
  void Bring(const std::string& what, const std::string& where);
  // Drags it a little way up and to the side, and lets go.
  void Snatch(const std::string& what);
  // A query for the nth doll in the club that keeps meaning her.
  std::string Doll(int index);
  // Whether she is on no place.
  bool IsFree(const std::string& doll) { return Find(doll).path.find("Persons/") != std::string::npos; }
  void WaitUntilFree(const std::string& doll, double timeout = kPatience);

 private:
  bool IsBehindDoll(const SeenNode& node);
  float CameraX() { return Find("Club/Camera").world.x; }

  std::vector<std::string> _dolls;
};
