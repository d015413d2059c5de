/*
 * Tests the Name first, so only plain names get the suffix.
 */
#include "records/Inserent.h"

#include "platform/DataDirectory.h"

std::optional<std::string> BannerFileName(const Inserent& inserent) {
    if (!IsPlainFileName(inserent.Name))
        return std::nullopt;
    return inserent.Name + ".png";
}
