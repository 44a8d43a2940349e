/*
 * Checks how a byte stream is cut into text frames at each zero byte, with an unfinished tail kept
 * for the next arrival. The table test sends its arrivals through run(), which groups the frames
 * by the arrival that completed them, then checks pending() for the bytes left over. The other
 * tests call feed() directly to cover clear() and the size limit, both of which throw away bytes
 * already received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/FrameBuffer.h"

using okey::FrameBuffer;

namespace {

using namespace std::string_literals;

// Feeds each arrival in turn and records the frames raised after each one.
std::vector<std::vector<std::string>> run(const std::vector<std::string>& arrivals, FrameBuffer& fb) {
    std::vector<std::vector<std::string>> out;
    for (const auto& a : arrivals) {
        // Opened before feeding, so an arrival that completes no frame still leaves an empty list
        // in its place.
        out.emplace_back();
        // The view is copied into a string, so the record does not depend on the buffer's storage
        // after the callback.
        fb.feed(a, [&](std::string_view t) { out.back().emplace_back(t); });
    }
    return out;
}

struct Case {
    const char* name;
    std::vector<std::string> arrivals;
    std::vector<std::vector<std::string>> framesPerArrival;
    // Bytes held back after the last arrival; the first case ends in {"k" and so leaves 4.
    std::size_t pendingAfter;
};

}  // namespace

TEST(FrameBuffer, SplitsTheStreamIntoFrames) {
    const std::string ce = "\xC3\xA7";      // ç, two bytes
    const std::string gb = "\xE2\x82\xBA";  // ₺, three bytes
    // The s suffix is needed wherever a literal contains \0: a plain literal would be cut at its
    // first zero byte when turned into a string.
    const std::vector<Case> cases = {
        {"two whole and the start of a third",
         {"{\"k\":\"a\"}\0{\"k\":\"b\"}\0{\"k\""s},
         {{"{\"k\":\"a\"}", "{\"k\":\"b\"}"}},
         4},
        {"one frame over three arrivals", {"{\"k\"", ":\"ba", "b\"}\0"s}, {{}, {}, {"{\"k\":\"bab\"}"}}, 0},
        {"two-byte character split", {"\"" + ce.substr(0, 1), ce.substr(1) + "\"\0"s}, {{}, {"\"" + ce + "\""}}, 0},
        {"three-byte character split", {gb.substr(0, 2), gb.substr(2) + "\0"s}, {{}, {gb}}, 0},
        {"arrival that starts with the terminator", {"{\"k\":1}", "\0{"s}, {{}, {"{\"k\":1}"}}, 1},
        {"two terminators in a row give the empty text", {"x\0\0"s}, {{"x", ""}}, 0},
        {"a lone terminator", {"\0"s}, {{""}}, 0},
        {"bytes that are not UTF-8 keep the boundary", {"\xFF\xFE\0ok\0"s}, {{"\xFF\xFE", "ok"}}, 0},
    };
    for (const auto& c : cases) {
        FrameBuffer fb;
        EXPECT_EQ(run(c.arrivals, fb), c.framesPerArrival) << c.name;
        EXPECT_EQ(fb.pending(), c.pendingAfter) << c.name;
    }
}

TEST(FrameBuffer, ClearDropsThePartialFrameAndEndsTheArrival) {
    FrameBuffer fb;
    std::vector<std::string> frames;
    fb.feed("{\"k\":\"old", [&](std::string_view t) { frames.emplace_back(t); });
    fb.clear();  // a new connection
    // Without the clear() above, this would be joined to the old start and come out as one broken
    // frame.
    fb.feed("{\"k\":\"raa\"}\0"s, [&](std::string_view t) { frames.emplace_back(t); });
    EXPECT_EQ(frames, (std::vector<std::string>{"{\"k\":\"raa\"}"}));

    // A handler that resets the connection stops the rest of that arrival.
    frames.clear();
    // Clearing from inside the callback must stop the loop in feed(): "b" is not raised and "c" is
    // not kept as pending.
    fb.feed("a\0b\0c"s, [&](std::string_view t) {
        frames.emplace_back(t);
        fb.clear();
    });
    EXPECT_EQ(frames, (std::vector<std::string>{"a"}));
    EXPECT_EQ(fb.pending(), 0u);
}

TEST(FrameBuffer, AnOversizedFrameIsDroppedUpToItsTerminator) {
    FrameBuffer fb;
    std::vector<std::string> frames;
    auto keep = [&](std::string_view t) { frames.emplace_back(t); };
    const std::string chunk(1u << 20, 'x');
    // The <= sends one chunk beyond the limit, so the total exceeds maxFrameBytes whatever its
    // value.
    for (std::size_t sent = 0; sent <= FrameBuffer::maxFrameBytes; sent += chunk.size()) fb.feed(chunk, keep);
    EXPECT_EQ(fb.pending(), 0u);
    fb.feed(chunk, keep);
    // "tail" still belongs to the oversized frame and goes with it; its terminator ends the
    // skipping. The drop counts once, however many arrivals it covered.
    fb.feed("tail\0next\0"s, keep);
    EXPECT_EQ(frames, (std::vector<std::string>{"next"}));
    EXPECT_EQ(fb.droppedFrames(), 1u);
}
