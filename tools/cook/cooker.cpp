/*
 * Turns a folder of sources into a mounted folder, doing as little as it can. Each source goes
 * through the step that its suffix picks, many at a time; the results are merged, checked for
 * clashes, handed to the passes and delivered. The output folder is not touched until all checks
 * have passed, and its stamp is written last, so a matching stamp means that a whole run was
 * finished.
 */
#include "cook/cooker.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "cook/files.h"
#include "cook/parallel.h"
#include "cook/step.h"
#include "engine/content/catalog.h"

namespace cook {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStampFile = "stamp";

Sources FindSources(const fs::path& folder) {
  Sources sources{folder};
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Hidden files are editors' leavings.
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    sources.files.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  // Folders are listed in no fixed order; sorting keeps the stamp and the order of the merged
  // entries the same from run to run.
  std::ranges::sort(sources.files);
  return sources;
}

// Stays the same as long as no source is touched and no step changes; it spares the usual run all reading.
std::string Stamp(const Sources& sources) {
  std::string state;
  for (const Step* step : Step::All()) state += fmt::format("{} {}\n", step->suffix, step->version);
  for (const Pass* pass : Pass::All()) state += fmt::format("{}\n", pass->version);
  for (const std::string& file : sources.files) {
    const fs::path path = sources.folder / file;
    // Size and time stand in for the contents, so saving a file unchanged also gives a new stamp.
    state += fmt::format("{} {} {}\n", file, fs::file_size(path), fs::last_write_time(path).time_since_epoch().count());
  }
  return Digest({state});
}

const Step& StepFor(const std::string& file) {
  const Step* best = nullptr;
  std::set<std::string_view> suffixes;
  for (const Step* step : Step::All()) {
    suffixes.insert(step->suffix);
    // Only the bare file name counts; without a slash, npos + 1 is 0 and the whole string is
    // taken. The longest suffix wins: if `.svg` and `.film.svg` are both known, `town/a.film.svg`
    // goes to the second.
    const bool fits = std::string_view(file).substr(file.rfind('/') + 1).ends_with(step->suffix);
    if (fits && (!best || step->suffix.size() > best->suffix.size())) best = step;
  }
  if (best) return *best;
  throw DataError(Origin::At(file, 1), fmt::format("unknown type of file; known are {}", fmt::join(suffixes, " ")));
}

struct Outcome {
  Cooked cooked;
  bool was_cached = true;
  std::string error;
};

Outcome CookFile(const std::string& file, const Sources& sources, const Cache& cache) {
  try {
    Job job(file, StepFor(file), sources, cache);
    return {job.Run(), job.WasCached()};
  } catch (const DataError& error) {
    return {.error = error.what()};
  } catch (const std::exception& error) {
    return {.error = DataError(Origin::At(file, 1), error.what()).what()};
  }
}

Cooked RunSteps(const Sources& sources, const Cache& cache, Report& report) {
  std::vector<Outcome> outcomes(sources.files.size());
  // Each call writes only its own slot, so no lock is needed. Merging afterwards, in the order of
  // the files, keeps the result free of the threads' timing.
  InParallel(outcomes.size(), [&](size_t i) { outcomes[i] = CookFile(sources.files[i], sources, cache); });
  Cooked all;
  for (size_t i = 0; i < outcomes.size(); ++i) {
    auto& [cooked, was_cached, error] = outcomes[i];
    if (!was_cached) report.cooked.push_back(sources.files[i]);
    // A mistake in a shared file is met by all its users.
    if (!error.empty() && !std::ranges::count(report.errors, error)) report.errors.push_back(error);
    std::ranges::move(cooked.entries, std::back_inserter(all.entries));
    std::ranges::move(cooked.files, std::back_inserter(all.files));
  }
  return all;
}

void SortAndFindClashes(std::vector<Entry>& entries, Report& report) {
  const auto key = [](const Entry& entry) { return std::tie(entry.kind, entry.name); };
  // Brings equal keys side by side. Being stable, it leaves them in the order of their sources, so
  // the later one gets the error. Three alike give two errors, each naming the one before.
  std::ranges::stable_sort(entries, {}, key);
  for (size_t i = 1; i < entries.size(); ++i) {
    const Entry &first = entries[i - 1], &second = entries[i];
    if (key(first) != key(second)) continue;
    const std::string problem = fmt::format("the {} '{}' is already defined at {}:{}", first.kind, first.name,
                                            first.origin.File(), first.origin.line);
    report.errors.emplace_back(DataError(second.origin, problem).what());
  }
}

void Deliver(const Cooked& cooked, const Cache& cache, const fs::path& out) {
  fs::create_directories(out);
  // The old stamp goes before anything changes: if delivery breaks off, the next run finds none
  // and does not skip the work.
  fs::remove(out / kStampFile);
  const std::set<std::string> files(cooked.files.begin(), cooked.files.end());
  for (const std::string& file : files) cache.Deliver(file, out);

  std::vector<engine::ContentEntry> index;
  for (const Entry& entry : cooked.entries) index.emplace_back(entry.kind, entry.name, entry.description);
  engine::Catalog::WriteIndex(out, index);

  for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    // True if exactly the first 32 characters are hexadecimal digits, as in a digest with an
    // extension. Other names, such as `stamp` or bare digits, are left alone.
    const bool is_ours = name.find_first_not_of("0123456789abcdef") == kDigestLength;
    if (is_ours && !files.contains(name)) fs::remove(entry);
  }
}

}  // namespace

Report Cook(const Options& options) {
  Report report;
  const Sources sources = FindSources(options.content);
  const std::string stamp = Stamp(sources);
  // A missing stamp reads as nullopt, which equals no string, so a new output folder is always
  // cooked.
  if (!options.fresh && TryReadFile(options.out / kStampFile) == stamp) return report;

  const Cache cache(options.cache, !options.fresh);
  Cooked cooked = RunSteps(sources, cache, report);
  SortAndFindClashes(cooked.entries, report);
  if (!report.errors.empty()) return report;

  for (const Pass* pass : Pass::All()) pass->run(cooked, cache);
  Deliver(cooked, cache, options.out);
  WriteFile(options.out / kStampFile, stamp);
  return report;
}

}  // namespace cook
