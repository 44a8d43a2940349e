// Profile pictures over a scripted web service: the address, the shared download, the bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "constants/AppConstants.h"
#include "platform/assets/ImageCodec.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeHttp.h"
#include "support/PictureBytes.h"
#include "utils/FBImageLoader.h"
#include "utils/ImageCache.h"

using okey::FBImageLoader;
using okey::ImageCache;
using platform::services::HttpResponse;

namespace {

// The cache is given only the decoder's address, so the decoder is a function-local static: it is
// built on the first call and stays alive after any one fixture is gone.
const platform::assets::ImageDecoder& pictureDecoder() {
    static const platform::sdl::SdlImageDecoder decoder;
    return decoder;
}

// ImageCache is a process-wide singleton, so the fixture lends it its own http and decoder and
// resets the process state on both sides of a test. Members are destroyed in reverse order: the
// connections go before the counters their slots write to, and http goes before the loop it was
// built on.
class ProfilePictures : public ::testing::Test {
protected:
    // The reset runs first, so it cannot undo the two setters that follow it.
    void SetUp() override {
        okey::resetProcessState();
        ImageCache::instance().setHttp(&http);
        ImageCache::instance().setDecoder(&pictureDecoder());
    }
    // TearDown runs before the fixture's members are destroyed, so http still exists while the
    // shared state that was given its address is reset.
    void TearDown() override { okey::resetProcessState(); }
    // A loader that counts its completions, listened to before load() as callers do.
    std::shared_ptr<FBImageLoader> request(const std::string& id, int type = FBImageLoader::SMALL) {
        auto loader = std::make_shared<FBImageLoader>(id, type);
        // operator[] creates the counter at 0, so a loader that never completes still reads as 0.
        // Entries of a std::map do not move when others are added, so the slot can hold a pointer
        // to its counter while more loaders are requested.
        auto* count = &completions[loader.get()];
        keep.push_back(loader->complete.connect([count] { ++*count; }));
        // A cached picture completes inside this call. A slot connected after it would miss that
        // completion and the count would stay at 0.
        loader->load();
        return loader;
    }
    // Scripts the answer for the form with type 0, the square picture that request() asks for by
    // default. The body is a w by w PNG, so a test can recognise its picture by the width.
    void serve(const std::string& id, int w = 4) {
        http.respond(FBImageLoader::pictureUrl(id, 0), okey::testsupport::pngBytes(w, w));
    }

    // Responses are delivered by loop.poll(), so a test can look at the state between a request
    // and its answer.
    platform::services::ServiceLoop loop;
    platform::testing::FakeHttp http{loop};
    std::map<const FBImageLoader*, int> completions;
    std::vector<platform::core::Connection> keep;
};

}  // namespace

TEST_F(ProfilePictures, TheAddressCarriesTheHostTheEncodedIdAndTheForm) {
    EXPECT_EQ(FBImageLoader::pictureUrl("1001", FBImageLoader::SMALL),
              "https://graph.facebook.com/1001/picture?type=square");
    EXPECT_EQ(FBImageLoader::pictureUrl("1001", FBImageLoader::LARGE),
              "https://graph.facebook.com/1001/picture?type=large");
    EXPECT_EQ(FBImageLoader::pictureUrl("1001", FBImageLoader::NORMAL),
              "https://graph.facebook.com/1001/picture?type=normal");
    // An id from the server cannot leave its path segment.
    EXPECT_EQ(FBImageLoader::pictureUrl("../me?x=1#a/b", 0),
              "https://graph.facebook.com/..%2Fme%3Fx%3D1%23a%2Fb/picture?type=square");
    // A bare ".." has no reserved character, yet as a whole path segment it would mean the parent
    // directory, so its dots are encoded. In "../me" above, encoding the slash is enough and the
    // dots stay as they are.
    EXPECT_EQ(FBImageLoader::pictureUrl("..", 0), "https://graph.facebook.com/%2E%2E/picture?type=square");
}

// All three requests are made before the poll, so the second and third find the first one's
// download still under way. One response must then complete each loader exactly once.
TEST_F(ProfilePictures, OverlappingRequestsShareOneDownloadAndEachGetsItsOwnPicture) {
    serve("7");
    auto a = request("7"), b = request("7"), c = request("7");
    EXPECT_EQ(http.requested().size(), 1u);
    loop.poll();
    for (const auto* l : {a.get(), b.get(), c.get()}) {
        EXPECT_EQ(completions[l], 1);
        ASSERT_TRUE(l->bitmap());
        // This compares the pointers to the pixels, not their contents: the loaders hold separate
        // bitmap objects over one shared buffer.
        EXPECT_EQ(l->bitmap()->pixels, a->bitmap()->pixels) << "one set of pixels";
        EXPECT_EQ(l->bitmap()->pixels->width, 4);
    }
    EXPECT_NE(a->bitmap(), b->bitmap());
    EXPECT_NE(b->bitmap(), c->bitmap());

    // Cached now: completes inside load, without a download.
    auto d = request("7");
    // There is no poll between the request and this check, so the completion can only have come
    // from inside load().
    EXPECT_EQ(completions[d.get()], 1);
    EXPECT_EQ(http.requested().size(), 1u);
}

