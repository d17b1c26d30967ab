// The rotating tiles (2_12): fifteen pieces of the instrument panel, each
// turned away from upright, put right one eighth of a turn a tap.
#include <array>
#include <string>

#include "chapter2.hpp"
#include "levels/families/rotating_tiles.hpp"

namespace qv::levels {
namespace {

// Where each tile stands, left of and above the screen's middle (the grid sits 15 points low).
constexpr std::array<Vec2, 15> kTilePlaces{{{84.5f, 188.5f},
                                            {-3.8f, 188.6f},
                                            {-92, 188.9f},
                                            {84.7f, 104.1f},
                                            {-4, 104.1f},
                                            {-92.5f, 104},
                                            {84.3f, 19.6f},
                                            {-4, 19.4f},
                                            {-92.4f, 19.5f},
                                            {84.6f, -65.2f},
                                            {-4, -65},
                                            {-92, -65},
                                            {84.6f, -149.7f},
                                            {-4, -149.8f},
                                            {-92.4f, -149.7f}}};
// The panel's pictures: 659 points tall, and the bleed above and below.
constexpr float kTileSide = 55, kGridDrop = 15, kPanelHeight = 659 + kBleedingPicture.y - kPictureSize.y;

void instrumentTiles(Level& l) {
  auto& g = l.game().geometry;
  Ref<ImageNode> bg = l.background("images/2_12/bg.png");
  bg->height = kPanelHeight;
  TileBoard board;
  for (size_t i = 0; i < kTilePlaces.size(); ++i) {
    ButtonImage face{"images/2_12/" + std::to_string(i + 1) + ".png", kTileSide, kTileSide};
    auto tile = l.puzzle().add<PushButton>(face, face);
    tile->name = "tile" + std::to_string(i + 1);
    tile->x = g.middleX - kTilePlaces[i].x;
    tile->y = g.middleY - kTilePlaces[i].y + kGridDrop;
    board.tiles.emplace_back(tile);
  }
  Group& puzzle = l.puzzle();
  board.solvedPicture = [&puzzle, &g] {
    auto whole = puzzle.image("images/2_12/bg2.png", 384, kPanelHeight, g.middleX, g.middleY);
    whole->name = "solved";
    return Ref<Node>(whole);
  };
  core::Game& game = l.game();
  board.onSolved = [&game] { game.navigation.correctAnswer(); };
  rotatingTiles(game, std::move(board), [&scene = l.scene()] { return scene.whileActive(); });
}

}  // namespace

void defineTileLevels(const std::shared_ptr<Kit>& kit) {
  defineLevelScene(kit, [] {
    LevelDef d;
    d.section = 2;
    d.sub = 12;
    d.hud = HudSet::Full;
    d.music = {.loop = "ambient_1"};
    d.build = instrumentTiles;
    return std::vector<LevelDef>{d};
  });
}

}  // namespace qv::levels
