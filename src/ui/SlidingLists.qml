import QtQuick
import Kavelin.Bridge

// The three lists side by side; the slide container's state says which one is in view. Only that one
// is visible once the slide has ended, so a screen reader does not read the two out of view.
Item {
    id: lists

    readonly property NodeProxy slide: Bridge.node("Main/animatorPnlSlideContainer")
    readonly property int inView: slide ? slide.listInView : 0

    // A list the start does not show is made the first time it is shown, sliding past included, and
    // then kept: the first frame waits only for the list in view.
    component ListOnceShown: Loader {
        required property bool shown

        active: false
        visible: shown
        onShownChanged: if (shown) active = true
        Component.onCompleted: if (shown) active = true
    }

    clip: true

    // Placed by hand: a Row would close the gap of a list that is not visible.
    Item {
        x: -lists.inView * lists.width
        height: lists.height
        Behavior on x {
            NumberAnimation {
                id: sliding
                duration: Theme.animationMs
                easing.type: Easing.OutCubic
            }
        }
        NotrufeList {
            width: lists.width
            height: lists.height
            visible: lists.inView === 0 || sliding.running
        }
        ListOnceShown {
            x: lists.width
            width: lists.width
            height: lists.height
            shown: lists.inView === 1 || sliding.running
            sourceComponent: EntryList {
                containerId: "Main/transformAngehoerigeContent"
                emptyLabelId: "Main/txtKeineAngehoerigen"
            }
        }
        ListOnceShown {
            x: 2 * lists.width
            width: lists.width
            height: lists.height
            shown: lists.inView === 2 || sliding.running
            sourceComponent: EntryList {
                containerId: "Main/transformSonstigeContent"
                emptyLabelId: "Main/txtKeineSonstigen"
            }
        }
    }
}
