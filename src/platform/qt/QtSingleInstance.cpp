#include "platform/qt/QtSingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <system_error>

namespace {

// How long a later start tries to reach the holder: it may have taken the lock a moment ago and not
// be listening yet, or be busy starting.
constexpr int HandOverMilliseconds = 10000;
// Between two attempts to connect while the holder is not listening yet.
constexpr unsigned long RetryMilliseconds = 20;
// A request is one short line; anything longer is no request of ours.
constexpr qint64 LongestRequest = 256;
const QByteArray Taken = "ok\n";

} // namespace

QtSingleInstance::QtSingleInstance(std::filesystem::path folder)
    : folder_(std::move(folder))
    , lock_(QString::fromStdString(LockFileOf(folder_).string())) {
    // The holder runs for days: its lock is stale only when its process is gone, never by age.
    lock_.setStaleLockTime(0);
}

QtSingleInstance::~QtSingleInstance() {
    server_.reset();
    if (lock_.isLocked())
        lock_.unlock();
}

QString QtSingleInstance::SocketNameOf(const std::filesystem::path& folder) {
    std::error_code ignored;
    const auto canonical = std::filesystem::weakly_canonical(folder, ignored).string();
    const auto hash =
        QCryptographicHash::hash(QByteArray::fromStdString(canonical), QCryptographicHash::Sha256);
    // The runtime folder belongs to the user alone (Qt makes sure of its owner and mode), so nobody
    // else can stand in for the holder; a hash keeps the name within a socket address's length.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/kavelin-" +
           QString::fromLatin1(hash.toHex().left(32)) + ".socket";
}

QtSingleInstance::Outcome QtSingleInstance::Claim(const std::string& request) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // Without its socket the holder still starts: the lock alone keeps a second process off the store,
    // and an emergency app that does not open is worse than a later start that cannot hand over.
    if (lock_.tryLock(0)) {
        Listen();
        return Outcome::First;
    }
    if (lock_.error() != QLockFile::LockFailedError) {
        error_ = "cannot lock " + LockFileOf(folder_).string();
        return Outcome::Failed;
    }
    return HandOver(request);
}

void QtSingleInstance::Listen() {
    const auto name = SocketNameOf(folder_);
    // Whoever holds the lock owns the name: a socket left by a process that died goes.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        error_ = "cannot listen on " + name.toStdString() + ": " + server_->errorString().toStdString();
        server_.reset();
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (auto* connection = server_->nextPendingConnection()) {
            QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
            QObject::connect(connection, &QLocalSocket::readyRead, connection,
                             [this, connection] { Serve(*connection); });
        }
    });
}

void QtSingleInstance::Serve(QLocalSocket& connection) {
    if (!connection.canReadLine()) {
        if (connection.bytesAvailable() > LongestRequest)
            connection.abort();
        return;
    }
    const auto line = connection.readLine(LongestRequest).trimmed().toStdString();
    if (onRequest_)
        onRequest_(line);
    connection.write(Taken);
    connection.disconnectFromServer();
}

QtSingleInstance::Outcome QtSingleInstance::HandOver(const std::string& request) {
    const auto name = SocketNameOf(folder_);
    const QDeadlineTimer deadline(HandOverMilliseconds);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        socket.abort();
        if (deadline.hasExpired()) {
            error_ =
                "another kavelin holds " + folder_.string() + " but does not answer on " + name.toStdString();
            return Outcome::Failed;
        }
        QThread::msleep(RetryMilliseconds);
    }
    socket.write(QByteArray::fromStdString(request) + "\n");
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
        answer += socket.readAll();
    if (answer != Taken) {
        error_ = "the kavelin holding " + folder_.string() + " did not take the request";
        return Outcome::Failed;
    }
    return Outcome::HandedOver;
}
