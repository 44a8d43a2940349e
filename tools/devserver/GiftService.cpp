/*
 * Handles one gift request from check to broadcast: the gift, receiver and table are looked up, a
 * refusal goes back to the sender alone, and a success takes the cost from the sender before
 * anyone is told. The receiver's chips are not touched.
 */
#include "GiftService.h"

#include "Table.h"
#include "World.h"

namespace okey::devserver {

namespace {

// "Ayla Nur Kaya" -> "Ayla K.": the gift's message takes the last three characters off the
// names it is sent, as for the short names players go by.
std::string shortName(const std::string& name) {
    const auto first = name.find(' ');
    const auto last = name.find_last_of(' ');
    // A name with no space, or one ending in a space, has no last word to shorten and is returned
    // whole.
    if (first == std::string::npos || last + 1 >= name.size()) return name;
    // Counts the bytes of the initial, since a UTF-8 letter can take several. In "Ali Çelik" the
    // second byte of Ç matches 10xxxxxx, so initial becomes 2 and the result is "Ali Ç." with the
    // letter intact.
    std::size_t initial = 1;
    while (last + 1 + initial < name.size() && (static_cast<unsigned char>(name[last + 1 + initial]) & 0xC0) == 0x80)
        ++initial;
    return name.substr(0, first) + " " + name.substr(last + 1, initial) + ".";
}

}  // namespace

Json GiftService::catalogue() {
    Json out = Json::array();
    for (const Gift& g : CATALOGUE)
        out.push_back({{"id", g.id}, {"name", g.name}, {"cost", g.cost}, {"className", g.className}});
    return out;
}

const Gift* GiftService::gift(std::int64_t id) {
    for (const Gift& g : CATALOGUE)
        if (g.id == id) return &g;
    return nullptr;
}

void GiftService::send(Session&, Account& from, const Json& m) {
    const auto id = msg::integer(m, "giftId");
    const auto uid = msg::text(m, "uid");
    const Gift* g = id ? gift(*id) : nullptr;
    Account* to = uid ? world_.account(*uid) : nullptr;
    Table* t = world_.table(from.tableId);
    // The order of the tests matters: the later ones dereference to and g, which the first has
    // shown to be non-null.
    int result = 0;
    // The receiver sits at the sender's table; the sender sits there or watches it.
    if (!g || !to) result = MISSING_FIELDS;
    else if (!t || t->seatOf(*to) < 0) result = NOT_AT_TABLE;
    else if (from.chips < g->cost) result = NOT_ENOUGH_CHIPS;
    if (result != 0) {
        Json no = msg::reply("aar", result);
        if (id) no["giftId"] = *id;
        world_.send(from, no);
        return;
    }
    from.chips -= g->cost;
    world_.log(from.uid + " sent " + g->name + " to " + to->uid + " at table " + std::to_string(t->id()) + " (-" +
               std::to_string(static_cast<long long>(g->cost)) + ")");
    Json r = msg::reply("aar", 0);
    r["giftId"] = g->id;
    r["uid"] = to->uid;
    r["senderName"] = shortName(from.name);
    r["receiverName"] = shortName(to->name);
    r["giftName"] = g->name;
    world_.send(from, r);
    // The table gets the full names, while the sender's own reply above carries the short ones.
    world_.sendToTable(t->id(),
                       Json{{"k", "caf"},
                            {"giftId", g->id},
                            {"senderUid", from.uid},
                            {"receiverUid", to->uid},
                            {"senderName", from.name},
                            {"receiverName", to->name},
                            {"giftName", g->name}},
                       &from);
}

}  // namespace okey::devserver
