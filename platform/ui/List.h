#pragma once
// A scrolling list of T over a data collection, drawn by recycled item renderers.
#include <functional>

#include "platform/ui/ListBase.h"
#include "platform/ui/ListCollection.h"

namespace platform::ui {

template <class T>
class List : public ListBase {
public:
    using RendererFactory = std::function<std::shared_ptr<ItemRenderer<T>>()>;

    // New data clears the selection; an empty collection empties the list.
    void setData(ListCollection<T> data) {
        data_ = std::move(data);
        dataChanged(true);
    }
    void clearData() { setData({}); }
    const ListCollection<T>& data() const { return data_; }
    // Reads the same collection again (it may have grown); the selection stays if still valid.
    void refresh() { dataChanged(false); }

    void setRendererFactory(RendererFactory f) {
        factory_ = std::move(f);
        rendererFactoryChanged();
    }
    const T* selectedItem() const { return selectedIndex() < 0 ? nullptr : data_.get(std::size_t(selectedIndex())); }

protected:
    std::size_t count() const override { return data_.size(); }
    std::shared_ptr<ItemRendererBase> makeRenderer() override { return factory_ ? factory_() : nullptr; }
    void bindData(ItemRendererBase& r, int index) override {
        static_cast<ItemRenderer<T>&>(r).data_ = index < 0 ? nullptr : data_.get(std::size_t(index));
    }

private:
    ListCollection<T> data_;
    RendererFactory factory_;
};

}  // namespace platform::ui
