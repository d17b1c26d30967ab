/*
 * Builds a label on a plate near the foot of the stage and lets chained tweens remove it: 200 ms
 * in, 1800 ms held, 400 ms out, 2400 ms in all.
 */
#include "notice.hpp"

namespace qv::app {

void showNotice(core::Game& game, const std::string& text) {
  auto& g = game.geometry;
  auto notice = game.engine.stage().group();
  notice->name = "notice";
  notice->x = g.middleX;
  notice->y = g.bottom - 70;
  TextStyle style{game.fonts.Range, 9, 0, Align::Center};
  auto label = notice->text(text, 0, 0, style, Color::rgb(236, 236, 236));
  // Sized from the label, so made after it and then sent behind: a 100 by 12 label gets a 128 by
  // 28 plate.
  auto plate = notice->roundedRect(0, 0, label->width + 28, label->height + 16, 8, Color::rgb(0, 26, 41, 0.92f));
  plate->stroke = Color::rgb(41, 255, 242, 0.5f);
  plate->strokeWidth = 1;
  plate->toBack();
  notice->alpha = 0;
  const Ref<Group>& keep = notice;
  notice->tween({.alpha = 1, .time = 200, .onComplete = [keep] {
                   if (keep)
                     keep->tween({.alpha = 0, .time = 400, .delay = 1800, .onComplete = [keep] {
                                    if (keep) keep->removeSelf();
                                  }});
                 }});
}

}  // namespace qv::app
