// Game code asks a provider for content by key, without knowing where it comes from. The game has one provider, over
// the cooked content, and it answers at once. What is missing gives none, and the caller deals with that.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/prelude.h"

class IAssetProvider {
 public:
  virtual ~IAssetProvider() = default;

  virtual bool IsReadyToUsage(std::string_view key) const = 0;

  // A template, as its Node or one of its components; or else an Asset<T>.
  template <class T = Node>
  auto Load(std::string_view key) const {
    if constexpr (Loadable<T>) {
      const ContentEntry* entry = FindEntry(T::kContentKind, key);
      return entry ? engine::Catalog::Load<T>(*entry) : nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
      return FindTemplateNode(key);
    } else {
      const Ref<Node> node = FindTemplateNode(key);
      return node ? node->Get<T>() : nullptr;
    }
  }

  // A copy of what Load gives, to be changed at will.
  template <class TType = Node>
  auto Instantiate(std::string_view path) const {
    const auto original = Load<TType>(path);
    if constexpr (Loadable<TType>) {
      return original ? std::make_shared<TType>(*original) : nullptr;
    } else {
      return original ? MakeCopy(original) : nullptr;
    }
  }
  Ref<Node> Instantiate(std::string_view path, Vec3 at) const;  // unturned
  Ref<Node> Instantiate(std::string_view path, Ref<Node> parent) const;

 private:
  virtual const ContentEntry* FindEntry(std::string_view kind, std::string_view key) const = 0;
  virtual Ref<Node> FindTemplateNode(std::string_view key) const = 0;
};

class ResourcesSyncAssetProvider : public IAssetProvider {
 public:
  bool IsReadyToUsage(std::string_view) const override { return true; }

 private:
  const ContentEntry* FindEntry(std::string_view kind, std::string_view key) const override {
    return engine::Catalog::Find(kind, key);
  }
  Ref<Node> FindTemplateNode(std::string_view key) const override { return FindTemplate(key); }
};

class GeneralAssetProvider {
 public:
  static const std::vector<std::shared_ptr<IAssetProvider>>& AssetProviders();

  // From the first provider that is ready for the key. Throws when none is.
  template <class T = Node>
  static auto Load(std::string_view key) {
    return ReadyFor(key).Load<T>(key);
  }

 private:
  static const IAssetProvider& ReadyFor(std::string_view key);
};

struct AssetsKeys {
  static constexpr std::string_view DEFAULT_WIN_PANEL = "WIN PANEL-Default";
  static constexpr std::string_view STACK_JUMP_WIN_PANEL = "StackJump/WIN PANEL-StackJump";
  static constexpr std::string_view SOCCER_WIN_PANEL = "Soccer/WIN PANEL-SoccerWin";
  static constexpr std::string_view SOCCER_LOSE_PANEL = "Soccer/WIN PANEL-SoccerLose";
  // Followed by the puzzle's number.
  static constexpr std::string_view PUZZLE_PREFIX = "Puzzle_";
  static constexpr std::string_view PUZZLE_NO_COLOR_PICTURE_PREFIX = "NoColor_";
};
