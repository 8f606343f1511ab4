// Makes nodes from content and from other nodes. The whole tree is made first and its fields are read afterwards,
// so a reference may point anywhere. A mistake in content is logged with its file and line, and building goes on.
#pragma once

#include <map>
#include <vector>

#include "engine/content/expansion.h"
#include "engine/scene/component.h"

namespace engine {

class NodeBuilder : public FieldReader {
 public:
  // Adds the nodes of a scene below `root`, asleep.
  void Build(const Data& nodes, Node& root);
  // Builds them where no hook runs, asks each component to check itself, and throws them away.
  void Check(const Data& nodes);

  static Node& Template(const ContentEntry& entry);
  // Copies and wakes. Without a parent the copy goes to the active scene.
  static CopyMap Copy(const Node& original, Node* parent, const Vec3* position);

  // Every class that has been built from content so far.
  static std::set<std::string> ClassesBuilt();

  std::vector<Object*> Resolve(const Data& path, const RefKind& kind) override;
  std::pair<Object*, const Method*> ResolveMethod(const Data& call) override;
  void Report(const DataError& error) override;

 private:
  struct Unread {
    Component* component;
    const Data* fields;
  };

  Node& MakeNode(const Data& description, Node& parent);
  void ReadKey(Node& node, const std::string& key, const Data& value);
  void ReadFields();
  static Node& CopyTree(const Node& original, Node* parent, CopyMap& copies,
                        std::vector<std::pair<Component*, Component*>>& components);

  std::vector<Node*> Follow(const Data& at, std::string_view path, const std::function<bool(Node&)>& fits);
  Node* Nearest(std::string_view name, const std::function<bool(Node&)>& fits) const;

  Data::List _expanded;
  std::vector<Unread> _unread;
  std::vector<Node*> _made;  // in tree order
  std::multimap<std::string_view, Node*> _by_name;
  Node* _current = nullptr;  // whose fields are being read; none for a data asset
};

}  // namespace engine
