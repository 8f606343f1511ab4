/*
 * Cooks one source file, or finds the result of an earlier run. While the step works, its reads
 * and listings of other files are noted as questions, with a digest of each answer. Run first has
 * Recall put the same questions to the files as they are now; if the answers match, the stored
 * record stands in for the step. Otherwise the step runs, and Remember stores the questions and
 * the result for next time. A mutex guards the result and the notes, since a step may call its job
 * from several threads.
 */
#include "cook/step.h"

#include <algorithm>

#include <fmt/format.h>

#include "cook/files.h"
#include "engine/content/catalog.h"

namespace cook {
namespace {

// Raise it when the layout of records, or Data's binary form, changes.
constexpr std::string_view kRecordVersion = "1";

// The "+" keeps an empty file ("+") apart from a missing one (""), so creating an empty file also
// changes the answer.
std::string Answer(const std::optional<std::string>& contents) { return contents ? "+" + *contents : ""; }
std::string Answer(const std::vector<std::string>& files) { return fmt::format("{}", fmt::join(files, "\n")); }

}  // namespace

Job::Job(std::string file, const Step& step, const Sources& sources, const Cache& cache)
    : _file(std::move(file)), _step(step), _sources(sources), _cache(cache), _text(ReadFile(sources.folder / _file)) {}

std::string Job::Stem() const {
  const std::string name = _file.substr(_file.rfind('/') + 1);
  // Counts on the file name ending in the step's suffix: "door.sounds.yaml" has 16 letters and
  // ".sounds.yaml" 12, which leaves "door".
  return name.substr(0, name.size() - _step.suffix.size());
}

std::string Job::Name(std::string_view given_name) const { return engine::Catalog::FullName(_file, given_name); }

std::optional<std::string> Job::TryRead(const std::string& file) {
  std::optional<std::string> contents = Contents(file);
  // A missing file is noted too, so the source is cooked again once that file appears.
  Note(file, Answer(contents));
  return contents;
}

std::string Job::Read(const std::string& file, Origin asked_at) {
  std::optional<std::string> contents = TryRead(file);
  if (!contents) throw DataError(asked_at, fmt::format("there is no file '{}'", file));
  return std::move(*contents);
}

std::vector<std::string> Job::List(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> files = Matching(folder, suffix);
  Note(Data::List{folder, suffix}, Answer(files));
  return files;
}

void Job::Add(std::string kind, std::string name, Data description, Origin origin) {
  if (!origin.file) origin = description.Where();
  if (!origin.file) origin = Origin::At(_file, 1);
  const std::scoped_lock lock(_mutex);
  _cooked.entries.push_back({std::move(kind), std::move(name), std::move(description), origin});
}

std::string Job::AddFile(std::string_view bytes, std::string_view extension) {
  return Ship(_cache.Keep(bytes, extension));
}

std::string Job::AddFile(std::string_view recipe, std::string_view extension,
                         const std::function<std::string()>& make) {
  return Ship(Stash(recipe, extension, make));
}

std::string Job::Stash(std::string_view recipe, std::string_view extension, const std::function<std::string()>& make) {
  // The source's own text is not part of this key, so `recipe` must name everything that `make`
  // depends on.
  return _cache.Make(fmt::format("{} {} {}", _step.suffix, _step.version, recipe), extension, make);
}

Cooked Job::Run() {
  const std::string key = Digest({kRecordVersion, _step.suffix, std::to_string(_step.version), _file, _text});
  if (std::optional<Cooked> cooked = Recall(key)) {
    _was_cached = true;
    return std::move(*cooked);
  }
  _step.cook(*this);
  // Comes before the move, which empties _cooked; a job can therefore run its step only once. If
  // the step throws, nothing is remembered.
  Remember(key);
  return std::move(_cooked);
}

std::string Job::Ship(std::string name) {
  const std::scoped_lock lock(_mutex);
  return _cooked.files.emplace_back(std::move(name));
}

void Job::Note(Data question, std::string_view answer) {
  const std::scoped_lock lock(_mutex);
  // A repeated question adds nothing. Question and digest are added under one lock, so both stay
  // in the same order whichever thread asks first, and Recall can rebuild _answers by walking the
  // questions.
  if (std::ranges::find(_questions, question) != _questions.end()) return;
  _questions.push_back(std::move(question));
  _answers += Digest({answer});
}

std::optional<std::string> Job::Contents(const std::string& file) const {
  const std::string plain = std::filesystem::path(file).lexically_normal().generic_string();
  // The sources are listed by normal paths, so "hub/../door.yaml" has to become "door.yaml" before
  // the search, which relies on the list being sorted.
  if (!std::ranges::binary_search(_sources.files, plain)) return std::nullopt;
  return ReadFile(_sources.folder / plain);
}

std::vector<std::string> Job::Matching(const std::string& folder, const std::string& suffix) const {
  std::vector<std::string> files;
  std::ranges::copy_if(_sources.files, std::back_inserter(files),
                       [&](const std::string& file) { return file.starts_with(folder) && file.ends_with(suffix); });
  return files;
}

// What a source depends on is known only after cooking it, so the cache is asked twice: for the questions that the
// step put last time, and then for the result that belongs to today's answers.
std::optional<Cooked> Job::Recall(const std::string& key) const {
  const std::optional<std::string> asked = _cache.Find(key + ".asked");
  if (!asked) return std::nullopt;
  const Data questions = Data::FromJson(*asked);
  std::string answers;
  for (const Data& question : questions.Items()) {
    // Must build its digests just as Note does, or no record would ever be found. A text is a path
    // that was read, a list is a folder and a suffix.
    answers += Digest({question.IsText() ? Answer(Contents(question.Text()))
                                         : Answer(Matching(question.Items()[0].Text(), question.Items()[1].Text()))});
  }
  const std::optional<std::string> bytes = _cache.Find(Digest({key, *asked, answers}) + ".record");
  if (!bytes) return std::nullopt;

  const Data record = Data::FromBinary(*bytes);
  Cooked cooked;
  for (const Data& row : record["entries"].Items()) {
    cooked.entries.push_back({row["kind"].Text(), row["name"].Text(), row["description"], row.Where()});
  }
  for (const Data& file : record["files"].Items()) {
    // A record can outlast the files it names. If one is gone, the whole source is cooked again to
    // make it anew.
    if (!_cache.Has(file.Text())) return std::nullopt;
    cooked.files.push_back(file.Text());
  }
  return cooked;
}

void Job::Remember(const std::string& key) const {
  Data::List rows;
  for (const Entry& entry : _cooked.entries) {
    // The origin travels on the row itself and not in a field; Recall takes it back with Where.
    rows.emplace_back(Data::Map{{"kind", entry.kind}, {"name", entry.name}, {"description", entry.description}})
        .SetOrigin(entry.origin);
  }
  const Data record = Data::Map{{"entries", rows}, {"files", Data::List(_cooked.files.begin(), _cooked.files.end())}};
  const std::string asked = Data(_questions).ToJson();
  // The key must be put together from the same three parts, in the same order, as in Recall.
  _cache.Write(Digest({key, asked, _answers}) + ".record", record.ToBinary());
  _cache.Write(key + ".asked", asked);
}

}  // namespace cook
