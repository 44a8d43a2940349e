#pragma once
// The data a list shows: a vector the list reads but never copies. Either shared with its owner,
// or a view over a vector the owner keeps alive while the list holds it.
#include <cstddef>
#include <memory>
#include <vector>

namespace platform::ui {

template <class T>
class ListCollection {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<T> owned) : data_(std::make_shared<std::vector<T>>(std::move(owned))) {}
    explicit ListCollection(std::shared_ptr<std::vector<T>> shared) : data_(std::move(shared)) {}
    // Not copied: the caller keeps `items` alive while a list shows it.
    static ListCollection over(std::vector<T>& items) {
        return ListCollection(std::shared_ptr<std::vector<T>>(std::shared_ptr<void>{}, &items));
    }

    std::size_t size() const { return data_ ? data_->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t i) const { return (*data_)[i]; }
    const T* get(std::size_t i) const { return data_ && i < data_->size() ? &(*data_)[i] : nullptr; }
    const std::vector<T>* vector() const { return data_.get(); }
    explicit operator bool() const { return static_cast<bool>(data_); }

private:
    std::shared_ptr<std::vector<T>> data_;
};

}  // namespace platform::ui
