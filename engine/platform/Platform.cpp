/*
 * Wraps what the game asks of the system: its language, message boxes and opening web addresses.
 * Dialogs and links need a shown window; without one they are only logged and return a fixed
 * answer, so headless runs never block on a user.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace lw {
namespace {
std::string Lower(std::string s) {
    // Taking unsigned char matters: std::tolower is undefined for negative values, which plain
    // char may give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Null both when there is no window and when it is headless; callers treat the two alike.
SDL_Window* ShownWindow() {
    Window* w = Window::Current();
    return w && !w->headless() ? w->sdlWindow() : nullptr;
}

// The address as it may go into a log line: short, and without control characters.
std::string Printable(const std::string& url) {
    std::string out = url.substr(0, 160);
    for (char& c : out)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    // Compares with the cut copy, so the dots appear only for addresses longer than 160
    // characters.
    if (url.size() > out.size()) out += "...";
    return out;
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = Lower(url);
    std::size_t rest = 0;
    // rfind with position 0 tests only the start of the string. rest becomes the index of the
    // host's first character; lower-casing keeps the length, so it fits url too.
    if (lower.rfind("http://", 0) == 0) rest = 7;
    else if (lower.rfind("https://", 0) == 0) rest = 8;
    else return false;
    // A host must follow the scheme; spaces and control characters make no address.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c) || std::iscntrl(c); });
}
}  // namespace

std::string Platform::LanguageFor(const std::vector<std::string>& locales) {
    if (locales.empty()) return "English";
    const std::string first = Lower(locales.front());
    // "vi-VN" and "vi_VN" both give "vi"; without a separator find_first_of returns npos and the
    // whole string is kept. Only the first locale counts, so French before Vietnamese gives
    // English.
    const std::string language = first.substr(0, first.find_first_of("-_"));
    return language == "vi" ? "Vietnamese" : "English";
}

std::string Platform::SystemLanguage() {
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // The list ends with an entry whose language is null. The country may be null as well, and
        // is then left out.
        for (const SDL_Locale* l = list; l->language; ++l)
            locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
        SDL_free(list);
    }
    return LanguageFor(locales);
}

Vec2 Platform::ScreenSize() { return Screen::Size(); }

void Platform::NativeAlert(const std::string& title, const std::string& message, const std::string& button) {
    // A named copy, because the button data below keeps only its c_str() pointer until the box
    // closes.
    const std::string label = button.empty() ? "OK" : button;
    SDL_Window* window = ShownWindow();
    if (!window) {
        Log::Info("platform", "alert '" + title + "': " + message + " [" + label + "]");
        return;
    }
    // The single button answers both Return and Escape.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, label.c_str()}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, title.c_str(), message.c_str(), 1, buttons,
                                 nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        Log::Warn("platform", "cannot show the alert '" + title + "': " + SDL_GetError());
}

bool Platform::Ask(const std::string& title, const std::string& message, const std::string& yes, const std::string& no) {
    SDL_Window* window = ShownWindow();
    if (!window) {
        Log::Info("platform", "question '" + title + "': " + message + " [" + yes + " / " + no + "]: " + no);
        // Nobody can answer without a window, so the question counts as declined.
        return false;
    }
    // The ids 0 and 1 are what SDL writes to pressed. Escape picks no and Return picks yes.
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
                                                {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, title.c_str(), message.c_str(), 2, buttons,
                                 nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::Warn("platform", "cannot ask '" + title + "': " + SDL_GetError());
        return false;
    }
    // Only the yes button gives 1; SDL reports -1 when the box is closed without a button, which
    // therefore counts as no.
    return pressed == 1;
}

bool Platform::OpenURL(const std::string& url) {
    // Checked before the window, so a headless run refuses the same addresses as a real one.
    if (!IsWebAddress(url)) {
        Log::Warn("platform", "refused to open '" + Printable(url) + "': only http and https addresses are opened");
        return false;
    }
    if (!ShownWindow()) {
        Log::Info("platform", "would open " + url);
        // Reports success although nothing was opened, so callers go on as they would after a real
        // opening.
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warn("platform", "cannot open '" + Printable(url) + "': " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace lw
