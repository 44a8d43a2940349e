/*
 * Builds a page of three controls at fixed positions and passes the button's and the switch's
 * changes on as signals, leaving the actual work to whoever connects to them.
 */
#include "views/sample/SampleUI.h"

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/TextItemRenderer.h"
#include "platform/ui/ToggleSwitch.h"

namespace okey {

SampleUI::SampleUI() {
    garbage_ = std::make_shared<platform::ui::Button>("Çöp Topla");
    garbage_->x = 40;
    garbage_->y = 40;
    addChild(garbage_);
    connections_ += garbage_->triggered.connect([this] { garbageSignal.emit(); });

    stats_ = std::make_shared<platform::ui::ToggleSwitch>();
    stats_->x = 40;
    stats_->y = 110;
    addChild(stats_);
    // The lambda reads the new state back from the switch.
    connections_ += stats_->changed.connect([this] { statsSignal.emit(stats_->isSelected()); });

    std::vector<std::string> items;
    // Counts from 1, so the entries run from "Deneme 1" to "Deneme 30".
    for (int i = 1; i <= ENTRY_COUNT; ++i) items.push_back("Deneme " + std::to_string(i));
    list_ = std::make_shared<platform::ui::List<std::string>>();
    list_->setRendererFactory([] { return std::make_shared<platform::ui::TextItemRenderer>(); });
    list_->x = 300;
    list_->y = 40;
    list_->setSize(300, 400);
    list_->setData(platform::ui::ListCollection<std::string>(std::move(items)));
    addChild(list_);
}

}  // namespace okey
