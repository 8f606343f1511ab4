/*
 * Plays a set of looped sources while the wall is active, and sets the volumes of the mixer
 * groups. Action enables the animators, starts the loops and reports to playableSound; BreakAction
 * undoes this and releases the controller, whose GiveWay leads back to BreakAction. A knob hands
 * its x to a FillIndicator, whose onValueChanged drives the Change methods and so the Mixer. The
 * knob also listens to the indicator's onValueRevert, which moves it.
 */
#include "clubs/dance/devices/sub_wall.h"

#include "engine/audio/mixer.h"
#include "media/audio/audio_controller_base.h"

namespace Location::DanceClub {

REGISTER(SubWallActivity);
REGISTER(SubWallController);
REGISTER(AudioMixerController);
REGISTER(EqualizerHandleActivity);

namespace {

struct MixerParameter {
  std::string_view name, group;
};
// Every name passed to Set or Read needs an entry here, as GroupOf throws std::invalid_argument
// for one it cannot find.
constexpr MixerParameter kParameters[] = {{AudioMixerController::MAIN_VOLUME, "SubWall"},
                                          {AudioMixerController::BASS_VOLUME, "SubWall/Bass"},
                                          {AudioMixerController::KICK_VOLUME, "SubWall/Kick"}};

}  // namespace

// --- The wall

void SubWallActivity::Action(Ref<ActivityTaker>) {
  isActive = true;
  OnAnimators(true);
  StartPlay();
  playableSound->OnClick();
}

void SubWallActivity::BreakAction(Ref<ActivityTaker>) {
  isActive = false;
  OnAnimators(false);
  StopPlay();
  subWallController->Release();
}

void SubWallActivity::StartPlay() { audioMixerController->StartPlay(); }

void SubWallActivity::StopPlay() { audioMixerController->StopPlay(); }

void SubWallActivity::OnAnimators(bool on) {
  for (const Ref<Component>& animator : animatorsList) animator->SetEnabled(on);
}

void SubWallController::GiveWay() { activityComponent->BreakAction(nullptr); }

// --- The mixer

std::string_view AudioMixerController::GroupOf(std::string_view parameter) {
  const auto found = std::ranges::find(kParameters, parameter, &MixerParameter::name);
  if (found == std::end(kParameters)) throw std::invalid_argument(fmt::format("no mixer parameter {}", parameter));
  return found->group;
}

void AudioMixerController::Set(std::string_view parameter, float value) {
  Mixer::SetGroupVolume(GroupOf(parameter), std::clamp(value, 0.f, 1.f));
}

float AudioMixerController::Read(std::string_view parameter) { return Mixer::GroupVolume(GroupOf(parameter)); }

void AudioMixerController::OnCreated() {
  // Each clip sits at the same index as its source, and StartPlay pairs them by that index, so the
  // two lists must keep the same order and length.
  for (const Ref<SoundSource>& source : sourcesList) _clips.push_back(source->sound);
  mainIndicator->onValueChanged.Add(this, &AudioMixerController::ChangeMain);
  bassIndicator->onValueChanged.Add(this, &AudioMixerController::ChangeBass);
  kickIndicator->onValueChanged.Add(this, &AudioMixerController::ChangeKick);
}

// The sliders show what the groups were left at, earlier in the run.
void AudioMixerController::OnFirstFrame() {
  const std::pair<Ref<FillIndicator>, std::string_view> sliders[] = {
      {mainIndicator, MAIN_VOLUME}, {bassIndicator, BASS_VOLUME}, {kickIndicator, KICK_VOLUME}};
  for (const auto& [indicator, parameter] : sliders) {
    indicator->normalizedValue = Read(parameter);
    indicator->RevertValue();
  }
}

void AudioMixerController::ChangeMain(float value) { Set(MAIN_VOLUME, value); }

void AudioMixerController::ChangeBass(float value) { Set(BASS_VOLUME, value); }

void AudioMixerController::ChangeKick(float value) { Set(KICK_VOLUME, value); }

void AudioMixerController::StartPlay() {
  // Starting again replaces the running loops instead of layering a second set, and leaves one
  // entry in _playing for each source.
  StopPlay();
  for (size_t i = 0; i < sourcesList.size(); ++i) {
    const Ref<SoundSource>& source = sourcesList[i];
    _playing.push_back(
        AudioControllerBase::Play(_clips[i]).Loop(true).Volume(source->volume).MixerGroup(source->group).Start(source));
  }
}

void AudioMixerController::StopPlay() {
  // The exchange empties _playing at once, so IsPlaying turns false and a further call has nothing
  // to stop.
  for (const PlayingSound& sound : std::exchange(_playing, {})) sound.Stop();
}

// --- A slider's knob

void EqualizerHandleActivity::OnCreated() {
  MovableActivity::OnCreated();
  indicator->onValueRevert.Add(this, &EqualizerHandleActivity::MoveTo);
}

Vec2 EqualizerHandleActivity::Finger() const {
  // Held within the groove, so finger travel past an end does not count: with a range of 0 to 1, a
  // pointer at 1.4 reads as 1.
  return {std::clamp(TouchChecker::Pointer().x, minX, maxX), GetNode()->Position().y};
}

void EqualizerHandleActivity::OnDragStart() {
  if (!IsTouched()) return;
  first = Finger();
  // Marks the drag as this knob's own; OnDrag and OnDragEnd return at once without it.
  isThisObject = isOnDraging = true;
  PostEventStartDrag();
}

void EqualizerHandleActivity::OnDrag() {
  if (!isThisObject) return;
  second = Finger();
  const Vec3 at = GetNode()->Position();
  // The knob moves by the finger's step, not to the finger, so touching it off centre makes no
  // jump. At speed 2, a knob at 0.5 goes to 0.7 when the finger moves from 0.3 to 0.4.
  GetNode()->SetPosition(Vec3(std::clamp(at.x + (second.x - first.x) * speed, minX, maxX), at.y, at.z));
  indicator->NormalizeValue(GetNode()->Position().x);
  // Each step is measured from the last one. Otherwise a finger going from 0.2 to 0.3 and then 0.4
  // would add 0.1 and then 0.2, moving the knob too far.
  first = second;
}

void EqualizerHandleActivity::OnDragEnd() {
  if (!isThisObject) return;
  isThisObject = isOnDraging = false;
  PostEventEndDrag();
}

void EqualizerHandleActivity::MoveTo(float x) {
  const Vec3 at = GetNode()->Position();
  GetNode()->SetPosition(Vec3(x, at.y, at.z));
}

void EqualizerHandleActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  ShowImages(GetNode(), false);
  isStandedOnTaker = true;
}

void EqualizerHandleActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  ShowImages(GetNode(), true);
  isStandedOnTaker = false;
}

}  // namespace Location::DanceClub
