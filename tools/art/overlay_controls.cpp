// The controls of the title's overlays: the two volume sliders, the share
// buttons, the three doors in the settings' band, the rating page's buttons,
// the credits' two links and the banners of the maker's other apps.
//
// Buttons for outside services carry neutral glyphs or words, never anyone's
// mark. The share buttons are steel discs, so that they read on the settings'
// light sheet and on the rating page's dark band alike.
#include "buttons_style.hpp"

namespace art::buttons {
namespace {

using namespace svg;

// ---- sliders --------------------------------------------------------------

// One sheet of 203 x 35: the bar's left end (x 0), middle (40), right end
// (80), the fill (124) and the handle (168, 35 wide). The middle and the fill
// are stretched across, so they are the same in every column, and run on
// past their frames into the gaps, so that the edge of a frame never blends
// with the clear sheet beside it. The slider tucks them one point under the
// ends.
constexpr double kTrackTop = 16, kTrackHeight = 3;
constexpr Rgb kTrackEmpty = {178, 184, 188};

std::string trackRect(double x, double width, Rgb colour) {
  return cat("<rect x='", x, "' y='", kTrackTop, "' width='", width, "' height='", kTrackHeight, "' fill='",
             css(colour), "'/>");
}

// Where an end meets the stretched part tucked under it, the end carries on
// only inside the bar's edges: it closes any gap, and doubles no soft edge.
std::string inset(double x, double width, Rgb colour) {
  return cat("<rect x='", x, "' y='", kTrackTop + 0.6, "' width='", width, "' height='", kTrackHeight - 1.2, "' fill='",
             css(colour), "'/>");
}

// A note for music, a speaker for the sounds: the handle says which volume it holds.
std::string musicGlyph() {
  return "<ellipse cx='183.3' cy='21.6' rx='2.7' ry='2' transform='rotate(-22 183.3 21.6)' fill='currentColor' "
         "stroke='none'/><path d='M185.8 21 V11 C186.3 13.6 189.6 14.2 189.4 17.4'/>";
}

std::string soundGlyph() {
  return "<polygon points='179.4,15.6 181.9,15.6 185.4,12.4 185.4,22.6 181.9,19.4 179.4,19.4' fill='currentColor' "
         "stroke-width='0.6'/><path d='M188 15.2 A3.2 3.2 0 0 1 188 19.8'/><path d='M190.3 13 A6.2 6.2 0 0 1 190.3 "
         "22'/>";
}

std::string sliderSheet(std::string_view glyph) {
  const Rgb filled = palette::steel;
  std::string defs =
      "<filter id='lift' x='-30%' y='-30%' width='160%' height='160%'><feGaussianBlur in='SourceAlpha' "
      "stdDeviation='1.1'/><feOffset dy='0.8'/><feComponentTransfer><feFuncA type='linear' slope='0.3'/>"
      "</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge></filter>";
  std::string body = cat("<path d='M15 16 H6.5 A1.5 1.5 0 0 0 6.5 19 H15 Z' fill='", css(filled), "'/>");
  body += inset(14, 6, filled);
  body += trackRect(36, 24, kTrackEmpty);
  body += cat("<path d='M81 16 H89.5 A1.5 1.5 0 0 1 89.5 19 H81 Z' fill='", css(kTrackEmpty), "'/>");
  body += inset(76, 6, kTrackEmpty);
  body += trackRect(120, 24, filled);
  body += cat("<g filter='url(#lift)'><circle cx='185.5' cy='17.5' r='12' fill='rgb(250,250,249)' stroke='",
              css(filled), "' stroke-width='1.4'/></g>");
  body += cat("<g color='", css(filled),
              "' stroke='currentColor' fill='none' stroke-width='1.3' "
              "stroke-linecap='round' stroke-linejoin='round'>",
              glyph, "</g>");
  return document(203, 35, defs, body);
}

// ---- the settings' sheet --------------------------------------------------

// A hairline that fades towards the edges, broken by a small ring at its middle.
std::string dividerSvg() {
  std::string defs =
      cat("<linearGradient id='fade' x1='0' x2='1' y1='0' y2='0'>", "<stop offset='0' stop-color='",
          css(palette::night), "' stop-opacity='0'/>", "<stop offset='0.3' stop-color='", css(palette::night),
          "' stop-opacity='0.32'/>", "<stop offset='0.7' stop-color='", css(palette::night), "' stop-opacity='0.32'/>",
          "<stop offset='1' stop-color='", css(palette::night), "' stop-opacity='0'/></linearGradient>");
  std::string body =
      "<rect x='14' y='9.6' width='137' height='0.8' fill='url(#fade)'/>"
      "<rect x='169' y='9.6' width='137' height='0.8' fill='url(#fade)'/>";
  body += cat("<circle cx='160' cy='10' r='3' fill='none' stroke='", css(palette::night),
              "' stroke-opacity='0.45' stroke-width='0.9'/>");
  return document(320, 20, defs, body);
}

// A steel disc lit from above, a fine ring inside its rim, and the glyph in
// mist, drawn on the icons' grid of 70.
std::string discSvg(double size, std::string_view glyph) {
  const double scale = size / kGrid;
  std::string defs = cat("<linearGradient id='steel' x1='0' x2='0' y1='0' y2='1'>", "<stop offset='0' stop-color='",
                         css(mix(palette::steel, palette::mist, 0.14)), "'/>", "<stop offset='1' stop-color='",
                         css(mix(palette::steel, palette::night, 0.45)), "'/>", "</linearGradient>");
  std::string body = cat("<circle cx='35' cy='35' r='33' fill='url(#steel)'/>",
                         "<circle cx='35' cy='35' r='30.6' fill='none' stroke='", css(palette::mist),
                         "' stroke-opacity='0.2' stroke-width='0.9'/>");
  body += cat("<g color='", css(palette::mist),
              "' stroke='currentColor' fill='none' stroke-linecap='round' "
              "stroke-linejoin='round'>",
              glyph, "</g>");
  return document(size, size, defs, cat("<g transform='scale(", scale, ")'>", body, "</g>"));
}

// Two friends side by side.
std::string friendsGlyph() {
  return circle({27, 29.5}, 4.6) + circle({43, 29.5}, 4.6) +
         cat("<path d='M18.5 47.5 A8.5 8.5 0 0 1 35.5 47.5' stroke-width='", kStroke, "'/>") +
         cat("<path d='M34.5 47.5 A8.5 8.5 0 0 1 51.5 47.5' stroke-width='", kStroke, "'/>");
}

// The mark a short public message is tagged with.
std::string hashGlyph() {
  return line({31, 21.5}, {28, 48.5}) + line({43, 21.5}, {40, 48.5}) + line({21.5, 30.5}, {49.5, 30.5}) +
         line({20.5, 39.5}, {48.5, 39.5});
}

std::string envelopeGlyph() {
  return cat("<rect x='20' y='25' width='30' height='20' rx='2.5' stroke-width='", kStroke, "'/>") +
         polyline({{21.2, 26.4}, {35, 36.6}, {48.8, 26.4}});
}

std::string bubbleGlyph() {
  return cat("<path d='M26 22 H44 A7 7 0 0 1 51 29 V36 A7 7 0 0 1 44 43 H32 L25 49.5 V43 A7 7 0 0 1 19 36 V29 "
             "A7 7 0 0 1 26 22 Z' stroke-width='",
             kStroke, "'/>") +
         dot({28, 32.5}, 1.8) + dot({35, 32.5}, 1.8) + dot({42, 32.5}, 1.8);
}

// ---- doors in the settings' band --------------------------------------------

// A heading over two columns, the parts and who played them: a roll of credits.
std::string creditsGlyph() {
  std::string s = circle({kCentre, kCentre}, kRingRadius) + line({29, 24}, {41, 24});
  for (double y : {32.5, 39.0, 45.5}) s += line({22.5, y}, {31.5, y}, kFine) + line({37.5, y}, {47.5, y}, kFine);
  return s;
}

std::string starGlyph() {
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) points.push_back(onDial(i * 36, i % 2 ? 5.8 : 13.5, {kCentre, 36.5}));
  points.push_back(points.front());
  return circle({kCentre, kCentre}, kRingRadius) + buttons::polyline(points);
}

std::string tilesGlyph() {
  std::string s = circle({kCentre, kCentre}, kRingRadius);
  for (double x : {24.5, 36.5})
    for (double y : {24.5, 36.5})
      s += cat("<rect x='", x, "' y='", y, "' width='9' height='9' rx='2' stroke-width='", kStroke, "'/>");
  return s;
}

// ---- the rating page --------------------------------------------------------

std::string heartGlyph() {
  return circle({kCentre, kCentre}, kRingRadius) +
         cat("<path d='M35 47.5 C27 41.5 21.5 37 21.5 30.8 A6.9 6.9 0 0 1 35 28.2 A6.9 6.9 0 0 1 48.5 30.8 "
             "C48.5 37 43 41.5 35 47.5 Z' fill='",
             css(palette::ember), "' stroke='", css(palette::ember), "' stroke-width='1'/>");
}

// Lettering in the ink of its picture.
std::string words(std::string_view content, Point at, Face face, double size, double tracking = 0,
                  std::string_view anchor = "middle", std::string_view attributes = "") {
  return text(content, at, face, size, cat("fill='currentColor' stroke='none' ", attributes), anchor, tracking);
}

std::string writeButton() {
  return "<rect x='1.5' y='9' width='100' height='30' rx='15' stroke-width='1.2'/>"
         "<rect x='13' y='18.4' width='15' height='11' rx='1.5' stroke-width='1.1'/>"
         "<polyline points='13.9,19.4 20.5,24.4 27.1,19.4' stroke-width='1.1'/>" +
         words("write to us", {62.5, 27.2}, faces::mono, 8.6, 0.1);
}

// ---- the credits' links -------------------------------------------------------

std::string linkButton(std::string_view caption) {
  return "<rect x='0.8' y='0.8' width='101.26' height='21.26' rx='10.6' stroke-width='0.9' opacity='0.7'/>" +
         words(caption, {51.43, 14.4}, faces::mono, 8.4, 0.5);
}

// ---- the maker's other apps ---------------------------------------------------

// A plate with the app's emblem at the left, its name and a line under it,
// and the download mark at the right.
std::string banner(std::string_view emblem, std::string_view name, std::string_view note) {
  std::string s = "<rect x='1' y='5' width='258' height='50' rx='5' stroke-width='1' opacity='0.75'/>";
  s += emblem;
  s += words(name, {62, 31.5}, faces::mono, 17, 5.2, "start");
  s += words(note, {62.5, 45}, faces::mono, 8, 1.8, "start", "opacity='0.7'");
  s += "<line x1='231' y1='18' x2='231' y2='35' stroke-width='1.6'/>"
       "<polyline points='225,29.5 231,35.5 237,29.5' stroke-width='1.6'/>"
       "<line x1='223' y1='41.5' x2='239' y2='41.5' stroke-width='1.6'/>"
       "<line x1='208' y1='14' x2='208' y2='46' stroke-width='0.8' opacity='0.35'/>";
  return s;
}

// The other game's emblem: the ring and the warm diamond of the title's promotion button.
std::string vorlasseEmblem() {
  return "<circle cx='32' cy='30' r='13' stroke-width='1.6'/>" +
         cat("<polygon points='32,23.6 38.4,30 32,36.4 25.6,30' fill='", css(palette::ember), "' stroke='",
             css(palette::ember), "' stroke-width='0.6' stroke-linejoin='round'/>");
}

// The companion app's: a ringed notebook with a line of code marks.
std::string brenlowEmblem() {
  return "<rect x='23' y='16.5' width='19' height='27' rx='2' stroke-width='1.5'/>"
         "<line x1='27.5' y1='16.5' x2='27.5' y2='43.5' stroke-width='0.9'/>"
         "<line x1='31' y1='23.5' x2='38.5' y2='23.5' stroke-width='1.3'/>"
         "<line x1='31' y1='28.5' x2='33' y2='28.5' stroke-width='1.3'/>"
         "<line x1='35.5' y1='28.5' x2='38.5' y2='28.5' stroke-width='1.3'/>"
         "<line x1='31' y1='33.5' x2='36' y2='33.5' stroke-width='1.3'/>";
}

}  // namespace

