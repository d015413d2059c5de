#pragma once

#include "records/Inserent.h"

// Fetches an advertiser's banner missing from the data folder; EventController's
// DownloadWerbebannerFinished tells when it is stored. The app's controller does it with the rest of
// the exchange with the content server, so the banner controllers see only this of it.
class BannerDownloads {
public:
    virtual void DownloadSpecificWerbebanner(const Inserent& inserent) = 0;

protected:
    ~BannerDownloads() = default;
};
