#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Kavelin need, skipping those present.
set -euo pipefail

packages=(
    cmake
    clang-format
    g++
    ninja-build
    libsqlite3-dev
    libpng-dev
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libcpp-httplib-dev
    libboost-dev
    nginx-light
    openssl
    curl
    jq
    libqrencode-dev
    poppler-utils
    zbar-tools
    pkg-config
    qt6-base-dev
    qt6-declarative-dev
    qt6-declarative-dev-tools
    # Qt Quick's accessible item, which the window's screen-reader interface builds on.
    qt6-declarative-private-dev
    qml6-module-qtqml
    qml6-module-qtqml-models
    qml6-module-qtquick
    qml6-module-qtquick-controls
    qml6-module-qtquick-layouts
    qml6-module-qtquick-templates
    qml6-module-qtquick-window
    qml6-module-qtqml-workerscript
    libqt6svg6
    qt6-positioning-dev
    libqt6positioning6-plugins
    # The real-display tests: an X server, real clicks, the desktop's URL handlers, and the
    # accessibility bus on which they find the controls and read the screen reader's tree (pyatspi);
    # gdbus activates the app as a launcher does.
    xvfb
    xdotool
    x11-utils
    xdg-utils
    dbus-daemon
    libglib2.0-bin
    at-spi2-core
    python3-pyatspi
    # Packaging: the .debs, their validators and the clean root they are installed in.
    librsvg2-bin
    dpkg-dev
    desktop-file-utils
    appstream
    lintian
    mmdebstrap
)

# One query for the whole list; a package it does not know is missing as well.
installed=" $({ dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
    sed -n 's/^installed //p' | tr '\n' ' ') "
missing=()
for package in "${packages[@]}"; do
    [[ "$installed" == *" $package "* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
