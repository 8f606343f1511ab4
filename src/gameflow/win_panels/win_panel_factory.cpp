/*
 * Turns a panel class into a copy of its authored template. Both public ways in go through Create,
 * which looks up the row of the class, copies the template and gives the continue button its
 * scene; the caller then sets the reward on the panel.
 */
#include "gameflow/win_panels/win_panel_factory.h"

#include "gameflow/seasons/event_holder.h"
#include "media/assets/asset_provider.h"

#define REGISTER_WIN_PANEL(Panel, Base, key) REGISTER(Panel);
WIN_PANELS(REGISTER_WIN_PANEL)
#undef REGISTER_WIN_PANEL

constexpr int kWinterSnowflakes = 5;

Ref<Node> SimpleWinPanelFactory::CreateWinPanel() const { return MakeCopy(GeneralAssetProvider::Load(_key)); }

const std::vector<SimpleWinPanelFactory>& WinPanelFactory::Factories() {
#define WIN_PANEL_FACTORY(Panel, Base, key) {Panel::StaticClass(), key},
  static const std::vector<SimpleWinPanelFactory> kFactories{WIN_PANELS(WIN_PANEL_FACTORY)};
  return kFactories;
}

Ref<WinPanelBase> WinPanelFactory::CreateWinPanel(const ClassInfo& type, Scenes nextScene, int reward) {
  // Types are compared by address, here and in Create, so the argument has to be the object that
  // StaticClass() returns; a copy of it would match no row.
  if (&type == &WinterEvent::StaticClass())
    return CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, nextScene, reward);

  const Ref<WinPanelBase> panel = Create(type, nextScene);
  panel->SetReward(reward);
  // The snowflakes go straight to the resource. With a reward of 10, SetReward still gets 10, not
  // 15.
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
