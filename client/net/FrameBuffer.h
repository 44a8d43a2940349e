#pragma once
// Splits the byte stream into frames: UTF-8 text ended by one zero byte. Bytes after the last
// terminator wait for the next arrival, so a frame (or a character) may span any number of reads.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace okey {

class FrameBuffer {
public:
    static constexpr std::uint8_t terminator = 0;
    // A frame longer than this is dropped up to its terminator instead of growing without end.
    static constexpr std::size_t maxFrameBytes = 16u << 20;
    // The room kept for the next frame that arrives in parts.
    static constexpr std::size_t keptRoom = 64u << 10;

    using FrameHandler = std::function<void(std::string_view text)>;

    // Calls onFrame for each completed frame, in order, before looking at the next byte.
    // A clear() from inside onFrame ends the arrival: its remaining bytes are dropped.
    void feed(std::span<const std::uint8_t> bytes, const FrameHandler& onFrame);
    void feed(std::string_view bytes, const FrameHandler& onFrame);

    // Drops a partial frame, so the first message of a new connection decodes on its own.
    void clear();

    std::size_t pending() const { return buffer_.size(); }
    std::size_t droppedFrames() const { return dropped_; }

private:
    std::string buffer_;
    std::size_t generation_ = 0;
    std::size_t dropped_ = 0;
    bool skipping_ = false;  // inside an oversized frame
};

}  // namespace okey
