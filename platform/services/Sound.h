#pragma once
// Named sounds, each on its own channel: a new start of a sound cuts its previous playing,
// different sounds overlap. A name without a sound plays nothing.
#include <string>

namespace platform::services {

class Sound {
public:
    virtual ~Sound() = default;
    virtual bool has(const std::string& name) = 0;
    virtual void play(const std::string& name) = 0;
    virtual void stop(const std::string& name) = 0;
};

}  // namespace platform::services
