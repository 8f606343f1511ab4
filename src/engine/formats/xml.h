// An XML document as a tree of elements. It is safe on text from outside: document types and the entities they declare
// are ignored, so nothing is fetched or expanded.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlElement {
  // Gives the root element. Throws DataError when the text is not well-formed.
  static XmlElement Parse(std::string_view document);

  // The first of that name, or none.
  const std::string* FindAttribute(std::string_view attribute_name) const;
  const XmlElement* FindChild(std::string_view child_name) const;

  std::string name;
  std::string text;  // what stands directly in it, between the children
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
};

}  // namespace engine
