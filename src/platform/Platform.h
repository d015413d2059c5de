#pragma once

#include "platform/AppLifecycle.h"
#include "platform/CardPrinter.h"
#include "platform/DataDirectory.h"
#include "platform/FrameClock.h"
#include "platform/HttpClient.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/NetworkReachability.h"
#include "platform/OperatingSystem.h"
#include "platform/PictureCodec.h"
#include "platform/PositionSource.h"
#include "platform/RandomSource.h"
#include "platform/TaskRunner.h"
#include "platform/TimerService.h"
#include "platform/UrlOpener.h"

// Everything the controllers use of the device, handed to them when the screen is built.
// The runner that builds the screen owns the implementations.
struct Platform {
    KeyValueStore& store;
    HttpClient& http;
    TaskRunner& tasks;
    TimerService& timers;
    DataDirectory& dataDirectory;
    NetworkReachability& reachability;
    OperatingSystem& operatingSystem;
    PictureCodec& pictures;
    UrlOpener& urlOpener;
    AppLifecycle& lifecycle;
    RandomSource& random;
    Log& log;
    Input& input;
    FrameClock& frameClock;
    CardPrinter& cardPrinter;
    PositionSource& position;
};
