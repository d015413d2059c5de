#include "platform/qt/bridge/ChildrenModel.h"

#include "platform/qt/bridge/NodeProxy.h"
#include "platform/qt/bridge/WidgetBridge.h"

#include <algorithm>

ChildrenModel::ChildrenModel(Node* container, WidgetBridge& bridge, QObject* parent)
    : QAbstractListModel(parent)
    , container_(container)
    , bridge_(bridge) {
    if (container_)
        InsertRows(0, container_->Children());
}

int ChildrenModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ChildrenModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    if (!row.proxy)
        return {};
    switch (role) {
    case NodeIdRole:
        return row.proxy->id();
    case NodeRole:
        return QVariant::fromValue<QObject*>(row.proxy.data());
    default:
        return {};
    }
}

QHash<int, QByteArray> ChildrenModel::roleNames() const {
    return {{NodeIdRole, "nodeId"}, {NodeRole, "node"}};
}

void ChildrenModel::Sync() {
    const auto children = container_->Children();
    RemoveRowsGoneFrom(children);
    // The rows left keep the children's order, so the children before the next kept row are the new
    // ones, and a moved child's row, taken out above, comes back at its new place.
    for (std::size_t at = 0; at < children.size(); ++at) {
        const Node* nextKept = at < rows_.size() ? rows_[at].node : nullptr;
        auto end = at;
        while (end < children.size() && children[end] != nextKept)
            ++end;
        if (end > at)
            InsertRows(at, {children.begin() + static_cast<std::ptrdiff_t>(at),
                            children.begin() + static_cast<std::ptrdiff_t>(end)});
        at = end;
    }
}

void ChildrenModel::Clear() {
    container_ = nullptr;
    if (rows_.empty())
        return;
    beginRemoveRows({}, 0, rowCount() - 1);
    rows_.clear();
    endRemoveRows();
}

void ChildrenModel::RemoveRowsGoneFrom(const std::vector<Node*>& children) {
    // Gone: its child was destroyed (pointers compared only: a gone row's node is already deleted), or
    // moved before a child whose row is kept. Kept rows are in the children's order, so each row is
    // looked for only after the last kept one: a change of one child walks the children once, not once
    // for every row (a list of 5,000 filled entry by entry took seconds).
    std::vector<bool> goneRows(rows_.size());
    auto keptUpTo = children.begin();
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const auto found = std::find(keptUpTo, children.end(), rows_[row].node);
        goneRows[row] = found == children.end();
        if (!goneRows[row])
            keptUpTo = found + 1;
    }
    const auto gone = [&](std::size_t row) { return goneRows[row]; };
    // From the back, so the rows before a removed run keep their numbers.
    for (auto end = rows_.size(); end > 0;) {
        if (!gone(end - 1)) {
            --end;
            continue;
        }
        auto first = end - 1;
        while (first > 0 && gone(first - 1))
            --first;
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(end - 1));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                    rows_.begin() + static_cast<std::ptrdiff_t>(end));
        endRemoveRows();
        end = first;
    }
}

void ChildrenModel::InsertRows(std::size_t at, const std::vector<Node*>& added) {
    if (added.empty())
        return;
    std::vector<Row> inserted;
    for (auto* child : added) {
        auto* proxy = bridge_.ProxyFor(*child);
        // An entry is named after it was appended: its row's id changes with it.
        connect(proxy, &NodeProxy::idChanged, this, [this, proxy] { ReportIdChange(proxy); });
        inserted.push_back({child, proxy});
    }
    const auto first = static_cast<int>(at);
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    endInsertRows();
}

void ChildrenModel::ReportIdChange(const NodeProxy* proxy) {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [proxy](const Row& row) { return row.proxy == proxy; });
    if (found == rows_.end())
        return;
    const auto changed = index(static_cast<int>(found - rows_.begin()));
    emit dataChanged(changed, changed, {NodeIdRole});
}
