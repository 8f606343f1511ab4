// The sources that need no cooking beyond being read: the engine makes sense of them when it loads them.
#include <fmt/format.h>

#include "cook/files.h"
#include "cook/step.h"

namespace cook {
namespace {

// Scenes take the stem as it is, without the job.Name() of the other kinds, so two scenes with the
// same stem clash.
void CookScene(Job& job) { job.Add("scene", job.Stem(), job.Yaml()); }
void CookNodes(Job& job) { job.Add("nodes", job.Name(job.Stem()), job.Yaml()); }
void CookText(Job& job) { job.Add("text", job.Name(job.Stem()), job.Text()); }

// The returned function keeps only the pointer, so `kind` must outlive it, as a string literal
// does.
auto EntryPerKey(const char* kind) {
  return [kind](Job& job) {
    const Data document = job.Yaml();
    for (const auto& [key, value] : document.Members()) job.Add(kind, job.Name(key), value);
  };
}

void CookFonts(Job& job) {
  const Data document = job.Yaml();
  for (const auto& [name, path] : document.Members()) {
    // The font is read from the path that the document gives, and its bytes are added to the
    // output, so the game does not need it installed.
    const std::optional<std::string> font = TryReadFile(path.Text());
    if (!font) path.Fail(fmt::format("{} is not installed; see scripts/packages.txt", path.Text()));
    job.Add("font", job.Name(name), Data::Map{{"file", job.AddFile(*font, ".ttf")}}, path.Where());
  }
}

// The number is the step's version. It is part of the stamp, so raise it when a function's result
// changes.
const Step kSteps[] = {
    {".scene.yaml", 1, CookScene},
    {".nodes.yaml", 1, CookNodes},
    {".templates.yaml", 1, EntryPerKey("template")},
    {".assets.yaml", 1, EntryPerKey("asset")},
    {".clips.yaml", 1, EntryPerKey("clips")},
    {".fonts.yaml", 1, CookFonts},
    {".json", 1, CookText},
    {".txt", 1, CookText},
    {".xml", 1, CookText},
    {".csv", 1, CookText},
    {".md", 1, [](Job&) {}},  // notes for authors
};

}  // namespace
}  // namespace cook
