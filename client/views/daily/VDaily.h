#pragma once
// The daily-bonus popup: the amounts of the five-day series with today's day marked, the bonus
// for friends and the total. Any touch closes it. Its parts are built at each opening and torn
// down at each closing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/View.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class VDaily : public View {
public:
    static constexpr int DAYS = 5;
    static constexpr double COLUMN_GAP = 120;
    static constexpr std::uint32_t GREEN = 0x2AFE78;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr double UNDERLINE_DELAY = 0.5;
    static constexpr double UNDERLINE_TIME = 0.3;

    void onRegister(std::int32_t day, std::int32_t friendCount, const std::vector<double>& costs,
                    std::int32_t bonusPerFriend);
    void onRemove();

    // The day shown as today: the series' last day stands for every later one.
    static int shownDay(std::int32_t day);

    std::string_view kind() const override { return "VDaily"; }

private:
    void build(const std::vector<double>& costs);
    void show(std::int32_t day, std::int32_t friendCount, const std::vector<double>& costs, std::int32_t perFriend);
    float columnX(int index) const;

    float panelX_ = 0, panelY_ = 0;
    std::array<std::shared_ptr<platform::display::TextField>, DAYS> dayTitles_, dayAmounts_;
    std::shared_ptr<platform::display::Image> underline_;
    std::shared_ptr<platform::display::TextField> total_, friendTitle_, friendAmount_, friendCount_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
