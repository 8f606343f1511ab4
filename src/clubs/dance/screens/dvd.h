// The studio's DVD player and its television. A disc slid into the player starts the club's film on the TV a moment
// later; a tap on the player stops it, and the disc can be taken out again.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/film/film_screen.h"
#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace Location::DanceClub {

class DVDActivity;
class DVDDiscActivity;

class DVDDiscController : public Component {
 public:
  AUTHORED(DVDDiscController, Component, spriteRenderer, activityComponent);

  void EnableCollider(bool enable);
  void EnableSpriteRenderer(bool enable) { spriteRenderer->SetEnabled(enable); }

 private:
  Ref<Sprite> spriteRenderer;
  Ref<DVDDiscActivity> activityComponent;
};

// The film is got ready as the scene opens, so that it starts without a wait.
class DVDController : public Component {
 public:
  AUTHORED(DVDController, Component, anim, tvOffSprite, videoPlayer, activityComponent, film);

  static constexpr float kSecondsToFilm = 1;

  void PlayIn();
  void PlayOut();
  void PlayIdle() { anim->Trigger("Idle"); }
  void StopVideo();
  void DelayPlayVideo(float delay);
  void SetTargetDisc(Ref<DVDDiscController> disc) { targetDVDDisc = disc; }
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnFirstFrame() override;
  void PrepareFilm();
  void OnPrepared();
  void OnFailed(const std::string& why);

  Ref<ClipPlayer> anim;
  Ref<Sprite> tvOffSprite;  // covers the screen while no film shows
  Ref<FilmScreen> videoPlayer;
  Ref<DVDActivity> activityComponent;
  Asset<Film> film;

  bool isPlaying = false;
  bool _ready = false, _wanted = false;  // the film is open; it should be showing
  Ref<DVDDiscController> targetDVDDisc;
  Tween showTVImageRoutine;
};

// The player's body: a tap while it plays ejects the disc.
class DVDActivity : public StationaryActivity {
 public:
  AUTHORED(DVDActivity, StationaryActivity, dvdController);

  bool IsCanUsed() override { return dvdController->IsPlaying(); }
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<DVDController> dvdController;
};

// The slot, which holds one disc at a time.
class DVDTaker : public ActivityTaker {
 public:
  AUTHORED(DVDTaker, ActivityTaker, DVDMachineController);

  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<DVDController> DVDMachineController;
};

class DVDDiscActivity : public MovableActivity {
 public:
  AUTHORED(DVDDiscActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

}  // namespace Location::DanceClub
