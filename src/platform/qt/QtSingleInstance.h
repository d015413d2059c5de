#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// One process per data folder. The first start holds a lock file in the folder and listens on a local
// socket named after the folder; a later start finds the lock held, hands its request (one line of
// text) to the holder over that socket, and ends once the holder has taken it. A lock left by a
// process that died is taken over, and so is the socket it left.
class QtSingleInstance {
public:
    enum class Outcome {
        // This process holds the folder and listens for the requests of later starts; when it cannot
        // listen, Error() says why and it goes on without.
        First,
        // The process holding the folder took the request.
        HandedOver,
        // Neither: the folder cannot be locked, or its holder does not answer; see Error().
        Failed,
    };

    explicit QtSingleInstance(std::filesystem::path folder);
    QtSingleInstance(const QtSingleInstance&) = delete;
    QtSingleInstance& operator=(const QtSingleInstance&) = delete;
    ~QtSingleInstance();

    // Needs a QCoreApplication; blocks only while it hands the request over.
    Outcome Claim(const std::string& request);
    const std::string& Error() const { return error_; }

    // Called on the event loop with each later start's request, before that start is told it was taken.
    void SetOnRequest(std::function<void(const std::string&)> onRequest) {
        onRequest_ = std::move(onRequest);
    }

    // The socket's name: a path in the user's runtime folder, the same for every spelling of the folder.
    static QString SocketNameOf(const std::filesystem::path& folder);
    // The lock file in the folder; whoever changes the store from outside the window takes it too.
    static std::filesystem::path LockFileOf(const std::filesystem::path& folder) {
        return folder / "kavelin.lock";
    }

private:
    void Listen();
    Outcome HandOver(const std::string& request);
    void Serve(class QLocalSocket& connection);

    std::filesystem::path folder_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void(const std::string&)> onRequest_;
    std::string error_;
};
