#pragma once

#include "platform/Platform.h"
#include "platform/TimerService.h"
#include "platform/files/FolderDataDirectory.h"
#include "platform/sim/SimAppLifecycle.h"
#include "platform/sim/SimBackgroundWork.h"
#include "platform/sim/SimCalendar.h"
#include "platform/sim/SimCardPrinter.h"
#include "platform/sim/SimHttpClient.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimLog.h"
#include "platform/sim/SimOperatingSystem.h"
#include "platform/sim/SimPictureCodec.h"
#include "platform/sim/SimPositionSource.h"
#include "platform/sim/SimRandom.h"
#include "platform/sim/SimReachability.h"
#include "platform/sim/SimUrlOpener.h"
#include "platform/sim/VirtualClock.h"

#include <filesystem>

// The whole deterministic device, wired together. The clock comes first: everything else schedules on it.
struct SimPlatform {
    // Files in a fresh temporary folder.
    SimPlatform()
        : dataDirectory(clock) {}
    explicit SimPlatform(const std::filesystem::path& dataFolder)
        : dataDirectory(clock, dataFolder) {}
    SimPlatform(const SimPlatform&) = delete;
    // The view the controllers get, with the store the runner chose.
    Platform Bind(KeyValueStore& store) {
        return {store,           http,     clock,       timers,    dataDirectory, reachability,
                operatingSystem, pictures, urlOpener,   lifecycle, random,        log,
                input,           clock,    cardPrinter, position,  background};
    }
    SimPlatform& operator=(const SimPlatform&) = delete;

    VirtualClock clock;
    TimerService timers{clock};
    SimReachability reachability;
    SimHttpClient http{clock, reachability};
    FolderDataDirectory dataDirectory;
    SimLog log;
    SimUrlOpener urlOpener;
    SimAppLifecycle lifecycle;
    SimOperatingSystem operatingSystem;
    SimPictureCodec pictures;
    SimRandom random;
    SimInput input;
    SimCardPrinter cardPrinter;
    // Not in the controllers' view: the store dates the data sheet's changes by it.
    SimCalendar calendar{clock};
    SimPositionSource position{clock};
    SimBackgroundWork background{clock};
};
