#pragma once

namespace map {

// The map's texts: its label fillers and the language window, over the canvases the
// map's screen and shell have built ("MapCanvas", "MapWindows").
void buildMapTexts();

}  // namespace map
