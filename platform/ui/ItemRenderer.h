#pragma once
// One visible cell of a list. The list recycles renderers as it scrolls: a renderer shows
// whatever item it was last given, and redraws in commitData() when its item, index or
// selection changes.
#include "platform/ui/Control.h"

namespace platform::ui {

class ListBase;
template <class T>
class List;

class ItemRendererBase : public Control {
public:
    static constexpr std::string_view Kind = "ItemRenderer";
    std::string_view styleKind() const override { return Kind; }

    int index() const { return index_; }
    ListBase* owner() const { return owner_; }
    bool isSelected() const { return selected_; }

protected:
    // Redraw from data(), index() and isSelected(); no data means empty texts.
    virtual void commitData() {}
    // Makes this renderer's item the list's selection (what a tap does).
    void select();

private:
    friend class ListBase;
    void assignState(ListBase* owner, int index, bool selected, bool dataChanged);

    ListBase* owner_ = nullptr;
    int index_ = -1;
    bool selected_ = false;
};

template <class T>
class ItemRenderer : public ItemRendererBase {
public:
    const T* data() const { return data_; }

private:
    friend class List<T>;
    const T* data_ = nullptr;
};

}  // namespace platform::ui
