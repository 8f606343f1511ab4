/*
 * Runs content through the same expansion and building as the game and logs what goes wrong, entry
 * by entry. CheckEach walks one kind of entry and turns exceptions into log lines, so one mistake
 * does not hide the next. Templates come in two rounds, since the first finds out which of them
 * serve as bases.
 */
#include "engine/content/validation.h"

#include "engine/content/node_builder.h"
#include "engine/core/log.h"
#include "engine/scene/data_asset.h"

namespace engine {
namespace {

template <class Check>
void CheckEach(std::string_view kind, std::string_view folder, Check check) {
  for (const ContentEntry* entry : Catalog::List(kind)) {
    const Data description = entry->Describe();
    // An empty folder fits every file.
    if (!description.Where().File().starts_with(folder)) continue;
    try {
      check(*entry, description);
    } catch (const DataError& error) {
      Log::Error("{}", error.HasOrigin() ? error.what() : DataError(description.Where(), error.what()).what());
    } catch (const std::exception& error) {
      Log::Error("{}", DataError(description.Where(), error.what()).what());
    }
  }
}

// A parameter whose default is null has to be given by the user: {size: null} needs an argument,
// {size: 1} does not.
bool NeedsArguments(const Data& description) {
  return std::ranges::any_of(description["params"].Members(),
                             [](const auto& parameter) { return parameter.second.IsNull(); });
}

}  // namespace

void ValidateContent(std::string_view folder) {
  CheckEach("scene", folder, [](const ContentEntry&, const Data& nodes) { NodeBuilder().Check(nodes); });
  CheckEach(DataAsset::kContentKind, folder,
            [](const ContentEntry& entry, const Data&) { Catalog::Load<DataAsset>(entry)->CheckAuthoring(); });

  // A template that others build on may be incomplete by itself; it is checked where it is used.
  CheckEach(kTemplateKind, "", [](const ContentEntry& entry, const Data& description) {
    // Covers all folders, as a base here may be used by a template elsewhere.
    if (!NeedsArguments(description)) ExpandTemplate(entry);
  });
  const std::set<std::string> bases = TemplatesUsedAsBases();
  CheckEach(kTemplateKind, folder, [&](const ContentEntry& entry, const Data& description) {
    if (!bases.contains(entry.Name()) && !NeedsArguments(description))
      NodeBuilder().Check(Data::List{ExpandTemplate(entry)});
  });
}

// Validation is run for its side effect: building is what records the classes.
std::set<std::string> ClassesInContent() {
  ValidateContent();
  return NodeBuilder::ClassesBuilt();
}

}  // namespace engine
