// The table chat overlay on the popup layer with its mediator on the app's context, the seat
// balloons and the unread badge as the table wires them, and lines arriving from the server.
#include <gtest/gtest.h>

#include "../gifts/TableUiFixture.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeSound.h"
#include "platform/testing/UiTestHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "ui/renderers/ChatPredefinedTextRenderer.h"
#include "models/ChatUtils.h"
#include "utils/SettingUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "views/chat/ChatBadge.h"
#include "views/chat/VChat.h"
#include "views/game/ChatBalloon.h"
#include "support/TableMessageBuilders.h"

namespace okey::testing {
namespace {

using platform::display::Sprite;

class ChatOverlayTest : public TableUiFixture {
protected:
    void SetUp() override {
        TableUiFixture::SetUp();
        sound.known = {SoundList::BALLOON};
        SoundManager::instance().setServices(&sound, &host);
        SettingUtils::instance().update(15);
        buildSeats();
        // The table's part: the badge from the unread count, a balloon at the sender's seat.
        listeners += bus().listenAs<PostEvent>(PostEvent::CHAT_MESSAGE, [this](PostEvent& e) {
            const auto& m = std::get<ChatMessage>(e.args);
            badge->hasUnread(static_cast<long long>(chat().getUnreadCount()));
            if (const int seat = ChatBalloon::seatFor(m, game()); seat >= 0) balloons[seat]->showMessage(m.text);
        });
    }
    void TearDown() override {
        listeners.clear();
        SoundManager::instance().setServices(nullptr, nullptr);
        SettingUtils::instance().reset();
        ChatUtils::reset();
        TableUiFixture::TearDown();
    }

    // Seat frames at their table places (240 x 100), each with its balloon; the badge.
    void buildSeats() {
        const float places[4][2] = {{360, 310}, {710, 160}, {360, 10}, {10, 160}};
        for (int i = 0; i < 4; ++i) {
            auto frame = std::make_shared<Sprite>();
            frame->name = "seat" + std::to_string(i);
            frame->setPosition(places[i][0] / 2, places[i][1] / 2);
            auto back = std::make_shared<platform::display::Quad>(120.f, 50.f, platform::display::Color::rgb(0x1F3B4D));
            frame->addChild(back);
            balloons[i] = std::make_shared<ChatBalloon>(i != 2);
            balloons[i]->setPosition(0, i != 2 ? -ChatBalloon::HEIGHT / 2 : 50);
            frame->addChild(balloons[i]);
            table->addChild(frame);
        }
        badge = std::make_shared<ChatBadge>();
        badge->setPosition(450, 140);
        table->addChild(badge);
    }

    // A line relayed by the server.
    void line(const std::string& text, Json pos, const std::string& name, const std::string& uid) {
        Json m{{"k", "bac"}, {"result", 0}, {"text", text}, {"senderName", name}, {"senderUid", uid}};
        if (!pos.is_null()) m["senderPos"] = pos;
        arrive(m);
    }
    void openChat() {
        badge->clear();  // the chat button
        vm().openView(ViewKeys::CHAT);
        h.advance(VChat::SLIDE_IN_TIME + 0.05);
    }
    void closeChat() {
        vm().closeView(ViewKeys::CHAT);
        h.advanceFrames(2);  // the mediator goes at the next sweep
    }
    VChat& overlay() { return view<VChat>(ViewKeys::CHAT); }
    std::string logText() {
        std::string out;
        for (const auto& run : platform::ui::HtmlText::parse(overlay().log()->text()))
            out += run.lineBreak ? "\n" : run.text;
        return out;
    }
    std::string badgeText() const { return badge->visible ? badge->countField().text() : ""; }
    bool showing(int seat) const { return balloons[seat]->visible; }
    std::string said(int seat) const { return balloons[seat]->label().text(); }

