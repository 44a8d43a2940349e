/*
 * Shows one player's card, which drops in from above over a darkened backdrop, and lets the viewer
 * befriend, mute or report that player. onRegister() builds the parts once, then fills the texts
 * from the JSON record, chooses the buttons and starts the drop. The statistics and the complaint
 * form share the lower part of the card, and showForm() swaps one for the other. uid_, set by
 * fill(), is what the buttons, the mute state and the complaint act on, so it must be set before
 * any of them is used. Friend requests and complaints leave through signals, while muting is done
 * here.
 */
#include "views/profile/VProfile.h"

#include <cmath>
#include <sstream>

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/MyFonts.h"
#include "constants/UIConstants.h"
#include "constants/ViewKeys.h"
#include "game/GameLayers.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "objects/FriendTypes.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/ToggleButton.h"
#include "ui/themes/KestrovaTheme.h"
#include "models/ChatUtils.h"
#include "utils/FriendUtils.h"
#include "utils/ScreenUtils.h"
#include "utils/TextUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "ui/components/PlayerPicture.h"

namespace okey {

using platform::display::HAlign;

namespace {

// The card in design units: a 760 x 560 panel in the middle of the 960 x 640 stage.
constexpr float PANEL_W = 760, PANEL_H = 560, PX = (960 - PANEL_W) / 2, PY = (640 - PANEL_H) / 2;
// The picture sits in the middle of its frame with a border of (110 - 90) / 2 = 10 units.
constexpr float CENTRE = 480, PICTURE = 90, FRAME = 110;
// A player check's label box: with the icon it keeps within the 200 units between checks at 0.8.
constexpr float CHECK_LABEL_W = 160, CHECK_LABEL_DROP = 4;
// A complaint type's label box, inside the pill the selected type shows.
constexpr float RADIO_W = 200, RADIO_LABEL_W = 168;
// These are positions in RADIO_LABELS and in the radio group, so a change of order there must be
// made here too.
constexpr int TYPE_SPEECH = 0, TYPE_PICTURE = 1, TYPE_CHEAT = 2;

// The order is that of statValues_ in fill(), which writes each value by its fixed index.
constexpr const char* STAT_LABELS[] = {"Kazandığı / Oynadığı Oyun:", "Üst Üste Kazandığı Oyun:", "Maksimum Çip:",
                                       "Kasa Ücreti Kazandığı Oyun:", "Arkadaş Sayısı:"};
constexpr const char* RADIO_LABELS[] = {"Uygunsuz Konuşma", "Uygunsuz Resim", "Hile / Şirket"};

// A count as it came: whole numbers without a fraction; a missing or wrongly typed one reads 0.
std::string plain(const Json& record, std::string_view key) {
    const auto v = json::number(record, key);
    if (!v || !std::isfinite(*v)) return "0";
    // Below 1e15 a double holds whole numbers exactly and they fit a long long. So 12.0 reads "12"
    // and 2.5 reads "2.5", while 1e15 itself goes through the stream and reads "1e+15".
    if (std::trunc(*v) == *v && std::fabs(*v) < 1e15) return std::to_string(static_cast<long long>(*v));
    std::ostringstream out;
    out << *v;
    return out.str();
}

// A place counted from 0 as "1." and on; none, or a negative or wrongly typed one, reads "-".
std::string place(const Json& stats, std::string_view key) {
    const auto v = json::number(stats, key);
    if (!v || !std::isfinite(*v) || *v < 0) return "-";
    // The fraction goes before the one is added: 0 gives place 1, and 4.7 gives place 5.
    return UIUtils::currencyPlain(std::trunc(*v) + 1) + ".";
}

// A text on one line that shrinks to its box instead of wrapping, since names and numbers come in
// any length. The sizes are design units.
std::shared_ptr<platform::display::TextField> label(double w, double h, double x, double y, int size,
                                                    std::uint32_t color, HAlign align, const char* name,
                                                    bool thin = false) {
    auto tf = thin ? UIUtils::createTextFieldThin(w, h, x, y, size, color)
                   : UIUtils::createTextField(w, h, x, y, size, color);
    tf->setHAlign(align);
    tf->setWordWrap(false);
    tf->setAutoScale(true);
    tf->name = name;
    return tf;
}
}  // namespace

// Finds a button by its display name, hidden ones included. Null for an unknown name and before
// build(), when the pointers are still empty.
platform::ui::Button* VProfile::button(const std::string& name) const {
    for (auto* b :
         {close_.get(), add_.get(), remove_.get(), mute_.get(), unmute_.get(), report_.get(), sendReport_.get()})
        if (b && b->name == name) return b;
    return nullptr;
}

// Walks the card's tree with a stack of its own instead of recursion. A node that has the name but
// is no text field does not end the search, and its children are still looked at. An empty result
// can mean an empty text, an unknown name or a card not yet built.
std::string VProfile::text(const std::string& name) const {
    if (!panel_) return {};
    std::vector<platform::display::Node*> stack{panel_.get()};
    while (!stack.empty()) {
        auto* n = stack.back();
        stack.pop_back();
        if (n->name == name)
            if (auto* tf = dynamic_cast<platform::display::TextField*>(n)) return tf->text();
        if (auto* s = n->asSprite())
            for (const auto& c : s->children()) stack.push_back(c.get());
    }
    return {};
}

bool VProfile::formShown() const { return form_ && form_->visible; }
platform::ui::Radio* VProfile::radio(int index) const {
    return index >= 0 && index < 3 ? radios_[std::size_t(index)].get() : nullptr;
}

void VProfile::build() {
    built_ = true;
    // filled_ falls when the card leaves the stage and rises in onRegister(), so a return without
    // a new onRegister() can be told apart below. The target check passes over events raised for
    // other nodes.
    connections_ += connect(platform::display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) filled_ = false;
    });
    // Back within one pass the card keeps its mediator; it asks it for a fresh filling.
    connections_ += connect(platform::display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this && !filled_) refillSignal.emit();
    });

    backdrop_ = UIUtils::createDarkener();  // black at 0.8
    backdrop_->name = "profileBackdrop";
    addChild(backdrop_);
    connections_ += backdropPress_.attach(*backdrop_, [this] { close(); });

    panel_ = std::make_shared<platform::display::Sprite>();
    panel_->name = "profilePanel";
    addChild(panel_);
    background_ = UIUtils::createGoldPanel();
    background_->setSize(du(PANEL_W), du(PANEL_H));
    background_->setPosition(du(PX), du(PY));
    background_->touchable = true;  // a touch on the card is not a touch on the backdrop
    panel_->addChild(background_);

    close_ = UIUtils::createCloseDarkButton(PX + PANEL_W - 64 - 14, PY + 14);
    close_->name = "profileClose";
    panel_->addChild(close_);
    connections_ += close_->triggered.connect([this] { close(); });

    // Both boxes run from x 101 to 401 and are right-aligned, so the texts end 24 units before the
    // frame's left edge at 425.
    name_ = label(300, 44, CENTRE - FRAME / 2 - 24 - 300, PY + 40, 34, 0xFFFFFF, HAlign::Right, "profileName");
    chips_ = label(300, 36, CENTRE - FRAME / 2 - 24 - 300, PY + 84, 28, 0xFFD34D, HAlign::Right, "profileChips");
    panel_->addChild(name_);
    panel_->addChild(chips_);

    auto frame = UIUtils::createImage("profile_image_container", CENTRE - FRAME / 2, PY + 20);
    panel_->addChild(frame);
    picture_ = std::make_shared<PlayerPicture>(du(PICTURE));
    picture_->name = "profilePicture";
    picture_->setPosition(du(CENTRE - PICTURE / 2), du(PY + 20 + (FRAME - PICTURE) / 2));
    panel_->addChild(picture_);

    // Both groups are added to panel_, so they move with the card and can only be built once it
    // exists.
    buildStats();
    buildForm();
    // The whole card lies just above the top edge when the drop-in starts.
    panel_->y = -du(PY + PANEL_H);
}

