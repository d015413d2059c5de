/*
 * Copies a widget node's current properties into a value made of Qt types. SnapshotOf fills in
 * what all kinds share and then passes the half-filled snapshot to ReadKindProperties, which adds
 * what the node's kind has. For a Panel, ReadPanelState also splits the state name into the flags
 * the QML draws from. Fields that no step writes keep the defaults of NodeSnapshot.
 */
#include "platform/qt/bridge/NodeSnapshot.h"

#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& text : texts)
        list.append(ToQString(text));
    return list;
}

QColor ToQColor(const Color& color) {
    return QColor(color.r, color.g, color.b, color.a);
}

QVector3D ToQVector3D(const Vector3& vector) {
    return QVector3D(vector.x, vector.y, vector.z);
}

// The state names are the animators' of Panel.h.
void ReadPanelState(const std::string& state, NodeSnapshot& snapshot) {
    // "ShownFast" gives shown without animated, while "Selected" gives selected and animated but
    // not shown. A name unknown here reads as hidden, animated and unselected, with list 0 in
    // view.
    snapshot.shown = state == "Shown" || state == "ShownFast";
    snapshot.animated = state != "ShownFast";
    snapshot.selected = state == "Selected";
    snapshot.listInView = state == "Angehoerige" ? 1 : state == "Sonstige" ? 2 : 0;
}

void ReadKindProperties(const Node& node, NodeSnapshot& snapshot) {
    // The casts are unchecked, so GetKind() must name the node's real class. There is no default
    // case: a kind added to the enum without a case here would leave its own properties at their
    // empty values.
    switch (node.GetKind()) {
    case Node::Kind::Panel: {
        const auto& panel = static_cast<const Panel&>(node);
        snapshot.state = ToQString(panel.State());
        ReadPanelState(panel.State(), snapshot);
        snapshot.triggers = ToQStringList(panel.Triggers());
        break;
    }
    case Node::Kind::Button: {
        const auto& button = static_cast<const Button&>(node);
        snapshot.interactable = button.IsInteractable();
        snapshot.color = ToQColor(button.ImageColor());
        snapshot.picture = ToQString(button.PictureName());
        snapshot.pictureRef = button.GetPicture();
        break;
    }
    case Node::Kind::TextLabel: {
        const auto& label = static_cast<const TextLabel&>(node);
        snapshot.text = ToQString(label.Text());
        snapshot.color = ToQColor(label.TextColor());
        break;
    }
    case Node::Kind::TextInput: {
        const auto& input = static_cast<const TextInput&>(node);
        snapshot.text = ToQString(input.Text());
        snapshot.placeholder = ToQString(input.Placeholder());
        break;
    }
    case Node::Kind::DropDown: {
        const auto& dropDown = static_cast<const DropDown&>(node);
        snapshot.options = ToQStringList(dropDown.Options());
        snapshot.value = dropDown.Value();
        break;
    }
    case Node::Kind::Toggle:
        snapshot.isOn = static_cast<const Toggle&>(node).IsOn();
        break;
    case Node::Kind::Image: {
        const auto& image = static_cast<const Image&>(node);
        snapshot.picture = ToQString(image.PictureName());
        snapshot.pictureRef = image.GetPicture();
        snapshot.color = ToQColor(image.ImageColor());
        break;
    }
    case Node::Kind::CanvasGroup: {
        const auto& group = static_cast<const CanvasGroup&>(node);
        snapshot.interactable = group.IsInteractable();
        snapshot.alpha = group.Alpha();
        break;
    }
    case Node::Kind::Node:
        break;
    }
}

} // namespace

NodeSnapshot SnapshotOf(const Node& node) {
    const auto& rect = node.Rect();
    NodeSnapshot snapshot;
    // Set only here, which is what tells a live node's snapshot from a default one.
    snapshot.valid = true;
    snapshot.id = ToQString(node.Id());
    snapshot.kind = ToQString(Node::KindName(node.GetKind()));
    snapshot.name = ToQString(node.Name());
    snapshot.active = node.IsActive();
    snapshot.size = QSizeF(rect.size.x, rect.size.y);
    snapshot.position = ToQVector3D(rect.position);
    snapshot.scale = ToQVector3D(rect.scale);
    // Comes after the common fields and writes none of them, so both parts can be changed
    // independently.
    ReadKindProperties(node, snapshot);
    return snapshot;
}
