/*
 * Reads a JSON frame table into a sprite sheet and a map from names to frame numbers. Frames keep
 * the order of the table, and any parse or type error ends the load with a message instead of a
 * half-filled sheet.
 */
#include "sheets.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

namespace qv::core {

std::optional<SheetModule> loadSheetModule(const std::filesystem::path& table, const std::string& imagePath,
                                           std::string& error) {
  std::ifstream in(table);
  if (!in) {
    error = "sheet: cannot open " + table.string();
    return std::nullopt;
  }
  try {
    // Both parse and at() throw on bad input, and the catch below turns that into `error`.
    nlohmann::json j = nlohmann::json::parse(in);
    SpriteSheet sheet;
    sheet.image = imagePath;
    sheet.contentWidth = j.at("sheetContentWidth").get<float>();
    sheet.contentHeight = j.at("sheetContentHeight").get<float>();
    std::map<std::string, int> index;
    for (const auto& f : j.at("frames")) {
      SheetFrame frame{f.at("x").get<float>(), f.at("y").get<float>(), f.at("width").get<float>(),
                       f.at("height").get<float>()};
      // sourceWidth decides whether a frame was trimmed: the offsets may then be absent and read
      // as 0, but sourceHeight is required.
      if (f.contains("sourceWidth")) {
        frame.sourceX = f.value("sourceX", 0.f);
        frame.sourceY = f.value("sourceY", 0.f);
        frame.sourceWidth = f.at("sourceWidth").get<float>();
        frame.sourceHeight = f.at("sourceHeight").get<float>();
      }
      sheet.frames.push_back(frame);
      // Taken after the push, so numbers start at 1. A repeated name keeps its last frame.
      if (f.contains("name")) index[f.at("name").get<std::string>()] = static_cast<int>(sheet.frames.size());
    }
    if (sheet.frames.empty()) {
      error = "sheet: " + table.string() + " has no frames";
      return std::nullopt;
    }
    return SheetModule(std::move(sheet), std::move(index));
  } catch (const std::exception& e) {
    error = "sheet: " + table.string() + " is damaged: " + e.what();
    return std::nullopt;
  }
}

}  // namespace qv::core