void VProfile::buildStats() {
    stats_ = std::make_shared<platform::display::Sprite>();
    stats_->name = "profileStats";
    panel_->addChild(stats_);

    // The two boxes start at x 230 and 490. The first is taken as 240 wide, which leaves a gap of
    // 20 around the centre, and the 220 wide texts stand 10 units inside.
    const float boxY = PY + 150;
    auto overall = UIUtils::createImage("profile_ranking_bg", CENTRE - 10 - 240, boxY);
    auto city = UIUtils::createImage("profile_ranking_bg", CENTRE + 10, boxY);
    stats_->addChild(overall);
    stats_->addChild(city);
    overallTitle_ =
        label(220, 32, CENTRE - 10 - 230, boxY + 8, 22, 0xCCCCCC, HAlign::Center, "profileOverallTitle", true);
    overallValue_ = label(220, 40, CENTRE - 10 - 230, boxY + 42, 32, 0xFFFFFF, HAlign::Center, "profileOverallValue");
    cityTitle_ = label(220, 32, CENTRE + 20, boxY + 8, 22, 0xCCCCCC, HAlign::Center, "profileCityTitle", true);
    cityValue_ = label(220, 40, CENTRE + 20, boxY + 42, 32, 0xFFFFFF, HAlign::Center, "profileCityValue");
    // The city's title is left to fill(), as it depends on the player.
    overallTitle_->setText("Genel Sıralama");
    for (const auto& tf : {overallTitle_, overallValue_, cityTitle_, cityValue_}) stats_->addChild(tf);

    for (std::size_t i = 0; i < statLabels_.size(); ++i) {
        // The rows start at y 298 and step by 38. The fifth starts at 450 and ends at 484, clear
        // of the buttons at 518.
        const float y = PY + 258 + 38 * static_cast<float>(i);
        const std::string n = std::to_string(i);
        statLabels_[i] =
            label(330, 34, CENTRE - 10 - 330, y, 24, 0xCCCCCC, HAlign::Right, ("profileStatLabel" + n).c_str(), true);
        statValues_[i] = label(300, 34, CENTRE + 10, y, 24, 0xFFFFFF, HAlign::Left, "");
        statValues_[i]->name = "profileStatValue" + n;
        statLabels_[i]->setText(STAT_LABELS[i]);
        stats_->addChild(statLabels_[i]);
        stats_->addChild(statValues_[i]);
    }

    // One row along the bottom: add or remove on the left, mute or unmute in the middle, the
    // complaint on the right.
    const float by = PY + PANEL_H - 60 - 22;
    const auto make = [&](const char* texture, float x, const char* name) {
        auto b = UIUtils::createButton(texture, x, by);
        b->name = name;
        stats_->addChild(b);
        return b;
    };
    // Add and remove share one place, as do mute and unmute, so the two of a pair must not be
    // visible together; decideButtons() and setMuted() see to that for the mute pair.
    add_ = make("profile_btn_add", CENTRE - 90 - 200, "profileAdd");
    remove_ = make("profile_btn_remove", CENTRE - 90 - 200, "profileRemove");
    mute_ = make("profile_btn_mute", CENTRE - 90, "profileMute");
    unmute_ = make("profile_btn_unmute", CENTRE - 90, "profileUnmute");
    report_ = make("profile_btn_report", CENTRE - 90 + 200, "profileReport");
    // The handlers read uid_ when tapped, not when connected, so buttons built once serve each
    // player the card is later filled with.
    connections_ += add_->triggered.connect([this] { addFriendSignal.emit(uid_); });
    connections_ += remove_->triggered.connect([this] { removeFriendSignal.emit(uid_); });
    connections_ += mute_->triggered.connect([this] { setMuted(true); });
    connections_ += unmute_->triggered.connect([this] { setMuted(false); });
    connections_ += report_->triggered.connect([this] { showForm(); });
}

