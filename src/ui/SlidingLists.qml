import QtQuick
import Kavelin.Bridge

// The three lists side by side; the slide container's state says which one is in view. Only that one
// is visible once the slide has ended, so a screen reader does not read the two out of view.
Item {
    id: lists

    readonly property NodeProxy slide: Bridge.node("Main/animatorPnlSlideContainer")
    readonly property int inView: slide ? slide.listInView : 0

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
        // Visible in view and while sliding past, so a screen reader does not read it out of view.
        MadeOnceShown {
            visible: shown
            x: lists.width
            width: lists.width
            height: lists.height
            shown: lists.inView === 1 || sliding.running
            sourceComponent: EntryList {
                containerId: "Main/transformAngehoerigeContent"
                emptyLabelId: "Main/txtKeineAngehoerigen"
            }
        }
        // Visible in view and while sliding past, so a screen reader does not read it out of view.
        MadeOnceShown {
            visible: shown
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
