#include "settings/Settings.h"

#include <gtest/gtest.h>

TEST(Settings, DefaultsHoldNoPasswordAndEightWebAddresses) {
    const Settings settings;
    EXPECT_TRUE(settings.uploadCredentials.password.empty());
    EXPECT_EQ(settings.uploadCredentials.username, "kavelin");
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
    EXPECT_EQ(settings.uploadCredentials.password, "s3cret = with equals");
    EXPECT_EQ(settings.defaultSonstigeWebseiten[7], "https://example.org/147");
    EXPECT_EQ(settings.productWebsite, Settings{}.productWebsite);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "settings line 5: no '='");
    EXPECT_EQ(problems[1], "settings line 6: unknown key colour");
}
