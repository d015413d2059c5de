// The about panel's restore of the largest backup (1 MiB of medications) in kavelin's window,
// offscreen. The window is asked for a new frame after each one, as while an animation runs; the run
// prints when the result line came, the frames drawn from the restore's question to its result line
// and the longest time between two of them: the time the window stood still.
// With --writer-holds-store SECONDS another writer keeps the store locked for that long once the
// restore's question is on the panel, so the restore waits and its progress line shows; the
// screenshots of the panel are written to the working folder.
// Usage: QT_QPA_PLATFORM=offscreen kavelin-restore-window-bench [--writer-holds-store SECONDS]
#include "../LargestBackup.h"
#include "WindowApp.h"
#include "events/EventController.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sim/SimLog.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "storage/StoredKeys.h"
#include "ui/WindowAppFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double QuestionSeconds = 0.5;

std::string Scenario(double holdSeconds, const std::string& folderName) {
    // The question stays on the panel for QuestionSeconds, so the run sees it (and the other writer
    // takes the store then).
    std::string script = "tap Main/btnMenu\ntap Main/btnUeber\ntap Ueber/btnEinspielen\nwait " +
                         std::to_string(QuestionSeconds) + "\ntap Ueber/btnEinspielen\n";
    if (holdSeconds > 0)
        script += "wait 0.6\nscreenshot UeberSicherungWirdEingespielt.png\n";
    script += "wait " + std::to_string(holdSeconds + 4) + "\n";
    script +=
        "expect Ueber/txtSicherungErgebnis text Sicherung eingespielt: Kavelin-Sicherung.txt im Ordner " +
        folderName + "\n";
    if (holdSeconds > 0)
        script += "screenshot UeberSicherungEingespielt.png\n";
    return script + "quit\n";
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    double holdSeconds = 0;
    if (argc == 3 && std::strcmp(argv[1], "--writer-holds-store") == 0)
        holdSeconds = std::stod(argv[2]);

    TemporaryFolder folder("kavelin-restore-bench-");
    const auto storeFile = (folder.Path() / "kavelin.sqlite").string();
    SimLog log;
    {
        SqliteKeyValueStore store(storeFile, log);
        store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        store.Flush();
    }
    std::ofstream(folder.Path() / "Kavelin-Sicherung.txt", std::ios::binary) << LargestBackup();
    const auto script = folder.Path() / "restore.scenario";
    std::ofstream(script) << Scenario(holdSeconds, folder.Path().filename().string());

    EventController::Reset();
    AppOptions options;
    options.dataDirectory = folder.Path().string();
    options.serverUrl = "http://127.0.0.1:9";
    options.script = script.string();
    WindowApp app(options, folder.Path());
    if (!app.Start() || !app.WaitForFirstFrame())
        return 1;
    auto* window = app.Window();

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> frames;
    std::optional<qint64> asked;
    std::optional<qint64> done;
    std::unique_ptr<SqliteKeyValueStore> writer;
    QPointer<QQuickItem> label;
    // The result line, read after every frame and every 5 ms: the restore's start and end.
    const auto look = [&] {
        if (!label)
            label = WindowAppFixture::FindItem(*window->contentItem(), "Ueber/txtSicherungErgebnis");
        if (!label)
            return;
        const auto text = label->property("text").toString();
        const auto now = clock.nsecsElapsed();
        if (!asked && text.contains("nochmals tippen")) {
            asked = now;
            if (holdSeconds > 0) {
                writer = std::make_unique<SqliteKeyValueStore>(storeFile, log);
                // An open write that is not flushed holds the store's write lock.
                writer->SetString("Kavelin-Bench", "");
                QTimer::singleShot(static_cast<int>(holdSeconds * 1000), [&writer] {
                    writer->DeleteKey("Kavelin-Bench");
                    writer.reset();
                });
            }
        }
        if (asked && !done && text.startsWith("Sicherung eingespielt"))
            done = now;
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        frames.push_back(clock.nsecsElapsed());
        look();
        window->update();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, look);
    poll.start(5);

    const int exitCode = app.Exec();
    if (exitCode != 0 || !asked || !done) {
        std::fprintf(stderr, "the restore did not end with its result line\n");
        return 1;
    }
    std::vector<qint64> during = {*asked};
    std::copy_if(frames.begin(), frames.end(), std::back_inserter(during),
                 [&](qint64 frame) { return frame > *asked && frame < *done; });
    during.push_back(*done);
    qint64 longest = 0;
    for (std::size_t i = 1; i < during.size(); ++i)
        longest = std::max(longest, during[i] - during[i - 1]);
    std::printf("result line %.0f ms after the tap that starts the restore; from the question to the result "
                "line %zu frames drawn, longest time between two %.1f ms\n",
                static_cast<double>(*done - *asked) / 1e6 - QuestionSeconds * 1000, during.size() - 2,
                static_cast<double>(longest) / 1e6);
    return 0;
}
