/*
 * Bundles references to the device's services, so that one argument hands them all over. The
 * struct owns none of them: a copy refers to the same objects, and each object must outlive the
 * copies that name it. Reference members cannot be reseated, so a Platform is not assignable;
 * WithUrlOpener therefore builds a new value to exchange one service.
 */
#pragma once

#include "platform/AppLifecycle.h"
#include "platform/BackgroundWork.h"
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
    BackgroundWork& background;
};

// The same device with another URL opener in its place.
inline Platform WithUrlOpener(const Platform& device, UrlOpener& urlOpener) {
    // Designated initializers must follow the order in which the members are declared, and a
    // reference member left out does not compile, so a service added to the struct needs its line
    // here. The result refers to urlOpener without owning it.
    return {.store = device.store,
            .http = device.http,
            .tasks = device.tasks,
            .timers = device.timers,
            .dataDirectory = device.dataDirectory,
            .reachability = device.reachability,
            .operatingSystem = device.operatingSystem,
            .pictures = device.pictures,
            .urlOpener = urlOpener,
            .lifecycle = device.lifecycle,
            .random = device.random,
            .log = device.log,
            .input = device.input,
            .frameClock = device.frameClock,
            .cardPrinter = device.cardPrinter,
            .position = device.position,
            .background = device.background};
}
