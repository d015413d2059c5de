/*
 * Holds the about panel's fixed German texts as compile-time constants, which BuildUeber copies
 * into std::string for its labels. The views own nothing but point at string literals, which last
 * for the whole run. Being inline, each constant is one object however many sources include the
 * header. The licence text is a single literal joined from adjacent pieces: each entry ends in a
 * line break except the last, whose two pieces have no break between them and so form one line of
 * text, ending in "GCC Runtime Library Exception".
 */
#pragma once

#include <string_view>

// Shown alone in the panel's first label; the version below it is joined from KAVELIN_VERSION in
// BuildUeber and has no constant here.
inline constexpr std::string_view UeberProduktname = "Kavelin";
// The prefix "Hersteller: " is part of the text, so BuildUeber adds nothing in front of it.
inline constexpr std::string_view UeberHersteller = "Hersteller: Kavelin, Österreich";

// Every library the app links or loads and its licence; the full texts come with each library.
// tests/package/check-licences.sh compares it with what the running app maps.
inline constexpr std::string_view UeberLizenzen =
    "Diese App verwendet folgende Software:\n\n"
    "Qt 6 – GNU Lesser General Public License, Version 3\n"
    "libqrencode – GNU Lesser General Public License, Version 2.1 oder später\n"
    "SQLite – gemeinfrei (Public Domain)\n"
    "OpenSSL – Apache License 2.0\n"
    "libpng – PNG Reference Library License, Version 2\n"
    "libjpeg-turbo – IJG License, BSD License, zlib License\n"
    "zlib – zlib License\n"
    "FreeType – FreeType License\n"
    "HarfBuzz – MIT License\n"
    "Graphite – GNU Lesser General Public License, Version 2.1 oder später\n"
    "Fontconfig – MIT-artige Lizenz\n"
    "Expat – MIT License\n"
    "ICU – Unicode License\n"
    "PCRE2 – BSD License\n"
    "double-conversion – BSD License\n"
    "MD4C – MIT License\n"
    "Brotli – MIT License\n"
    "Zstandard – BSD License\n"
    "LZ4 – BSD License\n"
    "XZ Utils (liblzma) – gemeinfrei (Public Domain)\n"
    "libb2 (BLAKE2) – CC0 1.0\n"
    "GLib – GNU Lesser General Public License, Version 2.1 oder später\n"
    "libffi – MIT License\n"
    "D-Bus – Academic Free License 2.1 oder GNU General Public License, Version 2 oder später\n"
    "systemd (libsystemd) – GNU Lesser General Public License, Version 2.1 oder später\n"
    "util-linux (libblkid, libmount) – GNU Lesser General Public License, Version 2.1 oder später\n"
    "libselinux – gemeinfrei (Public Domain)\n"
    "libcap – BSD License oder GNU General Public License, Version 2\n"
    "Libgcrypt – GNU Lesser General Public License, Version 2.1 oder später\n"
    "libgpg-error – GNU Lesser General Public License, Version 2.1 oder später\n"
    "MIT Kerberos – MIT License\n"
    "keyutils – GNU Lesser General Public License, Version 2 oder später\n"
    "libproxy – GNU Lesser General Public License, Version 2.1 oder später\n"
    "libbsd – BSD License\n"
    "libmd – ISC License, teils gemeinfrei (Public Domain)\n"
    "libxkbcommon – MIT License\n"
    "X11-Bibliotheken (libX11, libxcb, libXau, libXdmcp) – MIT License\n"
    "Wayland – MIT License\n"
    "libglvnd (EGL, GLX, OpenGL) – MIT License\n"
    "Mesa, libdrm – MIT License\n"
    "GNU C Library – GNU Lesser General Public License, Version 2.1 oder später\n"
    "GCC-Laufzeitbibliotheken (libstdc++, libgcc, libgomp) – GPL, Version 3, mit GCC Runtime Library "
    "Exception";
