#pragma once
// What every scripted fake shares: a log of the calls it received and failures on demand.
#include <set>
#include <string>
#include <vector>

#include "platform/services/ServiceError.h"

namespace platform::testing {

class FakeService {
public:
    // The named call throws ServiceError from now on (until clearThrows()).
    void throwOn(const std::string& call) { throwing_.insert(call); }
    void clearThrows() { throwing_.clear(); }

    const std::vector<std::string>& calls() const { return calls_; }
    bool called(const std::string& call) const;
    void clearCalls() { calls_.clear(); }

protected:
    // Records the call; throws when the test asked for it.
    void enter(const std::string& call);

private:
    std::vector<std::string> calls_;
    std::set<std::string> throwing_;
};

}  // namespace platform::testing
