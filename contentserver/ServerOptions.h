#pragma once

#include "contentserver/ContentHandler.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The command line of kavelin-contentserver:
//   --root DIR [--port N] [--bind ADDR] [--credentials FILE]   serve DIR/kavelinapp
//   --seed DIR                                                write a demo content folder and exit
struct ServerOptions {
    bool seed = false;
    std::filesystem::path root;
    std::string bindAddress = "127.0.0.1";
    int port = 8080;
    std::optional<std::filesystem::path> credentialsFile;
};

inline constexpr std::string_view ServerUsage =
    "usage: kavelin-contentserver --root DIR [--port N] [--bind ADDR] [--credentials FILE]\n"
    "       kavelin-contentserver --seed DIR\n";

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
