#pragma once

#include "platform/DataDirectory.h"
#include "platform/PictureCodec.h"
#include "records/Inserent.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the rotation and the advertiser list do alike with the advertisers of the selected region and
// their banner files.
namespace Banners {

// The stored advertisers whose region is the selected one, in stored order; none without a region.
std::vector<Inserent> InserentenOfSelectedRegion();

// The position of the first advertiser equal to `inserent` (the same Id), or none.
std::optional<std::size_t> PositionOf(const std::vector<Inserent>& inserenten, const Inserent& inserent);

// Reads the advertiser's banner file. A Name that is no plain file name is a failed read that never
// reaches the file system.
std::shared_ptr<FileRead> ReadFile(DataDirectory& dataDirectory, const Inserent& inserent);

// The banner of what ReadFile read, named after the advertiser; none when there was nothing to read or
// the bytes are no picture. It keeps the file, not its pixels (PictureCodec::KeepPng): the window
// decodes it at the size it shows it, while it does, so fifty advertisers cost fifty small files. The
// file is checked whole (IsWholePng) without decoding it: a cut or damaged one gives no picture and is
// fetched again.
// The rotation, the advertiser list and the details page each show a banner: while one of them holds
// it, the same advertiser's same bytes give the same picture. Called on the UI thread only.
PictureRef PictureOf(PictureCodec& codec, std::optional<std::string> bytes, const Inserent& inserent);

} // namespace Banners
