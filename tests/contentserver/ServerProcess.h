#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// kavelin-contentserver run as a child process: standard output is read through a pipe, standard
// error goes to a file. The environment is the test's own without any upload credentials, plus
// `environment` ("NAME=VALUE"). A child still running at the end is killed.
class ServerProcess {
public:
    ServerProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                  const std::filesystem::path& errorLog);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The first line of standard output without its line end; empty when none comes within a generous
    // bound or the output ends first.
    std::string FirstLine();
    // Sends SIGTERM and waits; the exit code, or -1 when the child did not exit normally.
    int Stop();
    // Waits for the child to end by itself; its exit code, or -1.
    int Wait();

private:
    pid_t pid_ = -1;
    int output_ = -1;
};
