// The two who play at the table: she who came in from the club, in her outfit, at the near end, and the rival whom the
// versus screen chose at the far end, each keeping behind her racket. Neither is also among the watchers.
#pragma once

#include "gameflow/rounds/characters_preview.h"

class DollLook;
class SkeletonAnimationInitializer;
class SkinVariantSetter;

namespace Tennis {

class TablePlayers : public Component {
 public:
  AUTHORED(TablePlayers, Component, _preview, _you, _rival, _yourRacket, _rivalRacket, _yourOffset, _rivalOffset, _fans,
           _standIns);

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  void Enter(Character rival);
  // A watcher who is one of the players gives her place to a doll not yet there, or leaves it empty.
  void MakeWayFor(const std::vector<Character>& players);

  Ref<CharactersPreview> _preview;
  Ref<SkeletonAnimationInitializer> _you;
  Ref<DollLook> _rival;
  Ref<Node> _yourRacket, _rivalRacket;
  float _yourOffset = 0, _rivalOffset = 0;  // along x from her racket
  std::vector<Ref<SkinVariantSetter>> _fans;
  std::vector<Character> _standIns;  // who may watch in place of the rival, in this order
};

}  // namespace Tennis
