import QtQuick

// Why the last change did not reach the store, in red; empty, and not shown, after one that did. An
// alert, so a screen reader announces it as it appears.
ModelLabel {
    color: Theme.red
    visible: node !== null && node.active && text !== ""
    Accessible.role: Accessible.AlertMessage
}
