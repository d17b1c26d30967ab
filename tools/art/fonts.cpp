/*
 * Looks up each distinct family through fontconfig's matcher, which falls back to another font
 * when one is absent, so the match's own family names decide success. Failures are gathered first
 * and thrown together in one error.
 */
#include "fonts.hpp"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <set>
#include <stdexcept>
#include <string>

namespace art {
namespace {

bool hasFamily(FcPattern* font, std::string_view family) {
  FcChar8* name = nullptr;
  // A font may carry several family names, so index i walks them until fontconfig has no more; the
  // strings stay the pattern's.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(name), std::string(family).c_str()) == 0) return true;
  return false;
}

// What the face resolved to when it is not itself, or "" when it is.
std::string mismatch(const svg::Face& face) {
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(face.family).c_str()));
  // Fontconfig has its own weight scale: OpenType 400 becomes 80.
  FcPatternAddInteger(wanted, FC_WEIGHT, FcWeightFromOpenType(face.weight));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (!found) return "nothing";

  std::string problem;
  // The family only: some packaged faces declare one weight for all their files.
  if (!hasFamily(found, face.family)) {
    FcChar8* name = FcNameUnparse(found);
    problem = name ? reinterpret_cast<const char*>(name) : "another face";
    FcStrFree(name);
  }
  FcPatternDestroy(found);
  return problem;
}

}  // namespace

void requireFaces(std::span<const svg::Face> faces) {
  if (!FcInit()) throw std::runtime_error("fontconfig does not start");
  std::string missing;
  std::set<std::string_view> checked;
  for (const svg::Face& face : faces) {
    // Only the first face of a family is looked up, with its weight.
    if (!checked.insert(face.family).second) continue;
    std::string found = mismatch(face);
    // Cuts the properties off: "Arial:style=Bold" gives "Arial", while "nothing" has no colon and
    // stays whole.
    if (!found.empty())
      missing += "\n  " + std::string(face.family) + " resolves to " + found.substr(0, found.find(':'));
  }
  if (!missing.empty()) throw std::runtime_error("a face the pictures need is not installed:" + missing);
}

}  // namespace art
