// What the paint scene's parts know of the game state, each only the little it needs: the chosen number and a way to
// change it, the news of colouring and of the end, and the way back. `Game` is all of them.
#pragma once

#include "engine/prelude.h"

namespace Game::DrawClub::NumbersPainting::Scripts {

// Whether the picture was complete already when its stored progress came back, or the child has just completed it.
NAMED_ENUM(GameCompletionType, FromInitialization, FromGameProcess);

class ICurrentColor {
 public:
  virtual ~ICurrentColor() = default;
  virtual int ID() const = 0;  // -1 when none is chosen
};

class IColorNumberChanger {
 public:
  virtual ~IColorNumberChanger() = default;
  virtual void ChangeNumber(int number) = 0;
};

struct IColorNumberChangerNotifier {
  Event<int> OnNumberChanged;
};

struct IColorizeNotifier {
  Event<int> OnPartColored, OnNumberColored;
};

class IGameState {
 public:
  virtual ~IGameState() = default;
  virtual bool IsCompleted() const = 0;
};

struct IGameCompletionNotifier {
  Event<GameCompletionType> OnCompleted;
};

class IBackButtonClickHandler {
 public:
  virtual ~IBackButtonClickHandler() = default;
  virtual void Handle() = 0;
};

// What the end of the picture switches off.
class IGameCompletion {
 public:
  virtual ~IGameCompletion() = default;
  virtual void OnComplete() = 0;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
