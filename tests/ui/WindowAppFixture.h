#pragma once

#include "WindowApp.h"
#include "events/EventController.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sim/SimLog.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "storage/StoredKeys.h"

#include <QQuickItem>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

// The window app exactly as `kavelin` runs it, offscreen, on a new data folder whose terms of use were
// accepted before: straight to the main screen. `prepare` may store more before the start, and put
// files into the data folder's files.
class WindowAppFixture {
public:
    using Prepare = std::function<void(KeyValueStore&, const std::filesystem::path& files)>;

    explicit WindowAppFixture(WindowSize windowSize = {}, const Prepare& prepare = {}, double fontScale = 1) {
        {
            SimLog log;
            SqliteKeyValueStore store((folder.Path() / "kavelin.sqlite").string(), log);
            store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
            if (prepare) {
                std::filesystem::create_directories(folder.Path() / "data");
                prepare(store, folder.Path() / "data");
            }
            store.Flush();
        }
        EventController::Reset();
        AppOptions options;
        options.dataDirectory = folder.Path().string();
        // A port nobody listens on: the start's requests fail at once and the app goes on offline.
        options.serverUrl = "http://127.0.0.1:9";
        options.windowSize = windowSize;
        // The offscreen platform has no font setting of its own: the test's stands for the system's.
        options.fontScale = fontScale;
        app = std::make_unique<WindowApp>(options, folder.Path());
        started = app->Start();
        started = started && app->WaitForFirstFrame();
    }
    ~WindowAppFixture() {
        app.reset();
        EventController::Reset();
    }

    // The item of that object name below `parent`, as the window shows them.
    static QQuickItem* FindItem(QQuickItem& parent, const QString& objectName) {
        for (auto* child : parent.childItems()) {
            if (child->objectName() == objectName)
                return child;
            if (auto* below = FindItem(*child, objectName))
                return below;
        }
        return nullptr;
    }

    TemporaryFolder folder;
    std::unique_ptr<WindowApp> app;
    bool started = false;
};
