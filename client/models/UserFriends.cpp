/*
 * Keeps the friend records in three lists and a map by uid, and announces changes on the event
 * bus. initFriends fills them from the sign-in roster, putting one shared record into the lists
 * and the map. Later messages add, remove or move friends between the online and offline lists. A
 * friend who comes online gets a separate online record, so a status change is written both there
 * and in the map's record. The leaderboard is a sorted copy of the full list, made on demand and
 * dropped by initFriends.
 */
#include "models/UserFriends.h"

#include <algorithm>

#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "objects/FeedItem.h"
#include "platform/mvc/EventBus.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "utils/TextUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {

const RLogger logger("User");

// Takes out every entry with this uid and tells whether the list got shorter. The player's own
// entry is skipped even if its uid matches, so the own row of the full list survives any removal.
bool eraseUid(std::vector<FriendPtr>& list, const std::string& uid) {
    const auto before = list.size();
    std::erase_if(list, [&](const FriendPtr& f) { return !f->self && f->uid == uid; });
    return list.size() != before;
}

// Checked before a record is appended to the offline list, so that a friend already there is not
// listed twice. Like eraseUid, it ignores the player's own entry.
bool holds(const std::vector<FriendPtr>& list, const std::string& uid) {
    return std::any_of(list.begin(), list.end(), [&](const FriendPtr& f) { return !f->self && f->uid == uid; });
}

// One roster entry; entries without a uid are dropped.
FriendPtr fromEntry(const Json& e) {
    auto f = std::make_shared<Friend>();
    f->uid = json::idText(e, "uid");
    if (f->uid.empty()) return nullptr;
    f->name = json::text(e, "name", "");
    f->chips = json::number(e, "chips", 0);
    // An entry without a type counts as a Facebook friend; in-game friends made by addFriend get
    // INGAME instead.
    f->fType = TextUtils::wholeInt32(json::number(e, "fType", FriendTypes::FACEBOOK));
    return f;
}

}  // namespace

void UserFriends::initFriends(const Json& roster) {
    // A new roster (a new sign-in, maybe of another account) is ranked afresh: the old ranking
    // would hold records no list has any more.
    leaderboard_.reset();
    friends_.clear();
    onlines_.clear();
    offlines_.clear();
    if (const Json* online = json::array(roster, "online")) {
        for (const Json& e : *online) {
            auto f = fromEntry(e);
            if (!f) continue;
            f->status = TextUtils::wholeInt32(json::number(e, "status", FriendStatus::OFFLINE));
            f->lastSeen = "Online";
            // The same pointer goes into the full list, the online list and the map, so a write
            // through one of them shows in the others.
            friends_.push_back(f);
            onlines_.push_back(f);
            map_[f->uid] = f;
        }
    }
    if (const Json* offline = json::array(roster, "offline")) {
        for (const Json& e : *offline) {
            auto f = fromEntry(e);
            if (!f) continue;
            f->status = FriendStatus::OFFLINE;
            f->lastSeen = json::text(e, "lastSeen", "");
            friends_.push_back(f);
            offlines_.push_back(f);
            map_[f->uid] = f;
        }
    }
    // The own entry joins the full list alone, after the friends. It is not put in the map, so
    // friendOf does not find it through this step. Its chips are a snapshot: UserInfo has to be
    // filled before the roster is read, and later changes to myChips do not reach it.
    auto me = std::make_shared<Friend>();
    me->self = true;
    me->uid = UserInfo::fbId;
    me->name = UserInfo::userName;
    me->chips = UserInfo::myChips;
    friends_.push_back(me);
}

void UserFriends::addFriend(const Json& message) {
    auto f = std::make_shared<Friend>();
    f->uid = json::idText(message, "uid");
    if (f->uid.empty()) {
        logger.warn("Friend added without a uid.");
        return;
    }
    f->name = json::text(message, "name", "");
    f->chips = json::number(message, "chips", 0);
    f->fType = FriendTypes::INGAME;
    f->status = FriendStatus::OFFLINE;
    UIUtils::showDialog("Arkadaş Ekle", f->name + " arkadaşlık listenize eklendi.");
    // A repeated confirmation replaces the friend instead of listing it twice.
    eraseUid(friends_, f->uid);
    eraseUid(onlines_, f->uid);
    eraseUid(offlines_, f->uid);
    friends_.push_back(f);
    onlines_.push_back(f);
    // The map now points at the new record, so later status messages write to this one and not to
    // the one just taken out of the lists.
    map_[f->uid] = f;
}

void UserFriends::removeFriend(const std::string& uid, bool showAlert) {
    // Holds the record past the erasures below, because the dialog still needs its name. It stays
    // null for an unknown uid, and then no dialog appears even with showAlert set.
    FriendPtr listed;
    for (const auto& f : friends_)
        if (!f->self && f->uid == uid) listed = f;
    eraseUid(friends_, uid);
    eraseUid(onlines_, uid);
    eraseUid(offlines_, uid);
    map_.erase(uid);
    if (showAlert && listed) UIUtils::showDialog("Arkadaş Sil", listed->name + " arkadaşlık listenizden silindi.");
}

