/*
 * Looks up a template by key and hands back a copy, or none when the key is not found, and picks
 * which provider answers a key.
 */
#include "media/assets/asset_provider.h"

#include <stdexcept>

Ref<Node> IAssetProvider::Instantiate(std::string_view path, Vec3 at) const {
  const Ref<Node> original = Load(path);
  if (!original) return nullptr;
  const Ref<Node> copy = MakeCopyAt(original, at);
  // Clears the angles after placing, so a turn kept in the template does not carry over.
  copy->SetAngles({});
  return copy;
}

Ref<Node> IAssetProvider::Instantiate(std::string_view path, Ref<Node> parent) const {
  const Ref<Node> original = Load(path);
  return original ? MakeCopy(original, parent) : nullptr;
}

const std::vector<std::shared_ptr<IAssetProvider>>& GeneralAssetProvider::AssetProviders() {
  static const std::vector<std::shared_ptr<IAssetProvider>> kProviders = {
      std::make_shared<ResourcesSyncAssetProvider>()};
  return kProviders;
}

const IAssetProvider& GeneralAssetProvider::ReadyFor(std::string_view key) {
  for (const auto& provider : AssetProviders()) {
    // The first ready provider wins, so the order of the list is the priority.
    if (provider->IsReadyToUsage(key)) return *provider;
  }
  throw std::runtime_error(fmt::format("no asset provider is ready for '{}'", key));
}
