#pragma once
// The house style: palette and the shapes several screens share.
#include <string>

#include "Canvas.h"
#include "Text.h"

namespace assetgen {

namespace pal {
inline constexpr Color ink = rgb(0x1F1B18);
inline constexpr Color cream = rgb(0xFFF7E8);
inline constexpr Color ivory = rgb(0xFBF4E4);
inline constexpr Color ivoryEdge = rgb(0xE6D6B4);
inline constexpr Color bevel = rgb(0xC7AE80);
inline constexpr Color panel = rgb(0x241D1B);
inline constexpr Color navy = rgb(0x1C3150);
inline constexpr Color navyLight = rgb(0x2D4F78);
inline constexpr Color gold = rgb(0xF3BA4A);
inline constexpr Color goldDeep = rgb(0xC4861C);
inline constexpr Color green = rgb(0x46B867);
inline constexpr Color greenDeep = rgb(0x2A8446);
inline constexpr Color red = rgb(0xDB533D);
inline constexpr Color redDeep = rgb(0xA3352A);
inline constexpr Color blue = rgb(0x3C7FD8);
inline constexpr Color blueDeep = rgb(0x27549E);
inline constexpr Color orange = rgb(0xF18A26);
inline constexpr Color orangeDeep = rgb(0xC0621A);
inline constexpr Color grey = rgb(0x6C6662);
inline constexpr Color feltLight = rgb(0x23765A);
inline constexpr Color feltDark = rgb(0x0D3B2C);
inline constexpr Color wood = rgb(0x8C5B35);
inline constexpr Color woodDark = rgb(0x5E3A22);
inline constexpr Color woodLight = rgb(0xB9834F);
inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color black = rgb(0x000000);
// Tile number colours.
inline constexpr Color tileRed = rgb(0xD33D16);
inline constexpr Color tileBlue = rgb(0x0066FF);
inline constexpr Color tileBlack = rgb(0x242424);
inline constexpr Color tileYellow = rgb(0xFE9301);
}  // namespace pal

// A raised rounded button filling the canvas: body gradient, darker lip below, light rim on top.
void button(Canvas& c, Color base, float radius = -1);
// The same with a centred Turkish label.
void labelButton(Canvas& c, Fonts& f, Color base, const std::string& label, float size = 30, Color text = pal::white,
                 float radius = -1);
// A round raised button filling the canvas.
void roundButton(Canvas& c, Color base);
// A dark translucent rounded panel with a faint light rim.
void darkPanel(Canvas& c, Box b, float r, float alpha = 0.82f);
// A white × centred at cx, cy.
void crossMark(Canvas& c, float cx, float cy, float size, float thick, Color col = pal::white);
void tick(Canvas& c, float cx, float cy, float size, float thick, Color col);
// A poker chip.
void chip(Canvas& c, float cx, float cy, float r, Color body = pal::red);
// A five-pointed star.
void star(Canvas& c, float cx, float cy, float r, const Paint& p);
void starOutline(Canvas& c, float cx, float cy, float r, float t, const Paint& p);
// A small tile seen from the front (for icons).
void miniTile(Canvas& c, Box b, Color number, const std::string& digit, Fonts* f);
// The fake-okey emblem inside a box.
void cloverMark(Canvas& c, float cx, float cy, float r, Color col);
// Simple pictograms in a box of side s centred at cx, cy.
void personIcon(Canvas& c, float cx, float cy, float s, Color col);
void gearIcon(Canvas& c, float cx, float cy, float s, Color col);
void trophyIcon(Canvas& c, float cx, float cy, float s, Color col);
void giftIcon(Canvas& c, float cx, float cy, float s, Color box, Color ribbon);
// A small four-seat table seen from above.
void tableIcon(Canvas& c, float cx, float cy, float s, bool muted);

}  // namespace assetgen
