// A seat frame on its own: its parts appear with its first showing, and its picture survives the
// refills of the seats that pass the same player again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameCompsFixture.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeHttp.h"
#include "support/PictureBytes.h"
#include "ui/components/PlayerPicture.h"
#include "utils/FBImageLoader.h"
#include "utils/ImageCache.h"
#include "views/game/UserFrame.h"

namespace okey::testing {
namespace {

using Json = nlohmann::ordered_json;

// The fields and the JSON record are filled from the same arguments, so uid, name and chips agree
// whichever of the two is read.
TablePlayer record(const std::string& uid, const std::string& name, double chips = 1000) {
    return TablePlayer{.uid = uid,
                       .name = name,
                       .pos = 1,
                       .chips = chips,
                       .status = 1,
                       .record = Json{{"uid", uid}, {"name", name}, {"pos", 1}, {"chips", chips}, {"status", 1}}};
}

class UserFrameTest : public GameCompsFixture {
protected:
    // The image cache is a single instance shared by the whole process. It is reset before use so
    // that a picture cached by an earlier test cannot answer here, then pointed at this fixture's
    // own http and decoder.
    void SetUp() override {
        GameCompsFixture::SetUp();
        ImageCache::instance().reset();
        ImageCache::instance().setHttp(&http);
        ImageCache::instance().setDecoder(&decoder);
        frame = std::make_shared<UserFrame>(1);
    }
    // The frame goes first, then the cache is reset while http and decoder, whose addresses it was
    // given, are still alive.
    void TearDown() override {
        frame.reset();
        ImageCache::instance().reset();
        GameCompsFixture::TearDown();
    }
    // The answer is registered for the URL of the small size, so it must be the size the frame
    // asks for.
    void serve(const std::string& uid) {
        http.respond(FBImageLoader::pictureUrl(uid, FBImageLoader::SMALL), testsupport::pngBytes(8, 8));
    }
    void refuse(const std::string& uid) {
        http.fail(FBImageLoader::pictureUrl(uid, FBImageLoader::SMALL),
                  platform::services::HttpResponse::Status::IoError, "404");
    }
    // The poll comes first so that an answer waiting on the loop is delivered; the frame after it
    // lets the display catch up.
    void settle() {
        loop.poll();
        h.advanceFrames(1);
    }
    PlayerPicture* picture() { return dynamic_cast<PlayerPicture*>(frame->childByName("framePicture")); }
    bool pictureShown() { return picture() && picture()->visible && picture()->hasPicture(); }
    // Gives the image node itself, or null when no picture shows, so that two calls can be
    // compared by address.
    const platform::display::Node* pictureImage() {
        auto* content = pictureShown() ? dynamic_cast<platform::display::Sprite*>(picture()->childAt(0)) : nullptr;
        return content ? content->childByName("picture") : nullptr;
    }

    platform::services::ServiceLoop loop;
    // Built from loop, so loop has to stay declared above it.
    platform::testing::FakeHttp http{loop};
    platform::sdl::SdlImageDecoder decoder;
    std::shared_ptr<UserFrame> frame;
};

TEST_F(UserFrameTest, ItsPartsAndThePictureComeWithItsFirstShowing) {
    serve("7");
    // Both calls come before the frame has a stage: the frame has to remember them and apply them
    // when its parts are built.
    frame->setPlayer(record("7", "Ali Veli", 900));
    frame->wentDouble();
    EXPECT_EQ(frame->childByName("frameName"), nullptr) << "nothing is built off the display";
    EXPECT_TRUE(http.requested().empty()) << "no picture is asked for off the display";

    h.stage().addChild(frame);
    settle();
    EXPECT_EQ(platform::testing::Harness::text(frame->childByName("frameName")), "Ali V.");
    EXPECT_EQ(platform::testing::Harness::text(frame->childByName("frameChips")), "$900");
    EXPECT_TRUE(frame->childByName("frameDouble")->visible) << "the state set before the showing";
    EXPECT_TRUE(frame->childByName("frameGift")->visible);
    EXPECT_TRUE(pictureShown());
    EXPECT_EQ(http.requested().size(), 1u);
}

TEST_F(UserFrameTest, ARefillWithTheSamePlayerKeepsThePictureAndANewPlayerReplacesIt) {
    h.stage().addChild(frame);
    serve("7");
    frame->setPlayer(record("7", "Ali Veli", 900));
    settle();
    ASSERT_TRUE(pictureShown());
    const auto* shown = pictureImage();

    // The same player again, with new chips, while the picture service fails: the picture stays.
    ImageCache::instance().reset();
    ImageCache::instance().setHttp(&http);
    ImageCache::instance().setDecoder(&decoder);
    // The cache is empty and uid 7 now fails, so a picture still on show can only be the one the
    // frame already held.
    refuse("7");
    frame->setPlayer(record("7", "Ali Veli", 1200));
    settle();
    EXPECT_TRUE(pictureShown());
    EXPECT_EQ(pictureImage(), shown) << "the picture on show is kept, not fetched again";
    EXPECT_EQ(platform::testing::Harness::text(frame->childByName("frameChips")), "$1,200");
    // The count runs over the whole test: the one request is from the first fill, and the refill
    // made none.
    EXPECT_EQ(http.requested().size(), 1u);

    // Another player takes the seat: the old picture goes, and a failed fetch leaves the place empty.
    refuse("8");
    frame->setPlayer(record("8", "Banu Er"));
    settle();
    EXPECT_FALSE(pictureShown()) << "the last player's picture on the new player's seat";

    // Emptied and seated again by the same player: asked for anew.
    serve("8");
    // The empty seat in between makes uid 8 a new arrival, so the earlier failure does not stick.
    frame->setPlayer(std::nullopt);
    frame->setPlayer(record("8", "Banu Er"));
    settle();
    EXPECT_TRUE(pictureShown());
}

TEST_F(UserFrameTest, ARefillDuringTheDownloadWaitsForTheSameDownload) {
    h.stage().addChild(frame);
    // Answers are held back until completeAll, so the second setPlayer arrives while the first
    // download is still under way.
    http.autoComplete = false;
    serve("7");
    frame->setPlayer(record("7", "Ali Veli"));
    frame->setPlayer(record("7", "Ali Veli", 1500));
    EXPECT_EQ(http.requested().size(), 1u);
    http.completeAll();
    settle();
    EXPECT_TRUE(pictureShown());
}

}  // namespace
}  // namespace okey::testing
