// How the cooker is extended: a step turns one kind of source file into catalog entries, a pass works on the entries
// of all files together, and a command is a tool for authors. Each registers itself from a file of its own:
//
//   void CookScore(Job& job) {
//     job.Add("sound", job.Name(job.Stem()), Data::Map{{"file", job.AddFile(Render(job.Yaml()), ".ogg")}});
//   }
//   const Step kScores(".score.yaml", 1, CookScore);
//
// They report mistakes by throwing DataError (Data::Fail), and run on several threads at once.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cook/cache.h"
#include "engine/core/data.h"

namespace cook {

using engine::Data;
using engine::DataError;
using engine::Origin;

struct Step;

struct Entry {
  std::string kind, name;
  Data description;
  Origin origin;
};

// What cooking gives: entries, and the names in the cache of the files that ship with them.
struct Cooked {
  std::vector<Entry> entries;
  std::vector<std::string> files;
};

// The files below content/, by their paths from there.
struct Sources {
  std::filesystem::path folder;
  std::vector<std::string> files;  // sorted
};

// One source file being cooked. A step learns about other files only through its job, which notes them, so the file
// is cooked again exactly when one of them changes. Safe to use inside InParallel.
class Job {
 public:
  Job(std::string file, const Step& step, const Sources& sources, const Cache& cache);

  const std::string& File() const { return _file; }  // "hub/door.sounds.yaml"
  std::string Stem() const;                          // "door"
  const std::string& Text() const { return _text; }
  Data Yaml() const { return Data::FromYaml(_text, _file); }
  // The full name of what this file calls `given_name`.
  std::string Name(std::string_view given_name) const;

  // Another file, by its path from content/.
  std::optional<std::string> TryRead(const std::string& file);
  std::string Read(const std::string& file, Origin asked_at);
  // The sorted paths of the files in and below a folder ("" or "hub/") that end in `suffix`.
  std::vector<std::string> List(const std::string& folder, const std::string& suffix);

  // Without an origin, a clash of names is reported at the description's own, or at the top of the file.
  void Add(std::string kind, std::string name, Data description, Origin origin = {});
  // Ships a file, and returns the name that ContentEntry::FilePath takes.
  std::string AddFile(std::string_view bytes, std::string_view extension);
  // Likewise for one slow piece of a larger source: `make` runs only when the step's version or `recipe` is new.
  std::string AddFile(std::string_view recipe, std::string_view extension, const std::function<std::string()>& make);
  // As AddFile, but the file stays in the cache, for a pass to read.
  std::string Stash(std::string_view recipe, std::string_view extension, const std::function<std::string()>& make);
  const Cache& Store() const { return _cache; }

  // Takes the result from the cache, or else runs the step.
  Cooked Run();
  bool WasCached() const { return _was_cached; }

 private:
  std::string Ship(std::string name);
  void Note(Data question, std::string_view answer);
  std::optional<std::string> Contents(const std::string& file) const;
  std::vector<std::string> Matching(const std::string& folder, const std::string& suffix) const;
  std::optional<Cooked> Recall(const std::string& key) const;
  void Remember(const std::string& key) const;

  const std::string _file;
  const Step& _step;
  const Sources& _sources;
  const Cache& _cache;
  const std::string _text;
  bool _was_cached = false;

  std::mutex _mutex;
  Cooked _cooked;
  Data::List _questions;  // a path that was read, or the folder and suffix of a listing
  std::string _answers;   // a digest for each
};

// Define one as a constant to register it.
template <class T>
class Registered {
 public:
  static std::vector<const T*>& All() {
    static std::vector<const T*> all;
    return all;
  }

 protected:
  explicit Registered(const T* self) { All().push_back(self); }
};

// The longest matching suffix decides which step cooks a file. Raise the version whenever the same source would now
// give another result: the cache knows nothing of the cooker's code.
struct Step : Registered<Step> {
  Step(std::string_view suffix, int version, std::function<void(Job&)> cook)
      : Registered(this), suffix(suffix), version(version), cook(std::move(cook)) {}

  std::string_view suffix;
  int version;
  std::function<void(Job&)> cook;
};

// Runs after the steps whenever anything changed, so it caches what is slow itself. Passes must not depend on each
// other's order.
struct Pass : Registered<Pass> {
  Pass(int version, void (*run)(Cooked&, const Cache&)) : Registered(this), version(version), run(run) {}

  int version;
  void (*run)(Cooked&, const Cache&);
};

// `clubtown-cook <name> <arguments>` cooks, mounts the result in the Catalog, and then runs the command.
struct Command : Registered<Command> {
  using Arguments = std::span<const std::string>;

  Command(std::string_view name, std::string_view usage, size_t least_arguments, void (*run)(Arguments))
      : Registered(this), name(name), usage(usage), least_arguments(least_arguments), run(run) {}

  std::string_view name, usage;
  size_t least_arguments;
  void (*run)(Arguments);
};

}  // namespace cook
