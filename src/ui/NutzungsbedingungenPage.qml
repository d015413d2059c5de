import QtQuick
import QtQuick.Layouts

// The terms of use of the first start: the text to read, the accept switch, continue and quit. No back
// arrow: there is nothing to go back to (the back key sends the app to the background). Until the end
// of the text is in view, a fade and a line at its foot say that it goes on.
PageFrame {
    id: page

    title: "Nutzungsbedingungen"
    withBack: false
    contentRectangle: "Nutzungsbedingungen/transformPnlNutzungsbedingungen"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Flickable {
            id: text
            readonly property bool atEnd: contentY + height >= contentHeight - 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: terms.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ModelLabel {
                id: terms
                width: parent.width
                widgetId: "Nutzungsbedingungen/txtNutzungsbedingungen"
                font.pixelSize: Theme.fontSize
            }
        }
        Rectangle {
            visible: !text.atEnd
            Layout.fillWidth: true
            Layout.topMargin: -Theme.margin - 160
            Layout.preferredHeight: 160
            gradient: Gradient {
                GradientStop { position: 0; color: "#00ffffff" }
                GradientStop { position: 0.6; color: Theme.paper }
            }
            Text {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Weiterlesen ▾"
                font.pixelSize: Theme.captionFontSize
                font.bold: true
                color: Theme.quiet
                Accessible.ignored: true
            }
        }
        ModelSwitch {
            widgetId: "Nutzungsbedingungen/togAkzeptieren"
            text: "Ich akzeptiere die Nutzungsbedingungen"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "Nutzungsbedingungen/btnFortfahren"
            captionId: "Nutzungsbedingungen/txtFortfahren"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "Nutzungsbedingungen/btnAbbrechen"
            text: "Beenden"
            kind: "secondary"
            Layout.fillWidth: true
        }
    }
    ListScrollIndicator {
        list: text
        inMargin: true
    }
}