void VProfile::buildForm() {
    form_ = std::make_shared<platform::display::Sprite>();
    form_->name = "profileForm";
    form_->visible = false;
    panel_->addChild(form_);

    auto title = label(600, 40, CENTRE - 300, PY + 150, 28, 0xFFFFFF, HAlign::Center, "profileFormTitle");
    title->setText("Şikayet Türünü Seçin");
    form_->addChild(title);
    form_->addChild(UIUtils::createImage("profile_report_type_bg", CENTRE - 300, PY + 195));
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        auto r = std::make_shared<platform::ui::Radio>(RADIO_LABELS[i]);
        r->styleNames.push_back(KestrovaTheme::REPORT_RADIO);
        // Centred on its 200-wide place; the longest type shrinks into the pill.
        r->setLabelFormat({MyFonts::SOURCE_SANS_PRO, du(21), 0xFFFFFF, true});
        for (auto s :
             {platform::ui::ButtonState::Up, platform::ui::ButtonState::Hover, platform::ui::ButtonState::Down})
            r->setSelectedLabelFormat(s, {MyFonts::SOURCE_SANS_PRO, du(21), 0x000000, true});
        // Half of what the label leaves free, (200 - 168) / 2 = 16 units, centres it in its place.
        r->setLabelOffset(du((RADIO_W - RADIO_LABEL_W) / 2), 0);
        r->setLabelSize(du(RADIO_LABEL_W), du(80));
        r->name = "profileRadio" + std::to_string(i);
        r->setPosition(du(CENTRE - 300 + RADIO_W * static_cast<float>(i)), du(PY + 200));
        // Radios join the group in loop order, which makes its selected index the complaint type.
        types_.add(*r);
        form_->addChild(r);
        radios_[i] = r;
    }
    // Connected after the loop, so nothing the group raises while it is being filled reaches
    // typeChanged(), which needs players_, made just below.
    connections_ += types_.changed.connect([this] { typeChanged(); });

    players_ = std::make_shared<platform::display::Sprite>();
    players_->name = "profilePlayers";
    players_->setPosition(du(CENTRE - 300), du(PY + 310));
    form_->addChild(players_);

    sendReport_ = UIUtils::createButton("profile_btn_send_report", CENTRE - 110, PY + PANEL_H - 70 - 22);
    sendReport_->name = "profileSend";
    form_->addChild(sendReport_);
    connections_ += sendReport_->triggered.connect([this] { send(); });
}

