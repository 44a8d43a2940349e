/*
 * Reads a whole file into memory and passes the bytes to the subclass's decode, reporting open and
 * read failures itself.
 */
#include "platform/assets/ImageDecoder.h"

#include <fstream>
#include <vector>

namespace platform::assets {

std::optional<display::Bitmap> ImageDecoder::decodeFile(const std::filesystem::path& path, std::string* error) const {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        if (error) *error = "cannot open the file";
        return std::nullopt;
    }
    // Opening at the end makes tellg the file size; zero or a failed -1 gives no bytes, skips the
    // read and leaves the verdict to decode.
    const auto size = static_cast<std::streamoff>(in.tellg());
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        if (error) *error = "cannot read the file";
        return std::nullopt;
    }
    return decode(bytes, error);
}

}  // namespace platform::assets
