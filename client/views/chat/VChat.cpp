/*
 * Draws the chat overlay and turns what the player does in it into lines to send. The parts are
 * made once, by the first onRegister(), then placed again at each opening before the view slides
 * in from above. Received lines go into the log as markup through newMessage() and showUnread(),
 * while the input and the phrase list both end in sendSignal. One tween object serves both slide
 * directions, and the view is closed only when the outward slide completes. log_ doubles as the
 * mark that the parts exist.
 */
#include "views/chat/VChat.h"

#include <algorithm>

#include "constants/AppConstants.h"
#include "constants/ViewKeys.h"
#include "models/UserInfo.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "ui/renderers/ChatPredefinedTextRenderer.h"
#include "ui/themes/KestrovaTheme.h"
#include "models/ChatUtils.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {
namespace {

using platform::display::Ease;
using platform::display::Rect;

// The log shows one line per message: a line break inside a text would pass for another line.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// Design units, as the other sizes here; du() converts them where they are used.
constexpr float MARGIN = 16;
constexpr float INPUT_H = 64;
constexpr float CLOSE_H = 60;

}  // namespace

VChat::VChat() = default;
VChat::~VChat() {
    // The landing callback of slide_ holds a bare this, so a running tween must leave the juggler
    // before the view goes.
    if (auto* j = juggler(); j && slide_) j->remove(*slide_);
}

std::string VChat::logLine(const ChatMessage& message) {
    using platform::ui::HtmlText;
    // The line breaks go before escaping and the markup is added after it, so the one break in the
    // result is the one that ends the line.
    return "<b>" + HtmlText::escape(oneLine(message.senderName)) + "</b>: " + HtmlText::escape(oneLine(message.text)) +
           "<br>";
}

// Parts added later lie over earlier ones, so the background goes in first. The quads start at 1
// by 1; place() gives them their real size.
void VChat::build() {
    background_ = std::make_shared<platform::display::Quad>(1.f, 1.f, platform::display::Color::rgb(0x000000));
    background_->name = "chatBackground";
    background_->alpha = 0.9f;
    addChild(background_);
    line_ = std::make_shared<platform::display::Quad>(1.f, 1.f, platform::display::Color::rgb(0xFFFFFF));
    line_->name = "chatLine";
    line_->touchable = false;
    addChild(line_);

    log_ = std::make_shared<platform::ui::ScrollText>();
    log_->name = "chatLog";
    log_->styleNames.emplace_back(KestrovaTheme::CHAT_TEXT_AREA);
    log_->setScrollPolicy(platform::ui::ScrollPolicy::Auto);
    addChild(log_);

    input_ = std::make_shared<platform::ui::TextInput>();
    input_->name = "chatInput";
    input_->styleNames.emplace_back(KestrovaTheme::CHAT_TEXT_INPUT);
    input_->setPrompt(PROMPT);
    addChild(input_);
    connections_ += input_->enter.connect([this] { returnPressed(); });

    phrases_ = std::make_shared<platform::ui::List<UIConstants::Message>>();
    phrases_->name = "chatPhrases";
    phrases_->styleNames.emplace_back(KestrovaTheme::LIST_TRANSPARENT);
    platform::ui::ListLayout layout;
    layout.kind = platform::ui::ListLayout::Kind::Vertical;
    layout.itemWidth = du(ChatPredefinedTextRenderer::WIDTH);
    layout.itemHeight = du(ChatPredefinedTextRenderer::HEIGHT);
    layout.gap = du(6);
    phrases_->setLayout(layout);
    phrases_->setScrollPolicy(platform::ui::ScrollPolicy::Off, platform::ui::ScrollPolicy::Auto);
    phrases_->setRendererFactory([] { return std::make_shared<ChatPredefinedTextRenderer>(); });
    phrases_->setData(platform::ui::ListCollection<UIConstants::Message>(std::vector<UIConstants::Message>(
        UIConstants::PREDEFINED_MESSAGES.begin(), UIConstants::PREDEFINED_MESSAGES.end())));
    addChild(phrases_);
    connections_ += phrases_->selectionChanged.connect([this] { phraseChosen(); });

    close_ = UIUtils::createButton("chat_button_close", 0, 0);
    close_->name = "chatClose";
    addChild(close_);
    connections_ += close_->triggered.connect([this] { slideOut(); });
}

// Over the full visible width, the upper half of the screen; the phrases and the close button
// on the right, the log and the input on the left.
void VChat::place() {
    // The order matters: the phrases take their height from the close button, the left column its
    // width from the phrases, and the log its height from the input. With du() as 1 to 1, a top of
    // 0 and a height of 640, half is 320, the input starts at 240 and the log runs from 16 to 230.
    const Rect s = screen();
    const float half = s.height / 2;
    background_->setQuadSize(s.width, half);
    background_->setPosition(s.left(), s.top());
    line_->setQuadSize(s.width, du(2));
    line_->setPosition(s.left(), s.top() + half - du(2));

    const float listW = du(ChatPredefinedTextRenderer::WIDTH);
    const float right = s.right() - du(MARGIN);
    // Validated first because the right-aligned position needs the button's final width.
    close_->validate();
    close_->setPosition(right - close_->width(), s.top() + half - du(MARGIN) - du(CLOSE_H));
    phrases_->setSize(listW, close_->y - du(10) - (s.top() + du(MARGIN)));
    phrases_->setPosition(right - listW, s.top() + du(MARGIN));

    const float left = s.left() + du(MARGIN);
    const float width = phrases_->x - du(MARGIN) - left;
    input_->setSize(width, du(INPUT_H));
    input_->setPosition(left, s.top() + half - du(MARGIN) - du(INPUT_H));
    log_->setSize(width, input_->y - du(10) - (s.top() + du(MARGIN)));
    log_->setPosition(left, s.top() + du(MARGIN));
}

