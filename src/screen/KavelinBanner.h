#pragma once

#include "platform/PictureCodec.h"

#include <string_view>

// The built-in banner of the maker's own advertiser entries, drawn in code so the repository needs no
// picture file: a white cross and a white bar on the app's red, named "Kavelin" like those entries.
Picture KavelinBanner();

// The same banner as a PNG file, encoded once when the app is built, so a first start only writes it.
std::string_view KavelinBannerPng();
