// Every doll comes into a club through here. There is at most one personage for each ready-made doll and each avatar:
// one who has gone back to the panel is hidden, and used again.
#pragma once

#include "hub/location/club_dolls.h"
#include "hub/location/personage/personage.h"

namespace Game::AllLocations::Scripts {

using Location::ILocationPositionsLimitter;
using Location::PersonageController;

struct ICharacterFactory {
  virtual ~ICharacterFactory() = default;
  // The id only tells avatars apart.
  virtual Ref<PersonageController> CreateCharacter(Character character, int skinID, Vec3 position) = 0;
};

class CharacterFactory : public Component, public ICharacterFactory {
 public:
  AUTHORED(CharacterFactory, Component, _characterPrefab, _parent);

  void Initialize(Ref<ILocationPositionsLimitter> positionsLimitter) { _positionsLimitter = positionsLimitter; }
  Ref<PersonageController> CreateCharacter(Character character, int skinID, Vec3 position) override;
  Ref<PersonageController> FindDollOrNull(Character character, int skinID) const;

  std::vector<Ref<PersonageController>> Characters;  // the hidden ones too

 private:
  // One doll of a kind, hidden or not, so that one who is brought back is the same.
  Ref<PersonageController> FindOrCreateDoll(Character character, int skinID, Vec3 position);

  Ref<PersonageController> _characterPrefab;
  Ref<Node> _parent;
  Ref<ILocationPositionsLimitter> _positionsLimitter;
};

// The factory that the rest of the game uses: it also announces who comes and goes.
class ModifiedCharactersFactory : public Component, public ICharacterFactory {
 public:
  AUTHORED(ModifiedCharactersFactory, Component, _characterFactory);

  void Initialize(Ref<ILocationPositionsLimitter> limitter) { _characterFactory->Initialize(limitter); }
  Ref<PersonageController> CreateCharacter(Character character, int skinID, Vec3 position) override;

  std::vector<Ref<PersonageController>> ActiveDollsInLocation() const;
  Ref<PersonageController> GetActiveDollInLocation(int skinID) const { return FindActive(Character::Avatar, skinID); }
  Ref<PersonageController> GetActiveDollInLocation(Character character) const { return FindActive(character, -1); }
  void NotifyOnCharacterRemoved(Character character, int skinID);

  static inline auto& OnCharacterCreated = Location::ClubDolls::OnCharacterCreated;
  static inline auto& OnCharacterRemoved = Location::ClubDolls::OnCharacterRemoved;

 private:
  void OnCreated() override;
  Ref<PersonageController> FindActive(Character character, int skinID) const;

  Ref<CharacterFactory> _characterFactory;
};

}  // namespace Game::AllLocations::Scripts

using Game::AllLocations::Scripts::ModifiedCharactersFactory;
