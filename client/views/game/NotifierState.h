#pragma once
// What the start notifier tells the table: the states the table view asks for.

namespace okey {

class NotifierState {
public:
    NotifierState() = delete;

    static constexpr int WAITING_PLAYERS = 0;         // "Diğer Oyuncular Bekleniyor..."
    static constexpr int CAN_START_GAME = 1;          // the owner's start button
    static constexpr int WAITING_OWNER_TO_START = 2;  // "Oyun Kurucunun Oyunu Başlatması Bekleniyor..."
    static constexpr int NOT_SITTING = 3;             // "Boş bir yere oturunuz."
};

}  // namespace okey
