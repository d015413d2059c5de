#pragma once

#include "platform/widgets/Node.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

class NodeProxy;
class WidgetBridge;

// The children of one container as a list model: one row per child, with its widget id and its proxy.
// After each change of the container it inserts and removes only the rows that changed, so a view
// keeps the delegates of the others.
class ChildrenModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A container's children come from its NodeProxy.")

public:
    enum Role { NodeIdRole = Qt::UserRole + 1, NodeRole };

    // No container gives an empty model.
    ChildrenModel(Node* container, WidgetBridge& bridge, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Follows the container's children after a change.
    void Sync();
    // The container is being destroyed: every row goes while the children still live.
    void Clear();

private:
    struct Row {
        Node* node;
        QPointer<NodeProxy> proxy;
    };

    void RemoveRowsGoneFrom(const std::vector<Node*>& children);
    void InsertRows(std::size_t at, const std::vector<Node*>& added);
    void ReportIdChange(const NodeProxy* proxy);

    Node* container_;
    WidgetBridge& bridge_;
    std::vector<Row> rows_;
};
