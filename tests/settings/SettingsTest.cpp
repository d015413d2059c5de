/*
 * Feeds settings texts to ParseSettings and a lookup function to ApplyEnvironment, then compares
 * the outcome with a default-built Settings. Parsing starts from the built-in values, so a refused
 * line leaves its field alone and adds one problem to the caller's vector. The environment is
 * applied to settings already parsed and therefore has the last word on the credentials. Because
 * the lookup is passed in, no test depends on the variables of the real process.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

TEST(Settings, DefaultsHoldNoPasswordAndEightWebAddresses) {
    const Settings settings;
    EXPECT_TRUE(settings.uploadCredentials.password.empty());
    EXPECT_EQ(settings.uploadCredentials.username, "kavelin");
    // Two of the addresses are the word "null" as text, not empty strings.
    EXPECT_EQ(settings.defaultSonstigeWebseiten[5], "null");
    EXPECT_EQ(settings.defaultSonstigeWebseiten[6], "null");
    EXPECT_EQ(settings.makerTelefonnummer.size(), 14u);
    EXPECT_EQ(settings.makerTelefonnummer.substr(0, 2), "00");
    EXPECT_EQ(settings.contentServerBaseUrl.substr(0, 8), "https://");
}

TEST(Settings, FileOverridesDefaultsAndReportsBadLines) {
    std::vector<std::string> problems;
    const auto settings = ParseSettings("# demo\n"
                                        "content_server_base_url = http://127.0.0.1:8080\r\n"
                                        "upload_password=s3cret = with equals\n"
                                        "default_sonstige_webseite_8 = https://example.org/147\n"
                                        "no equals sign\n"
                                        "colour = blue\n",
                                        problems);
    EXPECT_EQ(settings.contentServerBaseUrl, "http://127.0.0.1:8080");
    // A line is split at its first '=', so a password may hold further ones.
    EXPECT_EQ(settings.uploadCredentials.password, "s3cret = with equals");
    // Keys count from 1 and the array from 0: webseite_8 fills index 7.
    EXPECT_EQ(settings.defaultSonstigeWebseiten[7], "https://example.org/147");
    // A key that the text does not mention keeps its built-in value.
    EXPECT_EQ(settings.productWebsite, Settings{}.productWebsite);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "settings line 5: no '='");
    EXPECT_EQ(problems[1], "settings line 6: unknown key colour");
}

TEST(Settings, NumbersMustBePositiveAndProblemsNeverQuoteAValue) {
    std::vector<std::string> problems;
    auto settings = ParseSettings("request_timeout_seconds = 12.5\nmax_response_bytes = 1024\n", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.requestTimeoutSeconds, 12.5);
    EXPECT_EQ(settings.maxResponseBytes, 1024u);

    // Zero, a negative number, infinity and a number with a unit are all refused. Each key appears
    // twice, and the defaults of 30 seconds and 4 * 1024 * 1024 = 4194304 bytes must survive both
    // lines.
    settings = ParseSettings("request_timeout_seconds = 0\nmax_response_bytes = -3\n"
                             "request_timeout_seconds = inf\nmax_response_bytes = 4 MiB\n",
                             problems);
    EXPECT_EQ(settings.requestTimeoutSeconds, 30);
    EXPECT_EQ(settings.maxResponseBytes, 4u * 1024 * 1024);
    EXPECT_EQ(problems,
              (std::vector<std::string>{"settings line 1: request_timeout_seconds needs a positive number",
                                        "settings line 2: max_response_bytes needs a positive number",
                                        "settings line 3: request_timeout_seconds needs a positive number",
                                        "settings line 4: max_response_bytes needs a positive number"}));
}

// Each line is refused with the built-in value kept, and the problem names the line, never its text.
TEST(Settings, LinesThatWouldDropContentOrLeakTheirTextAreRefused) {
    struct Row {
        std::string line;
        std::string problem;
    };
    // The stored lists separate fields with ',' and records with ';', so a value holding either
    // would be cut apart there. "geheim" may be quoted as an unknown key, but the left part of
    // "S3cr=t!" may be a piece of a password and is reported without its text. In "p\xe4sswort"
    // the byte E4 would have to open a three-byte UTF-8 sequence, and the "s" after it cannot
    // continue one.
    const std::vector<Row> rows = {
        {"default_sonstige_webseite_1 = https://a.test/x;y",
         "default_sonstige_webseite_1 must hold neither ',' nor ';'"},
        {"default_sonstige_webseite_2 = https://a.test/x,y",
         "default_sonstige_webseite_2 must hold neither ',' nor ';'"},
        {"maker_telefonnummer = 0043 1,2", "maker_telefonnummer must hold neither ',' nor ';'"},
        {"maker_webseite = https://maker.test/;x", "maker_webseite must hold neither ',' nor ';'"},
        {"geheim=wort", "unknown key geheim"},
        {"S3cr=t!", "no key name"},
        {"= s3cret", "no key name"},
        {"p\xe4sswort = x", "not valid UTF-8"},
        {"upload_password = \xff\xfe", "not valid UTF-8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // A new vector for each row, because the check expects exactly one problem. The comment
        // line put in front makes the tested line number 2.
        std::vector<std::string> problems;
        const auto settings = ParseSettings("# settings\n" + row.line + "\n", problems);
        EXPECT_EQ(problems, std::vector<std::string>{"settings line 2: " + row.problem});
        EXPECT_EQ(settings.defaultSonstigeWebseiten, Settings{}.defaultSonstigeWebseiten);
        EXPECT_EQ(settings.makerTelefonnummer, Settings{}.makerTelefonnummer);
        EXPECT_EQ(settings.makerWebseite, Settings{}.makerWebseite);
        EXPECT_EQ(settings.uploadCredentials.password, "");
    }
}

TEST(Settings, TheEnvironmentOverridesTheFilesCredentialsUnlessEmpty) {
    std::vector<std::string> problems;
    auto settings = ParseSettings("upload_username = datei\nupload_password = aus-der-datei\n", problems);
    // One variable is set but empty and the other is filled: the empty one counts as not given and
    // the file's "datei" stays.
    const std::map<std::string, std::string> environment = {{"KAVELIN_UPLOAD_USERNAME", ""},
                                                            {"KAVELIN_UPLOAD_PASSWORD", "aus-der-umgebung"}};
    ApplyEnvironment(settings, [&environment](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional(found->second);
    });
    EXPECT_EQ(settings.uploadCredentials.username, "datei");
    EXPECT_EQ(settings.uploadCredentials.password, "aus-der-umgebung");

    // With no variable set, a second pass must leave the password that the first one put in.
    ApplyEnvironment(settings, [](const char*) { return std::optional<std::string>(); });
    EXPECT_EQ(settings.uploadCredentials.password, "aus-der-umgebung");
}
