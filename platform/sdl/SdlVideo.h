#pragma once
// Starts SDL's video subsystem (once per process; later holders find it running).
namespace platform::sdl {

class SdlVideo {
public:
    // headless: SDL's offscreen driver unless the environment names another one.
    explicit SdlVideo(bool headless);
    ~SdlVideo() = default;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace platform::sdl