std::vector<Recipe> overlayControls() {
  std::vector<Recipe> all = {
      picture("images/slidersheet.png", 203, 35, sliderSheet(musicGlyph())),
      picture("images/slidersheet2.png", 203, 35, sliderSheet(soundGlyph())),
      picture("images/divider3.png", 320, 20, dividerSvg()),
      picture("images/btnfb.png", 50, 50, discSvg(50, friendsGlyph())),
      picture("images/btntwitter.png", 50, 50, discSvg(50, hashGlyph())),
      picture("images/btnemail.png", 50, 50, discSvg(50, envelopeGlyph())),
      picture("images/btnsms.png", 50, 50, discSvg(50, bubbleGlyph())),
      picture("images/btncredits.png", 50, 50, iconSvg(50, Ink::Night, creditsGlyph())),
      picture("images/btnrate.png", 50, 50, iconSvg(50, Ink::Night, starGlyph())),
      picture("images/btnmore.png", 50, 50, iconSvg(50, Ink::Night, tilesGlyph())),
      picture("images/btnheart.png", 40, 40, iconSvg(40, Ink::Night, heartGlyph())),
      picture("images/email_button.png", 103, 48, documentSvg(103, 48, Ink::Night, 0.8, writeButton())),
      picture("images/attributions.png", 102.86, 22.86,
              documentSvg(102.86, 22.86, Ink::Night, 0.6, linkButton("attributions"))),
      picture("images/privacy_policy.png", 102.86, 22.86,
              documentSvg(102.86, 22.86, Ink::Night, 0.6, linkButton("privacy policy"))),
      picture("images/dl_vorlasse.png", 260, 60,
              documentSvg(260, 60, Ink::Print, 0, banner(vorlasseEmblem(), "VORLASSE", "download"))),
      picture("images/dl_brenlow.png", 260, 60,
              documentSvg(260, 60, Ink::Night, 0.8, banner(brenlowEmblem(), "BRENLOW", "the cipher notebook"))),
  };
  return all;
}

}  // namespace art::buttons
