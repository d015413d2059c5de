# What the app loads at run time and no linker sees, so dpkg-shlibdeps cannot find it: Qt's QML
# modules and plugins, the libraries they open by name, and the opener of links. Each line says what
# loads it (read off `LD_DEBUG=files kavelin --script …` offscreen; tests/package/clean-root-test.sh runs
# the installed app with these alone).
set(KAVELIN_RUNTIME_PACKAGES
    qml6-module-qtquick-controls   # QtQuick.Controls: its Basic style and impl plugins
    qml6-module-qtquick-templates  # QtQuick.Templates, which the controls are made of
    qml6-module-qtquick-layouts    # QtQuick.Layouts
    qml6-module-qtquick-window     # QtQuick.Window
    qml6-module-qtqml-workerscript # QtQml.WorkerScript, which QtQuick imports
    libqt6svg6                     # the SVG image plugin: every picture of src/ui is an SVG
    libqt6positioning6-plugins     # the GeoClue position plugin, the device's position
    libssl3                        # HTTPS: Qt's TLS backend opens OpenSSL by its file name
    xdg-utils                      # tel:, sms: and https: reach the desktop's handlers through xdg-open
    # The screen reader's view of the window's items builds on Qt Quick's private accessibility class,
    # whose layout holds for this one Qt release only.
    "qt6-declarative-abi (= ${Qt6_VERSION})"
)
