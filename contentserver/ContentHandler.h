#pragma once

#include "platform/HttpClient.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

// One request to the content server, as the transport received it.
struct ContentRequest {
    std::string method; // "GET" or "POST"
    std::string target; // the path as sent, percent-encoded, without a query
    Form form;          // the decoded form fields of a POST, in order
    std::size_t bodyBytes = 0;
};

struct ContentResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
};

struct ServerCredentials {
    std::string username;
    std::string password;
};

struct ContentServerLimits {
    std::size_t maxBodyBytes = 1024 * 1024;
};

// The content server's logic, independent of the transport: serves the files of `root`/kavelinapp to
// GET and POST alike, checks the credentials of the counter updates and increments and performs them
// (an increment answers with the counter file's new text). Safe to call from several threads at once.
class ContentHandler {
public:
    ContentHandler(std::filesystem::path root, ServerCredentials credentials,
                   ContentServerLimits limits = {});
    ~ContentHandler();
    ContentHandler(const ContentHandler&) = delete;
    ContentHandler& operator=(const ContentHandler&) = delete;

    ContentResponse Handle(const ContentRequest& request);

private:
    struct State;
    std::unique_ptr<State> state_;
};
