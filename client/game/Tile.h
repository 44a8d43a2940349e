#pragma once
// One Okey tile: its value (id, colour, number) and the node that shows it on the rack, the
// piles, the middle and the end-of-hand animation. Layers, bottom to top: the bevelled body,
// the plain face-down tile, the number, the fake-okey mark. They are built the first time the
// tile is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/TileValue.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace okey {

class Tile : public platform::display::Sprite {
public:
    static constexpr double MOVE_ANIM = 0.1;

    explicit Tile(int id = -1);
    ~Tile() override;

    int id() const { return value_.id; }
    void setId(int id);
    std::uint32_t color() const { return value_.color; }
    void setColor(std::uint32_t c) { value_.color = c; }
    int number() const { return value_.number; }
    void setNumber(int n) { value_.number = n; }
    const TileValue& value() const { return value_; }
    bool isOkey() const;

    static std::uint32_t getColorFromId(int id) { return TileValue::colorFromId(id); }
    static std::uint32_t getColor(int face) { return TileValue::colorOfFace(face); }
    static int abs(double value);

    int rowId = -1, colId = -1;
    int droppingRow = -1, droppingCol = -1;
    bool waitingTake = false;
    platform::display::Sprite* oldParent = nullptr;  // where the current drag began
    int touchId = -1;
    platform::display::Point dragStart;
    std::int64_t dragStartTime = 0;

    void instaMove(platform::display::Point p, const std::function<void()>& done = nullptr);
    void moveWithAnim(platform::display::Point p, std::function<void()> done = nullptr);
    void flip();
    void removeFlip();
    bool flipped() const { return flipped_; }
    void dropInstantly() {}  // the server's throw of a dragged tile needs nothing here

    std::string toString() const;
    std::string_view kind() const override { return "Tile"; }

    // Builds the layers now (the display does it when the tile is first shown).
    void ensureLayers();

private:
    void redraw();

    TileValue value_;
    int drawnId_ = -2;  // the id the face shows; -2 before the first drawing
    bool flipped_ = false;
    std::shared_ptr<platform::display::Image> body_, plain_, fakeMark_;
    std::shared_ptr<platform::display::TextField> numberText_;
    std::shared_ptr<platform::display::Tween> moveTween_;
};

using TilePtr = std::shared_ptr<Tile>;

}  // namespace okey
