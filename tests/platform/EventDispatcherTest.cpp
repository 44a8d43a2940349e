/*
 * Checks how events travel through listeners on display nodes, and how a texture atlas is read
 * from XML. The dispatcher tests let listeners append to a log or raise a counter, then compare
 * the result after one dispatch, including cases where a listener alters the listener list or the
 * tree while the event is under way. The atlas test stands apart and shares no state with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

using namespace platform::display;
using platform::core::DispatchEvent;

TEST(EventDispatcher, StopPropagationFinishesTheCurrentNodeStopImmediateDoesNot) {
    struct Case {
        bool immediate;
        // Both variants keep the event from the parent, so " p" appears in neither log. They
        // differ only in whether the child's second listener still runs.
        std::string expected;
    } cases[] = {{false, "c1 c2"}, {true, "c1"}};
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sprite>();
        auto child = std::make_shared<Sprite>();
        parent->addChild(child);
        std::string log;
        child->on("ping", [&](DispatchEvent& e) {
            log += "c1";
            c.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        });
        child->on("ping", [&](DispatchEvent&) { log += " c2"; });
        parent->on("ping", [&](DispatchEvent&) { log += " p"; });
        child->dispatch("ping", true);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(EventDispatcher, ListenersChangedDuringDispatchAndRaiiConnections) {
    Sprite node;
    std::string log;
    // Declared ahead of the first listener, which captures it by reference. The real id is stored
    // only after that listener has been registered, but before the dispatch that reads it.
    platform::core::ListenerId second = 0;
    node.on("e", [&](DispatchEvent& e) {
        log += "a";
        node.off(second);                                      // removed meanwhile: skipped
        node.on("e", [&](DispatchEvent&) { log += "late"; });  // added meanwhile: not called now
        EXPECT_EQ(e.currentTarget(), &node);
    });
    second = node.on("e", [&](DispatchEvent&) { log += "b"; });
    node.dispatch("e");
    EXPECT_EQ(log, "a");
    {
        // The connection object owns the registration: leaving this block ends it, so the next
        // dispatch of "other" adds nothing and the log stays "ac".
        auto c = node.connect("other", [&](DispatchEvent&) { log += "c"; });
        node.dispatch("other");
    }
    node.dispatch("other");
    EXPECT_EQ(log, "ac");
    // Two listeners for "e" remain at this point, the first one and the "late" one it added.
    EXPECT_TRUE(node.hasListener("e"));
    node.offAll();
    EXPECT_FALSE(node.hasListener("e"));
}

TEST(TextureAtlas, RegionsByNameAndPrefixInNameOrder) {
    // The picture is 64x64 pixels at a scale of 2, which is why sizes below come out halved.
    auto pic = Texture::fromBitmap(Bitmap(64, 64), 2, "sheet");
    const char* xml = R"(<TextureAtlas imagePath="sheet.png">
        <SubTexture name="timer_10" x="0" y="0" width="8" height="8"/>
        <SubTexture name="timer_02" x="8" y="0" width="8" height="8"/>
        <SubTexture name="tile_bg" x="16" y="0" width="20" height="30" frameX="-2" frameY="-1" frameWidth="24" frameHeight="32"/>
        <SubTexture name="bad" x="60" y="60" width="8" height="8"/>
    </TextureAtlas>)";
    auto atlas = TextureAtlas::fromXml(pic, xml, "sheet.xml");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(TextureAtlas::imagePath(xml), "sheet.png");
    // The result is sorted by name, not by position in the XML, where timer_10 comes first.
    EXPECT_EQ(atlas->names("timer"), (std::vector<std::string>{"timer_02", "timer_10"}));
    auto tile = atlas->texture("tile_bg");
    ASSERT_NE(tile, nullptr);
    // frameWidth 24 over the scale of 2 gives 12. The trimmed region alone, 20 pixels wide, would
    // give 10.
    EXPECT_FLOAT_EQ(tile->width(), 12) << "the untrimmed frame in stage units";
    // The region starts at 60 and is 8 wide, so it would end at 68 in a picture of 64. Only this
    // entry is dropped and the rest of the atlas stays usable.
    EXPECT_EQ(atlas->texture("bad"), nullptr) << "outside the picture";
    EXPECT_EQ(TextureAtlas::fromXml(pic, "<TextureAtlas", "broken.xml"), nullptr);
}

TEST(EventDispatcher, ListenerDroppingItsAncestorsMidBubbleIsSafe) {
    auto holder = std::make_shared<Sprite>();
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    holder->addChild(parent);
    parent->addChild(child);
    int heard = 0;
    std::weak_ptr<Sprite> weakParent = parent;
    child->on("bye", [&](DispatchEvent&) { holder->removeChildren(); });
    parent->on("bye", [&](DispatchEvent&) { ++heard; });
    // Gives up the test's own reference, so the tree is the sole owner left. Once the first
    // listener empties holder, only the running dispatch can still keep parent alive.
    parent.reset();
    child->dispatch("bye", true);
    EXPECT_EQ(heard, 1) << "the chain was taken before the listener ran";
    EXPECT_TRUE(weakParent.expired()) << "and released after";
}
