#pragma once
// The two small marker sheets that levels animate.
#include "core/sheets.hpp"

namespace qv::hud {

// "images/markers/arrow_sheet.png": a mark that sweeps across an 18 x 11 cell.
const core::SheetModule& arrowSheet();
// "images/markers/smtriangle_sheet.png": a small pointer in a 6 x 16 cell.
const core::SheetModule& smtriangleSheet();

}  // namespace qv::hud