TEST_F(ProfilePictures, TheDownloaderLetGoStillServesTheOthers) {
    serve("8");
    auto first = request("8");
    auto second = request("8");
    // This drops the test's own reference to the loader that started the download, before the
    // answer arrives. The second loader and the cache must still be served, so delivery may not
    // depend on the first loader being alive.
    first.reset();
    loop.poll();
    EXPECT_EQ(completions[second.get()], 1);
    EXPECT_TRUE(ImageCache::instance().hasCachedImage("8"));
}

// Fifty pictures fit. Adding a fifty-first drops the 25 oldest, ids 0 to 24, which leaves 25 to 49
// plus the new 50, 26 in all. Id 3 was among the dropped ones, so asking for it downloads again
// and brings the size to 27.
TEST_F(ProfilePictures, TheCacheStaysWithinItsBoundAndRefetchesWhatItDropped) {
    auto& cache = ImageCache::instance();
    for (int i = 0; i < 50; ++i) cache.addToCache(std::to_string(i), std::make_shared<okey::ProfilePicture>());
    EXPECT_EQ(cache.size(), 50u);
    cache.addToCache("50", std::make_shared<okey::ProfilePicture>());
    EXPECT_EQ(cache.size(), 26u);
    EXPECT_FALSE(cache.hasCachedImage("24"));
    EXPECT_TRUE(cache.hasCachedImage("25"));

    serve("3");
    auto again = request("3");
    EXPECT_EQ(http.requested().size(), 1u) << "an evicted picture is fetched again";
    loop.poll();
    EXPECT_EQ(completions[again.get()], 1);
    EXPECT_TRUE(cache.hasCachedImage("3"));
    EXPECT_EQ(cache.size(), 27u);
}

// hasCachedImage() takes an id without a form, so a large picture stored under "9" could not be
// told from the small one. That is why two overlapping large requests make two downloads and leave
// no entry behind.
TEST_F(ProfilePictures, LargeAndNormalAlwaysDownloadAndStayOutOfTheCache) {
    http.respond(FBImageLoader::pictureUrl("9", FBImageLoader::LARGE), okey::testsupport::pngBytes(8, 8));
    auto a = request("9", FBImageLoader::LARGE);
    auto b = request("9", FBImageLoader::LARGE);
    EXPECT_EQ(http.requested().size(), 2u);
    loop.poll();
    EXPECT_EQ(completions[a.get()], 1);
    EXPECT_EQ(completions[b.get()], 1);
    EXPECT_FALSE(ImageCache::instance().hasCachedImage("9"));
}

TEST_F(ProfilePictures, AFailedDownloadLetsALaterRequestTryAgain) {
    for (auto status : {HttpResponse::Status::IoError, HttpResponse::Status::SecurityError}) {
        // The previous pass ended with picture 5 in the cache, which would answer the next request
        // without a download. After the reset the cache gets its http and decoder again.
        ImageCache::instance().reset();
        ImageCache::instance().setHttp(&http);
        ImageCache::instance().setDecoder(&pictureDecoder());
        http.fail(FBImageLoader::pictureUrl("5", 0), status, "down");
        auto a = request("5");
        loop.poll();
        // A failure does not raise complete: the count stays at 0 and the loader has no bitmap.
        EXPECT_EQ(completions[a.get()], 0);
        EXPECT_FALSE(a->bitmap());

        serve("5");
        // The request log of http runs on across both passes, so the check counts from here and
        // not from zero.
        const auto before = http.requested().size();
        auto b = request("5");
        EXPECT_EQ(http.requested().size(), before + 1);
        loop.poll();
        EXPECT_EQ(completions[b.get()], 1);
    }
    // A body that is not a picture counts as a failure as well.
    http.respond(FBImageLoader::pictureUrl("6", 0), "<html>");
    auto c = request("6");
    loop.poll();
    EXPECT_FALSE(c->bitmap());
    // The download itself succeeds and decoding fails. The waiting list for this picture must be
    // emptied all the same, or a later request would join a download that has already ended.
    EXPECT_FALSE(ImageCache::instance().hasQueuedLoaders(*c));
}
