#pragma once
// What the registry needs of a discard pile of the table view.

namespace okey {

class IPile {
public:
    virtual ~IPile() = default;
    virtual void clear() = 0;  // removes all its tiles
};

}  // namespace okey
