#pragma once
// What every scripted fake shares: a log of the calls it received and failures on demand.
#include <set>
#include <string>
#include <vector>

#include "platform/services/ServiceError.h"

namespace platform::testing {

class FakeService {
public:
    // The named call fails from now on (until clearFailures()): it returns a ServiceError, or
    // false where it answers a question.
    void failOn(const std::string& call) { failing_.insert(call); }
    void clearFailures() { failing_.clear(); }
    // The names these had while the services threw.
    void throwOn(const std::string& call) { failOn(call); }
    void clearThrows() { clearFailures(); }

    const std::vector<std::string>& calls() const { return calls_; }
    bool called(const std::string& call) const;
    void clearCalls() { calls_.clear(); }

protected:
    // Records the call; the failure the test asked for, if any.
    services::ServiceFailure enter(const std::string& call);
    // Records the call and, unless it is to fail, does it.
    template <typename Then>
    services::ServiceFailure run(const std::string& call, Then&& then) {
        if (auto failed = enter(call)) return failed;
        then();
        return std::nullopt;
    }
    // Records a question; a question that is to fail is answered no.
    bool ask(const std::string& call, bool answer) { return !enter(call) && answer; }

private:
    std::vector<std::string> calls_;
    std::set<std::string> failing_;
};

}  // namespace platform::testing
