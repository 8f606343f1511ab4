/*
 * Turns authored items into plain nodes by working out their variations, repeats, includes,
 * arguments and templates. ExpandNodes either lays an item over a node it already has or passes it
 * to ExpandInto, which handles one construct at a time and calls itself with what is left. A
 * template is expanded by Instantiate, and Overlay then lays the item's own members and children
 * over the result. The depth handed along stops content that contains itself.
 */
#include "engine/content/expansion.h"

#include <algorithm>
#include <ranges>

#include "engine/core/fields.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// Only a file or template that contains itself goes deeper.
constexpr int kDeepestNesting = 100;

// Grows over the whole run and is not cleared between expansions.
std::set<std::string> g_used_as_bases;

void ExpandInto(Data::List& nodes, Data item, int depth);

// Takes a member out of the map, so that a later Merge does not treat it as part of the node. A
// missing one gives null.
Data Take(Data& map, std::string_view key) {
  Data* member = map.Find(key);
  Data value = member ? std::move(*member) : Data();
  map.Erase(key);
  return value;
}

// Maps are merged member by member; anything else is replaced.
void Merge(Data& base, Data change) {
  // A null change leaves a map as it is, so a key with nothing after it keeps the members already
  // there. Over anything but a map, null does replace.
  if (!base.IsMap() || !change.IsMap()) {
    if (!base.IsMap() || !change.IsNull()) base = std::move(change);
    return;
  }
  for (auto& [key, value] : change.EditMembers()) {
    // Merging {b: 3, c: 4} into {a: 1, b: 2} gives {a: 1, b: 3, c: 4}.
    Data* member = base.Find(key);
    member ? Merge(*member, std::move(value)) : void(base.Set(key, std::move(value)));
  }
}

// Puts the values of `parameters` wherever <name> stands. The result counts as written where the value was,
// so a picture is sought in the folder of whoever named it.
void Substitute(Data& data, const Data& parameters) {
  if (data.IsList()) {
    for (Data& item : data.EditItems()) Substitute(item, parameters);
  } else if (data.IsMap()) {
    for (auto& [key, value] : data.EditMembers()) Substitute(value, parameters);
  } else if (data.IsText() && ContainsText(data.Text(), "<")) {
    for (const auto& [name, value] : parameters.Members()) {
      const std::string mark = '<' + name + '>';
      // A text that is nothing but the mark becomes the value itself, type included: with n = 3,
      // "<n>" turns into the number 3, while "row<n>" turns into the text "row3".
      if (data.Text() == mark) return void(data = value);
      if (!ContainsText(data.Text(), mark)) continue;
      // Read before the assignment, which replaces the data that holds it. A value without a file
      // leaves the text's own origin.
      const Origin origin = value.Where().file ? value.Where() : data.Where();
      data = Replaced(data.Text(), mark, value.AsText());
      data.SetOrigin(origin);
    }
  }
}

// For "Hud/Title" finds the child Hud and then Title within it. Only the first child of a name is
// followed.
Data* FindChild(Data& node, std::string_view path) {
  Data* children = node.Find("children");
  if (!children) return nullptr;
  const size_t slash = path.find('/');
  for (Data& child : children->EditItems()) {
    if (child["node"].AsText() == path.substr(0, slash))
      return slash == path.npos ? &child : FindChild(child, path.substr(slash + 1));
  }
  return nullptr;
}

void Remove(Data& node, const Data& name) {
  if (node.Find(name.Text())) return node.Erase(name.Text());
  const Data* child = FindChild(node, name.Text());
  // A path is refused because the erasing below works on the node's own list, and the child has to
  // lie in it.
  if (!child || ContainsText(name.Text(), "/"))
    name.Fail(fmt::format("there is no component or child '{}' to leave out", name.Text()));
  Data::List& children = node.Find("children")->EditItems();
  children.erase(children.begin() + (child - children.data()));
}

// Lays `item` over an expanded node. A child that names one of the node's own changes it; any other is added.
void Overlay(Data& node, Data item, int depth) {
  // These are instructions, not members, so they are taken out before the merge. Leaving out comes
  // first, so an item can drop a component and give it afresh.
  const Data unwanted = Take(item, "without"), included = Take(item, "include");
  Data children = Take(item, "children");
  for (const Data& name : OneOrMany(unwanted)) Remove(node, name);
  Merge(node, std::move(item));

  // Collected apart and appended last, so the children below can change only what the node had
  // before, not what this item adds.
  Data::List added;
  if (!included.IsNull()) ExpandInto(added, Data::Map{{"include", included}}, depth + 1);
  for (Data& child : children.EditItems()) {
    // A child with any of these keys makes nodes of its own, and is added even if its name is
    // already there.
    const bool may_change =
        child.Find("node") && !child.Find("template") && !child.Find("each") && !child.Find("repeat");
    if (Data* changed = may_change ? FindChild(node, child["node"].AsText()) : nullptr) {
      // Otherwise the merge would rename a child found as "Hud/Title" to that path.
      child.Erase("node");
      Overlay(*changed, std::move(child), depth + 1);
    } else {
      ExpandInto(added, std::move(child), depth + 1);
    }
  }
  if (added.empty()) return;
  if (!node.Find("children")) node.Set("children", {});
  std::ranges::move(added, std::back_inserter(node.Find("children")->EditItems()));
}

