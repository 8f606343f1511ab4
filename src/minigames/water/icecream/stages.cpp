/*
 * Takes the child from the cone to the finished ice cream. The stand reports a filled stage,
 * AssemblyController counts it and raises stateChanged, and GamePartsActivator answers by enabling
 * that stage's parts, moving the hints to them and playing the instruction. largeModeOn switches
 * all parts off, and largeModeOff brings back those of the stages already begun; the first
 * largeModeOff starts the cone stage instead.
 */
#include "minigames/water/icecream/stages.h"

#include "media/audio/voice_player.h"
#include "minigames/water/icecream/finger_helper.h"

namespace IceCream {
namespace {

using enum AssemblyState;

constexpr std::array kInstructions{"zumclub_82", "zumclub_83", "zumclub_84", "zumclub_85"};  // by stage
constexpr float kTapHintDelay = 0.2f;

}  // namespace

REGISTER(AssemblyController);
REGISTER(GamePartsActivator);

void AssemblyController::Initialize(IStandAnnonciator& standAnnonciator,
                                    IICeCreamDataGeneratorAnnonciator& iceCreamAnnonciator) {
  standAnnonciator.partStanded.Add(this, &AssemblyController::ChangeState);
  standAnnonciator.userDataChanged.Add(this, &AssemblyController::SetUsedData);
  iceCreamAnnonciator.dataGenerated.Add(this, &AssemblyController::SetToCompareData);
}

void AssemblyController::ChangeState(AssemblyState /*finished*/) {
  // Stages are counted, not read from the argument: the first report gives 1, BALLS_STATE, the
  // fourth gives 4, FINISH_STATE, and min holds any later one there.
  stateChanged(std::min(static_cast<AssemblyState>(++stateCounter), FINISH_STATE));
}

void GamePartsActivator::Initialize(IAssemblyAnnonciator& assemblyAnnonciator,
                                    IGameStateAnnonciator& gameStateAnnonciator,
                                    IClientWishAnnonciator& clientWishAnnonciator) {
  assemblyAnnonciator.stateChanged.Add(this, &GamePartsActivator::OnStateChanged);
  gameStateAnnonciator.gameFinished.Add(this, &GamePartsActivator::OnGameFinish);
  clientWishAnnonciator.largeModeOn.Add(this, &GamePartsActivator::DisableAllGameParts);
  clientWishAnnonciator.largeModeOff.Add(this, &GamePartsActivator::OnCloudShrunk);
}

void GamePartsActivator::OnFirstFrame() {
  // The list has to be filled first, since both calls below walk it.
  gamePartsList = World::FindAll<AGamePartController>();
  DisableAllGameParts();
  DisableAllPartHints();
  finishButton->OnClick().Add(this, &GamePartsActivator::PartsChangingFinish);
}

void GamePartsActivator::OnStateChanged(AssemblyState stage) {
  EnableGamePart(stage);
  EnableHint(stage);
}

void GamePartsActivator::OnCloudShrunk() {
  memoriedStateList.empty() ? OnStateChanged(CORN_STATE) : EnableBegunParts();
}

void GamePartsActivator::OnGameFinish() {
  DisableAllGameParts();
  DisableAllPartHints();
}

void GamePartsActivator::EnableGamePart(AssemblyState stage) {
  const Ref<FingerHelper> finger = FingerHelper::Instance();
  // The finish has no instruction: returning here keeps it out of memoriedStateList and keeps
  // index 4 away from the four entries of kInstructions, where at() would throw.
  if (stage == FINISH_STATE) {
    finishButton->Show();
    return finger->StartTapFinger(kTapHintDelay);
  }
  if (stage == CORN_STATE) finger->StartDragNDropFinger(finger->StartPointCorn(), finger->EndPointCorn());
  if (stage == BALLS_STATE) ballShadow->OnShadows();
  VoicePlayer::PlayVoiceAsSolo(kInstructions.at(static_cast<size_t>(stage)));
  memoriedStateList.push_back(stage);
  EnableBegunParts();
}

void GamePartsActivator::EnableHint(AssemblyState stage) {
  for (const Ref<AGamePartController>& part : gamePartsList) {
    // Stored on the part because the drag controllers read it later, when a part goes back and its
    // hint may have to return.
    part->NeedHint = part->PartType() == stage;
    part->NeedHint ? part->EnableHint() : part->DisableHint();
  }
}

void GamePartsActivator::EnableBegunParts() {
  for (const Ref<AGamePartController>& part : gamePartsList) {
    if (std::ranges::count(memoriedStateList, part->PartType()) > 0) part->EnablePart();
  }
}

void GamePartsActivator::DisableAllGameParts() {
  for (const Ref<AGamePartController>& part : gamePartsList) part->DisablePart();
}

void GamePartsActivator::PartsChangingFinish() {
  DisableAllGameParts();
  standCollider->SetEnabled(false);
  iceCreamCollider->SetEnabled(true);
  const Ref<FingerHelper> finger = FingerHelper::Instance();
  // StopFinger has to come first: it ends the tap gesture and clears dragPlayed, and a flag still
  // set by an earlier drag gesture would make the next call return at once.
  finger->StopFinger();
  finger->StartDragNDropFinger(finger->StartPointFinal(), finger->EndPointFinal());
  finishButton->Hide();
}

}  // namespace IceCream
