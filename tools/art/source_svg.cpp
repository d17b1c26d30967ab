/*
 * Loads a hand-drawn SVG by name, fills its fields and reads its size, so that a recipe can be
 * made from it. sourceSvg reads the file, parseSourceSvg has fillFields replace the fields and
 * then searches the filled text for the viewBox, and picture passes size and text on.
 */
#include "source_svg.hpp"

#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <stdexcept>

#include "kit.hpp"

#ifndef QV_ART_SOURCES
#error "QV_ART_SOURCES must name the folder of the source pictures"
#endif

namespace art {

// The search moves on through text, not through out, so a value that itself holds {{ is not filled
// again. The names met are collected in used, to find values that no field asks for.
std::string fillFields(std::string_view text, const Fields& fields) {
  std::string out;
  std::set<std::string, std::less<>> used;
  for (std::size_t at = 0;;) {
    const std::size_t open = text.find("{{", at);
    out += text.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find("}}", open + 2);
    if (close == std::string_view::npos) throw std::runtime_error("a field opened with {{ is never closed");
    const std::string_view name = text.substr(open + 2, close - open - 2);
    // A name is a lower-case letter followed by lower-case letters, digits or underscores, so {{
    // title }} with its spaces throws.
    bool isName = !name.empty() && std::islower(static_cast<unsigned char>(name[0]));
    for (char c : name)
      isName = isName &&
               (std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_');
    if (!isName) throw std::runtime_error("{{" + std::string(name) + "}} is not a field's name");
    auto value = fields.find(name);
    if (value == fields.end()) throw std::runtime_error("nothing fills the field {{" + std::string(name) + "}}");
    out += svg::escape(value->second);
    used.insert(value->first);
    at = close + 2;
  }
  for (const auto& [name, value] : fields)
    if (!used.count(name)) throw std::runtime_error("there is no field {{" + name + "}} to fill");
  return out;
}

SourceSvg parseSourceSvg(std::string_view text, const Fields& fields) {
  SourceSvg source{0, 0, fillFields(text, fields)};
  static const std::regex root(R"(<svg\b[^>]*\sviewBox="0 0 ([0-9.]+) ([0-9.]+)\")");
  std::smatch size;
  // The matches in size point into source.text, which must stay unchanged until both numbers are
  // read.
  if (!std::regex_search(source.text, size, root)) throw std::runtime_error("the root has no viewBox of 0 0 w h");
  source.width = std::stod(size[1]);
  source.height = std::stod(size[2]);
  return source;
}

SourceSvg sourceSvg(std::string_view name, const Fields& fields) {
  const std::filesystem::path file = std::filesystem::path(QV_ART_SOURCES) / (std::string(name) + ".svg");
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  // The parser does not know which file its text came from, so the path is put before its message
  // here.
  try {
    return parseSourceSvg(std::string(std::istreambuf_iterator<char>(in), {}), fields);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

// The drawing's own viewBox gives the size, so a change to it in the file resizes the picture.
Recipe picture(std::string path, const SourceSvg& source, Format format, bool variants) {
  return picture(std::move(path), source.width, source.height, source.text, format, variants);
}

}  // namespace art
