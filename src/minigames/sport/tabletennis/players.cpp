/*
 * Brings the two players to the table once the versus screen is complete, and keeps each doll
 * behind her racket. Enter dresses the player, shows the chosen rival, and clears both from the
 * watchers before either doll is activated. After that, only the sideways position is updated each
 * frame.
 */
#include "minigames/sport/tabletennis/players.h"

#include "characters/character_config.h"
#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "framework/scenes/character_transfer_info.h"

namespace Tennis {

REGISTER(TablePlayers);

void TablePlayers::OnCreated() {
  _you->GetNode()->Deactivate();
  _rival->GetNode()->Deactivate();
  _preview->Complete.Add(this, &TablePlayers::Enter);
}

void TablePlayers::Enter(Character rival) {
  CharacterSkin outfit = *CharacterTransferInfo::SkinVariant;
  // Changes the local outfit, which is then given to the doll in place of the stored one.
  CharacterSkinExtensions::ChangeStandingTo(outfit, StandingPose::ThreeQuarters);
  _you->Initialize(CharacterTransferInfo::Character);
  _you->Get<SkinVariantSetter>()->SetSkinVariant(CharacterTransferInfo::Character, outfit);
  _rival->Show(rival);
  MakeWayFor({rival, CharacterTransferInfo::Character});
  _you->GetNode()->Activate();
  _rival->GetNode()->Activate();
}

void TablePlayers::MakeWayFor(const std::vector<Character>& players) {
  const auto playing = [&](Character character) { return std::ranges::find(players, character) != players.end(); };
  // Looks through the fans anew for each candidate instead of relying on a list made beforehand.
  const auto watching = [this](Character character) {
    return std::ranges::any_of(_fans, [&](const auto& fan) { return fan->Character() == character; });
  };
  for (const Ref<SkinVariantSetter>& fan : _fans) {
    if (!playing(fan->Character())) continue;
    const auto stand_in = std::ranges::find_if(
        _standIns, [&](Character character) { return !playing(character) && !watching(character); });
    if (stand_in == _standIns.end()) {
      fan->GetNode()->Deactivate();
    } else {
      fan->Get<DollLook>()->Show(*stand_in);
    }
  }
}

void TablePlayers::OnLateFrame() {
  const auto follow = [](const Ref<Node>& doll, const Ref<Node>& racket, float offset) {
    // With the racket at x 4 and an offset of 1 the doll stands at 5; her height and depth stay
    // her own.
    doll->SetPosition(Vec3(racket->Position().x + offset, doll->Position().y, doll->Position().z));
  };
  follow(_you->GetNode(), _yourRacket, _yourOffset);
  follow(_rival->GetNode(), _rivalRacket, _rivalOffset);
}

}  // namespace Tennis
