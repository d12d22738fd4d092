#pragma once
// The social network as the game uses it: its SDK started by the first scene, told each time the
// app is activated, and the maker's page opened from the home screen.
//
// The SDK needs the game's page on the network (a setting, GameSettings::socialPageUrl); without
// one it does not initialise. It reaches no server when it starts, so a missing network is never a
// failure. On a phone the network's app may put its own screens over the game; the platform layer
// then reports it with SetGameShown, and the game's handler (given to Init) pauses the game while it
// is hidden. This desktop build shows no such screens.

#include <functional>

namespace lw {

class SocialNetwork {
public:
    using InitDelegate = std::function<void()>;
    /// false when the network's screens hide the game, true when it shows again.
    using HideDelegate = std::function<void(bool isGameShown)>;

    static bool IsInitialized();
    /// Starts the SDK, then calls `onInitComplete` (whether it succeeded or not: ask IsInitialized).
    /// `onHideUnity` is kept for the network's screens.
    static void Init(InitDelegate onInitComplete, HideDelegate onHideUnity);
    /// Records that the player brought the game up (the network's count of app activations).
    static void ActivateApp();
    /// App activations recorded since the SDK started.
    static int ActivationCount();

    /// Opens the maker's page; the phone passes it to the network's app. False (logged) when the
    /// address is refused or cannot be opened.
    static bool OpenPage();

    /// The platform layer: the network's own screens came over the game (false) or left it (true).
    static void SetGameShown(bool isGameShown);

    /// Back to not started (tests).
    static void Reset();
};

}  // namespace lw
