/*
 * Loads BMFont XML fonts in two halves, so that reading and decoding can run on a worker while
 * textures and log lines are made elsewhere. readBitmapFontPages() gathers the XML, page paths and
 * pixels, and stores a failure as text; makeBitmapFont() logs that text or builds the font.
 * readBitmapFontFile() runs both in turn on the calling thread.
 */
#include "platform/assets/BitmapFontFile.h"

#include <pugixml.hpp>

#include <fstream>

#include "platform/assets/ImageDecoder.h"
#include "platform/core/Log.h"

namespace platform::assets {

bool readTextFile(const std::filesystem::path& file, std::string& out) {
    // Opened at the end, so that the position gives the size for a single read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const auto size = static_cast<std::streamoff>(in.tellg());
    out.assign(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    in.seekg(0);
    // An empty file succeeds with empty text, while a read shorter than the size fails.
    return out.empty() || static_cast<bool>(in.read(out.data(), size));
}

BitmapFontPages readBitmapFontPages(const std::filesystem::path& file, const ImageDecoder& decoder,
                                    const std::function<void(const std::vector<std::filesystem::path>&)>& onPages) {
    BitmapFontPages out;
    out.file = file;
    const std::string name = file.string();
    if (!readTextFile(file, out.xml)) {
        out.error = "assets: cannot read bitmap font " + name;
        return out;
    }
    // Checked here so a broken file is one line naming it, before any page is looked for.
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(out.xml.data(), out.xml.size()); !parsed || !doc.child("font")) {
        out.error = "assets: bitmap font " + name + " is not BMFont XML (" +
                    (parsed ? std::string("no <font> element") : std::string(parsed.description())) + ")";
        return out;
    }
    const auto files = display::BitmapFont::pageFiles(out.xml);
    for (const auto& f : files) out.pages.push_back((file.parent_path() / f).lexically_normal());
    // Called before decoding, so a caller waiting to learn the page paths need not wait for the
    // pixels. It also runs with an empty list.
    if (onPages) onPages(out.pages);
    if (files.empty()) {
        out.error = "assets: bitmap font " + name + " names no glyph page";
        return out;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string why;
        auto bitmap = files[i].empty() ? std::nullopt : decoder.decodeFile(out.pages[i], &why);
        if (!bitmap) {
            // A page without a file name is reported by its index, counted from 0.
            out.error = "assets: bitmap font " + name + ": cannot load page " +
                        (files[i].empty() ? std::to_string(i) : out.pages[i].string()) +
                        (why.empty() ? "" : ": " + why);
            // A font is complete or fails: one bad page discards those already decoded.
            out.pixels.clear();
            return out;
        }
        out.pixels.push_back(std::move(*bitmap));
    }
    return out;
}

BitmapFontFile makeBitmapFont(BitmapFontPages&& read) {
    BitmapFontFile out;
    // Set before the error check, so the page paths are returned even when the font stays null.
    out.pages = std::move(read.pages);
    if (!read.error.empty()) {
        core::logError(read.error);
        return out;
    }
    const std::string stem = read.file.stem().string();
    std::vector<display::TexturePtr> pages;
    // Page order is kept, and textures are made at scale 1 whatever the asset scale.
    for (auto& pixels : read.pixels) pages.push_back(display::Texture::fromBitmap(std::move(pixels), 1.f, stem));
    out.font = display::BitmapFont::fromXml(read.xml, std::move(pages), read.file.string());
    return out;
}

BitmapFontFile readBitmapFontFile(const std::filesystem::path& file, const ImageDecoder& decoder) {
    return makeBitmapFont(readBitmapFontPages(file, decoder));
}

}  // namespace platform::assets
