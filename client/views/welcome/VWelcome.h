#pragma once
// The welcome popup of a new player: a greeting over the lobby that any touch closes, so the
// room list queued behind it opens. (The start-up opens it only for a new player, a flag that no
// reply sets today.)
#include "ui/View.h"

namespace okey {

class VWelcome : public View {
public:
    static constexpr const char* TITLE = "Hoş Geldin!";

    void onRegister();
    std::string_view kind() const override { return "VWelcome"; }

private:
    bool built_ = false;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
