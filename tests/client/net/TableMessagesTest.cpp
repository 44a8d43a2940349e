// The table messages read at the boundary. The reply commands hand the message over and the read
// moves the player records out of it instead of copying them: what it reads must not change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "events/ServerResponse.h"
#include "net/TableMessages.h"
#include "net/TableRecords.h"
#include "support/NetFixture.h"

namespace okey {
namespace {

using Json = nlohmann::ordered_json;

// Flattens a player into one string so that two reads compare with a plain equality. The raw
// record is dumped too, so a field lost or altered by the move shows up even if it has no member
// of its own here.
std::string text(const std::optional<TablePlayer>& p) {
    if (!p) return "none";
    return p->uid + "|" + p->name + "|" + std::to_string(p->pos) + "|" + std::to_string(p->status) + "|" +
           p->record.dump();
}

// Seats are walked in the order the table gives them and spectators in their stored order, so a
// read that finds the same people in another order also counts as different.
std::string text(const JoinGameMsg& m) {
    if (!m.table) return "no table";
    std::string out;
    for (int seat : m.table->players.order()) out += text(*m.table->players.at(seat)) + "; ";
    out += "watching: ";
    for (const auto& w : m.table->spectators) out += text(w) + "; ";
    return out;
}

// Takes the message by value and parses it as an lvalue, which is the copying read. The caller's
// message cannot change, whatever the parse does.
template <typename Msg>
std::string read(Json m) {
    // The join message carries a whole table while the others carry one player. The branch has to
    // be chosen at compile time, because the unused one would not compile for the other kind of
    // message.
    if constexpr (std::is_same_v<Msg, JoinGameMsg>) return text(Msg::parse(m));
    else return text(Msg::parse(m).player);
}
// Takes the message by reference and parses it as an rvalue. What the parse leaves behind
// therefore stays in the caller's variable, where the test inspects it.
template <typename Msg>
std::string take(Json& m) {
    if constexpr (std::is_same_v<Msg, JoinGameMsg>) return text(Msg::parse(std::move(m)));
    else return text(Msg::parse(std::move(m)).player);
}

Json rec(const char* uid, int pos, const char* name) {
    return {{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", 100}, {"status", 1}, {"played", 12}};
}

TEST(TableMessages, TakingTheRecordsOverReadsWhatCopyingThemReads) {
    // The entries clash on purpose: a string among the players, position 0 and uid 1 each used
    // twice, uid 9 twice among the spectators, uid 3 both seated and watching, and a bare number.
    // The test fixes no expected list; it only demands that both reads treat these entries alike.
    const Json join = {
        {"k", "aac"},
        {"result", 0},
        {"gameId", 5},
        {"ownerPos", 0},
        {"pos", 1},
        {"players", {rec("1", 0, "Ayşe"), "junk", rec("2", 0, "Taken"), rec("1", 2, "Twice"), rec("3", 1, "Can")}},
        {"spectators", {rec("9", -1, "Elif"), rec("3", -1, "Seated"), rec("9", -1, "Again"), 7}}};
    struct Case {
        const char* name;
        Json message;
        std::function<std::string(Json)> copying;
        std::function<std::string(Json&)> taking;
        bool refused;  // nothing read: the message keeps its record, for the line naming it
    };
    const std::vector<Case> cases = {
        {"a join with refused entries", join, read<JoinGameMsg>, take<JoinGameMsg>, false},
        {"a refused join",
         {{"k", "aac"}, {"result", 0}, {"players", {rec("1", 0, "A")}}},
         read<JoinGameMsg>,
         take<JoinGameMsg>,
         true},
        {"a sit", {{"k", "cad"}, {"player", rec("4", 3, "Elif")}}, read<PlayerSitMsg>, take<PlayerSitMsg>, false},
        {"a sit without a seat",
         {{"k", "cad"}, {"player", rec("4", -1, "Elif")}},
         read<PlayerSitMsg>,
         take<PlayerSitMsg>,
         true},
        {"an arrival",
         {{"k", "caa"}, {"player", rec("6", -1, "Can")}},
         read<PlayerCameMsg>,
         take<PlayerCameMsg>,
         false},
        {"an arrival without a uid",
         {{"k", "caa"}, {"player", {{"name", "Can"}}}},
         read<PlayerCameMsg>,
         take<PlayerCameMsg>,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture capture;
        // The taking read gets its own copy to empty, so c.message stays whole as the input of the
        // copying read and as the reference for the checks below.
        Json handed = c.message;
        EXPECT_EQ(c.taking(handed), c.copying(c.message));
        // A refused message must come out untouched and its full text must be in the first log
        // line. The parse therefore has to decide on refusal before it moves anything out.
        if (c.refused) {
            EXPECT_EQ(handed, c.message);
            ASSERT_FALSE(capture.lines.empty());
            EXPECT_NE(capture.lines.front().find(c.message.dump()), std::string::npos) << capture.lines.front();
        } else {
            // The difference proves that the records were really moved out. A parse that quietly
            // fell back to copying would pass the comparison above but fail here.
            EXPECT_NE(handed, c.message);
        }
    }
}

// Each field of a player record by the table's rules: null or a wrong type reads as absent.
TEST(TableMessages, PlayerRecordFieldsAreReadByTheTableRules) {
    struct Case {
        Json record;
        std::string read;  // uid|name|pos|status|chips|double, or "none"
    };
    // Chips are cut to a whole number before printing, so 1500.7 reads as 1500 and the expected
    // strings need no decimals.
    auto fields = [](const Json& r) {
        auto p = TableRecords::player(r);
        if (!p) return std::string("none");
        return p->uid + "|" + p->name + "|" + std::to_string(p->pos) + "|" + std::to_string(p->status) + "|" +
               std::to_string(static_cast<long long>(p->chips)) + "|" + (p->isDouble ? "d" : "-");
    };
    // Absent or wrongly typed fields give an empty name, position -1, status 0, chips 0 and no
    // double. Position 4 also reads as -1, while 3.9 is cut to 3. Status 5000000000 does not fit a
    // 32-bit int and reads as 0, but -2 is kept. The double flag accepts true or 1; 0 and the text
    // "yes" leave it off. Without a usable uid there is no player at all.
    const std::vector<Case> cases = {
        {{{"uid", "7"}, {"name", "Ali"}, {"pos", 2}, {"status", 3}, {"chips", 1500.7}, {"double", true}},
         "7|Ali|2|3|1500|d"},
        {{{"double", 1}, {"chips", 20}, {"status", 1}, {"pos", 0}, {"name", "Efe"}, {"uid", "8"}}, "8|Efe|0|1|20|d"},
        {{{"uid", "9"}}, "9||-1|0|0|-"},
        {{{"uid", "9"}, {"name", nullptr}, {"pos", nullptr}, {"status", nullptr}, {"chips", nullptr}}, "9||-1|0|0|-"},
        {{{"uid", "9"}, {"name", 5}, {"pos", "1"}, {"status", "3"}, {"chips", "100"}, {"double", "yes"}},
         "9||-1|0|0|-"},
        {{{"uid", "9"}, {"pos", 4}, {"status", 5000000000LL}, {"double", 0}}, "9||-1|0|0|-"},
        {{{"uid", "9"}, {"pos", 3.9}, {"status", -2}, {"played", 4}}, "9||3|-2|0|-"},
        {{{"uid", 9}, {"name", "Sayı"}}, "9|Sayı|-1|0|0|-"},  // ids sent as numbers are ids all the same
        {{{"uid", 1.5}}, "none"},
        {{{"uid", nullptr}}, "none"},
        {{{"name", "Kimse"}}, "none"},
        {Json::array({"uid", "9"}), "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(fields(c.record), c.read) << c.record.dump();
}

TEST(TableMessages, TheCommandsTakeIsTheValueReadSoFarOrAFreshRead) {
    const Json sit = {{"k", "cad"}, {"player", rec("4", 3, "Elif")}};
    ServerResponse asked("playerSit", sit);
    // The same address from two calls shows that the value is parsed once and then kept in the
    // response.
    const auto* first = &asked.as<PlayerSitMsg>();
    EXPECT_EQ(first, &asked.as<PlayerSitMsg>());
    // The expected text is parsed afresh from the constant, so it cannot be affected by what was
    // moved out of the response.
    EXPECT_EQ(text(asked.take<PlayerSitMsg>().player), text(PlayerSitMsg::parse(sit).player));
    EXPECT_EQ(asked.message, sit) << "a value read already is moved, the message is kept";

    // Nothing has been read from this response yet, so take parses by moving out of the message
    // itself. A later read then finds no player, which is why a handler must not read the same
    // message again after taking it.
    ServerResponse fresh("playerSit", sit);
    EXPECT_EQ(text(fresh.take<PlayerSitMsg>().player), text(PlayerSitMsg::parse(sit).player));
    EXPECT_FALSE(fresh.as<PlayerSitMsg>().player) << "the record went with the first take";
}

}  // namespace
}  // namespace okey
