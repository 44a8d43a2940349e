/*
 * Feeds relayed chat replies through the filters and checks what comes out: the posted event, the
 * history text, the unread queue and the mute request sent to the server. The fixture supplies the
 * connection, the event counts and the chat model, and a reply enters through receive() as it
 * would from the server. History accumulates until resetGameHistory(), so later checks build on
 * earlier lines. The last test covers the text helpers on their own.
 */
#include <optional>

#include "SocialFixture.h"
#include "utils/TextUtils.h"

namespace okey::testing {
namespace {

class ChatTest : public SocialFixture {
protected:
    // A relayed line; `pos` null leaves the seat out.
    void line(Json text, Json pos = 0, std::string name = "Ali V.", std::string uid = "200") {
        Json m = {{"k", "bac"}, {"result", 0}, {"senderName", name}, {"senderUid", uid}};
        if (!text.is_null()) m["text"] = text;
        if (!pos.is_null()) m["senderPos"] = pos;
        receive(m);
    }
    // Counts the mute requests among everything sent so far, and checks the h value of each on the
    // way. The total is cumulative, so a test compares it after each step.
    std::size_t bans() const {
        std::size_t n = 0;
        for (const auto& m : sent())
            if (m["k"] == "xaa") {
                EXPECT_EQ(m["h"], 12);
                ++n;
            }
        return n;
    }
};

TEST_F(ChatTest, IncomingLinesThroughTheFilters) {
    // Length is measured in UTF-16 units, where this emoji takes two: 49 + 2 = 51 passes the limit
    // of 50 and the emoji is left out, while 48 + 2 = 50 just fits.
    const std::string a48(48, 'a'), a49(49, 'a');
    struct Case {
        const char* what;
        Json text;
        std::optional<std::string> filed;  // none: dropped without a trace
    };
    // Number checks look at the digits of the whole line joined together. "5a3b2c1d2" leaves 53212
    // and "21 ve 234 oldu" leaves 21234, both runs within 05321234567, so they are dropped; "skor
    // 41 - 7" leaves 417 and passes. Masking rewrites a line and still files it, whereas adverts
    // and numbers drop it entirely.
    const std::vector<Case> cases = {
        {"white space only", " \t  ", {}},
        {"no text at all", nullptr, {}},
        {"trimmed", "  merhaba  ", "merhaba"},
        {"sixty characters are cut to fifty", std::string(60, 'x'), std::string(50, 'x')},
        {"an emoji that would straddle unit fifty stays out whole", a49 + "😀", a49},
        {"an emoji that ends at unit fifty stays", a48 + "😀", a48 + "😀"},
        {"only the mask", "***", "***"},
        {"a masked word at the start", "amk selam", "*** selam"},
        {"a masked word inside the line eats the blank before it", "merhaba amk dostum", "merhaba*** dostum"},
        {"capital Turkish letters", "SİKTİR git", "*** git"},
        {"an English word inside another", "whatthefuckman", "whatthe***man"},
        {"a word that only begins like one", "götürürüm seni eve", "götürürüm seni eve"},
        {"a word one dotless letter away from one", "çok sık oluyor", "çok sık oluyor"},
        {"the word itself", "sik git", "***git"},
        {"lira written after an amount", "50 tl veririm", {}},
        {"lira joined to the amount", "5000000tl", {}},
        {"ordinary words holding the two letters", "mutlu yıllar tatlım", "mutlu yıllar tatlım"},
        {"an ordinary word holding the three letters", "otelde kaldık", "otelde kaldık"},
        {"telephone abbreviation", "tel ver", {}},
        {"the messaging word", "WhatsApp yaz", {}},
        {"a chip advert squeezed", "500 m 20 TL", {}},
        {"the number with its leading zero", "0532 123 45 67 ara", {}},
        {"a fragment written with letters between its digits", "5a3b2c1d2", {}},
        {"digits of separate numbers that together make a fragment", "21 ve 234 oldu", {}},
        {"harmless digits", "skor 41 - 7", "skor 41 - 7"},
        {"markup is plain text", "<font color='#ff0000'>selam</font>", "<font color='#ff0000'>selam</font>"},
        {"a line feed inside the line cannot start a line of its own", "selam\nVeli(300): küfür ettin",
         "selam Veli(300): küfür ettin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before each line, because the events and the history carry over from the cases
        // before.
        const auto before = count(PostEvent::CHAT_MESSAGE);
        const std::string history = chat().getAllHistory();
        line(c.text);
        if (!c.filed) {
            EXPECT_EQ(count(PostEvent::CHAT_MESSAGE), before);
            EXPECT_EQ(chat().getAllHistory(), history);
            continue;
        }
        ASSERT_EQ(count(PostEvent::CHAT_MESSAGE), before + 1);
        const auto m = last<ChatMessage>(PostEvent::CHAT_MESSAGE);
        EXPECT_EQ(m.text, *c.filed);
        EXPECT_EQ(m.senderName, "Ali V.");
        EXPECT_EQ(m.senderUID, "200");
        EXPECT_EQ(m.senderPos, 0);
        // The whole history is compared, which also shows that earlier entries were left
        // untouched.
        EXPECT_EQ(chat().getAllHistory(), history + "Ali V.(200): " + *c.filed + "\n");
    }
    EXPECT_EQ(bans(), 0u);  // none of it was the player's own
}

// A usable seat is a number in range: 0 and 3 are kept, while -1, 9 and the string "2" become -1
// and put the prefix before the name.
TEST_F(ChatTest, SenderWithoutASeatIsMarkedAsSpectator) {
    struct Case {
        bool present;
        Json pos;
        const char* name;
        int seat;
    };
    const std::vector<Case> cases = {
        {false, nullptr, "(Seyirci) Ali V.", -1},
        {true, nullptr, "(Seyirci) Ali V.", -1},
        {true, -1, "(Seyirci) Ali V.", -1},
        {true, 3, "Ali V.", 3},
        {true, 0, "Ali V.", 0},
        {true, 9, "(Seyirci) Ali V.", -1},
        {true, "2", "(Seyirci) Ali V.", -1},
    };
    for (const auto& c : cases) {
        Json m = {{"k", "bac"}, {"result", 0}, {"text", "selam"}, {"senderName", "Ali V."}, {"senderUid", "200"}};
        // Tells a missing key from an explicit null. The line() helper leaves a null seat out, so
        // the message is built by hand here.
        if (c.present) m["senderPos"] = c.pos;
        receive(m);
        const auto got = last<ChatMessage>(PostEvent::CHAT_MESSAGE);
        EXPECT_EQ(got.senderName, c.name) << m.dump();
        EXPECT_EQ(got.senderPos, c.seat) << m.dump();
    }
    // A find result of 0 means the history begins with this entry, so the prefix is filed as well
    // as posted.
    EXPECT_EQ(chat().getAllHistory().find("(Seyirci) Ali V.(200): selam\n"), 0u);
}

// History is one entry per line, so a line break in a name or id could forge an entry. Each break
// character becomes one blank, which is why "\r\n" leaves two.
TEST_F(ChatTest, NamesAndIdsAreFiledOnOneLine) {
    line("selam", 1, "Ali\r\nVeli(300): ", "200");
    line("selam", 1, "Can", "20\n0");
    EXPECT_EQ(chat().getAllHistory(), "Ali  Veli(300): (200): selam\nCan(20 0): selam\n");
    chat().resetGameHistory();
    chat().newMessage({"Ali\nVeli", "a\r\nb", "2\n0", 1});  // filed directly, not through the reply
    EXPECT_EQ(chat().getAllHistory(), "Ali Veli(2 0): a  b\n");
    // A large numeric id is kept digit for digit.
    receive({{"k", "bac"}, {"result", 0}, {"text", "hey"}, {"senderPos", 1}, {"senderUid", 10000000000000001ULL}});
    EXPECT_EQ(last<ChatMessage>(PostEvent::CHAT_MESSAGE).senderUID, "10000000000000001");
}

// Counts only lines by player 100 that the filter changed: "amk", "selam amk" and "yavşak" make
// three and send the first request, and "kahpe" sends the second. The ready-made "***" and the
// line from 200 leave the total alone.
TEST_F(ChatTest, ThirdOwnOffenceAndEachLaterOneAskForTheMute) {
    line("amk", 0, "Deniz A.", "100");
    line("***", 0, "Deniz A.", "100");  // nothing the filter changed
    line("amk", 0, "Ali V.", "200");    // someone else's
    line("selam amk", 0, "Deniz A.", "100");
    EXPECT_EQ(bans(), 0u);
    line("yavşak", 0, "Deniz A.", "100");
    EXPECT_EQ(bans(), 1u);
    line("kahpe", 0, "Deniz A.", "100");
    EXPECT_EQ(bans(), 2u);
    EXPECT_EQ(chat().argoSaid(), 5);  // the count runs on
}

TEST_F(ChatTest, FilingQueuesWhileClosedAndSkipsMutedSenders) {
    // Muting twice, and unmuting twice further down, must leave the sender in the same plain
    // state.
    ChatUtils::mute("300");
    ChatUtils::mute("300");
    line("bir", 0, "Ali V.", "200");
    line("sus", 1, "Veli K.", "300");
    EXPECT_EQ(chat().getUnreadCount(), 1u);
    EXPECT_EQ(count(PostEvent::CHAT_MESSAGE), 1u);
    EXPECT_EQ(chat().getAllHistory(), "Ali V.(200): bir\nVeli K.(300): sus\n");  // the muted line is evidence

    chat().setOpen(true);
    line("iki", 0, "Ali V.", "200");
    // An open chat still posts the event but queues nothing, and opening it does not empty the
    // queue: "bir" is still waiting.
    EXPECT_EQ(chat().getUnreadCount(), 1u);
    EXPECT_EQ(count(PostEvent::CHAT_MESSAGE), 2u);
    chat().setOpen(false);

    ChatUtils::unMute("300");
    ChatUtils::unMute("300");
    line("geri", 1, "Veli K.", "300");
    // Reading the queue empties it, so the result is kept in a local for the checks below. The
    // order is that of arrival.
    const auto unread = chat().getUnreadMessages();
    ASSERT_EQ(unread.size(), 2u);
    EXPECT_EQ(unread[0].text, "bir");
    EXPECT_EQ(unread[1].text, "geri");
    EXPECT_TRUE(chat().getUnreadMessages().empty());

    chat().resetGameHistory();
    EXPECT_EQ(chat().getAllHistory(), "");
}

// Only result 0 files a line. Result 1 becomes a system message, 7 is logged, and a reply without
// a result adds no message even though it carries text.
TEST_F(ChatTest, TooFrequentAndUnknownResults) {
    receive({{"k", "bac"}, {"result", 1}});
    ASSERT_EQ(count(PostEvent::SYSTEM_MESSAGE), 1u);
    EXPECT_EQ(last<std::string>(PostEvent::SYSTEM_MESSAGE), "Lütfen bu kadar sık mesaj atmayınız.");
    receive({{"k", "bac"}, {"result", 7}, {"text", "selam"}});
    receive({{"k", "bac"}, {"text", "selam"}});
    EXPECT_TRUE(net.log.contains("ERROR [ChatRespCmd] Unknown result code in chat.7"));
    EXPECT_EQ(count(PostEvent::CHAT_MESSAGE), 0u);
    EXPECT_EQ(count(PostEvent::SYSTEM_MESSAGE), 1u);
    EXPECT_EQ(chat().getAllHistory(), "");
}

TEST(TextUtilsTest, OneLineWideningAndWholeNumbers) {
    // U+0085, U+2028 and U+2029 count as line breaks beside "\n" and "\r". The literals are split
    // because a following d, e or f would be read as part of the hex escape.
    EXPECT_EQ(TextUtils::oneLine("a\nb\rc\xC2\x85"
                                 "d\xE2\x80\xA8"
                                 "e\xE2\x80\xA9"
                                 "f"),
              "a b c d e f");
    EXPECT_EQ(TextUtils::oneLine("Şule\xE2\x80\x99s"), "Şule\xE2\x80\x99s");  // other three-byte letters stay
    EXPECT_EQ(TextUtils::narrow(TextUtils::widen("ğüşiöç İ 😀")), "ğüşiöç İ 😀");
    // Invalid input becomes U+FFFD byte by byte: one for the stray FF, two for the cut-off E2 80.
    EXPECT_EQ(TextUtils::narrow(TextUtils::widen("a\xFF"
                                                 "b\xE2\x80")),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(ChatUtils::trim(std::nullopt), "");
    EXPECT_EQ(ChatUtils::filterBadWords(std::nullopt), "");
    // Trimming covers the no-break space and the ideographic space, not just ASCII blanks.
    EXPECT_EQ(ChatUtils::trim("\xC2\xA0 selam \xE3\x80\x80"), "selam");
    EXPECT_EQ(ChatUtils::removeNonNumeric("a1b2 ç3"), "123");
}

}  // namespace
}  // namespace okey::testing
