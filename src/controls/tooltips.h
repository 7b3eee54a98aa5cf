// Tooltips that read under any style: their text in the palette's ToolTipText
// on its ToolTipBase, the pair mended where it falls short of the contrast
// text needs. A style may draw a tooltip otherwise (Windows's themed one
// takes its colours from the theme, which under wine gives grey text on
// white): the tooltips are drawn by the same style with that one part taken
// from the palette.
#pragma once

#include <QPalette>

namespace controls {

// For every tooltip the application shows from now on.
void keepToolTipsReadable();

// The palette's tooltip colours in every colour group, each text that is not
// readable on its base replaced by black or white, whichever reads better.
QPalette readableToolTipPalette(const QPalette& palette);

}  // namespace controls
