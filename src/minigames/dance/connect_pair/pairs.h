// What the remote's main buttons stand for, and the round's lookup of what each button hides.
#pragma once

#include "engine/render/picture.h"
#include "model/character_skin.h"
#include "toolkit/patterns/roles.h"

namespace Game::DanceClub::ConnectPair::Scripts::Core {

NAMED_ENUM(InputType, Pair, Bonus_Plus_Move, Diamond, Fun);

// What a pair button stands for: the two buttons of a pair lead to things with the same identifier.
class IPairObject : public ::Game::Scripts::Interfaces::ISelectable,
                    public ::Game::Scripts::Interfaces::IIdentifier<int> {};

// The main buttons of the round and the pair objects behind them, in the order in which the round set them up.
class ButtonPairMapping {
 public:
  using Entry = std::pair<int, Ref<IPairObject>>;

  void Clear() { _entries.clear(); }
  void Add(int id, Ref<IPairObject> pairObject) { _entries.emplace_back(id, pairObject); }
  Ref<IPairObject> Find(int id) const;
  bool Contains(int id) const { return static_cast<bool>(Find(id)); }
  const std::vector<Entry>& Entries() const { return _entries; }
  bool Empty() const { return _entries.empty(); }

 private:
  std::vector<Entry> _entries;
};

// What each main button shows when it opens, for the round that is being played.
class DataRepository : public Component {
 public:
  AUTHORED(DataRepository, Component);

  // Registering an id twice is a fault of the round's set-up, and throws.
  void RegisterCharacterSkin(int id, CharacterSkin skin);
  void RegisterSpriteInputType(int id, Asset<Picture> sprite);
  const CharacterSkin& ProvideCharacterSkin(int id) const;
  Asset<Picture> ProvideSprite(int id) const;
  void ClearAllData();

 private:
  std::map<int, CharacterSkin> _characterSkins;
  std::map<int, Asset<Picture>> _spritesInputType;
};

}  // namespace Game::DanceClub::ConnectPair::Scripts::Core
