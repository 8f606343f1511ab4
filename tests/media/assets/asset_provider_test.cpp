/*
 * Checks that a provider loads assets by key, instantiates copies of them and gives nothing for an
 * unknown key or a wrong type.
 */
#include "media/assets/asset_provider.h"

#include "engine/audio/sound_source.h"
#include "support/support.h"

namespace {

TEST(AssetProvider, LoadsAndCopiesByKeyAndGivesNoneForWhatIsMissing) {
  LoadTestScene("[]");
  Catalog::Add({"template", "Radio", Data::FromYaml("{node: Radio, SoundSource: {volume: 0.5}}")});
  const ResourcesSyncAssetProvider provider;

  EXPECT_TRUE(GeneralAssetProvider::Load("Radio")->IsTemplate());
  EXPECT_EQ(provider.Instantiate<SoundSource>("Radio")->volume, 0.5f);
  EXPECT_EQ(provider.Instantiate("Radio", Vec3(1, 2, 0))->Position(), Vec3(1, 2, 0));
  // Instantiating makes a new object even for a sound, so it must differ from the loaded asset.
  EXPECT_NE(provider.Instantiate<Sound>("Sounds/NonLanguage/Map Tune"),
            provider.Load<Sound>("Sounds/NonLanguage/Map Tune"));
  EXPECT_FALSE(GeneralAssetProvider::Load<Sound>("Radio"));
  EXPECT_FALSE(provider.Instantiate("Television"));
}

}  // namespace
