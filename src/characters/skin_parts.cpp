/*
 * Dresses, mirrors, repacks and stores a doll's outfit. SkinVariantSetter feeds the outfit's
 * pieces to a SkinSetter, which it builds on first use and keeps until the doll changes. Fliper
 * works on top of that, swapping single attachments on the skeleton and remembering their slots so
 * that it can put the usual ones back.
 */
#include "characters/skin_parts.h"

#include "characters/character_config.h"
#include "characters/skins/memory_cleaner.h"
#include "toolkit/save/save_system.h"

REGISTER(SkinVariantSetter);
REGISTER(Standing);
REGISTER(Fliper);
REGISTER(SkinRepack);
REGISTER(SkinSaverLoader);
REGISTER(SortingLayersController);
REGISTER(MaskInteractionSetter);

namespace {

using Game::Scripts::SaveModule::SaveSystem;

// The match is case-sensitive and may fall anywhere in the name.
bool IsMirrorVariant(const Attachment& attachment) { return attachment.name.find("flip") != std::string::npos; }

}  // namespace

void SkinVariantSetter::SetSkinVariant(::Character character, const ::CharacterSkin& characterSkin,
                                       const std::vector<std::string>& skins) {
  // A copy, so that CharacterSkin() still tells what was dressed when the caller edits the outfit
  // afterwards.
  _characterSkin = characterSkin;
  SetCharacter(character);
  if (!_skinSetter) {
    _skinSetter = std::make_unique<SkinSetter>(
        AnimationSkinHandler(_skeletonAnimation),
        std::make_unique<ResourcesSkinDataProvider>(CharactersSkeletonDataAssetLoader::GetSkinsCatalog(character)));
  }
  // A fresh setter needs this too: it restores the pictures that an earlier doll's setter replaced
  // on the same skeleton.
  _skinSetter->ReleaseAllSkins();
  for (const SkinSlot& slot : _characterSkin.SkinSlots()) _skinSetter->SetSkin(slot.SkinName);
  // Added after the outfit, so that an extra wins where both fill the same place.
  for (const std::string& name : skins) _skinSetter->SetSkin(name);
  _skinSetter->ApplySkin();
}

void SkinVariantSetter::SetSkinVariant(::Character character, const ::CharacterSkin& characterSkin,
                                       std::string_view skin) {
  SetSkinVariant(character, characterSkin, std::vector{std::string(skin)});
}

void SkinVariantSetter::SetCharacter(::Character character) {
  if (std::exchange(_character, character) != character) _skinSetter.reset();  // it serves one doll's catalogue
}

void SkinVariantSetter::OnDestroyed() {
  if (_skinSetter) _skinSetter->ReleaseAllSkins();
}

void Fliper::Flip(const CharacterSkin& characterSkin) {
  for (const auto& attachment : AttachmentsOf(characterSkin)) {
    if (!IsMirrorVariant(*attachment)) continue;
    // Each slot is remembered once, however often Flip runs before ResetFlip.
    if (!std::ranges::count(_attachmentsMemoried, attachment->slot)) _attachmentsMemoried.push_back(attachment->slot);
    Show(*attachment);
  }
}

void Fliper::ResetFlip(const CharacterSkin& characterSkin) {
  if (_attachmentsMemoried.empty()) return;
  for (const auto& attachment : AttachmentsOf(characterSkin)) {
    const bool was_replaced = std::ranges::count(_attachmentsMemoried, attachment->slot) > 0;
    // Of the worn pieces' attachments in a replaced slot, only the usual, unmirrored one may
    // return; other choices are passed over.
    if (was_replaced && attachment->choice == Rig::kUsualChoice && !IsMirrorVariant(*attachment)) Show(*attachment);
  }
  _attachmentsMemoried.clear();
}

Skin::Attachments Fliper::AttachmentsOf(const CharacterSkin& characterSkin) const {
  const Asset<SkeletonData>& data = Get<Puppet>()->GetData();
  Skin::Attachments attachments;
  for (const SkinSlot& slot : characterSkin.SkinSlots()) {
    // A name that the skeleton has no skin for contributes no attachments.
    if (const Skin* piece = data->FindSkin(slot.SkinName)) {
      attachments.insert(attachments.end(), piece->All().begin(), piece->All().end());
    }
  }
  return attachments;
}

void Fliper::Show(const Attachment& attachment) {
  const Ref<Puppet> skeleton = Get<Puppet>();
  // The attachment knows its slot by index into the rig, while SetAttachment takes the slot's
  // name.
  skeleton->SetAttachment(skeleton->GetData()->GetRig().slots[attachment.slot].name, attachment.placeholder);
}

void SkinRepack::Repack() {
  Skin repacked("repackedNew");
  // The worn look is gathered before Wear replaces it, and the cleaning is requested only once the
  // new skin is on.
  repacked.Add(_skeletonAnimation->Worn());
  _skeletonAnimation->Wear(std::move(repacked));
  MemoryCleaner::Clear();
}

CharacterSkin SkinSaverLoader::LoadSkin(int skinIndex) const {
  return SaveSystem::LocationCharactersSkinsSaveSystem().Load().GetSkinByID(skinIndex);
}

void SkinSaverLoader::SaveSkin(const CharacterSkin& characterSkin) const {
  const auto store = SaveSystem::LocationCharactersSkinsSaveSystem();
  // The whole save is read, changed and written back, so that the other outfits in it are kept.
  auto save = store.Load();
  save.ReplaceOrAddSkin(characterSkin);
  store.Save(save);
}
