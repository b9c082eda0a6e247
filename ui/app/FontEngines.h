#pragma once

namespace bottles {

// Qt loads a font's engine (its file, through fontconfig) the first time text is drawn or
// measured in it, and that takes memory: a paint event of the chart window that loads one when
// the address space is short throws std::bad_alloc inside Qt. So every font the main window and
// the chart window draw in (the application's, the form's, the order tiles' numbers and the
// pictures' families, sizes and weights, bold too) is loaded once, as the window starts, by
// drawing a short text in each into a small picture; Qt keeps the engines for later paints.
//
// Call it once the application is made and before the main window is built.
void LoadFontEngines();

} // namespace bottles
