// What a child does in the music-video studio, on whichever screen, for the play-throughs of the studio and of winter.
#pragma once

#include <string>
#include <string_view>

#include "support/player.h"

namespace studio {

// pixels: a child pulls a picture up out of the list, and carries it along below the places of the stage
inline constexpr float kLift = 150;

class Studio {
 public:
  explicit Studio(Player& child) : child(child) {}

  // Pulls an entry of the bottom panel up, carries it along below the stage's places and up onto its place, clear of
  // the others: a dancer lands on the first place she comes near.
  void PullOut(const std::string& entry, const std::string& place) {
    const engine::Vec2 from = child.Find(entry).screen, to = child.Find(place).screen;
    child.Press(from);
    child.MoveTo(from - engine::Vec2(0, kLift), 0.15);
    child.MoveTo(engine::Vec2(to.x, from.y - kLift), 0.4);
    child.MoveTo(to, 0.3);
    child.Wait(0.2);
    child.Lift();
    child.Wait(0.3);
  }

  // Drags a dancer so that her feet come to that point of the world.
  void Walk(const std::string& doll, engine::Vec3 feet, double seconds = 1) {
    const SeenNode seen = child.Find(doll);
    const engine::Vec2 grip = seen.screen - child.ScreenPoint(seen.world);
    child.Press(seen.screen);
    child.MoveTo(child.ScreenPoint(feet) + grip, seconds);
    child.Wait(0.2);
    child.Lift();
  }

  // Once a dancer stands on the stage: waits for the big red button to slide in, and taps it.
  void StartRecording() {
    child.WaitToSee("RecordPanel/Record");
    child.Wait(0.5);  // as it slides in
    child.Tap("RecordPanel/Record");
  }

  // As the lesson's finger shows it: straight from the entry to the place.
  void PullStraight(const std::string& entry, const std::string& place) {
    child.Press(child.Find(entry).screen);
    child.MoveTo(child.Find(place).screen, 0.7);
    child.Wait(0.2);
    child.Lift();
    child.Wait(0.3);
  }

  // Mika on the left stand and the first light on the truss; a show in which the light goes on after a second, stopped,
  // watched, and kept under its first photo, until the win panel shows.
  void KeepAShortShow() {
    child.Tap("Kinds/Dolls");
    PullOut("DollMika", "LeftSpot/Stand");
    child.Tap("Kinds/Lights");
    PullOut("Item1", "TrussMiddle");
    child.Tap(child.WaitToSee("RecordPanel/Record"));
    child.Wait(1);
    child.Tap("ElementAction:id=1");
    child.WaitToSee("StopPanel/Stop", 8);
    child.Wait(0.5);
    child.Tap("StopPanel/Stop");
    child.Tap("Player/Buttons/Play");
    child.Tap(child.WaitToSee("Choice/Frames/Frame0", 20));
    child.WaitToSee("MusicVideoWinPanel");
  }

  int Count(const std::string& component) { return static_cast<int>(child.FindAll(component).size()); }
  double FirstTime(std::string_view name, double after) {
    for (const SeenEvent& event : child.Events()) {
      if (event.kind == "sound" && event.name == name && event.time >= after) return event.time;
    }
    return -1;
  }

 private:
  Player& child;
};

}  // namespace studio