Data Instantiate(const ContentEntry& entry, const Data& arguments, Origin used_at, int depth) {
  Data item = entry.Describe();
  Data parameters = Take(item, "params");
  for (const auto& [name, value] : arguments.Members()) {
    // Arguments that the template has no parameter for are passed over here; RejectUnusedArguments
    // decides whether they are mistakes.
    if (parameters.Find(name)) parameters.Set(name, value);
  }
  for (const auto& [name, value] : parameters.Members()) {
    // A parameter with no default must be given, though an argument that is itself null will do.
    if (value.IsNull() && !arguments.Find(name)) {
      throw DataError(used_at.file ? used_at : value.Where(),
                      fmt::format("{} needs with: {{{}: ...}}", entry.Name(), name));
    }
  }
  if (!parameters.IsNull()) Substitute(item, parameters);
  if (!item.Find("node")) item.Set("node", entry.ShortName());
  // Copied now, because the item is moved away before the check that needs it.
  const Origin origin = item.Where();
  Data::List nodes;
  ExpandInto(nodes, std::move(item), depth + 1);
  // With `each` or `repeat` at its top a template could give several nodes, or none.
  if (nodes.size() != 1) throw DataError(origin, "a template is one node");
  return std::move(nodes.front());
}

// One variation of an item, before expansion: children of the same name are merged like maps.
void Vary(Data& item, Data variation) {
  // The item is not expanded yet, so a child that only its template has is not found. It is
  // appended here, and changes the template's child later, in Overlay.
  Data children = Take(variation, "children");
  Merge(item, std::move(variation));
  for (Data& child : children.EditItems()) {
    if (Data* changed = child.Find("node") ? FindChild(item, child["node"].AsText()) : nullptr) {
      child.Erase("node");
      Vary(*changed, std::move(child));
    } else {
      (item.Find("children") ? *item.Find("children") : item.Set("children", {})).Append(std::move(child));
    }
  }
}

void Repeat(Data::List& nodes, const Data& item, const Data& repeat, int depth) {
  if (repeat.IsMap()) repeat.AllowOnly({"count", "step", "stagger"});
  // Takes a bare number as well as a map. A count of 0 or less adds nothing.
  const int count = (repeat.IsMap() ? repeat.Require("count") : repeat).Int();
  const Data* step = repeat.IsMap() ? repeat.Find("step") : nullptr;
  // Offsets that the copies take in turn, so that a row can zigzag.
  std::vector<Vec3> stagger;
  if (const Data* offsets = repeat.IsMap() ? repeat.Find("stagger") : nullptr) {
    for (const Data& offset : offsets->Items()) stagger.push_back(ReadAuthored<Vec3>(offset));
    if (stagger.empty()) offsets->Fail("a stagger needs at least one offset");
  }
  for (int i = 0; i < count; ++i) {
    Data copy = item;
    // Comes before `at` is read, so that can use <i> too. It also reaches the children, so an <i>
    // under a repeat of their own gets this count, which starts at 0.
    Substitute(copy, Data::Map{{"i", i}});
    if (step || !stagger.empty()) {
      Vec3 at = copy.Find("at") ? ReadAuthored<Vec3>(copy["at"]) : Vec3();
      // From x = 1 with a step of 2 in x and a stagger of 0 and 1 in y, three copies stand at (1,
      // 0), (3, 1) and (5, 0).
      if (step) at += ReadAuthored<Vec3>(*step) * static_cast<float>(i);
      if (!stagger.empty()) at += stagger[i % stagger.size()];
      copy.Set("at", Coding<Vec3>::Write(at, {}));
    }
    ExpandInto(nodes, std::move(copy), depth);
  }
}

// An argument that neither the template nor the item itself asks for is a typing mistake.
void RejectUnusedArguments(const Data& arguments, const Data& item, const ContentEntry* base) {
  const Data description = base ? base->Describe() : Data();
  for (const auto& [name, value] : arguments.Members()) {
    // The mark is sought in the item's whole JSON, so a use deep in its children counts.
    if (description["params"].Find(name) || ContainsText(item.ToJson(), '<' + name + '>')) continue;
    value.Fail(fmt::format("nothing here has a parameter '{}'", name));
  }
}

