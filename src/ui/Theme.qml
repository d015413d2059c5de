pragma Singleton
import QtQuick

// Sizes and colours on the 1440 × 2560 reference canvas.
QtObject {
    readonly property int canvasWidth: 1440
    readonly property int canvasHeight: 2560
    readonly property int margin: 48
    readonly property int touchHeight: 200
    readonly property int menuBarHeight: 220
    readonly property int titleBarHeight: 180
    readonly property int bannerHeight: 360
    readonly property int fontSize: 56
    readonly property int captionFontSize: 44
    readonly property int titleFontSize: 72
    readonly property int switchWidth: 160
    readonly property int animationMs: 250
    readonly property color red: "#c8102e"
    readonly property color ink: "#323232"
    readonly property color paper: "#ffffff"
    readonly property color shade: "#eef1f5"
    readonly property color frame: "#9aa3ad"
    readonly property color callGreen: "#2e923a"

    // How much of a window the canvas is shown at: whole, centred, at the largest scale that fits.
    function fit(windowWidth, windowHeight) {
        return Math.min(windowWidth / canvasWidth, windowHeight / canvasHeight);
    }
}
