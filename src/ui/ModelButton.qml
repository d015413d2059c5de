import QtQuick
import Kavelin.Bridge

// A Button of the model: pressable while the model says so; a click goes to the model. One look per
// `kind`: "primary" filled, "secondary" outlined, "destructive" outlined in red, "link" underlined text,
// "call" filled with `tint` (the model's colour where it gives one). A button whose caption is a label of
// the model (`captionId`) shows that label's text; while it takes no tap it is drawn light, in the
// label's own dimmed colour. A button that cannot do its job (`unavailableText`: a call without a
// number) is drawn as a small outlined one that says why. Drawn without Qt Quick Controls, so the pages
// on the call path need none.
PlainButton {
    id: control

    required property string widgetId
    property string captionId: ""
    property string kind: "primary"
    property color tint: Theme.primary
    property string unavailableText: ""
    readonly property NodeProxy node: Bridge.node(widgetId)
    readonly property NodeProxy caption: Bridge.node(captionId)
    readonly property bool unavailable: !enabled && unavailableText !== ""
    readonly property string look: unavailable ? "secondary" : kind
    readonly property bool filled: enabled && (look === "primary" || look === "call")
    readonly property color fillColour: look === "call" ? tint : Theme.primary
    readonly property color lineColour: look === "destructive" ? Theme.red : Theme.ink
    // The details buttons shrink on short screens, by the layout's scale, never below a finger's size.
    property real sizeScale: 1
    readonly property real leastHeight: kind === "call" && !unavailable ? Theme.minCallHeight : Theme.minTouchHeight
    property font font
    // A caption too long for one line (large text, a narrow phone) takes a second, never cut.
    property int captionLines: 2
    readonly property int horizontalPadding: 24
    readonly property int verticalPadding: 12
    // What a screen reader says of the button while it takes no tap, so a tap on it is never silent.
    property string unavailableReason: unavailableText !== "" ? unavailableText : "Zurzeit nicht verfügbar"

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    text: caption ? caption.text : ""
    Accessible.description: enabled ? "" : unavailableReason
    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: Math.max(unavailable ? Theme.touchHeight : Theme.touchHeight * sizeScale, leastHeight,
                             label.implicitHeight + 2 * verticalPadding)
    font.pixelSize: Theme.fontSize
    font.bold: kind === "call" || kind === "primary"
    font.underline: look === "link"
    onClicked: node.click()

    Rectangle {
        id: fill
        anchors.fill: parent
        visible: control.look !== "link"
        radius: Math.min(32, height / 4)
        color: control.filled ? control.fillColour : control.enabled ? Theme.paper : Theme.shade
        border.width: control.filled ? 0 : control.enabled ? 6 : 3
        border.color: control.enabled ? control.lineColour : Theme.frame
        // Pressed: a dark veil over the fill, drawn apart so the caption keeps its colour.
        Rectangle {
            anchors.fill: parent
            radius: fill.radius
            color: Theme.black
            opacity: control.down ? 0.15 : 0
        }
    }
    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: control.horizontalPadding
        anchors.rightMargin: control.horizontalPadding
        anchors.topMargin: control.verticalPadding
        anchors.bottomMargin: control.verticalPadding
        text: control.unavailable ? control.unavailableText : control.text
        font: control.font
        color: control.filled ? Theme.captionOn(control.fillColour)
               : !control.enabled ? (control.caption ? control.caption.color : Theme.quiet)
               : control.look === "destructive" ? Theme.red
               : control.look === "link" ? Theme.primary : Theme.ink
        horizontalAlignment: control.look === "link" ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
        maximumLineCount: control.captionLines
        Accessible.ignored: true
    }
}
