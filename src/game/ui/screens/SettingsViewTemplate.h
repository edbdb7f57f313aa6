#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The settings screen's template at the reference size 828 x 1792: the whole screen dimmed, and
// a panel standing on the bottom edge with the title and the close cross, the sound and
// vibration rows (icon, name, switch), the privacy policy button and the version.
struct SettingsViewTemplate {
    static constexpr std::string_view ViewPath = "UI/SettingsView/SettingsView";
    // The tests find the buttons by these names.
    static constexpr std::string_view CloseButtonName = "SettingsCloseButton";
    static constexpr std::string_view PrivacyButtonName = "SettingsPrivacyButton";
    static constexpr std::string_view SoundToggleName = "SettingsSoundToggle";
    static constexpr std::string_view VibrationToggleName = "SettingsVibrationToggle";
    // Over everything the lobby leaves on screen, the first level's drag hint (40) among them;
    // under the toast and the curtain.
    static constexpr int kDepth = 50;

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil
