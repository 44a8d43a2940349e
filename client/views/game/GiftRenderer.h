#pragma once
// One cell of the gift picker: the gift's name at the top, its picture in the middle and its
// price at the bottom, over a background that lights up while the cell is selected. The item is
// a catalogue entry as the sign-in reply carried it ("id", "name", "cost", "className"), so a
// wrongly typed field shows as empty text rather than failing.
#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/ui/ItemRenderer.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace okey {

class GiftRenderer : public platform::ui::ItemRenderer<nlohmann::ordered_json> {
public:
    // The cell in design units; the picker's list lays cells out by this size.
    static constexpr float WIDTH = 150, HEIGHT = 170;

    GiftRenderer();
    ~GiftRenderer() override;

    // What is showing (for tests and tools).
    const platform::display::TextField& nameField() const { return *name_; }
    const platform::display::TextField& priceField() const { return *price_; }
    const platform::display::Image& picture() const { return *picture_; }
    bool selectedShowing() const;

protected:
    void commitData() override;
    void layout() override;

private:
    std::shared_ptr<platform::display::Image> bg_, selectedBg_, picture_;
    std::shared_ptr<platform::display::TextField> name_, price_;
    std::optional<std::int64_t> pictureOf_;  // the gift whose picture is set
};

}  // namespace okey
