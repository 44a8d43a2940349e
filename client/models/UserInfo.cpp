/*
 * Gives the static fields the same start values as their initialisers in the class, so a field
 * added there needs a line here too; currentGameId returns to -1, not 0.
 */
#include "models/UserInfo.h"

namespace okey {

void UserInfo::reset() {
    fbId.clear();
    userName.clear();
    fullName.clear();
    gender.clear();
    email.clear();
    myFBProfile.clear();
    friendMap.clear();
    authMethod = 0;
    secret.clear();
    myChips = 0;
    gameIsActive = false;
    onTable = false;
    platform = 0;
    isIOS = false;
    appActive = false;
    isTester = false;
    profileUpdated = false;
    currentGameId = -1;
    latestOrderId.clear();
    waitingPurchase = false;
    buyingProduct.reset();
    buyingProductId.clear();
}

}  // namespace okey