// Fills the card for one opening. fill() must come before decideButtons(), which reads the uid_ it
// stores. The statistics are put back in front in case the form was showing.
void VProfile::onRegister(const Json& profile, int friendType, const std::string& chatLog) {
    if (!built_) build();
    filled_ = true;
    chatLog_ = chatLog;
    fill(profile);
    decideButtons(friendType);
    stats_->visible = true;
    form_->visible = false;
    dropIn();
}

void VProfile::fill(const Json& profile) {
    uid_ = json::idText(profile, "uid");
    const std::string fullName = TextUtils::oneLine(json::text(profile, "name", ""));
    name_->setText(UIUtils::removeSurname(fullName));
    chips_->setText(UIUtils::currency(json::number(profile, "chips", 0)));

    // Stands in for missing statistics, so every read below finds nothing and the card shows "-"
    // for places and zeros for counts instead of failing.
    static const Json none = Json::object();
    const Json* found = json::object(profile, "stats");
    const Json& stats = found ? *found : none;
    overallValue_->setText(place(stats, "overallRank"));
    // A missing city, or one without a label, falls back to the general title.
    const auto cityId = json::integer(profile, "cityId");
    const auto city = cityId ? UIConstants::cityLabel(static_cast<int>(*cityId)) : std::nullopt;
    cityTitle_->setText(city ? std::string(*city) + ":" : "Şehir:");
    cityValue_->setText(place(stats, "cityRank"));

    // Won before played, as in the label: 12 wins in 40 games read "12 / 40".
    statValues_[0]->setText(plain(stats, "gamesWon") + " / " + plain(stats, "gamesPlayed"));
    statValues_[1]->setText(plain(stats, "maxConsecutiveWins"));
    statValues_[2]->setText(UIUtils::currency(json::number(stats, "maxChips", 0)));
    statValues_[3]->setText(plain(stats, "gamesRiskyWon"));
    // The friend count is read from the profile itself, not from its statistics.
    statValues_[4]->setText(plain(profile, "friendCount"));

    picture_->show(uid_);
}

