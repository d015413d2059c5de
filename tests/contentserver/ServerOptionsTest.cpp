/*
 * Checks how the content server's command line and its credentials text become typed values.
 * Command lines go through the Parse helper, which also holds the parser to its contract: either
 * options or an error message, not both. Credentials are given to the parser as text, so these
 * tests touch no files.
 */
#include "contentserver/ServerOptions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The check does not end the test, so a caller still gets the optional and decides itself whether
// a missing value is fatal. The views point at string literals in the callers and so outlive the
// call.
std::optional<ServerOptions> Parse(std::vector<std::string_view> arguments) {
    std::string error;
    auto options = ParseServerOptions(arguments, error);
    EXPECT_EQ(options.has_value(), error.empty()) << error;
    return options;
}

TEST(ServerOptions, ReadsTheCommandLine) {
    const auto served = Parse({"--root", "/srv/content", "--port", "0", "--credentials", "/etc/kavelin"});
    ASSERT_TRUE(served);
    EXPECT_FALSE(served->seed);
    EXPECT_EQ(served->root, "/srv/content");
    EXPECT_EQ(served->port, 0);
    EXPECT_EQ(served->bindAddress, "127.0.0.1");
    EXPECT_EQ(served->credentialsFile, "/etc/kavelin");

    const auto seeded = Parse({"--seed", "/tmp/demo"});
    ASSERT_TRUE(seeded);
    EXPECT_TRUE(seeded->seed);

    // Each row must be refused with a message. 65536 is one above the highest TCP port, "8o" ends
    // in a letter, and "--root" alone lacks its value. A zero is refused for the body size,
    // although port and threads accept it.
    for (const auto& wrong :
         std::vector<std::vector<std::string_view>>{{},
                                                    {"--port", "8080"},
                                                    {"--root"},
                                                    {"--root", "d", "--port", "65536"},
                                                    {"--root", "d", "--port", "8o"},
                                                    {"--root", "d", "--verbose", "1"},
                                                    {"--root", "d", "--max-body-bytes", "0"},
                                                    {"--root", "d", "--idle-seconds", "-1"},
                                                    {"--root", "d", "--threads", "2x"}})
        EXPECT_FALSE(Parse(wrong)) << wrong.size();
}

TEST(ServerOptions, LimitsHaveDefaultsAndTakeTheirOptions) {
    const auto defaults = Parse({"--root", "d"});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->limits.maxBodyBytes, 1024u * 1024u);
    EXPECT_EQ(defaults->limits.threads, 0u);

    const auto set = Parse({"--root",
                            "d",
                            "--max-connections",
                            "50",
                            "--max-connections-per-address",
                            "5",
                            "--header-seconds",
                            "2",
                            "--body-seconds",
                            "3",
                            "--idle-seconds",
                            "4",
                            "--max-header-bytes",
                            "2048",
                            "--max-header-fields",
                            "20",
                            "--max-body-bytes",
                            "4096",
                            "--threads",
                            "0"});
    ASSERT_TRUE(set);
    const auto& limits = set->limits;
    // The nine numbers all differ, so two options stored in each other's field would show up. The
    // 0 for threads equals the default and proves that it may also be given explicitly.
    EXPECT_EQ(std::vector<std::size_t>({limits.maxConnections, limits.maxConnectionsPerAddress,
                                        limits.headerSeconds, limits.bodySeconds, limits.idleSeconds,
                                        limits.maxHeaderBytes, limits.maxHeaderFields, limits.maxBodyBytes,
                                        limits.threads}),
              std::vector<std::size_t>({50, 5, 2, 3, 4, 2048, 20, 4096, 0}));
}

TEST(ServerOptions, CredentialsFileKeepsValuesAsTheyStandAndNeverEchoesAStrayLine) {
    std::string error;
    // The carriage return and the empty line vanish, but the password keeps its outer spaces. Only
    // the first "=" separates key from value, so the second one stays in " p=ss word ".
    const auto credentials =
        ParseCredentialsText("# upload account\nusername=uploader\r\n\npassword= p=ss word \n", error);
    ASSERT_TRUE(credentials) << error;
    EXPECT_EQ(credentials->username, "uploader");
    EXPECT_EQ(credentials->password, " p=ss word ");

    // Without a username line the name falls back to a default.
    EXPECT_EQ(ParseCredentialsText("password=x", error)->username, "kavelin");

    // The stray line could be a secret written without its key, so the message must not quote it.
    EXPECT_FALSE(ParseCredentialsText("username=a\nhunter2-secret\n", error));
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
    EXPECT_FALSE(ParseCredentialsText("user=a\n", error));
}

} // namespace
