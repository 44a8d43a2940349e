// The one picture widget of the screens: the silhouette until a uid's picture comes, the picture
// then, and a late picture of an earlier uid dropped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../app/AppFixture.h"
#include "platform/display/Image.h"
#include "platform/testing/FakeHttp.h"
#include "ui/components/PlayerPicture.h"
#include "utils/ImageCache.h"

namespace okey {
namespace {

// Puts a fake HTTP service behind the process-wide ImageCache, so a picture comes only when a test
// hands it over through emptyLoaderQueue or addToCache.
class PlayerPictureTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
        ImageCache::instance().reset();
        // Set after startAndLoad(), because the root's start hands the cache the injector's HTTP
        // service when there is one and could replace this fake.
        ImageCache::instance().setHttp(&http);
        http.autoComplete = false;
    }
    void TearDown() override {
        // The cache outlives the test while `http` is a member of it, so the pointer is taken back
        // before the fixture is destroyed.
        ImageCache::instance().setHttp(nullptr);
        ImageCache::instance().reset();
        AppFixture::TearDown();
    }
    static std::shared_ptr<const platform::display::Bitmap> pixels() {
        return std::make_shared<const platform::display::Bitmap>(8, 8);
    }
    // What the place shows: "placeholder", "picture" or "nothing".
    static std::string look(const PlayerPicture& p) {
        // A picture is asked about first, so "placeholder" also means that no picture is held.
        if (p.hasPicture()) return "picture";
        return p.showsPlaceholder() ? "placeholder" : "nothing";
    }
    platform::testing::FakeHttp http{loop};
};

TEST_F(PlayerPictureTest, ShowsTheSilhouetteUntilThePictureOfTheLatestUidComes) {
    for (auto shape : {PlayerPicture::Shape::Round, PlayerPicture::Shape::Square}) {
        auto p = std::make_shared<PlayerPicture>(40, shape);
        h.stage().addChild(p);
        EXPECT_EQ(look(*p), "placeholder") << "no uid yet";
        EXPECT_EQ(p->width(), 40);
        EXPECT_EQ(p->height(), 40);

        p->show("11");
        EXPECT_EQ(look(*p), "placeholder") << "while the picture is on its way";
        p->show("22");  // reused for another player before the first picture came
        // Ends the wait for uid 11 with a bitmap, as a finished download would. The place has
        // asked for 22 since, so it must compare uids and not take whatever comes.
        ImageCache::instance().emptyLoaderQueue("11", pixels());
        EXPECT_EQ(look(*p), "placeholder") << "the picture of 11 is not this place's";
        ImageCache::instance().emptyLoaderQueue("22", pixels());
        EXPECT_EQ(look(*p), "picture");
        EXPECT_EQ(p->uid(), "22");

        int changes = 0;
        // Connected only after the picture of 22 has come, so the count covers the repeated
        // show("22") alone.
        auto counted = p->changed.connect([&] { ++changes; });
        p->show("22");
        EXPECT_EQ(look(*p), "picture") << "the same player keeps the picture shown";
        EXPECT_EQ(changes, 0);

        p->show("33");
        EXPECT_EQ(look(*p), "placeholder") << "an earlier player's face never stands for another";
        p->clear();
        EXPECT_EQ(look(*p), "placeholder");
        EXPECT_EQ(p->uid(), "");
        // The picture of 33 was still awaited when clear() emptied the uid.
        ImageCache::instance().emptyLoaderQueue("33", pixels());
        EXPECT_EQ(look(*p), "placeholder") << "a picture after clear() is dropped";
        p->removeFromParent();
    }
}

TEST_F(PlayerPictureTest, ACachedPictureShowsAtOnceAndThePlaceholderCanBeOff) {
    // Cached before the widget exists, so show("44") has its picture by the time it returns, with
    // no emptyLoaderQueue call.
    ImageCache::instance().addToCache("44", std::make_shared<ProfilePicture>(ProfilePicture{pixels()}));
    PlayerPicture p(45);
    p.setPlaceholderShown(false);
    EXPECT_EQ(look(p), "nothing") << "a seat frame draws its own empty look";
    p.show("44");
    EXPECT_EQ(look(p), "picture");
    p.show("");
    EXPECT_EQ(look(p), "nothing") << "an empty uid empties the place";
    p.setPlaceholderShown(true);
    EXPECT_EQ(look(p), "placeholder");
}

}  // namespace
}  // namespace okey