void VProfile::decideButtons(int friendType) {
    // An empty uid never counts as the viewer's own, even if the viewer's id is empty as well.
    const bool own = !uid_.empty() && uid_ == UserInfo::fbId;
    const bool atTable = ViewManager::instance().isOpen(ViewKeys::GAME);
    const bool muted = ChatUtils::isMuted(uid_);
    const bool other = !own && !uid_.empty();  // a record without a uid names nobody to act on
    mute_->visible = atTable && other && !muted;
    unmute_->visible = atTable && other && muted;
    add_->visible = friendType == FriendTypes::NONE && other;
    // While no request may be sent to this player the button can still be seen, but it is
    // disabled.
    add_->setEnabled(FriendUtils::instance().canSendRequestTo(uid_));
    remove_->visible = friendType == FriendTypes::INGAME && !own;
    report_->visible = atTable;
}

// Changes the mute state and swaps the two buttons itself, because decideButtons() runs only when
// the card is filled for an opening.
void VProfile::setMuted(bool muted) {
    if (uid_.empty()) return;
    if (muted) ChatUtils::mute(uid_);
    else ChatUtils::unMute(uid_);
    mute_->visible = !muted;
    unmute_->visible = muted;
}

// Puts the card above the screen and lets it fall to y 0. It takes no touches on the way, so a tap
// cannot hit a moving button; the tween's end, or the branch without a juggler, turns them on
// again.
void VProfile::dropIn() {
    panel_->y = -du(PY + PANEL_H);
    panel_->touchable = false;
    auto* clock = juggler();
    if (!clock) {
        panel_->y = 0;
        panel_->touchable = true;
        return;
    }
    // A drop still running from an earlier opening would otherwise move the same panel alongside
    // the new one.
    clock->removeTweens(*panel_);
    if (!drop_)
        drop_ = std::make_shared<platform::display::Tween>(panel_, DROP_TIME, platform::display::Ease::EaseOutBack);
    // One tween serves every drop, so its goal and its end handler are set again after the reset.
    drop_->reset(panel_, DROP_TIME, platform::display::Ease::EaseOutBack);
    drop_->animate(platform::display::TweenProperty::Y, 0);
    drop_->onComplete = [this] { panel_->touchable = true; };
    clock->add(drop_);
}

// A view without a key of its own is closed under the profile's standard key.
void VProfile::close() { ViewManager::instance().closeView(key().empty() ? ViewKeys::PROFILE : key()); }

void VProfile::showForm() {
    stats_->visible = false;
    form_->visible = true;
    // The first type, and no players' row, each time the form shows.
    types_.setSelectedIndex(TYPE_SPEECH);
    // Called directly so that the players' row is cleared even if the first type was already
    // selected and the group reports no change.
    typeChanged();
}

