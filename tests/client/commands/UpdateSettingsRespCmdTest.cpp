/*
 * Sends server replies through a small context's event bus to the mapped command, then reads the
 * resulting mask from SettingUtils.
 */
#include <gtest/gtest.h>

#include <memory>

#include "commands/response/UpdateSettingsRespCmd.h"
#include "events/ServerResponse.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Context.h"
#include "utils/SettingUtils.h"

namespace okey {
namespace {

class SettingsContext : public platform::mvc::Context {
public:
    // startup() is called from this constructor's body because virtual calls made during the base
    // constructor would not reach the mapCommands() below.
    SettingsContext() : Context(std::make_shared<platform::display::Sprite>(), false) { startup(); }

protected:
    void mapCommands(platform::mvc::CommandMap& map) override {
        map.map<UpdateSettingsRespCmd>(std::string(ServerResponse::UPDATE_SETTINGS));
    }
};

TEST(UpdateSettingsRespCmdTest, OnlyASuccessfulReplyChangesTheMask) {
    SettingsContext context;
    struct Case {
        const char* reply;
        int before;
        int after;
    };
    // A missing result counts as failure and keeps 15, while a success without a usable mask
    // stores 0. 1e12 exceeds an int and ends at its maximum.
    const Case cases[] = {
        {R"({"k":"aea","result":0,"s":9})", 15, 9},
        {R"({"k":"aea","result":1,"s":9})", 15, 15},
        {R"({"k":"aea","s":9})", 15, 15},
        {R"({"k":"aea","result":0})", 15, 0},
        {R"({"k":"aea","result":0,"s":"9"})", 15, 0},  // wrongly typed counts as absent
        {R"({"k":"aea","result":0,"s":1e12})", 15, 2147483647},
    };
    for (const Case& c : cases) {
        // SettingUtils is shared by the whole process, so each case sets its own starting mask.
        SettingUtils::instance().update(c.before);
        ServerResponse reply(std::string(ServerResponse::UPDATE_SETTINGS), nlohmann::ordered_json::parse(c.reply));
        context.bus().dispatch(reply);
        EXPECT_EQ(SettingUtils::instance().mySettings(), c.after) << c.reply;
    }
    SettingUtils::instance().reset();
}

}  // namespace
}  // namespace okey
