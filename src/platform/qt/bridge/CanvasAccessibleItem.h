#pragma once

#include <QtQuick/private/qaccessiblequickitem_p.h>

// What a screen reader is told of an item on the scaled canvas. Qt reports an item's corner in window
// pixels but its size in the item's own units, 1440 wide on the canvas, and calls a disabled control
// enabled; here the size is scaled too and cut to what the window and the clipping views show, and a
// disabled item says so. While a modal overlay (a shown popup menu or dialog) lies over its siblings,
// the reader is given only the overlay and what is drawn above it.
class CanvasAccessibleItem : public QAccessibleQuickItem {
public:
    explicit CanvasAccessibleItem(QQuickItem* item)
        : QAccessibleQuickItem(item) {}

    QRect rect() const override;
    QAccessible::State state() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QQuickItem*> ReachableChildren() const;
};
