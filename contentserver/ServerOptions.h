#pragma once

#include "contentserver/ContentHandler.h"
#include "contentserver/HttpLimits.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The command line of kavelin-contentserver:
//   --root DIR [--port N] [--bind ADDR] [--credentials FILE] [LIMIT N]...   serve DIR/kavelinapp
//   --seed DIR                                                             write a demo content folder
// Each LIMIT sets one field of HttpLimits (see ServerUsage); N is a whole number of at least 1
// (--threads also takes 0).
struct ServerOptions {
    bool seed = false;
    std::filesystem::path root;
    std::string bindAddress = "127.0.0.1";
    int port = 8080;
    std::optional<std::filesystem::path> credentialsFile;
    HttpLimits limits;
};

inline constexpr std::string_view ServerUsage =
    "usage: kavelin-contentserver --root DIR [--port N] [--bind ADDR] [--credentials FILE] [LIMIT N]...\n"
    "       kavelin-contentserver --seed DIR\n"
    "limits (default):\n"
    "  --max-connections N               open connections in all (10000)\n"
    "  --max-connections-per-address N   open connections from one address (256)\n"
    "  --header-seconds N                time to send a request's header (10)\n"
    "  --body-seconds N                  time to send a request's body (30)\n"
    "  --idle-seconds N                  keep-alive wait for the next request (15)\n"
    "  --max-header-bytes N              size of a request's header (16384)\n"
    "  --max-header-fields N             header lines of a request (100)\n"
    "  --max-body-bytes N                size of a request's body (1048576)\n"
    "  --threads N                       serving threads, 0 for one per two cores (0)\n";

// None, with the reason in `error`, when the arguments (without the program name) are not a valid line.
std::optional<ServerOptions> ParseServerOptions(std::span<const std::string_view> arguments,
                                                std::string& error);

// A credentials file holds "username=VALUE" and "password=VALUE" lines; blank lines and lines beginning
// with "#" are ignored. The value is everything after the first "=", kept as it stands (a final "\r"
// aside), since a password may begin or end with a blank. The username defaults to the app's, "kavelin".
// None, with the reason in `error`, for an unknown key or a line without "=".
std::optional<ServerCredentials> ParseCredentialsText(std::string_view text, std::string& error);

// The credentials from the file when one is named, else from the environment variables
// KAVELIN_UPLOAD_USERNAME and KAVELIN_UPLOAD_PASSWORD. None, with the reason in `error`, when the file
// cannot be read or is malformed, or when no password is configured: there is no built-in one.
std::optional<ServerCredentials> LoadServerCredentials(const ServerOptions& options, std::string& error);
