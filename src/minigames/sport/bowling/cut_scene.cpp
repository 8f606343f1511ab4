#include "minigames/sport/bowling/cut_scene.h"

#include "characters/character_config.h"
#include "engine/render/renderer.h"
#include "framework/scenes/character_transfer_info.h"
#include "media/audio/audio_controller.h"

namespace Bowling {
namespace {

// Where the camera looks, how much it sees, and how long it takes to get there.
struct Shot {
  float y, size, seconds;
};

constexpr Shot kOnBowlers{1.5f, 2.5f, 2}, kOnLane{1.8f, 1.5f, 1};
constexpr float kPosingSeconds = 1.2f, kPartingDistance = 2.5f;
constexpr float kRejoicingSeconds = 2, kRestingSeconds = 1, kDrawSeconds = 4.5f;
constexpr Vec3 kCameraHome{0, 0, -10};

// What a doll in that outfit and those pieces shows, as a skin setter would dress her, without dressing anyone: a
// skeleton dressed anew would stagger its habits, such as blinking, against another's.
void ForeseeOutfit(Character character, const CharacterSkin& outfit, std::string_view pieces) {
  const Asset<SkeletonData> data = CharactersSkeletonDataAssetLoader::LoadSkeletonDataAsset(character);
  const Asset<Skins::Catalog> catalog = CharactersSkeletonDataAssetLoader::GetSkinsCatalog(character);
  const auto foresee = [](const Skin& skin) {
    for (const auto& attachment : skin.All()) {
      if (attachment->source) Renderer::Foresee(*Catalog::Load<Picture>(*attachment->source));
    }
  };
  foresee(data->DefaultSkin());
  std::vector<std::string> names{std::string(pieces)};
  for (const SkinSlot& slot : outfit.SkinSlots()) names.push_back(slot.SkinName);
  for (std::string name : names) {
    // A piece in the doll's catalogue names a skin, and the pictures that it draws in place of some of its own.
    const int id = CatalogExtensions::FindSkinID(*catalog, name);
    if (const auto listed = std::ranges::find(catalog->Data(), id, &CatalogData::ID); listed != catalog->Data().end()) {
      const Asset<SkinData> piece = Catalog::Load<SkinData>(listed->Address);
      for (const Asset<Picture>& picture : piece->CustomMaterials) Renderer::Foresee(*picture);
      name = piece->SkinName;
    }
    if (const Skin* skin = data->FindSkin(name)) foresee(*skin);
  }
}

Tween MoveCamera(const Ref<Camera>& camera, Shot shot, Ease ease) {
  Tween::MoveY(camera->GetNode(), shot.y, shot.seconds).Ease(ease);
  return Tween::Field(camera, &Camera::half_height, shot.size, shot.seconds).Ease(ease);
}

}  // namespace

REGISTER(CutScene);

// The hall's dolls are dressed only as it opens, but who they may be is known from the start: she with her ball, and
// the club's dolls in their own outfits. Their pictures are foreseen, so that the outfits' page is made with the
// layers that they lie on in the game's first picture, and not made again at once as the hall opens.
void CutScene::ForeseeDolls() {
  CharacterSkin skin = *CharacterTransferInfo::SkinVariant;
  CharacterSkinExtensions::ChangeStandingTo(skin, StandingPose::ThreeQuarters);
  ForeseeOutfit(CharacterTransferInfo::Character, skin, _props);
  for (const Character character : _characters) {
    ForeseeOutfit(character, CharactersSkeletonDataAssetLoader::GetInitialSkin(character), _props);
  }
}

void CutScene::SetPersonage(Character you, Character opponent) {
  _youType = you;
  _characterType = opponent;
  Dress({_props});
  SetBallColors();
}

void CutScene::Dress(const std::vector<std::string>& props) {
  CharacterSkin skin = *CharacterTransferInfo::SkinVariant;
  CharacterSkinExtensions::ChangeStandingTo(skin, StandingPose::ThreeQuarters);
  _youInitializer->Initialize(_youType);
  _youSkinVariantSetter->SetSkinVariant(_youType, skin, props);
  _youFlip->Flip(skin);
  _opponentInitializer->Initialize(_characterType);
  _opponentSkinVariantSetter->SetSkinVariant(_characterType,
                                             CharactersSkeletonDataAssetLoader::GetInitialSkin(_characterType), props);
}

void CutScene::SetBallColors() {
  for (const Ref<Skeleton>& doll : {_you, _opponent}) doll->SetSlotColor(_ball, Random::Pick(_colors));
}

void CutScene::ShowStartCutScene() {
  _defaultCameraSize = _camera->half_height;
  _cutSceneObject->Activate();
  SetOhersDolls(_characterType);
  CameraInDefaultPosition();
  SetOpponentAnimation(GetRandomAnimateForStart(0, 1), true);
  SetYourAnimation(GetRandomAnimateForStart(2, 3), true);
  RestartRoutine(_sequence, Opening());
}

Routine CutScene::Opening() {
  const Ref<Node> you = _you->GetNode(), opponent = _opponent->GetNode();
  const Vec3 yourPlace = you->Position(), opponentsPlace = opponent->Position();
  co_await MoveCamera(_camera, kOnBowlers, Ease::InQuad);
  DollsVisible(false);
  co_await Seconds(kPosingSeconds);

  SetOpponentAnimation(_idleAnimation, true);
  Tween::MoveX(you, yourPlace.x - kPartingDistance, kOnLane.seconds);
  Tween::MoveX(opponent, opponentsPlace.x + kPartingDistance, kOnLane.seconds);
  co_await MoveCamera(_camera, kOnLane, Ease::OutQuad);

  _cutSceneObject->Deactivate();
  CameraInDefaultPosition();
  OnStartGame();
  you->SetPosition(yourPlace);
  opponent->SetPosition(opponentsPlace);
  Dress({});
}

void CutScene::ShowEndCutScene(bool value) {
  _isPlayerWin = value;
  RestartRoutine(_sequence, Result());
}

void CutScene::ShowDrawCutScene() { RestartRoutine(_sequence, Draw()); }

// A small child's doll rejoices whatever the score: only the voice tells.
Routine CutScene::Result() {
  DollsVisible(true);
  _cutSceneObject->Activate();
  SetYourAnimation(_winAnimation, false);
  SetOpponentAnimation(_sadAnimation, false);
  AudioController::PlayVoice(_isPlayerWin ? "zumclub_23" : "zumclub_21");
  co_await Seconds(kRejoicingSeconds);
  SetYourAnimation(_idleAnimation, true);
  SetOpponentAnimation(_idleAnimation, true);
  co_await Seconds(kRestingSeconds);
  OnEndGame(_isPlayerWin);
}

Routine CutScene::Draw() {
  DollsVisible(true);
  _cutSceneObject->Activate();
  SetYourAnimation(_winAnimation, false);
  SetOpponentAnimation(_winAnimation, false);
  AudioController::PlayVoice("zumclub_20");
  co_await Seconds(kDrawSeconds);
  OnEndGame(false);
}

void CutScene::SetOhersDolls(Character character) {
  Random::Shuffle(_characters);
  for (size_t i = 0; i < _cutSceneDolls.size(); ++i) {
    if (_characters.at(i) != character) _cutSceneDolls[i]->Initialize(_characters[i]);
  }
}

void CutScene::CameraInDefaultPosition() {
  _camera->GetNode()->SetPosition(kCameraHome);
  _camera->half_height = _defaultCameraSize;
}

void CutScene::DollsVisible(bool isVisible) {
  for (const Ref<CutSceneDoll>& doll : _cutSceneDolls) doll->GetNode()->ActivateIf(isVisible);
}

const std::string& CutScene::GetRandomAnimateForStart(int min, int max) const {
  return _animationForStartGame.at(Random::Int(min, max + 1));
}

}  // namespace Bowling
