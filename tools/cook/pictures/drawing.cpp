/*
 * Turns a drawing written in SVG with variables, repeats and borrowed parts into plain SVG markup.
 * SpellOut starts the walk: Repeated makes the copies, Element writes the tag, and Inside goes on
 * to the children or, for a <use>, to the part it names. Attribute resolves colours and references
 * on the way, and Define gathers the gradients and the like that they need in _definitions, which
 * SpellOut puts in front. Parsed files stay in _files, the job's own first, so that nodes from
 * several files can be mixed and each error still names its file and line.
 */
#include "cook/pictures/drawing.h"

#include <sstream>

#include <fmt/format.h>

#include "cook/files.h"
#include "cook/pictures/emoji.h"
#include "cook/pictures/paint.h"
#include "engine/core/text.h"
#include "engine/render/page.h"

namespace cook {
namespace {

constexpr int kDeepestNesting = 100;

// Lists of words, with a blank on either side of each.
constexpr std::string_view kElements =
    " svg g use symbol emoji path rect circle ellipse line polyline polygon text tspan style linearGradient"
    " radialGradient stop pattern clipPath mask filter ";
constexpr std::string_view kNotDrawn =
    " defs variants title desc linearGradient radialGradient pattern clipPath mask filter ";
constexpr std::string_view kOwnAttributes =
    " id with repeat step turn variants box pivot border density outline tile xmlns xmlns:xlink ";
constexpr std::string_view kPlacingAttributes = " x y width height viewBox size href xlink:href transform ";
constexpr std::string_view kColorAttributes = " fill stroke color stop-color flood-color ";
constexpr std::string_view kPlainPaints = " none currentColor inherit ";

// The blanks added around the word make it match whole words only: "text" is not found in a list
// that has just "textPath".
bool IsAmong(std::string_view word, std::string_view list) { return list.find(fmt::format(" {} ", word)) != list.npos; }

std::string Escaped(std::string_view text) {
  // The ampersand goes first, or it would escape those that the other two replacements bring in.
  // Parsing has decoded the entities, so text must be encoded again on its way out.
  return engine::Replaced(engine::Replaced(engine::Replaced(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

std::string_view Link(pugi::xml_node element) {
  return element.attribute("href").as_string(element.attribute("xlink:href").value());
}

}  // namespace

pugi::xml_node Drawing::File::Find(std::string_view id) const {
  const auto found = ids.find(id);
  return found == ids.end() ? pugi::xml_node() : found->second;
}

Origin Drawing::File::At(ptrdiff_t offset) const {
  const auto before = std::string_view(text).substr(0, std::max<ptrdiff_t>(offset, 0));
  return Origin::At(name, 1 + int(std::ranges::count(before, '\n')));
}

bool Drawing::IsDrawn(pugi::xml_node element) { return !IsAmong(element.name(), kNotDrawn); }

Drawing::Drawing(Job& job) : _job(job) { Open(job.File()); }

// Parses each file once. Callers such as Require hold a returned reference while further files are
// opened, so _files must not move its elements when it grows.
const Drawing::File& Drawing::Open(const std::string& name) {
  if (const auto known = std::ranges::find(_files, name, &File::name); known != _files.end()) return *known;
  File& file = _files.emplace_back();
  file.name = name;
  file.text = name == _job.File() ? _job.Text() : _job.Read(name, Where(Root()));
  const pugi::xml_parse_result result = file.document.load_buffer(file.text.data(), file.text.size());
  if (!result) throw DataError(file.At(result.offset), result.description());
  for (const pugi::xpath_node& found : file.document.select_nodes("//*[@id]")) {
    const std::string id = found.node().attribute("id").value();
    if (!file.ids.emplace(id, found.node()).second) Fail(found.node(), fmt::format("the id '{}' is taken", id));
  }
  return file;
}

const Drawing::File& Drawing::FileOf(pugi::xml_node node) const {
  const auto file = std::ranges::find_if(_files, [&](const File& each) { return each.document == node.root(); });
  // A null node belongs to no file and is reported against the first one, the job's own.
  return file == _files.end() ? _files.front() : *file;
}

// The sheet's own ids win, then the libraries nearest to it. For rooms/cafe/cup.svg these are the
// ones in rooms/cafe or its art/, then in rooms or rooms/art, then at the top. Names must be
// relative, as the parent of an absolute path never becomes empty. Gives a null node when nothing
// is found.
pugi::xml_node Drawing::Find(std::string_view id, const File& sheet) {
  if (const pugi::xml_node own = sheet.Find(id)) return own;
  const std::vector<std::string> libraries = _job.List("", std::string(kLibrarySuffix));
  for (std::filesystem::path folder = sheet.name; !folder.empty();) {
    folder = folder.parent_path();
    for (const std::string& library : libraries) {
      const std::filesystem::path home = std::filesystem::path(library).parent_path();
      if (home != folder && home != folder / "art") continue;
      if (const pugi::xml_node part = Open(library).Find(id)) return part;
    }
  }
  return {};
}

// "#id", or "sheet.svg#id" with the sheet sought as any name is: in this folder, those above, and the art/ of each.
pugi::xml_node Drawing::Follow(std::string_view link, pugi::xml_node from) {
  const size_t hash = link.find('#');
  if (hash == link.npos) Fail(from, R"(write <use href="#id"/> or <use href="sheet.svg#id"/>)");
  const std::string_view sheet = link.substr(0, hash), id = link.substr(hash + 1);
  if (sheet.empty()) return Require(id, from);
  for (std::filesystem::path folder = FileOf(from).name; !folder.empty();) {
    folder = folder.parent_path();
    for (const std::filesystem::path& home : {folder, folder / "art"}) {
      // Normalizing resolves "../" in the link, so that the name matches the form in which files
      // are listed and compared in Open.
      const std::string name = (home / sheet).lexically_normal().relative_path().generic_string();
      if (!_job.TryRead(name)) continue;
      const pugi::xml_node found = id.empty() ? Open(name).document.document_element() : Open(name).Find(id);
      // The nearest sheet of that name decides. If it lacks the id, the search ends with an error
      // instead of going on to a namesake further up.
      if (!found) Fail(from, fmt::format("nothing in {} has the id '{}'", name, id));
      return found;
    }
  }
  Fail(from, fmt::format("there is no sheet '{}' in this folder or above it", sheet));
}

// A part means its own file's gradient, whatever others have that id, and a borrowed picture looks as it does at home.
pugi::xml_node Drawing::Require(std::string_view id, pugi::xml_node from) {
  const File& home = FileOf(from);
  // A library is first asked for its own ids only, which gives Find(id) its turn before the
  // libraries around it; the third search covers those. For other files the first search has
  // already done so.
  pugi::xml_node found = home.name.ends_with(kLibrarySuffix) ? home.Find(id) : Find(id, home);
  if (!found) found = Find(id);
  if (!found) found = Find(id, home);
  if (!found) Fail(from, fmt::format("nothing has the id '{}', here or in a *{} above", id, kLibrarySuffix));
  return found;
}

Origin Drawing::Where(pugi::xml_node node) const { return FileOf(node).At(node.offset_debug()); }

std::string Drawing::Substitute(std::string_view text, const Variables& variables, pugi::xml_node where) const {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result.append(text.substr(0, dollar));
    text.remove_prefix(dollar + 1);
    // A name is the longest run of letters and digits: "$leaf2" asks for leaf2, while "$leaf_2"
    // asks for leaf. With x=3 and y=4, "M$x,$y" becomes "M3,4". A dollar without a name stays a
    // dollar, and inserted values are not searched for further variables.
    const auto end = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); });
    const std::string_view name(text.begin(), end);
    const auto found = variables.find(name);
    if (found == variables.end() && !name.empty()) Fail(where, fmt::format("${} has no value here", name));
    result.append(name.empty() ? "$" : found->second);
    text.remove_prefix(name.size());
  }
  return result.append(text);
}

std::vector<float> Drawing::Numbers(pugi::xml_node element, const char* attribute, std::initializer_list<size_t> counts,
                                    const Variables& variables) const {
  std::istringstream text(
      engine::Replaced(Substitute(element.attribute(attribute).value(), variables, element), ",", " "));
  std::vector<float> numbers;
  for (float number; text >> number;) numbers.push_back(number);
  // The stream stops short of its end at anything that is not a number, so "12px" fails. A missing
  // or blank attribute passes and gives an empty list, which callers take as not set.
  if (!text.eof() || (!numbers.empty() && std::ranges::count(counts, numbers.size()) == 0)) {
    Fail(element, fmt::format("{} takes {} numbers", attribute, fmt::join(counts, " or ")));
  }
  return numbers;
}

// with="leaf=mint pot=shade($color)"
Variables Drawing::With(pugi::xml_node element, const Variables& variables) const {
  Variables given;
  // Blanks separate the words, so the one after a comma is removed to keep a call such as
  // shade(mint, 2) in one word.
  std::istringstream words(engine::Replaced(element.attribute("with").value(), ", ", ","));
  Variables known = variables;
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    if (equals == word.npos) Fail(element, "write with=\"name=value name=value\"");
    const auto& [name, value] =
        *given.emplace(word.substr(0, equals), Substitute(word.substr(equals + 1), known, element)).first;
    // Later words can use earlier ones, but a value from outside stays in force. With leaf=rose
    // given outside, "leaf=mint pot=shade($leaf)" yields pot=shade(rose), which suits defaults
    // that the outer value overrides.
    known.emplace(name, value);
  }
  return given;
}

std::string Drawing::SpellOut(pugi::xml_node element, const Variables& variables) {
  _definitions.clear();
  // An error leaves Element without counting down, so the depth starts afresh here.
  _depth = 0;
  // The body is made before the definitions are written out, since making it is what collects
  // them.
  const std::string body = Repeated(element, variables);
  std::string markup = "<defs>";
  for (const auto& [id, definition] : _definitions) markup += definition;
  return markup + "</defs>" + body;
}

// repeat="8" step="40 0" turn="45": each copy is moved, and turned about the origin, that much more than the last.
std::string Drawing::Repeated(pugi::xml_node node, const Variables& variables) {
  // Text has no attributes of its own, so an error in it is reported at its parent.
  if (node.type() != pugi::node_element) return Escaped(Substitute(node.value(), variables, node.parent()));
  if (!IsDrawn(node)) return {};
  const std::string once = Element(node, variables);
  // These numbers see only the variables from outside, not the defaults in this element's own
  // `with`.
  const std::vector<float> count = Numbers(node, "repeat", {1}, variables);
  if (count.empty()) return once;
  std::vector<float> step = Numbers(node, "step", {2}, variables), turn = Numbers(node, "turn", {1}, variables);
  step.resize(2);
  turn.resize(1);
  std::string markup;
  for (int index = 0; index < int(count[0]); ++index) {
    const auto times = float(index);
    // The rotation applies first, about the element's own origin, and the move after it. With
    // step="40 0" and turn="45", the third copy gets translate(80 0) rotate(90). The first copy is
    // left in place, and a repeat of 0 draws nothing.
    markup += fmt::format(R"x(<g transform="translate({} {}) rotate({})">{}</g>)x", step[0] * times, step[1] * times,
                          turn[0] * times, once);
  }
  return markup;
}

// The `with` of a <use> sets variables for its part; that of any other element only gives defaults.
std::string Drawing::Element(pugi::xml_node element, Variables variables, std::string_view id) {
  const std::string_view name = element.name();
  if (!IsAmong(name, kElements) && !name.starts_with("fe")) Fail(element, fmt::format("<{}> is not known", name));
  // Counted before the attributes are read, so this stops a gradient that refers back to itself as
  // well as a <use> inside its own part. Plain nesting counts too: the 101st open element fails.
  if (++_depth > kDeepestNesting) Fail(element, "this part is made of itself");
  for (const auto& [variable, value] : With(element, variables)) {
    if (name == "use" || !variables.contains(variable)) variables[variable] = value;
  }

  const bool becomes_group = IsAmong(name, " svg use symbol emoji ");
  std::string attributes = id.empty() ? "" : fmt::format(R"( id="{}")", id);
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // The source's id is dropped, because a part used twice would bring it in twice. Only Define
    // passes an id to write.
    if (IsAmong(attribute.name(), kOwnAttributes) || (becomes_group && IsAmong(attribute.name(), kPlacingAttributes)))
      continue;
    attributes += Attribute(element, attribute.name(), Substitute(attribute.value(), variables, element), variables);
  }
  if (becomes_group) {
    const auto number = [&](const char* axis) {
      return Substitute(element.attribute(axis).as_string("0"), variables, element);
    };
    const std::string transform = Substitute(element.attribute("transform").value(), variables, element);
    // A group has no x and y, so they become a move behind the element's own transform, as SVG has
    // it for <use>: x="10" y="5" with rotate(90) gives "rotate(90) translate(10 5)", moved first
    // and then turned.
    attributes +=
        Attribute(element, "transform", fmt::format("{} translate({} {})", transform, number("x"), number("y")), {});
  }
  const std::string inside = Inside(element, variables);
  --_depth;
  return fmt::format("<{0}{1}>{2}</{0}>", becomes_group ? "g" : name, attributes, inside);
}

