/*
 * Reads skins in two passes. Declare first expands each pattern into plain names, each with its
 * bindings, from the file's `each` and from the pictures around the file. Then Named builds every
 * skin, reading those listed in `with` on demand, so a skin can use one that is declared later or
 * in another file. Fill and Attach turn a slot's contents into attachments, and the pose reader
 * supplies slots, poses and placeholder numbers.
 */
#include "engine/animation/skeleton/reading/skin_reader.h"

#include <fmt/format.h>

#include "engine/animation/skeleton/reading/words.h"

namespace engine {
namespace {

constexpr std::string_view kPictureKind = "picture";

std::string_view FolderOf(std::string_view file) {
  const size_t slash = file.rfind('/');
  return file.substr(0, slash == std::string_view::npos ? 0 : slash);
}

// The picture that a skin's first slot shows at rest.
std::string FirstPicture(const Data& description) {
  for (const auto& [slot, contents] : description.Members()) {
    if (slot == "with" || slot == "pose" || slot == "holds") continue;
    // For a map this is the first placeholder's phrase. A list is read as one run of words, so its
    // first word is the picture of the first variant.
    Words words(contents.IsMap() && !contents.Members().empty() ? contents.Members().front().second : contents);
    if (!words.AtEnd()) return words.Take();
  }
  return {};
}

// What follows a picture's name: "[x y [turn [scale]]] [flip] [colour]".
void ReadPlacement(Words& words, const Data& where, Attachment& attachment) {
  const std::vector<float> numbers = words.TakeNumbers();
  // No numbers at all is fine, but a lone x is not. "12 30 45" means x 12, y 30, a turn of 45 and
  // a scale of 1.
  if (numbers.size() == 1 || numbers.size() > 4) where.Fail("a picture is followed by x y, a turn and a scale");
  const auto number = [&](size_t index, float otherwise) {
    return index < numbers.size() ? numbers[index] : otherwise;
  };
  Vec2 scale(number(3, 1));
  // Flip and colour may come in either order; a second flip undoes the first, and a later colour
  // replaces an earlier one.
  while (!words.AtEnd()) {
    const std::string& word = words.Take();
    if (word == "flip") {
      scale.x = -scale.x;
    } else if (const std::optional<Color> color = Color::Parse(word)) {
      attachment.color = *color;
    } else {
      where.Fail(fmt::format("\"{}\" is neither flip nor a colour", word));
    }
  }
  attachment.placement = Placement::Of({number(0, 0), number(1, 0)}, number(2, 0), scale);
}

}  // namespace

SkeletonData::ByName<Skin> SkinReader::Read(std::span<const Data> files) {
  for (const Data& file : files) {
    if (file["skins"].Members().empty()) continue;
    _pictures = Catalog::List(kPictureKind, FolderOf(file.Where().File()));
    for (const auto& [pattern, description] : file["skins"].Members()) Declare(pattern, description, file["each"], {});
  }
  // All files must be declared by now, or `with` could miss a skin. Those already built for
  // another skin are just looked up again.
  for (const auto& [name, source] : _sources) Named(name, *source.description);
  // Moves the result out of the reader, which is therefore good for one call.
  return std::move(_skins);
}

// Binds one variable per call and recurses until the name is plain. Variables in `each` multiply:
// one with 2 values and one with 3 make 6 skins.
void SkinReader::Declare(const std::string& pattern, const Data& description, const Data& each,
                         const Bindings& bindings) {
  const std::string name = Substitute(pattern, bindings);
  for (const auto& [variable, values] : each.Members()) {
    if (name.find('<' + variable + '>') == std::string::npos) continue;
    for (const Data& value : values.Items()) {
      Bindings more = bindings;
      more[variable] = value.AsText();
      Declare(name, description, each, more);
    }
    // The calls above have dealt with the remaining variables, so going on here would declare the
    // same skins again.
    return;
  }
  if (const std::optional<std::string_view> variable = FirstVariable(name)) {
    const std::string first = Substitute(FirstPicture(description), bindings);
    // A variable missing from the picture would stay unbound after a match, and Declare would call
    // itself with the same name without end.
    if (first.find(fmt::format("<{}>", *variable)) == std::string::npos) {
      description.Fail(fmt::format("<{}> is neither in `each` nor in the picture of the first slot", *variable));
    }
    for (const ContentEntry* picture : _pictures) {
      // One match binds all variables of the picture's name at once, and pictures that do not fit
      // are passed over.
      if (const auto found = Match(first, picture->ShortName(), bindings)) Declare(name, description, each, *found);
    }
  } else if (!_sources.try_emplace(name, &description, bindings).second) {
    description.Fail(fmt::format("there is a skin \"{}\" already", name));
  }
}

const Skin& SkinReader::Named(const std::string& name, const Data& where) {
  if (const auto read = _skins.find(name); read != _skins.end()) return read->second;
  const auto found = _sources.find(name);
  if (found == _sources.end()) where.Fail(fmt::format("there is no skin \"{}\"", name));
  Source& source = found->second;
  // Finished skins have returned above, so one that was started and is found here is still being
  // built: its `with` leads back to itself.
  if (std::exchange(source.started, true)) where.Fail(fmt::format("the skin \"{}\" is made of itself", name));

  Skin skin(name);
  for (const auto& [key, contents] : source.description->Members()) {
    if (key == "with") {
      // Names in `with` can use this skin's variables, as they are filled in from its bindings
      // first.
      for (Words words(contents); !words.AtEnd();) skin.Add(Named(Substitute(words.Take(), source.bindings), contents));
    } else if (key == "pose") {
      skin.AddStance(_poses.Read(contents));
    } else if (key == "holds") {
      skin.AddGrip(_poses.Read(contents));
    } else {
      // The key may be a pair or a group, in which case every slot in it gets the same contents.
      for (int slot : _poses.Slots(key, contents)) Fill(skin, slot, contents, source.bindings);
    }
  }
  return _skins.emplace(name, std::move(skin)).first->second;
}

// A slot holds one picture, a map of them by placeholder, or a list of variants of which the first shows at rest.
void SkinReader::Fill(Skin& skin, int slot, const Data& contents, const Bindings& bindings) {
  if (contents.IsMap()) {
    for (const auto& [placeholder, phrase] : contents.Members()) Attach(skin, slot, placeholder, phrase, bindings);
  } else if (contents.IsList()) {
    for (size_t index = 0; index < contents.Items().size(); ++index) {
      // A list of three gives the placeholders "usual", "variant_1" and "variant_2".
      Attach(skin, slot, index == 0 ? "usual" : fmt::format("variant_{}", index), contents.Items()[index], bindings);
    }
  } else {
    Attach(skin, slot, "usual", contents, bindings);
  }
}

// "none" covers up what an earlier skin put there; a picture whose name ends in "?" need not exist.
void SkinReader::Attach(Skin& skin, int slot, std::string_view placeholder, const Data& phrase,
                        const Bindings& bindings) {
  const std::string text = Substitute(phrase.Text(), bindings);
  Words words{std::string_view(text)};
  if (words.AtEnd()) phrase.Fail("a picture is missing here");
  std::string picture = words.Take();
  const bool optional = picture.ends_with('?');
  if (optional) picture.pop_back();

  auto attachment = std::make_shared<Attachment>();
  // With "none" the attachment is still added, but without a source, since that is what covers the
  // earlier one.
  if (picture != "none") {
    attachment->source = Catalog::TryResolve(kPictureKind, picture, phrase.Where());
    // Leaves before anything is added, so the slot keeps what it had and no placeholder is
    // numbered.
    if (!attachment->source && optional) return;
    if (!attachment->source) phrase.Fail(fmt::format("there is no picture \"{}\"", picture));
    attachment->name = attachment->source->ShortName();
  }
  attachment->slot = slot;
  attachment->choice = _poses.ChoiceOf(slot, placeholder);
  attachment->placeholder = attachment->choice == Rig::kUsualChoice ? _rig.slots[slot].name : placeholder;
  ReadPlacement(words, phrase, *attachment);
  // Pictures in a mirrored slot are placed as if on the left. The flip is combined with the
  // finished placement, so it comes on top of any flip or scale in the phrase.
  if (_rig.slots[slot].mirrored) attachment->placement = Placement::Of({}, 0, {-1, 1}) * attachment->placement;
  skin.Add(std::move(attachment));
}

}  // namespace engine
