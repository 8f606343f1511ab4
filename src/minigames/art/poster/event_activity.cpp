/*
 * In winter, copies the themes, inserts the winter one and gives that one copy to both the list
 * and the data container, so their themes agree.
 */
#include "minigames/art/poster/event_activity.h"

#include "gameflow/seasons/event_holder.h"

namespace Game::Poster {

REGISTER(EventActivity);

void EventActivity::OnCreated() {
  if (EventHolder::GetEvent() != EventValueType::WinterEvent) return;
  auto themes = std::make_shared<Data::PosterThemeData>(*posterThemeData);
  themes->InsertTheme(winterPosterTheme);
  listBank->SetData(themes);
  posterDataContainer->SetData(themes);
}

}  // namespace Game::Poster
