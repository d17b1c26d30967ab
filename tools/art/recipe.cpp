#include "recipe.hpp"

#include <future>

#include "kit.hpp"
#include "raster.hpp"

namespace art {
namespace {

// "images/bg1.jpg" with "@2x" gives "images/bg1@2x.jpg".
std::string variantPath(const std::string& path, std::string_view suffix) {
  std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + std::string(suffix) + p.extension().string())).generic_string();
}

}  // namespace

Recipe picture(std::string path, double width, double height, std::string svg, Format format, bool variants) {
  struct Output {
    std::string path;
    double scale;
  };
  std::vector<Output> files{{path, 1}};
  if (variants) {
    files.push_back({variantPath(path, "@2x"), 2});
    files.push_back({variantPath(path, "@4x"), 4});
  }

  Recipe recipe;
  recipe.name = path;
  for (const Output& file : files) recipe.outputs.push_back(file.path);
  recipe.key = svg::cat(width, "x", height, format == Format::Jpeg ? " jpeg " : " png ",
                        variants ? "variants\n" : "plain\n", svg);
  recipe.build = [files, width, height, format, svg = std::move(svg)](const std::filesystem::path& root) {
    // The sizes are independent, and the largest picture's three sizes would
    // otherwise be the longest wait of the whole build.
    std::vector<std::future<void>> sizes;
    for (const Output& file : files)
      sizes.push_back(std::async(std::launch::async, [&, file] {
        Surface pixels = render(svg, width, height, file.scale);
        if (format == Format::Jpeg) writeJpeg(pixels.get(), root / file.path);
        else writePng(pixels.get(), root / file.path);
      }));
    // A failure is rethrown here; the futures left wait for their sizes as they go.
    for (auto& size : sizes) size.get();
  };
  return recipe;
}

Recipe picture(std::string path, const svg::Picture& drawing, Format format, bool variants) {
  return picture(std::move(path), drawing.width(), drawing.height(), drawing.svg(), format, variants);
}

}  // namespace art
