// Opens a game's win panel. The game pays its reward first:
//
//   ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
//   WinPanelFactory::CreateWinPanel<HoopsScoreWinPanel>(club, reward)->Initialize(scores, score);
#pragma once

#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_base.h"

// Every panel with its base and its template. A panel's class does nothing but choose that template.
#define WIN_PANELS(ROW)                                                                                   \
  ROW(StackJumpWinPanel, LeaderboardWinPanel, "StackJump/WIN PANEL-StackJump")                            \
  ROW(SoccerWinPanel, WinPanelBase, "Soccer/WIN PANEL-SoccerWin")                                         \
  ROW(SoccerLosePanel, WinPanelBase, "Soccer/WIN PANEL-SoccerLose")                                       \
  ROW(TennisWinPanel, WinPanelBase, "Tennis/WIN PANEL-TennisWin")                                         \
  ROW(TennisLosePanel, WinPanelBase, "Tennis/WIN PANEL-TennisLose")                                       \
  ROW(BowlingLosePanel, WinPanelBase, "Bowling/WIN PANEL-BowlingLose")                                    \
  ROW(BowlingLeaderboardWinPanel, LeaderboardWinPanel, "Bowling/WIN PANEL-BowlingWinLeaderboard")         \
  ROW(GymnasticsWinPanel, WinPanelBase, "Gymnastics/WIN PANEL-GymnasticsWin")                             \
  ROW(HoopsScoreWinPanel, LeaderboardWinPanel, "Hoops/WIN PANEL-HoopsScoreWinPanel")                      \
  ROW(VolleyballWinPanel, WinPanelBase, "Volleyball/WIN PANEL-VolleyballWin")                             \
  ROW(VolleyballLosePanel, WinPanelBase, "Volleyball/WIN PANEL-VolleyballLose")                           \
  ROW(WaterSlideWinPanel, WinPanelBase, "WaterSlide/WIN PANEL-WaterSlideWin")                             \
  ROW(WaterSlideLosePanel, WinPanelBase, "WaterSlide/WIN PANEL-WaterSlideLose")                           \
  ROW(IceCreamWinPanel, WinPanelBase, "IceCream/WIN PANEL-IceCreamWin")                                   \
  ROW(WaterGunWinPanel, LeaderboardWinPanel, "WaterGun/WIN PANEL-WaterGunWin")                            \
  ROW(SnakeScoreLeaderboardWinPanel, LeaderboardWinPanel, "Snake/WIN PANEL-SnakeScoreWin")                \
  ROW(SnakeTimeLeaderboardWinPanel, LeaderboardWinPanel, "Snake/WIN PANEL-SnakeTimeScoreWin")             \
  ROW(SnakeLosePanel, WinPanelBase, "Snake/WIN PANEL-SnakeLose")                                          \
  ROW(ConnectPairWinPanel, WinPanelBase, "ConnectPair/WIN PANEL-ConnectPairWin")                          \
  ROW(DanceBattleWinPanel, WinPanelBase, "DanceBattle/WIN PANEL-DanceBattleWin")                          \
  ROW(DanceBattleLosePanel, WinPanelBase, "DanceBattle/WIN PANEL-DanceBattleLose")                        \
  ROW(DjGameWinPanel, LeaderboardWinPanel, "DjGame/WIN PANEL-DjGameWin")                                  \
  ROW(MusicVideoWinPanel, WinPanelBase, "MusicVideo/WIN PANEL-MusicVideoWin")                             \
  ROW(FindTheDollWinPanel, WinPanelBase, "FindTheDoll/WIN PANEL-FindTheDollWin")                          \
  ROW(FindTheDollLosePanel, WinPanelBase, "FindTheDoll/WIN PANEL-FindTheDollLose")                        \
  ROW(FreePaintingWinPanel, WinPanelBase, "FreePainting/WIN PANEL-FreePaintingWin")                       \
  ROW(ColorMixWinPanel, WinPanelBase, "ColorMix/WIN PANEL-ColorMixWin")                                   \
  ROW(ColorMixLeaderboardWinPanel, LeaderboardWinPanel, "ColorMix/WIN PANEL-ColorMixLeaderboardWinPanel") \
  ROW(ColorsInOrderWinPanel, WinPanelBase, "ColorsInOrder/WIN PANEL-ColorsInOrderWin")                    \
  ROW(NumberPaintingWinPanel, WinPanelBase, "NumbersPainting/WIN PANEL-NumberPaintingWin")                \
  ROW(ScrapbookingWinPanel, WinPanelBase, "Scrapbooking/WIN PANEL-ScrapbookingWin")                       \
  ROW(WinterEvent, WinPanelBase, "WinterEvent/WIN PANEL- Winter")

