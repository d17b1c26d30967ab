#pragma once
// Sprite-sheet data: where the frames of one packed sheet lie, with a map from
// frame names to frame numbers.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/sprite.hpp"

namespace qv::core {

class SheetModule {
 public:
  SheetModule(SpriteSheet sheet, std::map<std::string, int> frameIndex)
      : sheet_(std::make_shared<SpriteSheet>(std::move(sheet))), frameIndex_(std::move(frameIndex)) {}
  std::shared_ptr<const SpriteSheet> getSheet() const { return sheet_; }
  std::optional<int> getFrameIndex(const std::string& name) const {
    auto it = frameIndex_.find(name);
    if (it == frameIndex_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::shared_ptr<const SpriteSheet> sheet_;
  std::map<std::string, int> frameIndex_;
};

// Reads a frame table written beside its sheet picture by the asset builder:
// {"sheetContentWidth", "sheetContentHeight", "frames": [{"name", "x", "y",
// "width", "height", "sourceX", "sourceY", "sourceWidth", "sourceHeight"}]}.
// A missing or damaged table gives nothing and a message in `error`.
std::optional<SheetModule> loadSheetModule(const std::filesystem::path& table, const std::string& imagePath,
                                           std::string& error);

}  // namespace qv::core
