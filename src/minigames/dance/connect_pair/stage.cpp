/*
 * Drives what the player sees on the stage. Podium fans a selection out to its light, its doll and
 * its glowing parts through ISelectable, so the pair rules need to know only the podium. Character
 * must be initialized before it gets a skin. Tweens are kept in members so that a new state,
 * disabling or destruction can stop them.
 */
#include "minigames/dance/connect_pair/stage.h"

#include "characters/character_config.h"
#include "media/audio/audio_controller.h"

namespace Game::DanceClub::ConnectPair::Scripts {

REGISTER(CharacterModule::Character);
REGISTER(Light);
REGISTER(SpriteRendererColorIllumination);
REGISTER(Podium);
REGISTER(DiscoBall);
REGISTER(SpriteChangeLight);
REGISTER(Environment::LightBlinking);
REGISTER(Environment::LightRotation);

namespace CharacterModule {

void Character::OnCreated() {
  _emptyState = MakeOwned<EmptyState>();
  _idleState = MakeOwned<IdleState>(_skeletonAnimation);
  _danceState = MakeOwned<DanceState>(_skeletonAnimation);
  // The state machine receives plain pointers; the states themselves belong to this component's
  // members.
  _stateMachine.SetStates({_emptyState.get(), _idleState.get(), _danceState.get()});
}

void Character::OnDestroyed() {
  // There is no setter until Initialize has run.
  if (_skinSetter) _skinSetter->ReleaseAllSkins();
}

void Character::Initialize(int id, Ref<Node> parent) {
  Identifier = id;
  GetNode()->SetParent(parent);
  GetNode()->SetLocalPosition(Vec3(0));
  // Skins held by the old setter are released before it is replaced.
  if (_skinSetter) _skinSetter->ReleaseAllSkins();
  _skinSetter =
      std::make_unique<SkinSetter>(SkinHandlerBase(_skeletonAnimation),
                                   std::make_unique<ResourcesSkinDataProvider>(
                                       CharactersSkeletonDataAssetLoader::GetSkinsCatalog(::Character::Avatar)));
}

// Needs the setter made by Initialize. Old skins are released, the names are gathered, and
// ApplySkin runs once for the whole set.
void Character::SetSkin(const CharacterSkin& skin) {
  _skeletonAnimationInitializer->Initialize(::Character::Avatar);
  _skinSetter->ReleaseAllSkins();
  for (const std::string& name : skin.GetAllSkinNames()) _skinSetter->SetSkin(name);
  _skinSetter->ApplySkin();
}

}  // namespace CharacterModule

void Light::Switch(bool on) {
  _tween.Kill();
  // A flicker may stop at any transparency, so the saved colour is put back before the light is
  // switched.
  if (_colorBeforeFlicker) _spriteRenderer->color = *std::exchange(_colorBeforeFlicker, std::nullopt);
  _isActive = on;
  _spriteRenderer->SetEnabled(on);
}

void Light::ActivateBrokenLight() {
  _spriteRenderer->SetEnabled(true);
  // During a flicker the sprite's own colour is half faded, so a second call starts from the saved
  // one.
  Color color = _colorBeforeFlicker.value_or(_spriteRenderer->color);
  color.a = 1;
  _colorBeforeFlicker = color;
  _tween.Kill();
  _tween = Tween::Fade(_spriteRenderer, 0, kFlickerSeconds).Flashes(kFlashes).Then(this, [this] {
    // A light that was off is shown just for the flashes and hidden again here.
    _spriteRenderer->SetEnabled(_isActive);
    if (_colorBeforeFlicker) _spriteRenderer->color = *std::exchange(_colorBeforeFlicker, std::nullopt);
  });
}

void Podium::Initialize(Ref<CharacterModule::Character> character, int pairId) {
  _identifier = pairId;
  _character = character;
  // Rebuilt from scratch, so a second Initialize does not keep the former doll in the list.
  _selectables.clear();
  _selectables.emplace_back(_light);
  _selectables.emplace_back(character);
  for (const Ref<SpriteRendererColorIllumination>& part : _spriteRendererColorIlluminations)
    _selectables.emplace_back(part);
  DeSelect();
}

void Podium::Select() {
  for (const Ref<ISelectable>& selectable : _selectables) selectable->Select();
}

void Podium::DeSelect() {
  for (const Ref<ISelectable>& selectable : _selectables)
    if (selectable) selectable->DeSelect();
}

void DiscoBall::Activate() {
  _isActive = true;
  for (const Ref<Particles>& particles : _particles) particles->Play();
  AudioController::PlaySound("SFX_dance_light_on");
}

void DiscoBall::Deactivate() {
  _isActive = false;
  for (const Ref<Particles>& particles : _particles) particles->Stop();
  AudioController::PlaySound("SFX_dance_light_off");
}

namespace Environment {

void LightBlinking::OnEnabled() {
  Color color = _spriteRenderer->color;
  // Disabling kills the tween at any point of the fade. Without this reset, a lamp stopped at 0.4
  // would next blink between 0.4 and the target instead of from full opacity.
  color.a = 1;
  _spriteRenderer->color = color;
  _tween = Tween::Fade(_spriteRenderer, _fadeTarget, _duration).Ease(_ease).Loops(kForever, Loop::BackAndForth);
}

// Swings between the node's starting angle and _to. It begins once and runs until destruction,
// unlike the blinking, which restarts at each enabling.
void LightRotation::OnFirstFrame() {
  _tween = Tween::RotateLocal(GetNode(), Vec3(0, 0, _to), _duration).Ease(_ease).Loops(kForever, Loop::BackAndForth);
}

}  // namespace Environment

}  // namespace Game::DanceClub::ConnectPair::Scripts
