/*
 * Plays sounds by name through the mixer. A name goes through the resolver to a path, is loaded
 * once into chunks_, and channels_ remembers where it was started so that stop() and playing() can
 * find it. Without an opened mixer nothing is loaded, so play() does nothing.
 */
#include "platform/services/LinuxSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"

namespace platform::services {

LinuxSound::LinuxSound(Resolver resolve) : resolve_(std::move(resolve)) {
    // Audio that was already running is left alone: initedAudio_ stays false and the destructor
    // does not shut it down.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            core::logWarn(std::string("Sound: no audio: ") + SDL_GetError());
            return;
        }
        initedAudio_ = true;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec gives 0 while no mixer is open; opened_ then records that the destructor has
    // to close the one opened here.
    if (Mix_QuerySpec(&freq, &format, &channels) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            core::logWarn(std::string("Sound: cannot open the mixer: ") + Mix_GetError());
            return;
        }
        opened_ = true;
    }
    Mix_AllocateChannels(16);
}

LinuxSound::~LinuxSound() {
    // The order matters: playback halts first, then the chunks are freed while the mixer is still
    // open, and the audio subsystem goes last.
    if (opened_) Mix_HaltChannel(-1);
    chunks_.clear();
    if (opened_) Mix_CloseAudio();
    if (initedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* LinuxSound::chunk(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
    const std::string path = resolve_ ? resolve_(name) : std::string();
    if (path.empty()) return nullptr;
    Mix_Chunk* loaded = opened_ ? Mix_LoadWAV(path.c_str()) : nullptr;
    // A failed load is not cached, so the next play of the name tries again.
    if (!loaded) {
        if (opened_) core::logWarn("Sound: cannot load " + path + ": " + Mix_GetError());
        return nullptr;
    }
    return chunks_.emplace(name, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>(loaded, Mix_FreeChunk))
        .first->second.get();
}

bool LinuxSound::has(const std::string& name) { return !name.empty() && resolve_ && !resolve_(name).empty(); }

void LinuxSound::play(const std::string& name) {
    Mix_Chunk* c = chunk(name);
    if (!c) return;
    stop(name);  // the same sound never plays twice at once
    const int channel = Mix_PlayChannel(-1, c, 0);
    // A negative channel means none of the 16 was free; the sound is skipped.
    if (channel < 0) return;
    // Another name's entry may point at the channel the mixer just reused: it no longer plays that name.
    for (auto it = channels_.begin(); it != channels_.end();)
        it = it->second == channel ? channels_.erase(it) : std::next(it);
    // Example: "a" ended on channel 3 and "b" now gets 3. With a's entry erased above, stop("a")
    // cannot cut off "b".
    channels_[name] = channel;
}

void LinuxSound::stop(const std::string& name) {
    auto it = channels_.find(name);
    if (it == channels_.end()) return;
    if (opened_ && Mix_Playing(it->second)) Mix_HaltChannel(it->second);
    channels_.erase(it);
}

bool LinuxSound::playing(const std::string& name) const {
    auto it = channels_.find(name);
    return it != channels_.end() && opened_ && Mix_Playing(it->second);
}

}  // namespace platform::services
