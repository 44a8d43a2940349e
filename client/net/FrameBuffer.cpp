#include "net/FrameBuffer.h"

#include <cstring>

#include "platform/core/Log.h"

namespace okey {

void FrameBuffer::feed(std::span<const std::uint8_t> bytes, const FrameHandler& onFrame) {
    feed(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), onFrame);
}

void FrameBuffer::feed(std::string_view bytes, const FrameHandler& onFrame) {
    const std::size_t gen = generation_;
    while (!bytes.empty()) {
        const void* hit = std::memchr(bytes.data(), terminator, bytes.size());
        const std::size_t len =
            hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data()) : bytes.size();
        if (!hit) {
            if (!skipping_) {
                if (buffer_.size() + len > maxFrameBytes) {
                    platform::core::logWarn("Dropping an oversized frame");
                    buffer_.clear();
                    buffer_.shrink_to_fit();
                    skipping_ = true;
                    ++dropped_;
                } else {
                    buffer_.append(bytes.data(), len);
                }
            }
            return;
        }
        if (skipping_) {
            skipping_ = false;
        } else if (buffer_.empty()) {
            // The common case: a whole frame inside one arrival needs no copy.
            onFrame(bytes.substr(0, len));
        } else if (buffer_.size() + len > maxFrameBytes) {
            platform::core::logWarn("Dropping an oversized frame");
            buffer_.clear();
            ++dropped_;
        } else {
            // Handed over in a string of its own, since a handler may feed more meanwhile; its
            // room comes back to the buffer afterwards unless that happened or it grew large.
            std::string frame;
            frame.swap(buffer_);
            frame.append(bytes.data(), len);
            onFrame(frame);
            if (buffer_.empty() && frame.capacity() <= keptRoom) {
                frame.clear();
                buffer_.swap(frame);
            }
        }
        if (gen != generation_) return;
        bytes.remove_prefix(len + 1);
    }
}

void FrameBuffer::clear() {
    buffer_.clear();
    skipping_ = false;
    ++generation_;
}

}  // namespace okey
