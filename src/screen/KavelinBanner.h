#pragma once

#include "platform/PictureCodec.h"

// The built-in banner of the maker's own advertiser entries, drawn in code so the repository needs no
// picture file: a white cross and a white bar on the app's red, named "Kavelin" like those entries.
Picture KavelinBanner();
