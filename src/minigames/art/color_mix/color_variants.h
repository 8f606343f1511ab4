// The colour sets: a sample picture, the colour that it asks for, and the paints of the bottles.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Picture;
class Sprite;
}  // namespace engine

namespace ColorMix {

class ColorsItem;

class ColorVariantData : public DataAsset {
 public:
  AUTHORED(ColorVariantData, DataAsset, image, target, variantsColors);

  const Asset<Picture>& Image() const { return image; }
  Color Target() const { return target; }
  const std::vector<Color>& VariantColors() const { return variantsColors; }

 private:
  Asset<Picture> image;
  Color target;
  std::vector<Color> variantsColors;  // at least one for each bottle
};

// Picks one of the sets at random, and gives the bottles its paints in a shuffled order.
class ColorVariantsGenerator : public Component {
 public:
  AUTHORED(ColorVariantsGenerator, Component, path, imageComparedItem, colorsComparedItem, paitBottlesList);

  BINDABLE(Regenerate);

  void GenerateColorVariants();
  void Regenerate() { GenerateColorVariants(); }
  const std::vector<Asset<ColorVariantData>>& VariantsDatas() const { return variantsDatas; }

  Event<std::vector<Ref<ColorsItem>>, Color> colorVariantsGenerated;

 private:
  void OnCreated() override;

  std::string path = "ColorsVariantsData/";
  std::vector<Asset<ColorVariantData>> variantsDatas;
  Ref<Sprite> imageComparedItem;
  std::vector<Ref<Sprite>> colorsComparedItem;
  std::vector<Ref<ColorsItem>> paitBottlesList;
};

}  // namespace ColorMix
