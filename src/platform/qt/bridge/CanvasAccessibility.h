#pragma once

// While it lives, a screen reader is given every accessible item of the window as CanvasAccessibleItem
// tells it, in place of Qt's own interface. Made before the window's QML, which is read from its start.
class CanvasAccessibility {
public:
    CanvasAccessibility();
    ~CanvasAccessibility();
    CanvasAccessibility(const CanvasAccessibility&) = delete;
    CanvasAccessibility& operator=(const CanvasAccessibility&) = delete;
};
