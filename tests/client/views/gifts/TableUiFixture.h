#pragma once
// The app's context on the headless harness with the 2x assets, connected over a recording
// socket, with a table of four joined (the player, 1001, at seat 0) and a plain sprite standing
// in for the table view. Pictures of the screen are taken with shoot().
#include <filesystem>
#include <memory>
#include <string>

#include "../../recovery/RecoveryFixture.h"
#include "models/ChatManager.h"
#include "models/GameManager.h"
#include "models/ServiceManager.h"
#include "platform/assets/ImageCodec.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "support/ScreenSettings.h"
#include "utils/GiftingUtils.h"
#include "support/TableMessageBuilders.h"

namespace okey::testing {

// The table screen's place on the page layer, without the table itself.
class TableScreenStandIn : public View {};

class TableUiFixture : public RecoveryFixture {
public:
    using Json = nlohmann::ordered_json;

    void SetUp() override {
        RecoveryFixture::SetUp();
        connect();
        vm().mapViewClass<TableScreenStandIn>(ViewKeys::GAME);
        vm().openView(ViewKeys::GAME);
        table = vm().getView(ViewKeys::GAME);
        table->name = "tableStandIn";
    }
    void TearDown() override {
        if (screen_) {
            h.setRenderer(nullptr);
            platform::display::TextField::setTextRasterizer(nullptr);
            screen_.reset();
        }
        GiftingUtils::instance().reset();
        RecoveryFixture::TearDown();
    }

    // Four seated players; `active` starts a hand.
    void joinTable(bool active = false) {
        game().joinGame(testsupport::joined(
            {.gameId = 7,
             .gameCost = 100,
             .players = Json::array({Json{{"pos", 0}, {"uid", "1001"}, {"name", "Zeynep A."}, {"chips", 5000}},
                                     Json{{"pos", 1}, {"uid", "2002"}, {"name", "Ali V."}, {"chips", 1000}},
                                     Json{{"pos", 2}, {"uid", "3003"}, {"name", "Ece T."}, {"chips", 2000}},
                                     Json{{"pos", 3}, {"uid", "4004"}, {"name", "Mehmet"}, {"chips", 3000}}}),
             .turnCount = 1,
             .gameActive = active,
             .gosterge = 5,
             .pileCount = 40}));
    }

    std::vector<Json> sentOf(const std::string& k) const {
        std::vector<Json> out;
        for (const auto& m : socket->messages())
            if (m.value("k", "") == k) out.push_back(m);
        return out;
    }

    // The tests' screen (960 x 640 unless the environment says otherwise) with TrueType text,
    // attached before the scene is built.
    void startPictures() {
        const auto size = testsupport::screenSize();
        h.setScreenSize(size.width, size.height);
        screen_ = std::make_unique<platform::sdl::HeadlessScreen>(size.width, size.height);
        ASSERT_TRUE(screen_->ok());
        platform::display::TextField::setTextRasterizer(screen_->text());
        h.setRenderer(&screen_->renderer());
    }
    // Draws the current screen into the screenshots folder.
    void shoot(const std::string& file) {
        ASSERT_TRUE(screen_) << "startPictures() first";
        const auto shot = h.capture();
        ASSERT_EQ(shot.width, testsupport::screenSize().width);
        EXPECT_TRUE(platform::assets::savePng(shot, (testsupport::screenshotDir() / file).string()));
    }

    GameManager& game() { return model<GameManager>(); }
    ServiceManager& service() { return model<ServiceManager>(); }
    ChatManager& chat() { return model<ChatManager>(); }

    std::shared_ptr<View> table;

private:
    std::unique_ptr<platform::sdl::HeadlessScreen> screen_;
};

}  // namespace okey::testing
