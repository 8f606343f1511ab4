#include "gameflow/win_panels/win_panel_factory.h"

#include "gameflow/seasons/event_holder.h"
#include "media/assets/asset_provider.h"

REGISTER(StackJumpWinPanel);
REGISTER(SoccerWinPanel);
REGISTER(SoccerLosePanel);
REGISTER(TennisWinPanel);
REGISTER(TennisLosePanel);
REGISTER(BowlingLosePanel);
REGISTER(BowlingLeaderboardWinPanel);
REGISTER(GymnasticsWinPanel);
REGISTER(HoopsScoreWinPanel);
REGISTER(VolleyballWinPanel);
REGISTER(VolleyballLosePanel);
REGISTER(WaterSlideWinPanel);
REGISTER(WaterSlideLosePanel);
REGISTER(IceCreamWinPanel);
REGISTER(WaterGunWinPanel);
REGISTER(SnakeScoreLeaderboardWinPanel);
REGISTER(SnakeTimeLeaderboardWinPanel);
REGISTER(SnakeLosePanel);
REGISTER(ConnectPairWinPanel);
REGISTER(DanceBattleWinPanel);
REGISTER(DanceBattleLosePanel);
REGISTER(DjGameWinPanel);
REGISTER(MusicVideoWinPanel);
REGISTER(FindTheDollWinPanel);
REGISTER(FindTheDollLosePanel);
REGISTER(FreePaintingWinPanel);
REGISTER(ColorMixWinPanel);
REGISTER(ColorMixLeaderboardWinPanel);
REGISTER(ColorsInOrderWinPanel);
REGISTER(NumberPaintingWinPanel);
REGISTER(ScrapbookingWinPanel);
REGISTER(WinterEvent);

constexpr int kWinterSnowflakes = 5;

Ref<Node> SimpleWinPanelFactory::CreateWinPanel() const { return MakeCopy(GeneralAssetProvider::Load(_key)); }

const std::vector<SimpleWinPanelFactory>& WinPanelFactory::Factories() {
#define WIN_PANEL_FACTORY(Panel, Base, key) {Panel::StaticClass(), key},
  static const std::vector<SimpleWinPanelFactory> kFactories{WIN_PANELS(WIN_PANEL_FACTORY)};
  return kFactories;
}

Ref<WinPanelBase> WinPanelFactory::CreateWinPanel(const ClassInfo& type, Scenes nextScene, int reward) {
  if (&type == &WinterEvent::StaticClass())
    return CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, nextScene, reward);

  const Ref<WinPanelBase> panel = Create(type, nextScene);
  panel->SetReward(reward);
  if (EventHolder::GetEvent() == EventValueType::WinterEvent)
    ResourceSystem::GetResource(ResourceType::Snowflake)->Add(kWinterSnowflakes);
  return panel;
}

Ref<WinPanelBase> WinPanelFactory::Create(const ClassInfo& type, Scenes nextScene) {
  for (const SimpleWinPanelFactory& factory : Factories()) {
    if (&factory.WinPanelType() != &type) continue;
    const Ref<WinPanelBase> panel = factory.CreateWinPanel()->Get<WinPanelBase>();
    panel->SetSceneSwitchToContinueButton(nextScene);
    return panel;
  }
  throw std::invalid_argument(type.name + " has no row in WIN_PANELS");
}
