// What a picture keeps between visits: the parts coloured, in order, whether it is complete, and a snapshot that the
// selection shows as its thumbnail. The writer on each picture records the colouring order, stores and restores it,
// and plays the short replay of the colouring when the picture is complete.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class Puzzle;
class PuzzlePart;

struct StaticData {
  static inline int PuzzleID = 0;  // the picture to open; -1 is the tutorial's, which is never stored
};

class PictureDataService {
 public:
  static constexpr std::string_view LAYERS_KEY = "ZUM_NumberColoring_Layers_";
  static constexpr std::string_view COMPLETED_KEY = "ZUM_NumberColoring_IsCompleted_";
  static constexpr std::string_view IMAGE_KEY = "ZUM_NumberColoring_Image_";
  static constexpr std::string_view GUID_KEY = "ZUM_NumberColoring_Guid_";
  // A snapshot of 512 x 512 at JPEG 75 is well under 100 KB of text; nothing larger is ever read.
  static constexpr size_t LARGEST_IMAGE_TEXT = 1 << 20;
  static constexpr IVec2 LARGEST_IMAGE{2048, 2048};

  static bool IsContainData(int pictureID);
  static void SavePaintedLayers(int pictureID, const std::vector<std::string>& names);
  static std::vector<std::string> GetPaintedLayers(int pictureID);
  static void SaveCompletedState(int pictureID, bool isCompleted);
  static bool GetCompletedState(int pictureID);
  static void SaveImage(int pictureID, const Texture& texture);
  // None, with a warning, when the stored text is no picture.
  static Asset<Picture> GetSprite(int pictureID);
  static void SaveGuid(int pictureID, std::string_view guid);
  static std::string GetGuid(int pictureID);
  static void DeleteData(int pictureID);
};

// Renders the picture, and only it, into a snapshot. Its camera is off but while it takes one.
class SnapshotCreator : public Component {
 public:
  AUTHORED(SnapshotCreator, Component, _size);

  Asset<Texture> CreateSnapshot() const;

 private:
  void OnCreated() override;

  IVec2 _size{512, 512};
  Ref<Camera> _camera;
};

class PaintingWriter : public Component {
 public:
  AUTHORED(PaintingWriter, Component);

  void Construct(int puzzleId, Ref<SnapshotCreator> snapshotCreator);
  void SaveProgress(bool isCompleted);
  void LoadProgress();
  void PlayVideo(float videoDuration);
  void ColouringParts();

  Event<> OnCompletedPictureLoaded;

 private:
  void OnCreated() override;
  void Puzzle_OnColored(Ref<PuzzlePart> part);
  Ref<PuzzlePart> PartNamed(std::string_view name) const;
  Routine Replay(float interval);

  std::vector<std::string> _coloredLayers;
  Ref<SnapshotCreator> _snapshotCreator;
  Ref<Puzzle> _puzzle;
  int _puzzleId = 0;
  RoutineHandle _replay;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
