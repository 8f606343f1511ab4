/*
 * Runs the calendar from the delayed check that opens the window to the handing out of a day's
 * reward. _currentDayIndex drives it: days below it are claimed, the day at it is next, and an
 * index at or past the end means nothing is left. It is loaded from the settings on the first
 * frame, moved on by a claim and saved again before the reward is given. Rewards go to the
 * resource system, the gift ball or the settings, depending on the day's kind.
 */
#include "events/winter/reception/daily_reward.h"

#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/winter/reception/clothes_page.h"
#include "events/winter/reception/decor_gift.h"
#include "events/winter/reception/winter_catalogues.h"
#include "framework/agents/key_listener.h"
#include "gameflow/currencies/resource_view.h"
#include "toolkit/components/icon_pulsation.h"

namespace Game::WinterEventReception::DailyReward {

using Infrastructure::Services::DateCheckService;
using Infrastructure::Services::GameEventService;

REGISTER(DailyRewardDayReward);
REGISTER(DailyRewardManager);

namespace {

constexpr float kPulseScale = 1.2f, kPulseStep = 0.2f, kPulseRest = 1;
constexpr std::string_view kContentItemPrefix = "Content Item - ";

}  // namespace

void DailyRewardDayReward::SetReward(Asset<Picture> sprite, int count) {
  if (icon) icon->picture = sprite;
  if (!countText) return;
  // A count of 0, the default of a day, hides the number.
  if (count == 0) countText->GetNode()->Deactivate();
  countText->text = std::to_string(count);
}

void DailyRewardDayReward::SetDayIndex(int day) {
  if (dayIndex) dayIndex->text = std::to_string(day);
}

void DailyRewardDayReward::SetClaim() {
  if (claim) claim->Activate();
  if (noClaim) noClaim->Deactivate();
  if (particle) particle->Deactivate();
}

void DailyRewardDayReward::NoClaim() {
  // Leaves the claimed mark alone, so it suits days that have not been claimed on this view.
  if (noClaim) noClaim->Activate();
}

void DailyRewardDayReward::SetParticle() {
  if (particle) particle->Activate();
  // On this view's own clock, so that leaving the club ends it with the window.
  RestartRoutine(_particleEnd, EndParticle());
}

Routine DailyRewardDayReward::EndParticle() {
  co_await RealSeconds(kParticleSeconds);
  if (gameObjectParticle) gameObjectParticle->Deactivate();
}

void DailyRewardManager::OnFirstFrame() {
  // Tested before IsShown is taken, so a visit made before the lesson does not use up the one
  // showing of the run.
  if (!Settings::Has(LocationTutorialKey)) return;
  if (std::exchange(IsShown, true)) return;
  if (claimButton) claimButton->clicked.Add(this, &DailyRewardManager::ClaimReward);
  if (closeButton) closeButton->clicked.Add(this, &DailyRewardManager::Close);
  // Has to come before UpdateRewardsUI and DayRemains, which both read the index it loads.
  LoadProgress();
  UpdateRewardsUI();
  // The timer is set up here, ahead of the check that reads it half a second later.
  DateCheckService::InitOrAddDate(std::string(EventDailyTimer), _cooldownTime, true);
  for (size_t i = 0; i < rewards.size(); ++i) {
    const RewardType& day = rewards[i];
    if (!day.Reward) continue;
    // Outfit days keep the picture and number authored in their view; they are given just the day
    // number.
    if (day.RewardDayType != RewardDayType::Cloth) day.Reward->SetReward(day.Icon, day.Count);
    day.Reward->SetDayIndex(int(i) + 1);
  }
  StartRoutine(CheckAfterAWhile());
  // Also guards the index below: with seven days claimed out of seven it is 7, one past the last
  // entry.
  if (DayRemains()) {
    if (const Ref<DailyRewardDayReward>& view = rewards[_currentDayIndex].Reward) {
      if (const auto pulse = view->Get<ConeGame::IconPulsationAnimation>()) pulse->StartAnimation();
    }
    StartPulse();
  }
}

Routine DailyRewardManager::CheckAfterAWhile() {
  co_await RealSeconds(kCheckSeconds);
  CheckCooldown();
}

void DailyRewardManager::CheckCooldown() {
  if (!DateCheckService::CheckCooldown(std::string(EventDailyTimer), _cooldownTime) || !DayRemains() || !body) return;
  // The method can be called again while the window is up, and the key must then not be taken
  // twice.
  body->Activate();
  // The back key shuts the window as its close button does, before it reaches the club.
  if (!_backKey) _backKey = QEL::KeyListener::TakeBackKey({this, &DailyRewardManager::OnBackKey});
}

// Covers leaving the club with the window still open. The field is emptied as it is released, so
// Close and this can run in either order without releasing the same callback twice.
void DailyRewardManager::OnDisabled() { QEL::KeyListener::Release(std::exchange(_backKey, {})); }

void DailyRewardManager::OnBackKey() {
  if (closeButton) {
    closeButton->Click();
  } else {
    Close();
  }
}

void DailyRewardManager::StartPulse() {
  if (!button) return;
  // The beats are measured from the scale found now, so start this while the button is at rest.
  // One round is two beats of 0.4 s and a rest of 1 s, 1.8 s in all.
  const Vec3 rest = button->LocalScale();
  _pulse = Sequence(this)
               .Append(Tween::Scale(button, rest * kPulseScale, kPulseStep).Ease(Ease::InOutSine))
               .Append(Tween::Scale(button, rest, kPulseStep).Ease(Ease::InOutSine))
               .Append(Tween::Scale(button, rest * kPulseScale, kPulseStep).Ease(Ease::InOutSine))
               .Append(Tween::Scale(button, rest, kPulseStep).Ease(Ease::InOutSine))
               .Wait(kPulseRest)
               .Loops(kForever);
}

void DailyRewardManager::LoadProgress() {
  // A count below 0 is taken as the first day.
  _currentDayIndex = std::max(0, Settings::GetInt(EventClaimProgress, 0));
}

void DailyRewardManager::SaveProgress() { Settings::SetInt(EventClaimProgress, _currentDayIndex); }

void DailyRewardManager::UpdateRewardsUI() {
  for (int i = 0; i < int(rewards.size()); ++i) {
    const Ref<DailyRewardDayReward>& view = rewards[i].Reward;
    if (!view) continue;
    // With an index of 2, days 1 and 2 show as claimed, day 3 sparkles and the rest show as not
    // claimed.
    if (i < _currentDayIndex) {
      view->SetClaim();
    } else if (i == _currentDayIndex) {
      view->SetParticle();
    } else {
      view->NoClaim();
    }
  }
}

void DailyRewardManager::ClaimReward() {
  // The button is switched off by the first claim and not switched on again here, so a second tap
  // cannot claim the next day.
  if (claimButton && !claimButton->interactive) return;
  // The wait starts over even when no day remains, hence the flush on that early way out too.
  DateCheckService::RefreshTime(std::string(EventDailyTimer), _cooldownTime);
  if (claimButton) claimButton->SetInteractive(false);
  if (!DayRemains()) {
    Settings::Flush();
    return;
  }
  // Closed before the reward: a gift ball takes the back key for itself, so the window has to let
  // go of it first.
  Close();
  // Bound before the index moves, so it still means the claimed day when GetRewarded gets it.
  const RewardType& day = rewards[_currentDayIndex];
  if (day.Reward) day.Reward->SetClaim();
  // The day moves on before the reward is given, and everything reaches the disk in one flush at the end.
  ++_currentDayIndex;
  // A gift day flushes the settings inside OpenDecor, so the new index must already be in them by
  // then. Saved later, the gift could reach the disk with its day still open.
  SaveProgress();
  GetRewarded(day);
  Settings::Flush();
  UpdateRewardsUI();
}

void DailyRewardManager::Close() {
  if (body) body->Deactivate();
  QEL::KeyListener::Release(std::exchange(_backKey, {}));
}

void DailyRewardManager::GetRewarded(const RewardType& rewardType) {
  switch (rewardType.RewardDayType) {
    case RewardDayType::Currency: {
      ResourceType kind = ResourceType::None;
      if (rewardType.Type == "Snowflake") kind = ResourceType::Snowflake;
      if (rewardType.Type == "Diamond") kind = ResourceType::Diamonds;
      // An unknown name gives nothing and raises no error at run time; CheckAuthoring is where it
      // is caught.
      if (kind == ResourceType::None) return;
      const auto resource = ResourceSystem::GetResource(kind);
      // SetCount takes the new total: 30 held and a day of 5 make 35.
      resource->SetCount(resource->Count() + rewardType.Count);
      // No flight brings it, so the counters catch up at once.
      ResourceView::ForceUpdateAll();
      return;
    }
    case RewardDayType::RewardBox: {
      static constexpr std::array kSets{"0", "1", "2", "3"};
      const auto set = std::ranges::find(kSets, rewardType.Type);
      if (set == kSets.end() || !openDecorGift) return;
      // The place in the list is the set number, so "2" opens set 2.
      const int index = int(set - kSets.begin());
      openDecorGift->OpenDecor(GetDecorIds(index), index);
      return;
    }
    case RewardDayType::Cloth:
      // For a Type of "Hat" this sets "Content Item - Hat" to 1. It is not flushed here;
      // ClaimReward does that.
      Settings::SetInt(fmt::format("{}{}", kContentItemPrefix, rewardType.Type), 1);
      return;
  }
}

void DailyRewardManager::CheckAuthoring() {
  const Ref<Node> top = GetNode()->Top();
  // Inactive nodes are searched too, since the clothes page may well be a closed page at this
  // point.
  const Ref<ClothesManager> clothes = top ? top->FindBelow<ClothesManager>(Inactive::Include) : nullptr;
  for (size_t i = 0; i < rewards.size(); ++i) {
    const RewardType& day = rewards[i];
    const auto fail = [i](std::string_view why) { throw std::runtime_error(fmt::format("day {}: {}", i + 1, why)); };
    if (!day.Reward) fail("it has no view");
    switch (day.RewardDayType) {
      case RewardDayType::Currency:
        if (day.Type != "Snowflake" && day.Type != "Diamond") fail(fmt::format("\"{}\" is no currency", day.Type));
        break;
      case RewardDayType::RewardBox: {
        // Takes exactly one digit from 0 to 3, the same names GetRewarded knows: "3" gives 3,
        // while "10" or an empty text gives -1 and fails.
        const int set = day.Type.size() == 1 && day.Type[0] >= '0' && day.Type[0] <= '3' ? day.Type[0] - '0' : -1;
        if (set < 0) fail(fmt::format("\"{}\" is no decoration set", day.Type));
        CheckDecorationSet(set);
        break;
      }
      case RewardDayType::Cloth:
        if (!clothes || !clothes->Sells(day.Type))
          fail(fmt::format("\"{}\" is no winter piece of the clothes page", day.Type));
        break;
    }
  }
}

std::vector<std::string> DailyRewardManager::GetDecorIds(int index) {
  std::vector<std::string> ids;
  const auto& sets = GameEventService::WinterBoosterDatabase().WinterBoosterConfigs;
  // An unknown set yields an empty list, for which OpenDecor shows no ball and returns false.
  if (index < 0 || index >= int(sets.size())) return ids;
  for (const auto& decor : sets[index].TreeDecor) ids.push_back(decor.ItemId);
  return ids;
}

}  // namespace Game::WinterEventReception::DailyReward
