#pragma once
// Gifts at a table: the catalogue the sign-in reply carries, and "aar", which charges the
// sender the gift's cost, answers it and tells everyone else at the table.
#include "Protocol.h"

namespace okey::devserver {

class World;
class Session;
struct Account;

struct Gift {
    int id;
    const char* name;
    double cost;
    const char* className;  // the picture's name in the client's textures
};

class GiftService {
public:
    static constexpr Gift CATALOGUE[] = {
        {1, "Çay", 50, "gift_tea"},     {2, "Kahve", 100, "gift_coffee"}, {3, "Gül", 250, "gift_rose"},
        {4, "Pasta", 500, "gift_cake"}, {5, "Kupa", 1000, "gift_trophy"}, {6, "Taç", 5000, "gift_crown"},
    };
    static constexpr int MISSING_FIELDS = 1001;
    static constexpr int NOT_ENOUGH_CHIPS = 1002;
    static constexpr int NOT_AT_TABLE = 1003;

    explicit GiftService(World& world) : world_(world) {}
    static Json catalogue();
    static const Gift* gift(std::int64_t id);

    void send(Session&, Account&, const Json&);

private:
    World& world_;
};

}  // namespace okey::devserver
