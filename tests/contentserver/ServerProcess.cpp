/*
 * Starts the server with posix_spawn, its standard output tied to a pipe whose read end stays
 * here, and later collects its exit status. A caller usually reads FirstLine, then ends with one
 * Stop or Wait. Both reap the child and set pid_ to -1, which tells the destructor that nothing is
 * left to kill.
 */
#include "contentserver/ServerProcess.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int FirstLineBoundMilliseconds = 20000;

std::vector<std::string> EnvironmentWithout(std::string_view prefix) {
    std::vector<std::string> kept;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!std::string_view(*entry).starts_with(prefix))
            kept.emplace_back(*entry);
    return kept;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end marks the length for posix_spawn.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment,
                             const std::filesystem::path& errorLog) {
    int pipeEnds[2];
    // Both ends close by themselves when the child executes the binary; the copy that dup2 puts on
    // standard output does not inherit that flag.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> argv{KAVELIN_CONTENTSERVER_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Inherited upload variables go first, so those the caller passes are the only ones the child
    // sees.
    auto envp = EnvironmentWithout("KAVELIN_UPLOAD_");
    envp.insert(envp.end(), environment.begin(), environment.end());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const int failed = posix_spawn(&pid_, argv.front().c_str(), &actions, nullptr,
                                   NullTerminated(argv).data(), NullTerminated(envp).data());
    // The parent must drop its write end too, or reading would not report the end of output after
    // the child has gone.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    output_ = pipeEnds[0];
    // A throwing constructor gets no destructor call, so the read end is closed here.
    if (failed != 0) {
        ::close(output_);
        throw std::runtime_error(std::string("cannot start the server: ") + std::strerror(failed));
    }
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ::close(output_);
}

// Reads single bytes so that nothing behind the line end is consumed. The time bound applies to
// each byte, and a line cut off before its end is dropped.
std::string ServerProcess::FirstLine() {
    std::string line;
    char c = 0;
    pollfd readable{output_, POLLIN, 0};
    while (::poll(&readable, 1, FirstLineBoundMilliseconds) == 1 && ::read(output_, &c, 1) == 1 && c != '\n')
        line += c;
    return c == '\n' ? line : std::string();
}

int ServerProcess::Stop() {
    ::kill(pid_, SIGTERM);
    return Wait();
}

int ServerProcess::Wait() {
    int status = 0;
    const pid_t ended = ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
