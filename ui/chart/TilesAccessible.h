#pragma once

namespace bottles {

// Makes Qt's accessibility read the bottle tiles (TOrderTiles) as a list with one item per tile,
// each named as TOrderTiles::TileName says ("место 5, тип 2") and placed where the tile is drawn:
// the row paints its tiles, so a screen reader would otherwise hear one nameless area. Installs
// once however often it is called.
void InstallTilesAccessible();

} // namespace bottles
