// A drawing is an SVG file with our additions (docs/content.md, "Pictures"): $variables, palette colours, parts from
// libraries and other sheets, repetition and emoji. It spells any of its elements out as plain SVG that needs nothing
// else, so a picture is drawn again only when something that it really uses has changed.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "cook/step.h"

namespace cook {

using Variables = std::map<std::string, std::string, std::less<>>;

// Everything throws DataError.
class Drawing {
 public:
  static constexpr std::string_view kLibrarySuffix = ".parts.svg";

  explicit Drawing(Job& job);

  // Not a definition, such as a gradient, that shows only where it is referred to.
  static bool IsDrawn(pugi::xml_node element);

  pugi::xml_node Root() const { return _files.front().document.document_element(); }
  // The element with that id in this file, or else in the libraries of its folder and of those above it.
  pugi::xml_node Find(std::string_view id) { return Find(id, _files.front()); }
  std::string SpellOut(pugi::xml_node element, const Variables& variables);

  std::string Substitute(std::string_view text, const Variables& variables, pugi::xml_node where) const;
  // An attribute's numbers; there must be none, or one of the `counts`.
  std::vector<float> Numbers(pugi::xml_node element, const char* attribute, std::initializer_list<size_t> counts,
                             const Variables& variables = {}) const;
  Origin Where(pugi::xml_node node) const;
  [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const { throw DataError(Where(node), problem); }

 private:
  struct File {
    std::string name, text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> ids;

    pugi::xml_node Find(std::string_view id) const;
    Origin At(ptrdiff_t offset) const;
  };

  const File& Open(const std::string& name);
  const File& FileOf(pugi::xml_node node) const;
  pugi::xml_node Find(std::string_view id, const File& sheet);
  pugi::xml_node Follow(std::string_view link, pugi::xml_node from);
  pugi::xml_node Require(std::string_view id, pugi::xml_node from);
  Variables With(pugi::xml_node element, const Variables& variables) const;
  std::string Repeated(pugi::xml_node node, const Variables& variables);
  std::string Element(pugi::xml_node element, Variables variables, std::string_view id = {});
  std::string Inside(pugi::xml_node element, const Variables& variables);
  std::string Attribute(pugi::xml_node element, std::string_view name, std::string value, const Variables& variables);
  std::string Define(pugi::xml_node definition, const Variables& variables);

  Job& _job;
  std::deque<File> _files;                          // its own first
  std::map<std::string, std::string> _definitions;  // gradients, clips and the like of the picture in hand, by id
  int _depth = 0;
};

}  // namespace cook
