/*
 * Turns a query into a list of nodes by peeling parts off its end. FindByQuery calls itself on
 * what remains to the left, then applies the index or filter that it took off, until a bare name
 * is left for FindByName. Searches by name or class go through FindNodesWhere, so a node gives at
 * most one match. PointOf builds on this to turn a query into a screen point.
 */
#include "drive/query.h"

#include <fnmatch.h>

#include "drive/node_view.h"
#include "engine/prelude.h"

namespace drive {
namespace {

// Far beyond any screen, yet safe in all arithmetic.
constexpr float kFarthestPixel = 1e6;

// The test gets the match by reference and may fill in its component before it is stored.
template <class Test>
std::vector<Match> FindNodesWhere(bool inactive_too, Test test) {
  std::vector<Match> matches;
  for (const Ref<Node>& node : World::AllNodes(inactive_too ? Inactive::Include : Inactive::Skip)) {
    if (Match match{node.Get()}; test(match)) matches.push_back(match);
  }
  return matches;
}

// Climbs the chain of base classes, so asking for a base also finds what derives from it.
bool IsOfClass(const Component& component, std::string_view name) {
  for (const ClassInfo* info = &component.Class(); info; info = info->base) {
    if (info->IsCalled(name)) return true;
  }
  return false;
}

// Compares from the last name upwards: "menu/ok" needs a node "ok" whose parent is "menu". The
// plain comparison comes first so that a name holding pattern characters, such as "slot[1]", still
// matches itself.
bool PathEndsIn(const Node* node, std::span<const std::string_view> names) {
  for (; !names.empty(); names = names.first(names.size() - 1), node = node->Parent().Get()) {
    if (!node) return false;
    if (node->Name() != names.back() && fnmatch(std::string(names.back()).c_str(), node->Name().c_str(), 0) != 0) {
      return false;
    }
  }
  return true;
}

std::vector<Match> FindByName(std::string_view name, bool inactive_too) {
  if (name.starts_with('@')) {
    return FindNodesWhere(inactive_too, [&](Match& match) { return match.node->Serial() == ParseInt(name.substr(1)); });
  }
  const std::vector<std::string_view> steps = Split(name, '/');
  std::vector<Match> named = FindNodesWhere(inactive_too, [&](Match& match) { return PathEndsIn(match.node, steps); });
  // Names win: the class is tried only if no node in the searched set bears the name.
  return named.empty() ? FindByClass(name, inactive_too) : named;
}

bool Holds(const Match& match, std::string_view field, std::string_view wanted) {
  if (field == "text" && TextOf(*match.node)) return TextOf(*match.node) == wanted;
  if (field == "path") return ContainsText(match.node->Path(), wanted);
  const Data fields = match.Fields();
  // The exact name goes before the underscored one: "speed" is tried before "_speed".
  const Data* value = fields.Find(field) ? fields.Find(field) : fields.Find(fmt::format("_{}", field));
  return value && (value->IsNumber() ? value->Float() == ParseFloat(wanted) : value->AsText() == wanted);
}

}  // namespace

Data Match::Fields() const {
  if (component) return FieldsOf(*component);
  Data all = Data::Map();
  for (Component* each : node->RawComponents()) {
    const Data fields = FieldsOf(*each);
    for (const auto& [name, value] : fields.Members()) all.Set(name, value);
  }
  return all;
}

std::vector<Match> FindByClass(std::string_view name, bool inactive_too) {
  return FindNodesWhere(inactive_too, [&](Match& match) {
    for (Component* component : match.node->RawComponents()) {
      // Keeps the first fitting component when a node has several.
      if (!match.component && IsOfClass(*component, name)) match.component = component;
    }
    return match.component != nullptr;
  });
}

// Taken apart from its end, so that "::" in a class name and ':' in a value are left alone.
std::vector<Match> FindByQuery(std::string_view query, bool inactive_too) {
  if (const size_t mark = query.rfind('#'); mark != query.npos) {
    if (const std::optional<int> index = ParseInt(query.substr(mark + 1))) {
      const std::vector<Match> all = FindByQuery(query.substr(0, mark), inactive_too);
      // Counts from 0, after the filters to its left; an index out of range gives no match.
      return *index >= 0 && *index < std::ssize(all) ? std::vector{all[*index]} : std::vector<Match>();
    }
  }
  // In "ui::Button:text=a:b" the colon is sought backwards from '=', which leaves "ui::Button",
  // "text" and "a:b".
  const size_t equals = query.rfind('='), colon = query.rfind(':', equals);
  if (equals == query.npos || colon == query.npos) return FindByName(query, inactive_too);
  const std::string_view field = query.substr(colon + 1, equals - colon - 1), wanted = query.substr(equals + 1);
  std::vector<Match> matches = FindByQuery(query.substr(0, colon), inactive_too);
  std::erase_if(matches, [&](const Match& match) { return !Holds(match, field, wanted); });
  return matches;
}

Vec2 PointOf(const Data& spot) {
  if (!spot.IsText()) {
    if (!spot.IsList() || spot.Items().size() != 2) spot.Fail("a point is [x, y] or a query");
    return Flipped(glm::clamp(Vec2(spot.Items()[0].Float(), spot.Items()[1].Float()), -kFarthestPixel, kFarthestPixel));
  }
  const std::vector<Match> matches = FindByQuery(spot.Text(), false);
  // Matches off screen are passed over, so the first visible one decides.
  for (const Match& match : matches) {
    if (IsOnScreen(*match.node)) return *TouchPoint(*match.node);
  }
  // Searches again with inactive nodes only to word the error.
  const char* why = !matches.empty()                         ? "is off screen"
                    : FindByQuery(spot.Text(), true).empty() ? "finds no node"
                                                             : "is inactive";
  spot.Fail(fmt::format("'{}' {}", spot.Text(), why));
}

}  // namespace drive
