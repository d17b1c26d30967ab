// Two sprite sheets of board markers in accent red. Their frame tables are
// fixed elsewhere: each piece below is drawn so that it reads well at every
// place those tables put it, and nothing is drawn outside the pieces.
#include <iterator>

#include "buttons_style.hpp"

namespace art::buttons {
namespace {

struct Piece {
  double x, y, width, height;
};

// `shape`, drawn in the piece's own coordinates and cut to its bounds.
Element inPiece(Picture& sheet, std::string_view name, Piece p, const Element& shape) {
  const svg::Ref bounds = sheet.add(name, svg::ClipPath{.shapes = {svg::rect(p.x, p.y, p.width, p.height)}});
  return svg::group(svg::group(shape).transform(svg::translate(p.x, p.y))).clip(bounds);
}

constexpr double kArrowWeight = 1.8;

// The chevron of the arrow, six wide, standing at `left`.
Element chevron(double left) { return polyline({{left + 1, 1.8}, {left + 4.6, 5.5}, {left + 1, 9.2}}, kArrowWeight); }

// The arrow's tail fades towards its end, so that it reads as the trace of a
// head moving right.
Element tail(Picture& sheet) {
  const svg::Ref trace = sheet.add(
      "trace", svg::LinearGradient{.from = {1, 0},
                                   .to = {10, 0},
                                   .stops = {{0, svg::palette::accentRed, 0.15}, {1, svg::palette::accentRed}},
                                   .userSpace = true});
  return svg::line({1.2, 5.5}, {10, 5.5}).stroke(trace, kArrowWeight);
}

Picture arrowSheet() {
  Picture sheet(24, 15);
  Element pieces = svg::group(inPiece(sheet, "arrow", {2, 2, 12, 11}, svg::group(tail(sheet), chevron(6))),
                              inPiece(sheet, "head", {16, 2, 6, 11}, chevron(0)));
  sheet.draw(inked(sheet, Ink::Accent, 0, pieces));
  return sheet;
}

// An upward pointer whose apex stands `apex` below the top of its piece.
Element pointer(double apex, double opacity) {
  return svg::group(filledPolygon({{3, apex}, {5.3, apex + 4.4}, {0.7, apex + 4.4}})).opacity(opacity);
}

// The pointer's frames in the order they play, each with how far down its
// cell the frame table places the piece.
struct Frame {
  Piece piece;
  double placedDown;
  double opacity;
};
constexpr Frame kPointerFrames[] = {{{2, 72, 6, 14}, 2, 0.4},
                                    {{2, 38, 6, 16}, 0, 0.75},
                                    {{2, 20, 6, 16}, 0, 1},
                                    {{2, 2, 6, 16}, 0, 1},
                                    {{2, 56, 6, 14}, 0, 0.4}};

// Frame by frame the pointer rises two points in its cell and brightens, then
// fades at the top as the next one appears below: it keeps urging upward.
Picture triangleSheet() {
  Picture sheet(10, 88);
  Element pieces = svg::group();
  for (int i = 0; i < std::ssize(kPointerFrames); ++i) {
    const Frame& f = kPointerFrames[i];
    const double apexInCell = 9 - 2 * i;
    pieces.add(inPiece(sheet, "frame", f.piece, pointer(apexInCell - f.placedDown, f.opacity)));
  }
  sheet.draw(inked(sheet, Ink::Accent, 0, pieces));
  return sheet;
}

}  // namespace

std::vector<Recipe> boardMarkers() {
  return {picture("images/markers/arrow_sheet.png", arrowSheet()),
          picture("images/markers/smtriangle_sheet.png", triangleSheet())};
}

}  // namespace art::buttons
