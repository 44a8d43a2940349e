#pragma once
// The signed-in player and a few app-wide flags. Static: it survives a restart of the sign-in.
#include <map>
#include <memory>
#include <string>

#include "constants/Platforms.h"

namespace okey {

class MobileProduct;

class UserInfo {
public:
    UserInfo() = delete;

    // Identity from Facebook (or the guest sign-in); an empty text means not read yet.
    inline static std::string fbId;
    inline static std::string userName;
    inline static std::string fullName;
    inline static std::string gender;
    inline static std::string email;
    inline static std::map<std::string, std::string> myFBProfile;  // the profile's fields
    inline static std::map<std::string, std::string> friendMap;    // friend id -> name
    inline static int authMethod = 0;
    inline static std::string secret;  // the authorisation digest

    // Game and app.
    inline static double myChips = 0;
    inline static bool gameIsActive = false;
    inline static bool onTable = false;
    inline static int platform = 0;
    inline static bool isIOS = false;
    inline static bool appActive = false;
    inline static bool isTester = false;
    inline static bool profileUpdated = false;
    // The table the table list last asked to join; -1 before the first.
    inline static double currentGameId = -1;

    // Store purchase in progress.
    inline static std::string latestOrderId;
    inline static bool waitingPurchase = false;
    inline static std::shared_ptr<MobileProduct> buyingProduct;
    inline static std::string buyingProductId;

    static bool onIOS() { return platform == Platforms::IOS; }

    // Every field back to its start value; for tests.
    static void reset();
};

}  // namespace okey
