#pragma once
// Records plays and stops; follows the rule that a new start of a sound cuts its previous playing.
#include <set>
#include <string>
#include <vector>

#include "platform/services/Sound.h"

namespace platform::testing {

class FakeSound final : public services::Sound {
public:
    bool has(const std::string& name) override { return known.contains(name); }
    void play(const std::string& name) override {
        if (!has(name)) return;
        if (playing.contains(name)) cuts.push_back(name);
        playing.insert(name);
        plays.push_back(name);
    }
    void stop(const std::string& name) override { playing.erase(name); }
    void finishAll() { playing.clear(); }  // every sound played to its end

    std::set<std::string> known;
    std::vector<std::string> plays;
    std::vector<std::string> cuts;  // starts that cut the same sound still playing
    std::set<std::string> playing;
};

}  // namespace platform::testing
