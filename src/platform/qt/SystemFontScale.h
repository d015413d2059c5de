#pragma once

// The system's text size over plain text size (1.3 for 130 %), as the platform hands it to Qt: the
// screen's font DPI over the DPI that plain text is set at. On Android, Qt takes the font DPI from the
// display's scaled density, which is its density times the user's font scale; on a desktop it is the
// font DPI of its settings (Xft.dpi). Part of it that the platform turned into the device pixel ratio
// is not counted twice. At least 1: text is never made smaller than the layout was drawn for.
double SystemFontScale();
