/*
 * Puts the event and storage controllers, which are used through static functions, into a known
 * state around each test: the constructor resets the events and configures the storage, and the
 * destructor resets both.
 */
#pragma once

#include "events/EventController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <gtest/gtest.h>

// A fresh store on the deterministic device, with a content server address and credentials.
class OnboardingTest : public testing::Test {
protected:
    OnboardingTest() {
        EventController::Reset();
        settings.contentServerBaseUrl = "https://content.test";
        settings.uploadCredentials = {"kavelin", "pw-from-settings"};
        StorageController::Configure(store, platform.dataDirectory, settings);
    }
    // Runs while store, platform and settings still exist, so the storage is reset before what it
    // was configured with goes away.
    ~OnboardingTest() override {
        EventController::Reset();
        StorageController::Reset();
    }

    // Declared first, since store and view are built from it.
    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Platform view = platform.Bind(store);
    Settings settings;
};
