#pragma once
// What the view manager needs of a screen.
#include <any>
#include <string>

namespace okey {

class IView {
public:
    virtual ~IView() = default;

    // Refreshes an open view from its current params.
    virtual void update() = 0;
    virtual const std::any& params() const = 0;
    virtual void setParams(std::any params) = 0;
    virtual bool isOpen() const = 0;
    virtual void setOpen(bool open) = 0;
    virtual bool isClosing() const = 0;
    virtual void setClosing(bool closing) = 0;
    virtual const std::string& key() const = 0;
    virtual void setKey(std::string key) = 0;
};

}  // namespace okey
