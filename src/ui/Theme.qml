pragma Singleton
import QtQuick
import Kavelin.Bridge

// Sizes and colours in canvas units. The canvas is 1440 wide and as high as the window's shape makes
// it; the fixed bars below add up with the layout's content heights to the whole canvas, whatever its
// height, so every page fills the screen.
QtObject {
    readonly property int canvasWidth: 1440
    readonly property real canvasHeight: Bridge.canvasSize.height > 0 ? Bridge.canvasSize.height : 2560
    // Canvas units in one device-independent pixel of the window: the window sets it by its width.
    property real unitsPerDp: 3.2
    // The system's font scale: every text size follows it, and every control grows with its text.
    readonly property real textScale: Bridge.fontScale
    readonly property int margin: 48
    readonly property int touchHeight: 200
    // A list entry: 75 dp as on a 9:16 phone, fewer canvas units on a wide window, so the four
    // services and first aid fit a tablet's list too.
    readonly property real entryHeight: Math.min(touchHeight + 40, 75 * unitsPerDp)
    // The least a control is high that a finger must hit, and the least of the call button.
    readonly property real minTouchHeight: 48 * unitsPerDp
    readonly property real minCallHeight: 72 * unitsPerDp
    // A service's picture on its details: smaller on a short screen, never squeezed away.
    readonly property real leastPictureHeight: 64 * unitsPerDp
    // The bar at the top of every screen: the main screen's menu, a page's title.
    readonly property int menuBarHeight: 218
    readonly property int titleBarHeight: 218
    // The list titles: with the menu bar and the main content they leave the banner bar its 640.
    // At least a finger's height: on a narrow phone the banner bar gives up the difference.
    readonly property real listTitleHeight: Math.max(147, minTouchHeight)
    readonly property int bannerHeight: 360
    // The practice mode's band over the top of every page.
    readonly property int uebungBandHeight: 96
    // On a 360 dp phone (4 units a dp): body text 16 dp, captions 13 dp, nothing under 12 dp.
    readonly property real fontSize: 64 * textScale
    readonly property real captionFontSize: 52 * textScale
    readonly property real numberFontSize: 104 * textScale
    readonly property real titleFontSize: 80 * textScale
    readonly property int switchWidth: 160
    readonly property int animationMs: 250
    readonly property color red: "#c8102e"
    readonly property color ink: "#323232"
    readonly property color paper: "#ffffff"
    readonly property color shade: "#eef1f5"
    readonly property color frame: "#767f8a"
    readonly property color callGreen: "#2e923a"
    // The page's main action and the links: not the red of the title bar and of what destroys.
    readonly property color primary: "#1d4e89"
    readonly property color black: "#000000"
    // Text that says less than the rest (a field's caption, a hint), still at least 4.5 : 1 on paper.
    readonly property color quiet: "#5b6470"
    // The practice mode's band: seen at once, on every page.
    readonly property color uebungYellow: "#ffd200"

    // Every colour of text over what is behind it, each at least 4.5 : 1; the contrast test reads it.
    readonly property var textPairs: [
        { name: "text on paper", text: ink, background: paper },
        { name: "text on shade", text: ink, background: shade },
        { name: "quiet text on paper", text: quiet, background: paper },
        { name: "title on red", text: paper, background: red },
        { name: "hint on paper", text: red, background: paper },
        { name: "destructive caption on paper", text: red, background: paper },
        { name: "link on paper", text: primary, background: paper },
        { name: "caption on the light button", text: ink, background: shade },
        { name: "secondary caption on paper", text: ink, background: paper },
        { name: "practice band", text: black, background: uebungYellow }
    ]
    // The frames of the inputs, drop-downs and outlined buttons against the page, each at least 3 : 1.
    readonly property var framePairs: [
        { name: "input frame on paper", frame: frame, background: paper },
        { name: "secondary button on paper", frame: ink, background: paper },
        { name: "destructive button on paper", frame: red, background: paper },
        { name: "disabled button's frame on its shade", frame: frame, background: shade }
    ]
    // The fills of buttons whose caption the page chooses with captionOn: the theme's and the model's
    // (the call and web buttons, usable and dimmed).
    readonly property var buttonFills: [primary, red, ink, callGreen, Qt.rgba(46 / 255, 146 / 255, 58 / 255, 100 / 255),
        Qt.rgba(33 / 255, 89 / 255, 167 / 255, 1), Qt.rgba(33 / 255, 89 / 255, 167 / 255, 100 / 255)]

    // How much of a window the canvas is shown at: whole, centred, at the largest scale that fits.
    function fit(windowWidth: real, windowHeight: real): real {
        return Math.min(windowWidth / canvasWidth, windowHeight / canvasHeight);
    }
    // The source of the app's own picture of that name; none for no name.
    function asset(name: string): string {
        return name === "" ? "" : "image://asset/" + name;
    }
    // The source of a model image's picture: its pixels from the bridge, or else the asset of its name.
    function pictureOf(image: NodeProxy): string {
        return !image ? "" : image.pictureSource !== "" ? image.pictureSource : asset(image.picture);
    }
    // The colour as it shows over paper with its alpha.
    function overPaper(c: color): color {
        return Qt.rgba(c.r * c.a + (1 - c.a), c.g * c.a + (1 - c.a), c.b * c.a + (1 - c.a), 1);
    }
    // One sRGB channel as linear light.
    function linear(v: real): real {
        return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
    }
    function luminance(c: color): real {
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    }
    function contrast(a: color, b: color): real {
        const la = luminance(a);
        const lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }
    // The caption colour for a button of this fill: white or black, whichever reads better over it.
    function captionOn(fill: color): color {
        const shown = overPaper(fill);
        return contrast(paper, shown) >= contrast(black, shown) ? paper : black;
    }
}
