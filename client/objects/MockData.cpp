/*
 * Writes a fixed test identity and friend list into the static UserInfo fields, then calls
 * Facebook to complete it.
 */
#include "objects/MockData.h"

#include "models/Facebook.h"
#include "models/UserInfo.h"
#include "utils/UIUtils.h"

namespace okey {

void MockData::fillTestUsers() {
    UserInfo::authMethod = 0;
    UserInfo::fbId = TEST_FB_ID;
    UserInfo::fullName = "Deneme Oyuncu";
    // Derived from fullName, so that must be set first.
    UserInfo::userName = UIUtils::removeSurname(UserInfo::fullName);
    UserInfo::email = "deneme@kestrova.test";
    UserInfo::gender = "female";
    UserInfo::friendMap = {{"100000000000002", "Ayşe Test"}, {"100000000000003", "Mehmet Test"}};
    Facebook::completeIdentity();
}

}  // namespace okey
