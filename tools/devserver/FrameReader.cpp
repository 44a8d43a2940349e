/*
 * Splits a byte stream at zero bytes, carrying an unfinished frame over in frame_ from one feed
 * call to the next.
 */
#include "FrameReader.h"

#include <algorithm>
#include <cstring>

namespace okey::devserver {

namespace {
constexpr std::size_t KEPT = 16 << 10;
}  // namespace

FrameReader::Fed FrameReader::feed(const char* data, std::size_t n,
                                   const std::function<bool(const std::string&)>& onFrame) {
    const char* end = data + n;
    while (data < end) {
        const auto* zero = static_cast<const char*>(std::memchr(data, '\0', static_cast<std::size_t>(end - data)));
        const std::size_t len = static_cast<std::size_t>((zero ? zero : end) - data);
        const std::size_t needed = frame_.size() + len;
        // Checked before anything is reserved or copied. The terminator is not counted, so a frame
        // of exactly max_ bytes still passes.
        if (needed > max_) return Fed::TooLong;
        // Grows by doubling, but never past the bound.
        if (needed > frame_.capacity()) frame_.reserve(std::min(std::max(needed, 2 * frame_.capacity()), max_));
        frame_.insert(frame_.end(), data, data + len);
        if (!zero) break;
        data = zero + 1;
        const std::string text(frame_.begin(), frame_.end());
        // The text is already copied out, so the buffer is empty and ready for the next frame even
        // if onFrame stops.
        frame_.clear();
        if (frame_.capacity() > KEPT) frame_.shrink_to_fit();  // an idle connection holds little
        if (!onFrame(text)) return Fed::Stopped;
    }
    return Fed::Taken;
}

}  // namespace okey::devserver
