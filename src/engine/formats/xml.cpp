/*
 * Lets pugixml parse the text, then copies its nodes recursively into plain XmlElement values, so
 * the parsed document can go when Parse returns. The lookups scan these copies in document order
 * and return pointers into them.
 */
#include "engine/formats/xml.h"

#include <pugixml.hpp>

#include "engine/core/data.h"

namespace engine {
namespace {

// Converting a hostile document must not exhaust the stack.
constexpr int kDeepestNesting = 128;

XmlElement Convert(pugi::xml_node node, int depth) {
  // The root has depth 0, so an element at depth 128 still passes and one at 129 abandons the
  // whole conversion.
  if (depth > kDeepestNesting) throw DataError({}, "XML is nested too deeply");
  XmlElement element{.name = node.name()};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Convert(child, depth + 1));
    } else {
      // Pieces on both sides of a child are joined with nothing between: "a", a child, then "c"
      // gives "ac".
      element.text += child.value();
    }
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
  pugi::xml_document parsed;
  const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
  if (!result) throw DataError({}, fmt::format("bad XML at byte {}: {}", result.offset, result.description()));
  return Convert(parsed.document_element(), 0);
}

const std::string* XmlElement::FindAttribute(std::string_view attribute_name) const {
  const auto found = std::ranges::find(attributes, attribute_name, &decltype(attributes)::value_type::first);
  // The pointer leads into this element's vector, so it holds only while the element lives and its
  // attributes stay unchanged.
  return found == attributes.end() ? nullptr : &found->second;
}

const XmlElement* XmlElement::FindChild(std::string_view child_name) const {
  const auto found = std::ranges::find(children, child_name, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

}  // namespace engine
