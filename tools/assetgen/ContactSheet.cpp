/*
 * Lays a list of named canvases out on one sheet 2400 wide and saves it as a PNG. A first pass
 * places a cell for each item and so settles the sheet's height; only then is the canvas made and
 * painted, with the background first, the sample tiles next and the labelled cells last. The
 * sample tiles are built from textures looked up by name in that same list. The items hold plain
 * pointers, so their canvases have to stay alive during the call.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <map>

#include "Output.h"
#include "Widgets.h"

namespace assetgen {

namespace {
constexpr int kSheetW = 2400;
constexpr int kGap = 14;
constexpr int kLabel = 20;

// The first item with a matching name wins; a missing name gives null, which the caller has to
// test.
const Canvas* find(const std::vector<Drawn>& items, const std::string& name) {
    for (const auto& d : items)
        if (d.name == name) return d.canvas;
    return nullptr;
}

// A tile as the table builds it: body, then number or mark, then the face-down cover.
void composeTile(Canvas& sheet, Fonts& fonts, const std::vector<Drawn>& items, int x, int y, int number, Color col,
                 bool fake, bool down) {
    const Canvas* body = find(items, "tile_bg_with_bevel");
    const Canvas* plain = find(items, "tile_bg");
    const Canvas* mark = find(items, "fake_okey");
    // All three textures are required before anything is drawn, so a list lacking one of them
    // leaves the tile's place empty.
    if (!body || !plain || !mark) return;
    sheet.draw(*body, x, y);
    if (down) {
        sheet.draw(*plain, x, y);
    } else if (fake) {
        sheet.draw(*mark, x + 16, y + 8);
    } else {
        TextStyle st;
        st.size = 50;  // the tile font at the size the tiles ask for
        st.face = Face::Black;
        st.color = col;
        drawText(sheet, fonts, std::to_string(number), x + 36.0f, y + 40.0f, st);
    }
}
}  // namespace

void writeContactSheet(const std::string& path, Fonts& fonts, const std::vector<Drawn>& items) {
    // Flow layout: sequences collapse into one row each, in name order.
    struct Cell {
        std::string label;
        const Canvas* c;
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Cell> cells;
    // Wide enough for the label (about 7.5 px a character at 13 px).
    for (const auto& d : items) {
        // The 9 extra characters leave room for the size text, such as two spaces and "220×170". A
        // 12-character name reserves (12 + 9) * 7.5 = 157.
        const int labelW = static_cast<int>((d.name.size() + 9) * 7.5);
        cells.push_back({d.name, d.canvas, 0, 0, std::max(d.canvas->width(), labelW), d.canvas->height() + kLabel});
    }
    // Cells start below the sample strip, which ends at 30 + 112 = 142.
    int x = kGap, y = 150 + kGap, rowH = 0;
    std::string lastGroup;
    for (auto& c : cells) {
        // "timer_03" gives the group "timer"; a name without an underscore is its own group.
        const std::string group = c.label.substr(0, c.label.find_last_of('_'));
        const bool sequence = c.label.starts_with("timer_") || c.label.starts_with("appleloader_") ||
                              c.label.starts_with("network_anim_");
        // The x > kGap test stops a new sequence from leaving an empty row when the current one
        // has no cells yet.
        if (x + c.w + kGap > kSheetW || (sequence && group != lastGroup && x > kGap)) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        lastGroup = sequence ? group : "";
        // Sequence labels are drawn without the size, so their cells can be tighter: 8 characters
        // need 64 here instead of 127.
        if (sequence) c.w = std::max(c.c->width() + 8, static_cast<int>(c.label.size() * 7.5) + 4);
        c.x = x, c.y = y;
        x += c.w + kGap;
        rowH = std::max(rowH, c.h);
    }
    // With no items this is still 178, enough for the sample strip.
    const int height = y + rowH + kGap;

    Canvas sheet(kSheetW, height, 1.0f);
    sheet.fillAll(rgb(0x2B2624));
    // A faint checker shows what is transparent.
    sheet.fill(
        {0, 0, float(kSheetW), float(height)},
        [](float px, float py) { return ((static_cast<int>(px) / 12 + static_cast<int>(py) / 12) % 2) ? -1.0f : 1.0f; },
        rgb(0x332D2A));
    // Tiles at table size: the four colours, the fake okey and a face-down tile, at 1, 0.8 and 0.5.
    TextStyle head;
    head.size = 20, head.face = Face::Bold, head.align = Align::Left, head.color = pal::cream;
    drawText(sheet, fonts, "Taşlar (masadaki boyutta)", kGap, 16, head);
    sheet.roundRect({float(kGap), 30, 1300, 112}, 12, radial(600, 80, 700, pal::feltLight, pal::feltDark));
    const Color colours[] = {pal::tileRed, pal::tileBlue, pal::tileBlack, pal::tileYellow};
    int tx = kGap + 12;
    for (int i = 0; i < 4; ++i)
        for (int n : {1, 7, 13}) {
            composeTile(sheet, fonts, items, tx, 40, n, colours[i], false, false);
            tx += 78;
        }
    composeTile(sheet, fonts, items, tx, 40, 0, {}, true, false);
    tx += 78;
    composeTile(sheet, fonts, items, tx, 40, 0, {}, false, true);

    TextStyle label;
    label.size = 13, label.face = Face::Regular, label.align = Align::Left, label.color = rgb(0xE8DDCF);
    for (const auto& c : cells) {
        sheet.draw(*c.c, c.x, c.y);
        // This has to be the same test as in the layout pass, or a label could be longer than the
        // cell reserved for it.
        const bool sequence = c.label.starts_with("timer_") || c.label.starts_with("appleloader_") ||
                              c.label.starts_with("network_anim_");
        const std::string size = "  " + std::to_string(c.c->width()) + "×" + std::to_string(c.c->height());
        drawText(sheet, fonts, sequence ? c.label : c.label + size, float(c.x), float(c.y + c.c->height() + 10), label);
    }
    writePng(path, sheet);
}

}  // namespace assetgen
