#pragma once
// The two small marker sheets that levels animate.
#include "core/sheets.hpp"

namespace qv::hud {

// "images/2_1/arrow_sheet.png": a mark that sweeps across an 18 x 11 cell.
const core::SheetModule& arrowSheet();
// "images/2_1/smtriangle_sheet.png": a small pointer in a 6 x 16 cell.
const core::SheetModule& smtriangleSheet();

}  // namespace qv::hud
