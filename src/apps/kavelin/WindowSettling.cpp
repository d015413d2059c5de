#include "WindowSettling.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <vector>

namespace {

// An animation of its own, of a Behavior or in a transition: Qt's animation types share no public base.
bool Moves(const QObject& object) {
    return (object.inherits("QQuickAbstractAnimation") || object.inherits("QQuickTransition")) &&
           object.property("running").toBool();
}

// Image, Loader and the other types that load report it in a `status` with a Loading value.
bool Loads(const QObject& object) {
    const auto* meta = object.metaObject();
    const int index = meta->indexOfProperty("status");
    if (index < 0)
        return false;
    const auto status = meta->property(index);
    return status.isEnumType() && status.read(&object).toInt() == status.enumerator().keyToValue("Loading");
}

} // namespace

const QObject* FirstUnsettled(const QQuickWindow& window) {
    // The objects a page declares are the children of their object; the items a Repeater or a view
    // makes are only the children of their parent item.
    std::vector<const QObject*> open{&window};
    QSet<const QObject*> seen{&window};
    const auto visit = [&](const QObject* object) {
        if (!seen.contains(object)) {
            seen.insert(object);
            open.push_back(object);
        }
    };
    visit(window.contentItem());
    while (!open.empty()) {
        const auto* object = open.back();
        open.pop_back();
        if (Moves(*object) || Loads(*object))
            return object;
        for (const auto* child : object->children())
            visit(child);
        if (const auto* item = qobject_cast<const QQuickItem*>(object))
            for (const auto* child : item->childItems())
                visit(child);
    }
    return nullptr;
}