void VChat::onRegister(bool cleanLog, const std::string& lastWritten) {
    if (!log_) build();
    place();
    input_->setText(lastWritten);
    if (cleanLog) log_->clear();
    // Should this raise selectionChanged, phraseChosen() finds no item and sends nothing.
    phrases_->setSelectedIndex(-1);
    slideIn();
}

void VChat::slideIn() {
    auto* j = juggler();
    // A slide still running is taken out before the same tween is set up again.
    if (j) j->removeTweens(*this);
    y = -du(SLIDE_DISTANCE);
    // Touches stay off until the view has landed, so nothing can be pressed on the move.
    touchable = false;
    auto landed = [this] {
        touchable = true;
        log_->scrollToEnd();
        // The keyboard opens by itself only where the system lets an input take the focus.
        if (UserInfo::onIOS()) input_->setFocus();
    };
    // Without a juggler nothing would move the view, so it takes its final state at once.
    if (!j) {
        y = 0;
        landed();
        return;
    }
    auto self = std::static_pointer_cast<platform::display::Node>(ptr());
    if (!slide_) slide_ = std::make_shared<platform::display::Tween>(self, SLIDE_IN_TIME);
    // reset() readies the shared tween for this direction, so the target and the callback are set
    // after it, at each opening.
    slide_->reset(self, SLIDE_IN_TIME, Ease::Linear);
    slide_->animate(platform::display::TweenProperty::Y, 0);
    slide_->onComplete = landed;
    j->add(slide_);
}

void VChat::slideOut() {
    auto* j = juggler();
    // Copied into the callback below, which therefore needs nothing from the view when it runs.
    const std::string viewKey = key().empty() ? ViewKeys::CHAT : key();
    if (!j) {
        ViewManager::instance().closeView(viewKey);
        return;
    }
    j->removeTweens(*this);
    touchable = false;
    auto self = std::static_pointer_cast<platform::display::Node>(ptr());
    if (!slide_) slide_ = std::make_shared<platform::display::Tween>(self, SLIDE_OUT_TIME);
    slide_->reset(self, SLIDE_OUT_TIME, Ease::EaseIn);
    slide_->animate(platform::display::TweenProperty::Y, -du(SLIDE_DISTANCE));
    slide_->onComplete = [viewKey] { ViewManager::instance().closeView(viewKey); };
    j->add(slide_);
}

void VChat::onRemove() {
    // The view can be closed in the middle of a slide; the tween must not go on moving it once y
    // is back at 0.
    if (auto* j = juggler()) j->removeTweens(*this);
    y = 0;
    if (!input_) return;
    input_->clearFocus();
    // The unsent text is lost here, so a caller that wants it must call getLastWritten() first.
    input_->setText({});
}

void VChat::newMessage(const ChatMessage& message) {
    // Before the first opening there is no log, and the line is dropped here.
    if (!log_) return;
    log_->appendText(logLine(message));
    log_->scrollToEnd();
}

void VChat::showUnread(const std::vector<ChatMessage>& messages) {
    if (!log_ || messages.empty()) return;
    // With 13 messages and a limit of 10, from is 3 and indexes 3 to 12 are shown. The size is
    // compared before subtracting because an unsigned difference would wrap for shorter lists.
    const std::size_t from = messages.size() > MAX_UNREAD_SHOWN ? messages.size() - MAX_UNREAD_SHOWN : 0;
    std::string html;
    for (std::size_t i = from; i < messages.size(); ++i) html += logLine(messages[i]);
    log_->appendText(html);
    log_->scrollToEnd();
}

void VChat::clearFields() {
    if (log_) log_->clear();
    if (input_) input_->setText({});
}

std::string VChat::getLastWritten() const { return input_ ? input_->text() : std::string{}; }

void VChat::returnPressed() {
    const std::string text = ChatUtils::trim(input_->text());
    // A line of blanks sends nothing, but the input is still emptied and loses the focus.
    if (!text.empty()) sendSignal.emit(text);
    input_->setText({});
    input_->clearFocus();
}

void VChat::phraseChosen() {
    const auto* phrase = phrases_->selectedItem();
    if (!phrase) return;
    // The label is copied before the selection is cleared, as the item is reached through that
    // selection.
    const std::string text(phrase->label);
    // Cleared first, so the same phrase can be sent again at once.
    phrases_->setSelectedIndex(-1);
    // Choosing a phrase also discards whatever was half typed in the input.
    input_->setText({});
    sendSignal.emit(text);
}

}  // namespace okey
