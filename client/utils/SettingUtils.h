#pragma once
// The last settings mask the server sent. Nothing is on before the first one arrives.
#include <map>

namespace okey {

class SettingUtils {
public:
    static SettingUtils& instance();

    void update(int mySettings);
    // Only the single bits 8, 4, 2 and 1 are ever enabled.
    bool isEnabled(int setting) const;
    int mySettings() const { return mySettings_; }

    void reset();  // for tests

private:
    SettingUtils() = default;

    int mySettings_ = 0;
    std::map<int, bool> bits_;
};

}  // namespace okey