// Only the cheating complaint needs the players' row. Leaving that type throws the checks away, so
// coming back builds them from the players seated by then and earlier ticks are lost.
void VProfile::typeChanged() {
    if (types_.selectedIndex() == TYPE_CHEAT) {
        fillPlayers();
        players_->visible = true;
        return;
    }
    players_->removeChildren();
    checks_.clear();
    players_->visible = false;
}

void VProfile::fillPlayers() {
    players_->removeChildren();
    checks_.clear();
    // Without a game there is nobody to list, and the row stays empty.
    if (!GameLayers::game) return;
    float x = 0;
    for (const TablePlayer& p : GameLayers::game->getSittingPlayers()) {
        // Empty seats and the viewer are left out. x grows only for a check that is made, so three
        // others stand at 0, 200 and 400 without gaps.
        if (p.uid.empty() || p.uid == UserInfo::fbId) continue;
        auto check = std::make_shared<platform::ui::Check>(TextUtils::oneLine(UIUtils::removeSurname(p.name)));
        check->styleNames.push_back(KestrovaTheme::CHECK_DEFAULT);
        // Smaller than the kit's check text; a long name shrinks into the check's 200 units. The
        // label's box is the box icon's height, its letters lowered onto the box's middle.
        constexpr auto left = platform::ui::TextAlign::Left;
        check->setLabelFormat({MyFonts::SOURCE_SANS_PRO, du(28), 0xFFFFFF, true, left});
        check->setSelectedLabelFormat({MyFonts::SOURCE_SANS_PRO, du(28), 0x3CF255, true, left});
        // At the scale of 0.8 set below, the 160 units of label take up 128 of the 200 from one
        // check to the next.
        check->setLabelSize(du(CHECK_LABEL_W), du(48));
        check->setLabelOffset(10, du(CHECK_LABEL_DROP));
        check->name = "profileCheck_" + p.uid;
        check->setScale(0.8f);
        check->x = du(x);
        // The card's player starts out ticked, so one more tick reaches the two that send() asks
        // for.
        check->setSelected(p.uid == uid_);
        players_->addChild(check);
        checks_.push_back(check);
        x += 200;
    }
}

// Builds the complaint for the selected type and emits it; the form stays as it is. Speech and
// picture complaints name just the card's player, in reported0.
void VProfile::send() {
    Report r;
    r.chatLog = chatLog_;
    switch (types_.selectedIndex()) {
        case TYPE_SPEECH:
            r.type = "Uygunsuz Mesaj";
            r.reported0 = uid_;
            break;
        case TYPE_PICTURE:
            r.type = "Uygunsuz Resim";
            r.reported0 = uid_;
            break;
        case TYPE_CHEAT: {
            int ticked = 0;
            // A ticked check adds 1. With one tick the dialog shows and nothing is emitted; with
            // two the complaint goes on.
            for (const auto& c : checks_) ticked += c->isSelected();
            if (ticked < 2 || !GameLayers::game) {
                UIUtils::showDialog("Şikayet", "Lütfen hile yaptığını düşündüğünüz en az 2 kişiyi seçiniz.");
                return;
            }
            // The ticks only decide whether it may go: the complaint names all four seats.
            const auto seats = GameLayers::game->formReportingUsers();
            r.type = "Hile ve Şirket";
            r.reported0 = seats[0];
            r.reported1 = seats[1];
            r.reported2 = seats[2];
            r.reported3 = seats[3];
            break;
        }
        // With no known type selected nothing is sent.
        default: return;
    }
    reportSignal.emit(r);
}

// Readies the card for its next opening without taking it apart. The parts after the built_ check
// are null until build(), whereas backdropPress_ is a plain member and can be reset at any time.
void VProfile::onRemove() {
    backdropPress_.reset();
    if (!built_) return;
    // A drop cut short must not go on moving the panel after the card has closed.
    if (auto* clock = juggler()) clock->removeTweens(*panel_);
    stats_->visible = true;
    form_->visible = false;
    picture_->clear();
}

}  // namespace okey
