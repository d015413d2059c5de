#include "CanvasAccessibility.h"

#include "CanvasAccessibleItem.h"

#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>

namespace {

QAccessibleInterface* Create(const QString& className, QObject* object) {
    // Asked once per class from the most derived one up; Qt's own answers at this class too.
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new CanvasAccessibleItem(item);
}

} // namespace

CanvasAccessibility::CanvasAccessibility() {
    QAccessible::installFactory(&Create);
}

CanvasAccessibility::~CanvasAccessibility() {
    QAccessible::removeFactory(&Create);
}
