// The winter calendar: a row of days, each giving snowflakes, diamonds, a decoration gift or a winter outfit. The
// window opens by itself at the first club visit of a run, once the first lesson is done and twelve hours have gone
// by since the last claim; a claim gives the day and moves the calendar on. Days never go back.
//
// A claim stores the day, the stamp and the reward together and flushes them once, so no kill in between can give
// a day twice or lose one.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "events/winter/progress/date_check.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Game::WinterEventReception {
class OpenDecorGift;
}

namespace Game::WinterEventReception::DailyReward {

NAMED_ENUM(RewardDayType, Currency, RewardBox, Cloth);

// The view of one day.
class DailyRewardDayReward : public Component {
 public:
  AUTHORED(DailyRewardDayReward, Component, icon, countText, dayIndex, claim, noClaim, particle, gameObjectParticle);

  static constexpr float kParticleSeconds = 6;

  void SetReward(Asset<Picture> sprite, int count);
  void SetDayIndex(int day);
  void SetClaim();
  void NoClaim();
  void SetParticle();

  bool IsClaimed() const { return claim && claim->IsSelfActive(); }
  bool IsSparkling() const { return particle && particle->IsSelfActive(); }

 private:
  Routine EndParticle();

  Ref<Image> icon;
  Ref<Label> countText, dayIndex;
  Ref<Node> claim, noClaim, particle, gameObjectParticle;
  RoutineHandle _particleEnd;
};

struct RewardType {
  Ref<DailyRewardDayReward> Reward;
  Asset<Picture> Icon;
  DailyReward::RewardDayType RewardDayType = DailyReward::RewardDayType::Currency;
  std::string Type;
  int Count = 0;
  RECORD(Reward, Icon, RewardDayType, Type, Count);
};

class DailyRewardManager : public Component {
 public:
  AUTHORED(DailyRewardManager, Component, rewards, claimButton, closeButton, body, openDecorGift, button);

  static constexpr std::string_view EventDailyTimer = "EventDailyReward";
  static constexpr std::string_view EventClaimProgress = "DailyRewardWinter";
  static constexpr std::string_view LocationTutorialKey = "SpotClubLocationTutorial";
  static constexpr Infrastructure::Services::DateCheckService::Span _cooldownTime =
      12LL * 60 * 60 * Infrastructure::Services::DateCheckService::kTicksPerSecond;
  static constexpr float kCheckSeconds = 0.5f;

  // Once a run, for every club.
  static inline bool IsShown = false;

  const std::vector<RewardType>& Rewards() const { return rewards; }
  int CurrentDayIndex() const { return _currentDayIndex; }
  bool IsUp() const { return body && body->IsSelfActive(); }

  void ClaimReward();
  void Close();
  void LoadProgress();
  void UpdateRewardsUI();
  void SaveProgress();
  void CheckCooldown();
  void GetRewarded(const RewardType& rewardType);
  static std::vector<std::string> GetDecorIds(int index);
  void StartPulse();
  // Each day gives something that exists: a currency, a decoration set, or a winter piece of the clothes page.
  void CheckAuthoring() override;

 private:
  void OnFirstFrame() override;
  void OnDisabled() override;
  Routine CheckAfterAWhile();
  void OnBackKey();
  bool DayRemains() const { return _currentDayIndex < int(rewards.size()); }

  std::vector<RewardType> rewards;
  Ref<Button> claimButton, closeButton;
  Ref<Node> body;
  Ref<OpenDecorGift> openDecorGift;
  Ref<Node> button;
  int _currentDayIndex = 0;
  Tween _pulse;
  Callback<Key> _backKey;  // while the window is up
};

}  // namespace Game::WinterEventReception::DailyReward
