/*
 * Puts an object on the D-Bus session bus and turns the calls it gets into StartRequests for the
 * `perform` callback. Register exports the object and then claims the name, and the destructor
 * takes both back. Activate and Open hand over an empty request. ActivateAction hands over one
 * with a number, after finding that number through NotrufOfNumber, so StorageController has to be
 * configured before a call arrives.
 */
#include "DesktopActivation.h"

#include "NotrufCall.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>

namespace {

const QString ServiceName = QStringLiteral("at.kavelin.Kavelin");
const QString ObjectPath = QStringLiteral("/at/kavelin/Kavelin");

} // namespace

DesktopActivation::DesktopActivation(Log& log, std::function<void(const StartRequest&)> perform)
    : log_(log)
    , perform_(std::move(perform)) {}

DesktopActivation::~DesktopActivation() {
    // A failed Register leaves neither object nor name behind, so there is nothing to take back.
    if (!registered_)
        return;
    auto bus = QDBusConnection::sessionBus();
    // The name goes first, the reverse of Register: nobody finds the name with no object behind
    // it.
    bus.unregisterService(ServiceName);
    bus.unregisterObject(ObjectPath);
}

bool DesktopActivation::Register() {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        error_ = "no session bus (" + bus.lastError().message().toStdString() + ")";
        return false;
    }
    // The object first: a launcher that waits for the name calls it at once.
    if (!bus.registerObject(ObjectPath, this, QDBusConnection::ExportAllSlots)) {
        error_ = "cannot export " + ObjectPath.toStdString() + " on the session bus";
        return false;
    }
    // Not queued: a name that another process owns stays with it, and this one goes on without.
    const auto reply =
        bus.interface()->registerService(ServiceName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // An invalid reply means the bus call itself failed, a valid one other than ServiceRegistered
    // that the name was not granted. Either way the object exported above is withdrawn.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(ObjectPath);
        error_ = reply.isValid() ? ServiceName.toStdString() + " is taken on the session bus"
                                 : "cannot take " + ServiceName.toStdString() + ": " +
                                       reply.error().message().toStdString();
        return false;
    }
    registered_ = true;
    return true;
}

void DesktopActivation::Activate(const QVariantMap&) {
    perform_({});
}

void DesktopActivation::Open(const QStringList&, const QVariantMap&) {
    perform_({});
}

void DesktopActivation::ActivateAction(const QString& actionName, const QVariantList&, const QVariantMap&) {
    const auto name = actionName.toStdString();
    const auto request = StartRequestOfAction(name);
    // `call-144` gives a request for "144", which must also be on the Notrufe list.
    // StartRequestOfAction fills `call` in whatever request it returns, so it can be dereferenced
    // here.
    if (!request || !NotrufOfNumber(*request->call)) {
        log_.Info("desktop action '" + name + "' is none of ours: ignored");
        return;
    }
    perform_(*request);
}