    platform::testing::FakeSound sound;
    platform::testing::FakeAppHost host;
    std::shared_ptr<ChatBalloon> balloons[4];
    std::shared_ptr<ChatBadge> badge;
    platform::core::ConnectionBag listeners;
    testsupport::LogCapture log;
};

TEST_F(ChatOverlayTest, TypedLinesAndReadyPhrasesAreSent) {
    openChat();
    auto& input = *overlay().input();
    EXPECT_EQ(input.prompt(), "Mesajınızı Girin");
    EXPECT_TRUE(input.promptShowing());
    EXPECT_EQ(input.returnKeyLabel(), "go");

    platform::testing::typeText(h, input, "  Merhaba, nasılsın?  ");
    platform::testing::pressReturn(h, input);
    auto bac = sentOf("bac");
    ASSERT_EQ(bac.size(), 1u);
    EXPECT_EQ(bac[0]["text"], "Merhaba, nasılsın?");
    EXPECT_TRUE(bac[0]["ts"].is_number_integer());
    EXPECT_EQ(bac[0].size(), 3u);  // k, ts, text
    EXPECT_EQ(input.text(), "");
    EXPECT_FALSE(input.hasFocus());

    // Spaces only: nothing goes, the input empties.
    platform::testing::typeText(h, input, "   ");
    platform::testing::pressReturn(h, input);
    EXPECT_EQ(sentOf("bac").size(), 1u);
    EXPECT_EQ(input.text(), "");

    // Seven phrases in their order; a tap sends one and drops what was being typed.
    auto& phrases = *overlay().phrases();
    ASSERT_EQ(phrases.itemCount(), 7u);
    const char* labels[] = {"Merhaba", "Teşekkürler", "Tebrikler", "Evet", "Hayır", "Rica ederim", "Afiyet olsun"};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(phrases.data()[i].label, labels[i]);
    platform::testing::typeText(h, input, "yarım kalan");
    auto* row = dynamic_cast<ChatPredefinedTextRenderer*>(phrases.rendererAt(1));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labelField().text(), "Teşekkürler");
    ASSERT_TRUE(h.tap(*row));
    ASSERT_TRUE(h.tap(*row));  // the same phrase again
    bac = sentOf("bac");
    ASSERT_EQ(bac.size(), 3u);
    EXPECT_EQ(bac[1]["text"], "Teşekkürler");
    EXPECT_EQ(bac[2]["text"], "Teşekkürler");
    EXPECT_EQ(input.text(), "");
    EXPECT_EQ(phrases.selectedIndex(), -1);
    EXPECT_TRUE(vm().isOpen(ViewKeys::CHAT));  // it stays open; nothing is shown until relayed

