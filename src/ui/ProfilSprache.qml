pragma Singleton
import QtQuick
import Kavelin.Bridge

// The language of the profile's pages: English while the view's switch is on, for a helper from abroad.
// The captions the model holds switch with it on their own; these are the words only the pages hold.
QtObject {
    readonly property NodeProxy englisch: Bridge.node("Profil/togEnglisch")
    readonly property bool isEnglisch: englisch !== null && englisch.isOn

    function of(deutsch: string, english: string): string {
        return isEnglisch ? english : deutsch;
    }
}
