#pragma once

#include "platform/widgets/Geometry.h"

// The root canvas for a window of this shape: the reference width, and the height the window's shape
// gives it, so the canvas fills the window with no bars; the layout then fits the screens to it. The
// screens are laid out for phones and tablets held upright: a window wider than 3:4 gets the 3:4
// canvas, shown whole between bars, and a window without an area the reference canvas.
Vector2 CanvasForWindow(float windowWidth, float windowHeight);
