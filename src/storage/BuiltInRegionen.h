#pragma once

#include <string_view>

// The region list a first start stores, ordered by name; the demo content server offers the same.
inline constexpr std::string_view BuiltInRegionen =
    "5,Gmunden und Kirchdorf (Bezirke);11,Grieskirchen und Eferding (Bezirke);9,Hof und Umgebung;"
    "13,Kufstein;8,Lungau;2,Oberndorf und Umgebung;12,Pinzgau;7,Pongau;3,Seekirchen und Umgebung;"
    "1,Stadt Salzburg und angrenzende Gemeinden;6,Tennengau;4,Vöcklabruck (Bezirk);10,Wels und Wels-Land";
