/*
 * Loads the colour sets of one folder, then paints the bottles from a randomly picked set and
 * raises an event with its target colour. Loading has to come first, because it fills the list
 * that the pick draws from.
 */
#include "minigames/art/color_mix/color_variants.h"

#include "engine/render/sprite.h"
#include "minigames/art/color_mix/brush.h"

namespace ColorMix {

REGISTER(ColorVariantData);
REGISTER(ColorVariantsGenerator);

void ColorVariantsGenerator::OnCreated() {
  for (Asset<ColorVariantData>& data : Catalog::LoadFolder<ColorVariantData>(path)) {
    if (data->VariantColors().size() < paitBottlesList.size()) {
      Log::Warning("the colour set {} has too few paints for {} bottles", data->AssetName(), paitBottlesList.size());
      continue;
    }
    variantsDatas.push_back(std::move(data));
  }
}

void ColorVariantsGenerator::GenerateColorVariants() {
  if (variantsDatas.empty()) return Log::Error("no colour sets in {}", path);
  const ColorVariantData& data = *Random::Pick(variantsDatas);
  std::vector<std::pair<float, Color>> keyed;
  for (const Color color : data.VariantColors()) keyed.emplace_back(Random::Float(), color);
  std::ranges::stable_sort(keyed, {}, &std::pair<float, Color>::first);
  // The index stays in range because OnCreated dropped the sets with fewer paints than bottles.
  // With paints to spare, say 8 for 6 bottles, the shuffle also decides which 2 are left out.
  for (size_t i = 0; i < paitBottlesList.size(); ++i) paitBottlesList[i]->SetColor(keyed[i].second);
  imageComparedItem->picture = data.Image();
  for (const Ref<Sprite>& sprite : colorsComparedItem) sprite->color = data.Target();
  colorVariantsGenerated(paitBottlesList, data.Target());
}

}  // namespace ColorMix
