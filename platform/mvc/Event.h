#pragma once
// The base of every bus event: a type text, and a stop that ends its delivery.
#include <string>
#include <utility>

namespace platform::mvc {

class Event {
public:
    explicit Event(std::string type) : type_(std::move(type)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }

    // Stops delivery to the listeners that have not heard it yet.
    void stopImmediatePropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    std::string type_;
    bool stopped_ = false;
};

}  // namespace platform::mvc
