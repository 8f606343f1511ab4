/*
 * Moves the panel between its origin and a point that lies its own size times slide_direction
 * away, and turns Rotator with it. Init collects the language toggles under the scroller and sets
 * the starting state; each ShowMenu then flips it. When the panel opens, the list is scrolled to
 * the present language one frame later.
 */
#include "media/localization/sliding_panel.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "framework/agents/next_frame_call.h"
#include "framework/utilities/do_smooth_instruction.h"
#include "media/localization/lang_button.h"
#include "media/localization/languages.h"

namespace QEL {

REGISTER(SlidingPanel);

void SlidingPanel::OnCreated() {
  if (!scroller) scroller = FindBelow<ScrollView>();
}

void SlidingPanel::Init() {
  if (scroller) {
    children = scroller->content->FindAllBelow<LangToggle>();
  } else {
    Log::Warning("SlidingPanel have no ScrollRect in childrens");
  }
  if (Rotator) Rotator->SetLocalAngle(0);
  sliderShown = !default_hidden;
  if (default_hidden) GetNode()->SetLocalPosition(Vec3());
}

void SlidingPanel::ShowMenu() {
  // Ends a slide still under way, so that two don't move the node at once; the new one starts from
  // where the node is.
  StopRoutines();
  sliderShown = !sliderShown;
  if (sliderShown) ScrollToLanguageSoon();
  if (Rotator) {
    const Callback<float> turn(Rotator, &Node::SetLocalAngle);
    StartRoutine(DoSmoothInstruction(Rotator->LocalAngle(), sliderShown ? 180.f : 0.f, sliderDeuration, turn).Run());
  }
  const Vec3 target(GetSlidingTarget(sliderShown, Get<UiRect>()->Area()), 0);
  const Callback<Vec3> slide(this, [this](Vec3 position) { GetNode()->SetLocalPosition(position); });
  StartRoutine(DoSmoothInstruction(GetNode()->LocalPosition(), target, sliderDeuration, slide).Run());
}

void SlidingPanel::ScrollToLanguageSoon() {
  for (int i = 0; i < std::ssize(children); ++i) {
    if (children[i]->lang == Languages::GetLanguage())
      NextFrameCall::Add({this, [this, i] { ScrollToActive(GetScrollPos(i)); }});
  }
}

float SlidingPanel::GetScrollPos(int active_item) const {
  // Of five items the third gives 2 / 4 = 0.5; a single one would divide by zero.
  return children.size() < 2 ? 1 : float(active_item) / float(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
  const Vec2 now = scroller->Fraction();
  // In a vertical list the first item belongs at fraction 1, hence the reversal.
  scroller->SetFraction(scroller->vertical ? Vec2(now.x, 1 - pos) : Vec2(pos, now.y));
}

}  // namespace QEL