std::string Drawing::Inside(pugi::xml_node element, const Variables& variables) {
  const std::string_view name = element.name();
  // Going through Repeated lets the part's own repeat apply, and a part that is not drawn by
  // itself, such as a gradient, yields nothing.
  if (name == "use") return Repeated(Follow(Substitute(Link(element), variables, element), element), variables);
  if (name == "emoji") {
    const std::vector<float> size = Numbers(element, "size", {1}, variables);
    return EmojiMarkup(Substitute(element.text().get(), variables, element), {}, size.empty() ? kEmojiSize.x : size[0],
                       Where(element));
  }
  std::string markup;
  for (const pugi::xml_node child : element.children()) markup += Repeated(child, variables);
  return markup;
}

std::string Drawing::Attribute(pugi::xml_node element, std::string_view name, std::string value,
                               const Variables& variables) {
  constexpr std::string_view kUrl = "url(#";
  // References are tested before colours, since fill="url(#sky)" would otherwise be read as a
  // colour and fail.
  if (value.starts_with(kUrl) && value.ends_with(')')) {
    const std::string id = value.substr(kUrl.size(), value.size() - kUrl.size() - 1);
    value = fmt::format("url(#{})", Define(Require(id, element), variables));
  } else if (name.ends_with("href") && value.starts_with('#')) {
    name = "href";
    value = "#" + Define(Require(std::string_view(value).substr(1), element), variables);
  } else if (IsAmong(name, kColorAttributes) && !IsAmong(value, kPlainPaints) && !value.starts_with("rgb")) {
    const std::optional<engine::Color> color = ReadPaint(value);
    if (!color) Fail(element, fmt::format("'{}' is not a colour: use #rrggbb, the palette, shade() or light()", value));
    const auto [r, g, b, a] = engine::Pixel::From(*color);
    // Palette names and functions are settled here into eight hex digits, alpha last, so the
    // result no longer depends on the palette.
    value = fmt::format("#{:02x}{:02x}{:02x}{:02x}", r, g, b, a);
  }
  return fmt::format(R"( {}="{}")", name, Escaped(value));
}

// A gradient with variables in it is another gradient wherever they differ.
std::string Drawing::Define(pugi::xml_node definition, const Variables& variables) {
  // The id comes from the markup spelled out without one, so equal results share a definition:
  // used with red, red and blue, a gradient is written twice. Element is called directly because
  // Repeated would skip a definition. The letter in front keeps the id a legal XML name even if
  // the digest starts with a digit.
  const std::string id = "d" + Digest({Element(definition, variables)});
  if (!_definitions.contains(id)) _definitions[id] = Element(definition, variables, id);
  return id;
}

}  // namespace cook
