/*
 * Turns the content of a text file into a list of keys and texts, and looks texts up in it.
 * TryParse picks the reader by format: JSON is read straight into the record, XML by its elements,
 * and CSV through CSVReader, from whose rows FromCsv keeps the keys and the column of one
 * language. Since loaded_lang isn't part of the record, it has to be set after parsing.
 */
#include "media/localization/localization_text.h"

#include "engine/formats/xml.h"
#include "framework/core/qel_debug.h"

namespace QEL {
namespace {

// At the commas that have an even number of quotes behind them.
std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells;
  // In a,"b,c",d the first comma has two quotes behind it and splits, the second has one and
  // stays, the third has none and splits: three cells, with the quotes still on the second.
  auto quotes_behind = std::ranges::count(line, '"');
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotes_behind;
    if (line[i] != ',' || quotes_behind % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  // Even an empty line gives one cell, so callers may take front().
  cells.push_back(line.substr(start));
  return cells;
}

Data CellValue(std::string_view cell) {
  while (cell.starts_with('"')) cell.remove_prefix(1);
  while (cell.ends_with('"')) cell.remove_suffix(1);
  const std::string text = Replaced(cell, "\\", "");
  if (const std::optional<int> whole = ParseInt(Trimmed(text))) return *whole;
  const std::optional<float> real = ParseFloat(Trimmed(text));
  return real && std::isfinite(*real) ? Data(*real) : Data(text);
}

std::optional<LocalizationText> FromCsv(std::string_view content, std::string_view lang_key) {
  const Data::List rows = CSVReader::Read(content);
  // A row has no more columns than its line has cells, so the first row must reach the language's
  // column or the whole table is refused.
  if (rows.empty() || !rows.front().Find(lang_key)) return std::nullopt;
  const auto text_of = [](const Data& cell) { return cell.IsNull() ? "" : std::string(Trimmed(cell.AsText())); };
  LocalizationText table;
  for (const Data& row : rows) table.data.push_back({text_of(row["Keys"]), text_of(row[lang_key])});
  return table;
}

std::optional<LocalizationText> FromXml(std::string_view content) {
  const XmlElement root = XmlElement::Parse(content);
  if (root.name != "LocalizationText") return std::nullopt;
  LocalizationText table;
  const XmlElement* data = root.FindChild("data");
  // The right root without data is a valid table with no texts, not a failure.
  if (!data) return table;
  for (const XmlElement& entry : data->children) {
    const std::string *key = entry.FindAttribute("key"), *text = entry.FindAttribute("text");
    if (entry.name == "String" && key) table.data.push_back({*key, text ? *text : ""});
  }
  return table;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           std::string_view lang_key) try {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return FromJson<LocalizationText>(content);
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return FromXml(content);
    case TextFormat::Obsolete:
      return FromCsv(content, lang_key);
    default:
      return std::nullopt;
  }
} catch (const DataError&) {
  return std::nullopt;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  // An entry whose text is empty counts as found and is returned so, without the default.
  if (const auto found = std::ranges::find(data, key, &LocalTextData::key); found != data.end()) return found->text;
  if (!defVal.empty()) return std::string(defVal);
  QELDebugExtensions::Error(QELDebug::Localization, fmt::format("Text with key '{}'  does not exist .", key));
  return std::string(empty);
}

Data::List CSVReader::Read(std::string_view data) {
  const std::string text = Replaced(data, "\r", "\n");  // the empty lines that this makes are skipped
  const std::vector<std::string_view> lines = Split(text, '\n');
  const std::vector<std::string_view> columns = Cells(lines.front());
  Data::List rows;
  for (const std::string_view line : std::span(lines).subspan(1)) {
    const std::vector<std::string_view> cells = Cells(line);
    // Drops blank lines, and also lines that have further cells but nothing in the first.
    if (cells.front().empty()) continue;
    Data& row = rows.emplace_back(Data::Map());
    for (size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) row.Set(columns[i], CellValue(cells[i]));
  }
  return rows;
}

}  // namespace QEL