// Moves the friend between the online and offline lists first, then writes the map's record.
// FRIEND_STATUS_CHANGED is raised when the online list was touched, before the map's record is
// written; FRIEND_LIST_UPDATED follows at the end for every known uid. An unknown uid changes
// nothing and raises nothing.
void UserFriends::friendStatusChanged(const std::string& uid, int status, std::optional<int> roomId,
                                      std::optional<double> chips) {
    auto known = map_.find(uid);
    if (known == map_.end()) {
        logger.warn("NOT MY FRIEND! Uid: " + uid);
        return;
    }
    // A pointer of its own keeps the record alive through the events raised below, even if a
    // listener removes the friend from the map.
    const FriendPtr entry = known->second;
    if (status == FriendStatus::OFFLINE) {
        auto it = std::find_if(onlines_.begin(), onlines_.end(), [&](const FriendPtr& f) { return f->uid == uid; });
        if (it != onlines_.end()) {
            // The pointer is copied out first, since erasing makes the iterator invalid.
            FriendPtr f = *it;
            onlines_.erase(it);
            f->status = FriendStatus::OFFLINE;
            if (!holds(offlines_, uid)) offlines_.push_back(f);
            raise(PostEvent::FRIEND_STATUS_CHANGED);
        }
    } else {
        // Leaves the offline list before joining the online one, so the friend is not shown in
        // both.
        eraseUid(offlines_, uid);
        auto it = std::find_if(onlines_.begin(), onlines_.end(), [&](const FriendPtr& f) { return f->uid == uid; });
        if (it != onlines_.end()) {
            (*it)->status = status;
            if (roomId) (*it)->roomId = *roomId;
            if (chips) (*it)->chips = *chips;
            raise(PostEvent::FRIEND_STATUS_CHANGED);
        } else {
            // The online list gets a copy, not the map's record. With 500 chips known and 800 in
            // the message, the copy takes 800 here and the map's record takes 800 at the end of
            // the method; with no chips in the message both stay at 500.
            auto f = std::make_shared<Friend>(*entry);
            f->self = false;
            f->status = status;
            if (roomId) f->roomId = *roomId;
            if (chips) f->chips = *chips;
            onlines_.push_back(f);
            raise(PostEvent::FRIEND_STATUS_CHANGED);
            FeedItem item = FeedItem::createOnline(uid, entry->name);
            ViewManager& vm = ViewManager::instance();
            // Reached only when the friend was not in the online list, so a change from one online
            // status to another brings no notification or sound. A notification view that is
            // already open receives the item as an event instead of being opened again.
            if (!vm.isOpen(ViewKeys::FRIEND_NOTIF)) {
                vm.openView(ViewKeys::FRIEND_NOTIF, item);
            } else {
                PostEvent e(PostEvent::FRIEND_FEED_CAME, item);
                injector_.get<platform::mvc::EventBus>().dispatch(e);
            }
            SoundManager::instance().playSound(SoundList::FRIEND_NOTIF);
        }
    }
    // Runs on both branches, also for an offline message about a friend who was not listed online.
    entry->status = status;
    if (roomId) entry->roomId = *roomId;
    if (chips) entry->chips = *chips;
    raise(PostEvent::FRIEND_LIST_UPDATED);
}

// Makes the same move as the offline branch of friendStatusChanged, but raises no event and does
// not look at the map. False means the uid was not in the online list and nothing changed.
bool UserFriends::userWentOffline(const std::string& uid) {
    auto it = std::find_if(onlines_.begin(), onlines_.end(), [&](const FriendPtr& f) { return f->uid == uid; });
    if (it == onlines_.end()) return false;
    FriendPtr f = *it;
    onlines_.erase(it);
    f->status = FriendStatus::OFFLINE;
    if (!holds(offlines_, uid)) offlines_.push_back(f);
    return true;
}

void UserFriends::removeUserFromOfflines(const std::string& uid) { eraseUid(offlines_, uid); }

// Leaves the lists as they are and raises no event; an unknown uid is passed over silently.
void UserFriends::updateFriendStatus(const std::string& uid, int status, std::optional<int> roomId,
                                     std::optional<double> chips) {
    auto known = map_.find(uid);
    if (known == map_.end()) return;
    known->second->status = status;
    if (roomId) known->second->roomId = *roomId;
    if (chips) known->second->chips = *chips;
}

int UserFriends::getFriendType(const std::string& uid) const {
    auto it = map_.find(uid);
    return it == map_.end() ? FriendTypes::NONE : it->second->fType;
}

const std::vector<FriendPtr>& UserFriends::getFriendLeaderboard() {
    if (!leaderboard_) {
        // Sorts a copy of the pointers, so the order of the full list stays. The sort is stable:
        // chips of 300, 500 and 300 give 500, then the two 300s in their listed order. The
        // returned reference holds until initFriends drops the ranking.
        leaderboard_ = friends_;
        std::stable_sort(leaderboard_->begin(), leaderboard_->end(),
                         [](const FriendPtr& a, const FriendPtr& b) { return a->chips > b->chips; });
    }
    return *leaderboard_;
}

FriendPtr UserFriends::friendOf(const std::string& uid) const {
    auto it = map_.find(uid);
    return it == map_.end() ? nullptr : it->second;
}

void UserFriends::raise(const char* type) { injector_.get<platform::mvc::EventBus>().raise<PostEvent>(type); }

}  // namespace okey
