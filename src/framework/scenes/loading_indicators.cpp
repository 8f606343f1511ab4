/*
 * Passes the scene loader's progress, from 0 to 1, to an image, a label or a rectangle. The base
 * class subscribes while enabled and calls Show for each change.
 */
#include "framework/scenes/loading_indicators.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {

REGISTER(LoadProgressView);
REGISTER(LoadingIndicator);
REGISTER(LoadingPercent);
REGISTER(LoadingProgressRect);

void LoadProgressView::OnEnabled() {
  ShowNothing();
  SceneLoaderBase::OnLoadProgressChange.Add(this, &LoadProgressView::Show);
}

void LoadProgressView::OnDisabled() { SceneLoaderBase::OnLoadProgressChange.Remove(this); }

void LoadingIndicator::Show(float progress) { Get<Image>()->SetFill(progress); }

// 0.4567 is written as "45.7%".
void LoadingPercent::Show(float progress) { Get<Label>()->SetText(fmt::format("{:.1f}%", progress * 100)); }

void LoadingPercent::ShowNothing() { Get<Label>()->SetText(""); }

void LoadingProgressRect::Show(float progress) {
  const Ref<UiRect> rect = Get<UiRect>();
  // The left and bottom anchors stay as authored; progress 0.25 puts the right one at a quarter of
  // the parent's width.
  rect->SetAnchor({rect->GetAnchor().min, {progress, 1}});
}

}  // namespace QEL
