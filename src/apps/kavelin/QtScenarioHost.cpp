#include "QtScenarioHost.h"

#include "automation/StateDump.h"
#include "platform/KeyValueStore.h"

#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <iostream>

namespace {

// The app's drawing and its bindings catch up with the model.
void LetQtCatchUp() {
    QEventLoop loop;
    loop.processEvents(QEventLoop::AllEvents);
}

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
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void QtScenarioHost::SetTouches(std::vector<Touch> touches) {
    for (const auto& touch : touches)
        controls_.touch(touch);
}

bool QtScenarioHost::WriteDump(const std::string& file) {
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
    // Let running animations of the last command end, so the picture shows where they lead.
    AdvanceTime(0.4);
    const auto picture = window_->grabWindow();
    return !IsBlank(picture) && picture.save(QString::fromStdString(file), "PNG");
}

void QtScenarioHost::Quit() {
    store_.Flush();
    if (window_)
        window_->close();
}
