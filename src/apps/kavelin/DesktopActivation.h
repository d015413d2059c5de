#pragma once

#include "StartRequest.h"
#include "platform/Log.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <string>

// The desktop's way to reach the running app: the name at.kavelin.Kavelin on the session bus with
// org.freedesktop.Application at /at/kavelin/Kavelin, which a launcher uses for an entry with
// DBusActivatable=true (and the bus starts the app through its service file when it does not run).
// Activate asks for the front as a plain later start does, an action of the desktop entry for what
// its `Exec` asks.
class DesktopActivation : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    DesktopActivation(Log& log, std::function<void(const StartRequest&)> perform);
    DesktopActivation(const DesktopActivation&) = delete;
    DesktopActivation& operator=(const DesktopActivation&) = delete;
    ~DesktopActivation() override;

    // Exports the interface and takes the name; false, with Error(), when there is no session bus or
    // another process has the name. Needs a QCoreApplication; calls arrive on its event loop.
    bool Register();
    const std::string& Error() const { return error_; }

public slots:
    void Activate(const QVariantMap& platformData);
    // No file or address opens in the app: the window comes to the front.
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData);

private:
    Log& log_;
    std::function<void(const StartRequest&)> perform_;
    bool registered_ = false;
    std::string error_;
};
