#pragma once

#include "platform/widgets/Geometry.h"

// The root canvas for a window of this shape: the reference width, and the height the window's shape
// gives it, so the canvas fills the window with no bars; the layout then fits the screens to it. A
// window without an area keeps the reference canvas.
Vector2 CanvasForWindow(float windowWidth, float windowHeight);
