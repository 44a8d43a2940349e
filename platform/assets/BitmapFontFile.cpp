#include "platform/assets/BitmapFontFile.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

#include "platform/assets/ImageCodec.h"
#include "platform/core/Log.h"

namespace platform::assets {

bool readTextFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = std::move(s).str();
    return !in.bad();
}

BitmapFontFile readBitmapFontFile(const std::filesystem::path& file) {
    BitmapFontFile out;
    const std::string name = file.string();
    std::string xml;
    if (!readTextFile(file, xml)) {
        core::logError("assets: cannot read bitmap font " + name);
        return out;
    }
    // Checked here so a broken file is one line naming it, before any page is looked for.
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(xml.data(), xml.size()); !parsed || !doc.child("font")) {
        core::logError("assets: bitmap font " + name + " is not BMFont XML (" +
                       (parsed ? std::string("no <font> element") : std::string(parsed.description())) + ")");
        return out;
    }
    const auto files = display::BitmapFont::pageFiles(xml);
    for (const auto& f : files) out.pages.push_back(file.parent_path() / f);
    if (files.empty()) {
        core::logError("assets: bitmap font " + name + " names no glyph page");
        return out;
    }
    std::vector<display::TexturePtr> pages;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string why;
        auto bitmap = files[i].empty() ? std::nullopt : decodeImageFile(out.pages[i].string(), &why);
        if (!bitmap) {
            core::logError("assets: bitmap font " + name + ": cannot load page " +
                           (files[i].empty() ? std::to_string(i) : out.pages[i].string()) +
                           (why.empty() ? "" : ": " + why));
            return out;
        }
        pages.push_back(display::Texture::fromBitmap(std::move(*bitmap), 1.f, file.stem().string()));
    }
    out.font = display::BitmapFont::fromXml(xml, std::move(pages), name);
    return out;
}

}  // namespace platform::assets
