#pragma once
// Pictures drawn by hand as plain SVG files among the source pictures
// (assets/pictures), so that they can be edited and previewed in any SVG
// editor. Only pictures that carry no clue are kept so: backdrops, frames and
// button faces. A file's fields, written {{name}} in its text or in an
// attribute, are filled in by the recipe that draws it.
#include <map>
#include <string>
#include <string_view>

#include "recipe.hpp"

namespace art {

using Fields = std::map<std::string, std::string, std::less<>>;

struct SourceSvg {
  double width, height;  // the viewBox, which starts at 0 0
  std::string text;      // with its fields filled
};

// `text` with every {{name}} replaced by its value of `fields`, escaped for
// SVG. Throws when the text has a field that `fields` does not fill, when a
// field of `fields` is not in it, or when a field is not written as a name.
std::string fillFields(std::string_view text, const Fields& fields);

// The source picture `text`, its fields filled and its size read from its
// root's viewBox.
SourceSvg parseSourceSvg(std::string_view text, const Fields& fields = {});

// The source picture assets/pictures/<name>.svg.
SourceSvg sourceSvg(std::string_view name, const Fields& fields = {});

Recipe picture(std::string path, const SourceSvg& source, Format format = Format::Png, bool variants = true);

}  // namespace art
