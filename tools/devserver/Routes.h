#pragma once
// Every message code the server knows, one row each: who may send it and what serves it. A new
// code is one more row in Routes.cpp.
#include <string_view>

#include "Protocol.h"

namespace okey::devserver {

class World;
class Session;
class Table;
struct Account;

struct Route {
    std::string_view code;
    bool signedIn;  // refused before a sign-in
    // Served by the world's services...
    void (*serve)(World&, Session&, const Json&);
    // ...or by the table the sender is at; when it is at none, answered with this result
    // (negative: not answered).
    void (*play)(Table&, Account&, const Json&);
    int notAtTable;
};

// The row of `code`, or none.
const Route* findRoute(std::string_view code);

}  // namespace okey::devserver
