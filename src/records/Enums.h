#pragma once

class Enums {
public:
    // The three lists of the main screen, in the order the user swipes through them.
    enum class ListStates { NOTRUFE = 0, ANGEHOERIGE = 1, SONSTIGE = 2 };
};
