#pragma once

#include <string_view>

inline constexpr std::string_view UeberProduktname = "Kavelin";
inline constexpr std::string_view UeberHersteller = "Hersteller: Kavelin, Österreich";

// What the app ships with and under which licence; the full texts come with each library.
inline constexpr std::string_view UeberLizenzen =
    "Diese App verwendet folgende Software:\n\n"
    "Qt 6 – GNU Lesser General Public License, Version 3\n"
    "SQLite – gemeinfrei (Public Domain)\n"
    "libpng – PNG Reference Library License, Version 2\n"
    "zlib – zlib License\n"
    "FreeType – FreeType License\n"
    "HarfBuzz – MIT License\n"
    "ICU – Unicode License\n"
    "PCRE2 – BSD License\n"
    "double-conversion – BSD License\n"
    "MD4C – MIT License\n"
    "Brotli – MIT License\n"
    "Zstandard – BSD License\n"
    "GNU C++ Library – GPL, Version 3, mit GCC Runtime Library Exception";
