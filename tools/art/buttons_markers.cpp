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
std::string inPiece(std::string_view id, Piece p, const std::string& shape) {
  return svg::cat("<clipPath id='", id, "'><rect x='", p.x, "' y='", p.y, "' width='", p.width, "' height='", p.height,
                  "'/></clipPath><g clip-path='url(#", id, ")'><g transform='translate(", p.x, " ", p.y, ")'>", shape,
                  "</g></g>");
}

constexpr double kArrowWeight = 1.8;

// The chevron of the arrow, six wide, standing at `left`.
std::string chevron(double left) {
  return polyline({{left + 1, 1.8}, {left + 4.6, 5.5}, {left + 1, 9.2}}, kArrowWeight);
}

// The arrow's tail fades towards its end, so that it reads as the trace of a
// head moving right.
std::string tail() {
  return svg::cat(
      "<linearGradient id='trace' gradientUnits='userSpaceOnUse' x1='1' y1='0' "
      "x2='10' y2='0'><stop offset='0' stop-color='currentColor' "
      "stop-opacity='0.15'/><stop offset='1' stop-color='currentColor'/>"
      "</linearGradient><line x1='1.2' y1='5.5' x2='10' y2='5.5' "
      "stroke='url(#trace)' stroke-width='",
      kArrowWeight, "'/>");
}

std::string arrowSheet() {
  return inPiece("arrow", {2, 2, 12, 11}, tail() + chevron(6)) + inPiece("head", {16, 2, 6, 11}, chevron(0));
}

// An upward pointer whose apex stands `apex` below the top of its piece.
std::string pointer(double apex, double opacity) {
  return svg::cat("<g opacity='", opacity, "'>", filledPolygon({{3, apex}, {5.3, apex + 4.4}, {0.7, apex + 4.4}}),
                  "</g>");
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
std::string triangleSheet() {
  std::string s;
  for (int i = 0; i < std::ssize(kPointerFrames); ++i) {
    const Frame& f = kPointerFrames[i];
    const double apexInCell = 9 - 2 * i;
    s += inPiece(svg::cat("frame", i), f.piece, pointer(apexInCell - f.placedDown, f.opacity));
  }
  return s;
}

}  // namespace

std::vector<Recipe> boardMarkers() {
  return {picture("images/2_1/arrow_sheet.png", 24, 15, documentSvg(24, 15, Ink::Accent, 0, arrowSheet())),
          picture("images/2_1/smtriangle_sheet.png", 10, 88, documentSvg(10, 88, Ink::Accent, 0, triangleSheet()))};
}

}  // namespace art::buttons
