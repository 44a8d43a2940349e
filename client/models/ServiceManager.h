#pragma once
// The client's requests: one operation per request, each building its message ("k" and its
// fields) and handing it to the connection manager. Nothing is reported back: the reply, if any,
// comes through the router.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/mvc/Injector.h"

namespace okey {

class ConnectionManager;

class ServiceManager {
public:
    using Json = nlohmann::ordered_json;

    // Logs are cut to this many UTF-16 units.
    static constexpr std::size_t REPORT_LOG_UNITS = 1024;

    explicit ServiceManager(platform::mvc::Injector& injector) : injector_(injector) {}

    // Rooms, tables and seats.
    void getRooms();
    void joinRoom(std::uint32_t roomId);
    void leaveRoom();
    void getGames(std::uint32_t roomId);
    void createGame(double cost, double riskAmount, bool isQuick, bool isSecure, int turnCount, bool isGostergeli);
    void joinGame(double gameId, bool autoSit = true, int pos = -1);
    void joinFriendsGame(const std::string& friendUid, bool autoSit = false);
    void playNow(bool autoSit = false);
    void sit(std::uint32_t pos);
    void startGame();
    void leaveGame();
    void getLeaderboard();

    // Turn play; the take and throw go out only in their turn state.
    void takeTile(std::uint32_t from);
    void throwTile(std::uint32_t tile);
    void completeCheck(std::uint32_t thrownTile, const Json& hand);
    void goForDouble();
    void goForGosterge(int gostergeId);
    void idleCheck();

    // At the table.
    void chat(const std::string& text);
    void sendGift(int giftId, const std::string& uid);
    void autoBanArgo(int hours = 12);

    // Account and friends.
    void getChips();
    void getProfile(const std::string& uid);
    void sendFriendRequest(const std::string& uid);
    void acceptFriendRequest(const std::string& uid);
    void deleteFriend(const std::string& uid);
    void reportUser(const std::string& reported0, const std::string& reported1, const std::string& reported2,
                    const std::string& reported3, const std::string& type, const std::string& chatLog,
                    const std::string& gameLog, const std::string& okeyThrowers, double leftToRight,
                    const std::string& comment);

    // Settings, feedback and device.
    void updateSettings(int settings);
    void sendFeedback(const std::string& email, const std::string& message);
    void sendErrorReport(const std::string& dump);
    void ratedApp(int rating, const std::string& message);
    void updateToken(const std::string& fbId, const std::string& token);

    // Chip purchases.
    void createMobileOrder(const std::string& orderString, const std::string& productId);
    void cancelMobileOrder();
    void verifyIOSPurchase(const std::string& itemId, const std::string& orderId, const std::string& receipt,
                           const std::string& transId);
    void verifyAndroidPurchase(const std::string& itemId, const std::string& orderId, const std::string& sd,
                               const std::string& sig);
    void logPurchaseEvent(const std::string& productId, const std::string& event);

private:
    void send(Json message);

    platform::mvc::Injector& injector_;
};

}  // namespace okey
