#pragma once
// The title screen "menu", the first scene: the home music, the language of the device, the social
// network's start, and the play button that goes on to "home".

#include "engine/core/Component.h"

namespace lw {

class MenuController : public Component {
public:
    MenuController();

    /// Home music; "Vietnamese" on a device set to Vietnamese, else "English"; the social SDK.
    void Start() override;

    /// Play button: click, then "home" at once (no clouds). Message "OnClickPlay".
    void OnClickPlay();

    /// The language the game runs in for a device whose system language is `systemLanguage`
    /// (Platform::SystemLanguage gives only the two names the game ships).
    static void ChooseLanguage(const std::string& systemLanguage);

private:
    static void StartSocialNetwork();
};

}  // namespace lw
