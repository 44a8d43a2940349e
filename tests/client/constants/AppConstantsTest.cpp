/*
 * Loads settings from a file and from environment variables into the static values of AppConstants
 * and checks the values or the error text that results. Each test has its own temporary directory
 * for the file, and a map takes the place of the process environment. load() returns an empty
 * string on success and a message otherwise. The values are static, so they are reset after each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "constants/AppConstants.h"

namespace okey {
namespace {

namespace fs = std::filesystem;

// Has the accepted form, 32 characters with the letters in lower case, so a case that uses it
// fails for its own reason and not because of the secret.
constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";

class AppConstantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory carries the test's name, so different tests running at the same time in
        // separate processes do not overwrite each other's file.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (std::string("kestrova-conf-") + info->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        AppConstants::reset();
        fs::remove_all(dir);
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before load() opens the file. A second call in one test replaces the earlier text.
    fs::path write(const std::string& text) {
        const fs::path file = dir / "kestrova.conf";
        std::ofstream(file) << text;
        return file;
    }
    // A name missing from the map gives nullopt, which tells an unset variable from one set to an
    // empty string.
    std::string load(const fs::path& file) {
        return AppConstants::load(file, dir, [this](const std::string& name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
    }

    fs::path dir;
    std::map<std::string, std::string> env;
};

TEST_F(AppConstantsTest, StartValuesBeforeStartUp) {
    AppConstants::reset();
    EXPECT_EQ(AppConstants::SCALE_FACTOR, 1);
    EXPECT_EQ(AppConstants::APP_VERSION, "");
    EXPECT_EQ(AppConstants::SERVER_PORT, 12044);
}

TEST_F(AppConstantsTest, ReadsTheShippedExample) {
    ASSERT_EQ(load(fs::path(KESTROVA_SOURCE_DIR) / "config/kestrova.example.conf"), "");
    EXPECT_EQ(AppConstants::SERVER_URL, "127.0.0.1");
    EXPECT_EQ(AppConstants::SERVER_PORT, 12044);
    EXPECT_EQ(AppConstants::APP_SECRET.size(), 32u);
    EXPECT_FALSE(AppConstants::BY_PASS_CHECK_ENABLED);
    EXPECT_TRUE(AppConstants::RECONNECT_ENABLED);
    EXPECT_FALSE(AppConstants::MULTI_TOUCH_ENABLED);
    EXPECT_EQ(AppConstants::DEVICE_MAKER, "Linux");
    // The asset directory comes from the directory passed to load(), not from where the settings
    // file lies.
    EXPECT_EQ(AppConstants::ASSET_DIR, dir / "assets");
}

TEST_F(AppConstantsTest, EnvironmentOverridesTheFile) {
    const fs::path file =
        write(std::string("server = a.example:1\n# comment\n\napp_secret = ") + SECRET + "\npush_app_id = from-file\n");
    // The variable's name is KESTROVA_ and the key in capitals. graph_host is set here and not in
    // the file, so a variable can add a setting as well as replace one; radio_host is in neither
    // and gives the caller's fallback.
    env["KESTROVA_SERVER"] = "game.example:4000";
    env["KESTROVA_PUSH_APP_ID"] = "from-env";
    env["KESTROVA_GRAPH_HOST"] = "graph.example";
    ASSERT_EQ(load(file), "");
    EXPECT_EQ(AppConstants::SERVER_URL, "game.example");
    EXPECT_EQ(AppConstants::SERVER_PORT, 4000);
    EXPECT_EQ(AppConstants::setting("push_app_id"), "from-env");
    EXPECT_EQ(AppConstants::setting("graph_host"), "graph.example");
    EXPECT_EQ(AppConstants::setting("radio_host", "fallback"), "fallback");
}

TEST_F(AppConstantsTest, HostWithoutPortKeepsTheGamePort) {
    env["KESTROVA_SERVER"] = "game.example";
    env["KESTROVA_APP_SECRET"] = SECRET;
    // With an empty path no file is needed: the environment alone supplies both required settings.
    ASSERT_EQ(load({}), "");
    EXPECT_EQ(AppConstants::SERVER_URL, "game.example");
    EXPECT_EQ(AppConstants::SERVER_PORT, 12044);
}

TEST_F(AppConstantsTest, BadSettingsAreStartUpErrors) {
    struct Case {
        std::string text;
        std::string errorPart;
    };
    // Each text breaks one rule. 99999 is above 65535, the largest port number, and "x1" is not a
    // number.
    const Case cases[] = {
        {"server = h:1\n", "application secret is not set"},
        {"server = h:1\napp_secret = ABCDEF\n", "32 lower-case"},
        {std::string("app_secret = ") + SECRET + "\n", "server is not set"},
        {std::string("server = h:99999\napp_secret = ") + SECRET + "\n", "port"},
        {std::string("server = h:x1\napp_secret = ") + SECRET + "\n", "port"},
        {std::string("server = h\napp_secret = ") + SECRET + "\nreconnect = maybe\n", "reconnect"},
        {"just words\n", "expected key = value"},
    };
    for (const Case& c : cases) {
        const std::string err = load(write(c.text));
        // If load() accepted the text, err would be empty and the search would find nothing, so a
        // missing error fails the case too.
        EXPECT_NE(err.find(c.errorPart), std::string::npos) << c.text << " -> " << err;
    }
    EXPECT_NE(load(dir / "missing.conf").find("cannot read"), std::string::npos);
}

TEST_F(AppConstantsTest, ErrorsNeverShowTheSecret) {
    // The length is the right 32, so it is the capitals that break the format. The message must
    // not quote the value, and the refused value must not be kept.
    const std::string wrong = "0123456789ABCDEF0123456789abcdef";
    const std::string err = load(write("server = h\napp_secret = " + wrong + "\n"));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(err.find(wrong), std::string::npos);
    EXPECT_TRUE(AppConstants::APP_SECRET.empty());
}

}  // namespace
}  // namespace okey
