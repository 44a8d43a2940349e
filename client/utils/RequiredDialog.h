#pragma once
// The modal dialog for a question the player has to answer to go on (the shutdown's "Yeniden
// Bağlan", the splash's "Oturum Aç"). Closed any other way (a tap on the darkened screen, the
// back key) it would leave the app with no way out, so it opens again at the next frame for as
// long as `stillAsked` holds. One such question is watched at a time.
#include <functional>
#include <string>

namespace okey {

class RequiredDialog {
public:
    RequiredDialog() = delete;

    static void show(std::string title, std::string message, std::string acceptLabel, std::function<void()> accept,
                     std::function<bool()> stillAsked);
    // Stops watching the current question; for tests and a reset of the view manager.
    static void forget();
};

}  // namespace okey
