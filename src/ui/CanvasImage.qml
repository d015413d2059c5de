import QtQuick

// A picture drawn at the size it is shown at, not at the canvas's, off the UI thread. It is drawn only
// once its size and the window's are known: drawn before, it would be drawn twice.
Image {
    property url picture
    readonly property real fit: Theme.fit(Window.width, Window.height)

    sourceSize.width: Math.ceil(width * fit)
    sourceSize.height: Math.ceil(height * fit)
    // Not by sourceSize, which the Image sets again to the size it loaded: a picture cached already loads
    // at once, and its source would depend on itself.
    source: width * fit > 0 && height * fit > 0 ? picture : ""
    fillMode: Image.PreserveAspectFit
    asynchronous: true
}
