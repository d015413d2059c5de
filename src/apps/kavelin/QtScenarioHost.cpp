/*
 * Carries out scenario commands on the live window. Touches, the back key and frames go through
 * AppControls, and waiting happens in nested event loops, so timers, replies and drawing go on
 * meanwhile. A dump joins the screen, store and files with what the recorders kept. A screenshot
 * is taken only after WaitUntilSettled has seen a frame with nothing unsettled.
 */
#include "QtScenarioHost.h"

#include "WindowSettling.h"
#include "automation/StateDump.h"
#include "platform/KeyValueStore.h"

#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <chrono>
#include <iostream>

namespace {

// Far longer than any animation or picture of the app takes: a window still unsettled then never settles.
constexpr auto SettleLimit = std::chrono::seconds(10);

// The app's drawing and its bindings catch up with the model.
void LetQtCatchUp() {
    // Handles the events already pending and returns without waiting for new ones.
    QEventLoop loop;
    loop.processEvents(QEventLoop::AllEvents);
}

// Blank is a null picture or one whose pixels all equal the top left one, so a picture in a single
// colour counts as blank too.
bool IsBlank(const QImage& picture) {
    if (picture.isNull())
        return true;
    const auto first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

void QtScenarioHost::RunFrame() {
    controls_.runFrame();
    LetQtCatchUp();
}

void QtScenarioHost::AdvanceTime(double seconds) {
    QEventLoop loop;
    // Cut to whole milliseconds: 0.25 gives 250. The loop as receiver ends the wait.
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void QtScenarioHost::SetTouches(std::vector<Touch> touches) {
    // The touches go out in their order, with no frame run between them.
    for (const auto& touch : touches)
        controls_.touch(touch);
}

bool QtScenarioHost::WriteDump(const std::string& file) {
    // The last value is the real time since this host was constructed, in seconds: 2,500,000,000
    // ns become 2.5.
    const DumpSources sources{screen_,
                              store_,
                              files_,
                              recorders_.log.Lines(),
                              recorders_.urlOpener.OpenedUrls(),
                              recorders_.network.Requests(),
                              recorders_.lifecycle.BackgroundCount(),
                              recorders_.lifecycle.HasQuit(),
                              static_cast<double>(sinceStart_.nsecsElapsed()) / 1e9};
    return WriteStateDump(sources, file, std::cout);
}

bool QtScenarioHost::TakeScreenshot(const std::string& file) {
    if (!window_)
        return false;
    if (!WaitUntilSettled())
        return false;
    const auto picture = window_->grabWindow();
    // The blank check comes first, so a blank picture writes no file.
    return !IsBlank(picture) && picture.save(QString::fromStdString(file), "PNG");
}

bool QtScenarioHost::WaitUntilSettled() {
    // Each frame is checked: one follows every step of an animation and every picture or page loaded.
    QEventLoop loop;
    bool settled = false;
    // A QPointer, since the object may be deleted between the frame that named it and the message
    // below; it then reads as null instead of dangling.
    QPointer<const QObject> unsettled;
    // With `loop` as context the connection ends with this call, so later frames cannot reach the
    // locals captured by reference. It also brings the lambda to this thread when a render thread
    // swaps the frame.
    QObject::connect(window_, &QQuickWindow::frameSwapped, &loop, [&] {
        unsettled = FirstUnsettled(*window_);
        settled = !unsettled;
        if (settled)
            loop.quit();
    });
    QTimer::singleShot(SettleLimit, &loop, &QEventLoop::quit);
    // Asks for a frame: an idle window might swap none, and the loop would then run to its limit.
    window_->update();
    loop.exec();
    if (!settled) {
        std::cerr << "the window did not settle: ";
        if (unsettled)
            std::cerr << unsettled->metaObject()->className() << " '" << unsettled->objectName().toStdString()
                      << "' still moves or loads\n";
        else
            std::cerr << "no frame came\n";
    }
    return settled;
}

void QtScenarioHost::Quit() {
    store_.Flush();
    if (window_)
        window_->close();
}
