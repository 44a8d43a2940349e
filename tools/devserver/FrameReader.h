#pragma once
// The zero-byte framing of what a client sends: bytes are gathered into frames of a bounded
// length, and the buffer of an unfinished frame never grows past that bound.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace okey::devserver {

class FrameReader {
public:
    enum class Fed { Taken, Stopped, TooLong };

    explicit FrameReader(std::size_t maxFrame) : max_(maxFrame) {}

    // Takes `n` bytes, handing each finished frame to `onFrame`, which answers false to stop
    // (the rest is dropped). TooLong when an unfinished frame would pass the bound.
    Fed feed(const char* data, std::size_t n, const std::function<bool(const std::string&)>& onFrame);

    std::size_t pending() const { return frame_.size(); }
    std::size_t capacity() const { return frame_.capacity(); }

private:
    std::size_t max_;
    std::vector<char> frame_;  // a vector: its reserve takes what is asked, no more
};

}  // namespace okey::devserver