void ExpandInto(Data::List& nodes, Data item, int depth) {
  if (depth > kDeepestNesting) item.Fail("a template or included file contains itself");
  // Goes before `repeat`, so a variation can bring its own count. Three variations of an item
  // repeated twice give six nodes, one variation after another.
  if (item.Find("each")) {
    Data variations = Take(item, "each");
    for (Data& variation : variations.EditItems()) {
      Data varied = item;
      Vary(varied, std::move(variation));
      ExpandInto(nodes, std::move(varied), depth);
    }
    return;
  }
  if (item.Find("repeat")) {
    const Data repeat = Take(item, "repeat");
    return Repeat(nodes, item, repeat, depth);
  }
  // Only an item that is nothing but an include gives way to the file's nodes. Beside other
  // members the include is left to Overlay, which adds those nodes as children.
  if (item.Find("include") && item.Members().size() == 1) {
    for (const Data& name : OneOrMany(item["include"])) {
      Data included = Catalog::Resolve("nodes", name).Describe();
      for (Data& each : included.EditItems()) ExpandInto(nodes, std::move(each), depth + 1);
    }
    return;
  }

  const Data arguments = Take(item, "with");
  // Kept from before the substitution, which removes the very marks that RejectUnusedArguments
  // looks for.
  const Data given = arguments.IsNull() ? Data() : item;
  // Done before the template's name is taken, so that name can itself contain a mark.
  if (!arguments.IsNull()) Substitute(item, arguments);
  const Data base_name = Take(item, "template");
  const ContentEntry* base = base_name.IsNull() ? nullptr : &Catalog::Resolve(kTemplateKind, base_name);
  if (!arguments.IsNull()) RejectUnusedArguments(arguments, given, base);
  if (!base && !item.Find("node")) item.Fail("a node needs `node: Name` or `template: name`");

  Data node = base ? Instantiate(*base, arguments, base_name.Where(), depth) : Data(Data::Map());
  if (base) g_used_as_bases.insert(base->Name());
  // The node counts as written where the item stands, not where its template does.
  node.SetOrigin(item.Where());
  Overlay(node, std::move(item), depth);
  // A path can only mean a change to an existing child, and one that arrives here has matched
  // none.
  if (ContainsText(node["node"].AsText(), "/"))
    node.Fail(fmt::format("there is no child '{}' to change", node["node"].AsText()));
  nodes.push_back(std::move(node));
}

// An item named by a path from the top, `node: /Hud/Title`, changes that node of those expanded before it (one that an
// included file brought, say) in place of adding one.
Data* NodeToChange(Data::List& expanded, const Data& item) {
  const Data* name = item.IsMap() ? item.Find("node") : nullptr;
  if (!name || !name->IsText() || !name->Text().starts_with('/')) return nullptr;
  for (const std::string_view key : {"template", "with", "each", "repeat", "include"}) {
    if (item.Find(key)) item.Fail(fmt::format("a node named by a path is changed, and takes no `{}`", key));
  }
  const std::string_view path = std::string_view(name->Text()).substr(1);
  // For "/Hud/Title" this is "Hud", and the rest of the path begins one past its slash.
  const std::string_view top = path.substr(0, path.find('/'));
  // Searched from the back, so the latest node of that name is changed. If it lacks the rest of
  // the path, earlier ones are tried.
  for (Data& node : std::ranges::reverse_view(expanded)) {
    if (node["node"].AsText() != top) continue;
    if (Data* changed = top.size() == path.size() ? &node : FindChild(node, path.substr(top.size() + 1)))
      return changed;
  }
  name->Fail(fmt::format("there is no node '{}' to change", name->Text()));
}

}  // namespace

Data::List ExpandNodes(const Data& nodes) {
  Data::List expanded;
  for (const Data& item : nodes.Items()) {
    if (Data* changed = NodeToChange(expanded, item)) {
      Data change = item;
      // The path has served to find the node and must not become its name.
      change.Erase("node");
      Overlay(*changed, std::move(change), 0);
    } else {
      ExpandInto(expanded, item, 0);
    }
  }
  return expanded;
}

// With no arguments to give, this throws for a template that has a parameter without a default.
// The template itself is not recorded as a base, though those it builds on are.
Data ExpandTemplate(const ContentEntry& entry) { return Instantiate(entry, {}, {}, 0); }

const std::set<std::string>& TemplatesUsedAsBases() { return g_used_as_bases; }

}  // namespace engine