// Turns a row into a class: the row of TennisWinPanel becomes a TennisWinPanel that derives from
// WinPanelBase. The key goes unused here, but the parameter must stay because each row passes
// three arguments. One new row is enough for a new panel, since the same table also registers the
// class and gives it a factory.
#define DECLARE_WIN_PANEL(Panel, Base, key) \
  class Panel : public Base {               \
   public:                                  \
    AUTHORED(Panel, Base);                  \
  };
WIN_PANELS(DECLARE_WIN_PANEL)
#undef DECLARE_WIN_PANEL

struct IWinPanelFactory {
  virtual ~IWinPanelFactory() = default;
  virtual const ClassInfo& WinPanelType() const = 0;
  // Returns the copied node, not the panel on it; WinPanelFactory::Create fetches the WinPanelBase
  // from that node.
  virtual Ref<Node> CreateWinPanel() const = 0;
};

// One row of the table at run time. It loads the template only when a panel is asked for, so the
// whole list of factories can be built without touching the assets.
class SimpleWinPanelFactory : public IWinPanelFactory {
 public:
  // Keeps the address of winPanelType, which must therefore outlive the factory; the result of
  // StaticClass() does, a temporary would not. The key is copied, so its characters need to last
  // only for this call.
  SimpleWinPanelFactory(const ClassInfo& winPanelType, std::string_view key)
      : _winPanelType(&winPanelType), _key(key) {}

  const ClassInfo& WinPanelType() const override { return *_winPanelType; }
  Ref<Node> CreateWinPanel() const override;

 private:
  // Set from a reference. It is a pointer because a reference member would take away the class's
  // assignment operators.
  const ClassInfo* _winPanelType;
  std::string _key;
};

class WinPanelFactory {
 public:
  // While the winter event runs, every panel but its own also pays a few snowflakes.
  template <class T>
  static Ref<T> CreateWinPanel(Scenes nextScene, int reward) {
    // T can't be deduced from these arguments, so the call picks the overload below and doesn't
    // recurse. That one returns the base type, hence the cast back to T. The word template is
    // needed because the call depends on T.
    return CreateWinPanel(T::StaticClass(), nextScene, reward).template As<T>();
  }
  // For callers that know the class only at run time. A type without a row throws
  // std::invalid_argument, and it does so before any snowflakes are added.
  static Ref<WinPanelBase> CreateWinPanel(const ClassInfo& type, Scenes nextScene, int reward);

  // The currency that it counts is the template's, whatever is asked for.
  template <class T>
  static Ref<T> CreateEventWinPanel(ResourceType /*eventResource*/, Scenes nextScene, int reward) {
    // Calls Create and not CreateWinPanel, which sends WinterEvent back to this method: the two
    // would call each other without end.
    const Ref<WinPanelBase> panel = Create(T::StaticClass(), nextScene);
    panel->SetEventReward(reward);
    return panel.As<T>();
  }

  // The list is built on the first call, in the order of the table, and lives until the program
  // ends, so the reference can be kept.
  static const std::vector<SimpleWinPanelFactory>& Factories();

 private:
  // Private because the panel it returns has no reward yet; both callers set one before they pass
  // it on. A class that isn't in the table throws, so callers need no check for a missing row.
  static Ref<WinPanelBase> Create(const ClassInfo& type, Scenes nextScene);
};
