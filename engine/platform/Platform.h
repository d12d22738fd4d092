#pragma once
// What the game asks of the device: its language, the screen size it lays out for, native alerts
// and opening a web page. App pause, resume and quit reach components through the input module
// (engine/input), and the back key is Input::BackPressed.
//
// With no window (headless runs, tests) nothing is shown or opened: alerts and pages are written to
// the log instead, so automation never blocks on a dialog or starts a browser.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

class Platform {
public:
    /// "Vietnamese" when the device's first preferred language is Vietnamese, else "English" (the
    /// two languages the game ships), from SDL's preferred locales.
    static std::string SystemLanguage();
    /// The same rule over a list of locales, most preferred first ("vi", "vi-VN", "en_US", ...).
    static std::string LanguageFor(const std::vector<std::string>& locales);

    /// The screen the game lays out for, in logical pixels (Screen::Size), as the cameras convert
    /// screen points.
    static Vec2 ScreenSize();

    /// Shows a modal message with one button and waits (real time) until it is closed. Headless:
    /// logged instead. Main thread only.
    static void NativeAlert(const std::string& title, const std::string& message, const std::string& button);

    /// Asks a question with two buttons and waits (real time) for the answer: true for `yes`.
    /// Headless, or when no box can be shown: logged, and the answer is `no`. Main thread only.
    static bool Ask(const std::string& title, const std::string& message, const std::string& yes, const std::string& no);
    /// Opens a web page in the device's browser. Only http and https addresses are opened: the
    /// addresses come from settings files, and another scheme could start any app or file. A
    /// refused or failed address is logged and gives false. Headless: logged, not opened.
    static bool OpenURL(const std::string& url);
};

}  // namespace lw
