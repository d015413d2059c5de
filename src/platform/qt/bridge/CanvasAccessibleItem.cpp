#include "CanvasAccessibleItem.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Qt's own fallbacks for an item without a size of its own: its implicit size, then its parent's.
QSizeF SizeOf(const QQuickItem& item) {
    QSizeF size(item.width(), item.height());
    if (size.isEmpty())
        size = QSizeF(item.implicitWidth(), item.implicitHeight());
    if (size.isEmpty() && item.parentItem() != nullptr)
        size = item.parentItem()->size();
    return size;
}

// The part of the item the window shows, in window pixels: scaled with the canvas, cut by every
// clipping view above it (a list scrolled by) and by the window.
QRectF ShownPart(const QQuickItem& item) {
    QRectF shown = item.mapRectToScene(QRectF(QPointF(0, 0), SizeOf(item)));
    for (const QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem())
        if (above->clip())
            shown &= above->mapRectToScene(QRectF(QPointF(0, 0), above->size()));
    return shown & QRectF(QPointF(0, 0), item.window()->size());
}

bool IsModal(QQuickItem* item) {
    if (!item->isVisible())
        return false;
    const QAccessibleInterface* overlay = QAccessible::queryAccessibleInterface(item);
    return overlay != nullptr &&
           (overlay->role() == QAccessible::PopupMenu || overlay->role() == QAccessible::Dialog);
}

} // namespace

QRect CanvasAccessibleItem::rect() const {
    const QRect qtRect = QAccessibleQuickItem::rect();
    if (qtRect.isNull())
        return qtRect; // not shown
    QRectF shown = ShownPart(*item());
    // Scrolled out of view: where it lies, so a reader can still step to it; its state says offscreen.
    if (shown.isEmpty())
        shown = item()->mapRectToScene(QRectF(QPointF(0, 0), SizeOf(*item())));
    const QRect pixels = shown.toAlignedRect();
    return {item()->window()->mapToGlobal(pixels.topLeft()), pixels.size()};
}

QAccessible::State CanvasAccessibleItem::state() const {
    QAccessible::State state = QAccessibleQuickItem::state();
    if (!item()->isEnabled())
        state.disabled = true;
    if (!state.invisible && item()->window() != nullptr && ShownPart(*item()).isEmpty())
        state.offscreen = true;
    return state;
}

QList<QQuickItem*> CanvasAccessibleItem::ReachableChildren() const {
    QList<QQuickItem*> children = childItems();
    for (auto at = children.size(); at-- > 0;)
        if (IsModal(children.at(at)))
            return children.mid(at);
    return children;
}

QAccessibleInterface* CanvasAccessibleItem::child(int index) const {
    const auto children = ReachableChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int CanvasAccessibleItem::childCount() const {
    return static_cast<int>(ReachableChildren().size());
}

int CanvasAccessibleItem::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr)
        return -1;
    return static_cast<int>(ReachableChildren().indexOf(qobject_cast<QQuickItem*>(child->object())));
}
