// The player's own art on the drawing club's walls: framed pictures that hang on the wall holders, one of them the last
// free painting, and a sticker for every saved poster.
#pragma once

#include <future>

#include "clubs/draw/stickers/stickers.h"
#include "toolkit/capture/screenshots.h"
#include "toolkit/save/posters_holder.h"

namespace Location::DrawClub {

// Takes the photo of a free painting when the scene asks for it, as its done button does.
class FreePaintingScreenSaver : public Component {
 public:
  AUTHORED(FreePaintingScreenSaver, Component, printScreenSaverController);
  BINDABLE(SetPhoto);

  void SetPhoto() { printScreenSaverController->ScreenshotProcess(); }

 private:
  Ref<PrintScreenSaverController> printScreenSaverController;
};

// Shows the stored photo in a frame: nothing while there is none.
class FreePaintingScreenLoader : public Component {
 public:
  AUTHORED(FreePaintingScreenLoader, Component, spriteRenderer, printScreenSaverController);

  void LoadPhoto() { spriteRenderer->picture = printScreenSaverController->GetSavedSprite(); }

 private:
  void OnFirstFrame() override { LoadPhoto(); }

  Ref<Sprite> spriteRenderer;
  Ref<PrintScreenSaverController> printScreenSaverController;
};

// It seats its picture on its start place.
class FramePictureController : public AStartTakerInializator {
 public:
  AUTHORED(FramePictureController, AStartTakerInializator);
};

class FramePictureActivity : public MovableActivity {
 public:
  AUTHORED(FramePictureActivity, MovableActivity, pictureController, overrideMAXx, overrideMINx, overrideMAXy,
           overrideMINy);

  static constexpr int kOrderOnWall = -2000;  // behind the room's things, before its stickers

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;

 private:
  void OnFirstFrame() override;

  Ref<FramePictureController> pictureController;
  float overrideMAXx = 0, overrideMINx = 0, overrideMAXy = 0, overrideMINy = 0;  // set, and read by nothing
};

}  // namespace Location::DrawClub

namespace Game::DrawClubLocation::Scripts {

// Hangs a sticker of every saved poster on the sticker wall as the club opens, then lets the posters go. The stickers
// share their pictures' pages, a few dozen to a page, so that the wall is drawn in one call. The posters are decoded,
// their colours found and their pictures laid on the pages on other threads: from the moment the screen starts to
// fade to the club, or else as the club is built, while its other rooms are made.
class StickersGenerator : public Component {
 public:
  AUTHORED(StickersGenerator, Component, _stickerControllerTemplate, _wallHolder, _spawnPoint);

  static constexpr Vec3 kStickerScale{0.7f, 0.7f, 0};  // a poster of 256 pixels is 1.8 wide
  static constexpr float kPixelsPerUnit = 100;

  void GenerateStickers();
  // Of the visible texels, x outer and y inner, the most frequent; of equals, the first met. White when none shows.
  static Color GetMostCommonColor(const Asset<Picture>& sprite);
  static Color GetMostCommonColor(const Texture& texture);

  // A saved poster as the decoding leaves it: its picture on a shared page and its colour, or why it shows nothing.
  struct Decoded {
    int id = 0;
    Asset<Picture> picture;
    Color color;
    std::string fault;
  };
  using SavedPoster = ::Poster::Game::Scripts::Game::Poster::PostersHolder::PosterInfo;

  // Each on a worker of its own, as far as there are cores, then laid on the pages in the order of the list.
  static std::vector<Decoded> Decode(const std::vector<SavedPoster>& posters);
  // The stored text of the posters read and decoded; none when it is no list of posters.
  static std::optional<std::vector<Decoded>> DecodeStored(std::string_view stored);
  // Begins to read the stored posters on other threads, as a transition to the club begins. The club takes what was
  // read if the stored posters are still those that were read, and reads them again if not.
  static void ReadAhead();

  // The stored text of the posters as a reading of them began, and that reading.
  struct Reading {
    std::shared_ptr<const std::string> stored;
    std::future<std::optional<std::vector<Decoded>>> decoded;
  };

 private:
  std::vector<Decoded> TakeDecoded();

  void OnCreated() override;
  void OnFirstFrame() override { GenerateStickers(); }

  Ref<Location::DrawClub::StickerController> _stickerControllerTemplate;
  Ref<Location::ActivityTaker> _wallHolder;  // with a WallHolderTaker
  Ref<Node> _spawnPoint;                     // not used
  std::optional<Reading> _reading;           // of what was stored as the club was built
};

}  // namespace Game::DrawClubLocation::Scripts