    // The rest of the list scrolls into reach.
    platform::testing::scrollList(h, phrases, 0, 200);
    auto* lastRow = dynamic_cast<ChatPredefinedTextRenderer*>(phrases.rendererAt(6));
    ASSERT_TRUE(lastRow);
    ASSERT_TRUE(h.tap(*lastRow));
    EXPECT_EQ(sentOf("bac").back()["text"], "Afiyet olsun");
}

TEST_F(ChatOverlayTest, AReceivedLineShowsInTheLogAndInTheBalloonOfItsSeat) {
    joinTable(true);
    // Closed: the line waits, the badge counts, the top seat's balloon shows it.
    line("Selam herkese", 2, "Ece T.", "3003");
    EXPECT_EQ(badgeText(), "1");
    EXPECT_TRUE(showing(2));
    EXPECT_EQ(said(2), "Selam herkese");
    EXPECT_FALSE(showing(0) || showing(1) || showing(3));
    EXPECT_EQ(sound.plays, std::vector<std::string>{"balloon"});

    // A spectator's line counts but has no balloon; a seat out of range counts as a spectator's.
    line("izliyorum", Json(), "Veli", "5005");
    line("dört", 7, "Hileci", "6006");
    EXPECT_EQ(badgeText(), "3");
    EXPECT_FALSE(showing(0) || showing(1) || showing(3));
    ChatMessage stray{"Hileci", "dört", "6006", 7};
    EXPECT_EQ(ChatBalloon::seatFor(stray, game()), -1);
    EXPECT_TRUE(log.contains("Chat line from seat 7 has no balloon."));

    openChat();
    EXPECT_EQ(badgeText(), "");
    EXPECT_EQ(logText(), "Ece T.: Selam herkese\n(Seyirci) Veli: izliyorum\n(Seyirci) Hileci: dört\n");
    EXPECT_EQ(chat().getUnreadCount(), 0u);
    EXPECT_TRUE(chat().isOpen());

    // Open: straight into the log, no count; the right seat's balloon (seat 1 is screen seat 1).
    line("Hoş geldin", 1, "Ali V.", "2002");
    EXPECT_EQ(badgeText(), "");
    EXPECT_EQ(chat().getUnreadCount(), 0u);
    EXPECT_TRUE(showing(1));
    EXPECT_EQ(said(1), "Hoş geldin");
    EXPECT_EQ(logText(),
              "Ece T.: Selam herkese\n(Seyirci) Veli: izliyorum\n(Seyirci) Hileci: dört\nAli V.: Hoş geldin\n");

    // The player's own line comes back through the server too, with a balloon at the bottom.
    line("Teşekkürler", 0, "Zeynep A.", "1001");
    EXPECT_EQ(said(0), "Teşekkürler");

    // Between hands lines reach the log but no balloon.
    game().joinGame(
        testsupport::joined({.gameId = 7,
                             .gameCost = 100,
                             .players = Json::array({Json{{"pos", 3}, {"uid", "4004"}, {"name", "Mehmet"}}}),
                             .turnCount = 1}));
    h.advance(4);
    line("bekliyoruz", 3, "Mehmet", "4004");
    EXPECT_FALSE(showing(3));
    EXPECT_NE(logText().find("Mehmet: bekliyoruz\n"), std::string::npos);
}

TEST_F(ChatOverlayTest, MarkupInANameOrALineShowsAsTheCharactersItHolds) {
    openChat();
    line("<b>x</b><font color=red>y</font>&amp;<br>z", 1, "<i>Ali</i> & \"Co\"", "2002");
    line("üst\nsatır", 1, "Ece", "3003");
    // Oversized: the first 50 characters reach the log, and a balloon shows 13 and "..".
    joinTable(true);
    line(std::string(45, 'a') + "bbbbbCCCCC", 2, "Uzun", "3003");
    EXPECT_EQ(said(2), std::string(13, 'a') + "..");
    const auto runs = platform::ui::HtmlText::parse(overlay().log()->text());
    ASSERT_GE(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].text, "<i>Ali</i> & \"Co\"");
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(logText(),
              "<i>Ali</i> & \"Co\": <b>x</b><font color=red>y</font>&amp;<br>z\n"
              "Ece: üst satır\n"
              "Uzun: " +
                  std::string(45, 'a') + "bbbbb\n");
    // What is laid out on screen holds the same characters (wrapping takes the blanks it breaks at).
    std::string shown;
    for (const auto& l : overlay().log()->lines()) shown += l;
    std::erase(shown, ' ');
    EXPECT_NE(shown.find("<b>x</b><fontcolor=red>y</font>&amp;<br>z"), std::string::npos) << shown;
    EXPECT_NE(shown.find("<i>Ali</i>&\"Co\":"), std::string::npos) << shown;
}

TEST_F(ChatOverlayTest, ElevenWaitingLinesShowTheLastTenAndTheBadgeStopsAtNinetyNine) {
    for (int i = 1; i <= 11; ++i) line("satır " + std::to_string(i), 1, "Ali V.", "2002");
    EXPECT_EQ(badgeText(), "11");
    openChat();
    const std::string log = logText();
    EXPECT_EQ(log.find("satır 1\n"), std::string::npos);
    EXPECT_EQ(log.find("Ali V.: satır 2\n"), 0u);
    EXPECT_NE(log.find("Ali V.: satır 11\n"), std::string::npos);
    EXPECT_NE(chat().getAllHistory().find("satır 1\n"), std::string::npos);
    EXPECT_EQ(chat().getUnreadCount(), 0u);
    closeChat();

    for (int i = 0; i < 150; ++i) line("x", 1, "Ali V.", "2002");
    EXPECT_EQ(badgeText(), "99");
    badge->hasUnread(0);  // changes nothing
    EXPECT_EQ(badgeText(), "99");
    // A muted sender's line is neither counted nor shown.
    ChatUtils::mute("2002");
    badge->clear();
    line("sus", 1, "Ali V.", "2002");
    EXPECT_EQ(badgeText(), "");
}

