#pragma once
// Named sounds over SDL2_mixer. A resolver turns a name into a file path (empty: no such sound),
// so the player needs nothing of the asset manager.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services/Sound.h"

struct Mix_Chunk;

namespace platform::services {

class LinuxSound final : public Sound {
public:
    using Resolver = std::function<std::string(const std::string& name)>;

    explicit LinuxSound(Resolver resolve);
    ~LinuxSound() override;
    LinuxSound(const LinuxSound&) = delete;
    LinuxSound& operator=(const LinuxSound&) = delete;

    bool has(const std::string& name) override;
    void play(const std::string& name) override;
    void stop(const std::string& name) override;

    bool ready() const { return opened_; }
    bool playing(const std::string& name) const;

private:
    Mix_Chunk* chunk(const std::string& name);

    Resolver resolve_;
    bool initedAudio_ = false;
    bool opened_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks_;
    std::map<std::string, int> channels_;  // the channel that last played each name
};

}  // namespace platform::services
