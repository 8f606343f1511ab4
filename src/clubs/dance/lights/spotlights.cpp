/*
 * Changes the colour of lights over time. A spotlight tweens its sprites to a new colour, and the
 * animated kind feeds it colours from a routine that runs until it is stopped. Both can go back to
 * startColor, which is taken on creation. The toggle flips on a press and fires one of its two
 * events.
 */
#include "clubs/dance/lights/spotlights.h"

#include "engine/animation/tween/tween.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(Spotlight);
REGISTER(SpotlightAnimation);
REGISTER(LightBallController);
REGISTER(ClickItem);

namespace {

constexpr float kDimSeconds = 0.15f, kDimmed = 0.5f, kFirstChangeSeconds = 1;

}  // namespace

void Spotlight::OnCreated() {
  startColor = _color;
  ChangeColor(startColor);
}

void Spotlight::ChangeColor(Color color) {
  for (const Ref<Sprite>& light : _spriteRenderers) {
    if (!light) continue;
    // Tweens left from an earlier change are ended first, or two would pull at the same sprite.
    // The fade takes 0.15 s down and 0.15 s up, as long as the hue's 0.3 s.
    Tween::KillAll(light);
    Tween::Fade(light, kDimmed, kDimSeconds).Then(light, [light] { Tween::Fade(light, 1, kDimSeconds); });
    // The hue glides on its own, so as not to undo the dimming.
    Tween::To<Vec3>(
        light, [light] { return Vec3(light->color.r, light->color.g, light->color.b); },
        [light](Vec3 rgb) { light->color = Color(rgb.r, rgb.g, rgb.b, light->color.a); },
        Vec3(color.r, color.g, color.b), 2 * kDimSeconds);
  }
}

void Spotlight::Enable(bool on) {
  for (const Ref<Sprite>& light : _spriteRenderers) {
    if (light) light->SetEnabled(on);
  }
}

void SpotlightAnimation::OnFirstFrame() {
  if (playOnStart) StartPlay();
}

void SpotlightAnimation::StartPlay() {
  Enable(true);
  RestartRoutine(_changes, Change());
}

Routine SpotlightAnimation::Change() {
  NewColor();
  // The first colour stays for 1 second whatever _timeChange is.
  co_await Seconds(kFirstChangeSeconds);
  while (true) {
    NewColor();
    co_await Seconds(_timeChange);
  }
}

void SpotlightAnimation::NewColor() {
  if (_changeColors.empty()) return;
  if (!byOrder) return ChangeColor(Random::Pick(_changeColors));
  // The wrap comes before the use, so three colours run 0, 1, 2, 0. StartPlay does not reset the
  // index, so a restart goes on with the next colour.
  if (curentIndex >= _changeColors.size()) curentIndex = 0;
  ChangeColor(_changeColors[curentIndex++]);
}

void SpotlightAnimation::StopPlay() {
  if (needOffLight) Enable(false);
  ChangeColor(startColor);
  _changes.Stop();
}

void ClickItem::Action() { _isOn ? _OnState() : _OffState(); }

void ClickItem::OnFingerDown(const FingerEvent&) {
  _isOn = !_isOn;
  if (idSound) LocationSounds::PlayActionSound(_isOn ? ActionsTypes::ITEM_ON : ActionsTypes::ITEM_OFF, *idSound);
  Action();
}

}  // namespace Location::DanceClub