TEST_F(ChatOverlayTest, ClosingKeepsTheTypedTextAndEmptiesTheLogWhenAsked) {
    openChat();
    line("ilk", 1, "Ali V.", "2002");
    platform::testing::typeText(h, *overlay().input(), "yazıyordum");
    closeChat();  // the player's turn begins
    EXPECT_FALSE(chat().isOpen());
    EXPECT_EQ(chat().lastWritten(), "yazıyordum");
    EXPECT_EQ(overlay().input()->text(), "");

    openChat();
    EXPECT_EQ(overlay().input()->text(), "yazıyordum");
    EXPECT_EQ(logText(), "Ali V.: ilk\n");  // the log keeps what it showed
    closeChat();

    // The table screen closed meanwhile: the next opening starts with an empty log and the lines
    // that waited.
    chat().setCleanHistory(true);
    line("sonra", 1, "Ali V.", "2002");
    openChat();
    EXPECT_EQ(logText(), "Ali V.: sonra\n");
    EXPECT_FALSE(chat().cleanHistory());

    // A restart empties log and input at once; a system message shows nothing here.
    platform::testing::typeText(h, *overlay().input(), "yarım");
    PostEvent system(PostEvent::SYSTEM_MESSAGE, std::string("Lütfen bu kadar sık mesaj atmayınız."));
    bus().dispatch(system);
    EXPECT_EQ(logText(), "Ali V.: sonra\n");
    PostEvent restart(PostEvent::RESTARTING_APP);
    bus().dispatch(restart);
    EXPECT_EQ(logText(), "");
    EXPECT_EQ(overlay().input()->text(), "");

    // The close button slides it away, then closes it.
    platform::testing::typeText(h, *overlay().input(), "kalsın");
    ASSERT_TRUE(h.tap(*overlay().closeButton()));
    EXPECT_TRUE(vm().isOpen(ViewKeys::CHAT));
    h.advance(VChat::SLIDE_OUT_TIME + 0.05);
    h.advanceFrames(2);
    EXPECT_FALSE(vm().isOpen(ViewKeys::CHAT));
    EXPECT_EQ(chat().lastWritten(), "kalsın");
}

TEST_F(ChatOverlayTest, SlidesInFromAboveTakingNoTouchesOnTheWay) {
    vm().openView(ViewKeys::CHAT);
    EXPECT_LT(overlay().y, 0);
    EXPECT_FALSE(overlay().touchable);
    h.advance(VChat::SLIDE_IN_TIME / 2);
    EXPECT_LT(overlay().y, 0);
    h.advance(VChat::SLIDE_IN_TIME / 2 + 0.05);
    EXPECT_EQ(overlay().y, 0);
    EXPECT_TRUE(overlay().touchable);
}

class ChatBalloonTest : public ChatOverlayTest {};

TEST_F(ChatBalloonTest, ShowsThreeSecondsAfterItsFadeInAndANewLineStartsOver) {
    auto& b = *balloons[1];
    b.showMessage("on beş harfli!!");  // 15 characters
    EXPECT_EQ(b.label().text(), "on beş harfli!!");
    EXPECT_EQ(b.alpha, 0);
    h.advance(1);
    EXPECT_EQ(b.alpha, 1);
    b.showMessage("on altı harfli!!");  // 16: 13 and ".."
    EXPECT_EQ(b.label().text(), "on altı harfl..");
    EXPECT_EQ(sound.plays.size(), 1u);  // the second finds it shown
    h.advance(ChatBalloon::FADE_TIME + ChatBalloon::AUTO_HIDE_DELAY - 0.1);
    EXPECT_TRUE(b.visible);
    h.advance(0.2 + ChatBalloon::FADE_TIME);
    EXPECT_FALSE(b.visible);
    b.showMessage("yine");
    EXPECT_EQ(sound.plays.size(), 2u);

    // Off the display: the text goes and it comes back hidden.
    auto* frame = b.parent();
    b.removeFromParent();
    EXPECT_EQ(b.label().text(), "");
    EXPECT_FALSE(b.visible);
    frame->addChild(balloons[1]);
    h.advance(4);
    EXPECT_FALSE(b.visible);
    EXPECT_TRUE(balloons[2]->downArrow() == false && balloons[0]->downArrow());
    EXPECT_EQ(h.textureName(balloons[2]->childAt(0)), "chat_balloon_up");
}

}  // namespace
}  // namespace okey::testing
