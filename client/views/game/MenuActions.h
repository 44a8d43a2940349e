#pragma once
// What the in-game menu reports to the table view through its clickSignal.

namespace okey {

class MenuActions {
public:
    MenuActions() = delete;

    static constexpr int HIDE = 0;        // "Gizle"
    static constexpr int LEAVE = 1;       // "Masadan Kalk"
    static constexpr int BUY_CHIPS = 2;   // no item raises it
    static constexpr int BUG_REPORT = 3;  // "Hata Bildir"
};

}  // namespace okey
