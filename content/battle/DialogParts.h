#pragma once
// What the battle's dialogs are made of: the shade, the panel with its title ribbon, the buttons
// with their captions, and their draw order in the sorting layer "UI" (above every HUD piece, so
// a dialog covers the HUD's buttons as well as the field).

#include <string>

#include "engine/core/Math.h"

namespace lw {
class GameObject;
}

namespace lw::content::DialogParts {

constexpr int kDim = 40, kPanel = 41, kRibbon = 42, kContent = 43, kButton = 44;
constexpr Vec2 kButtonSize{1.8f, 0.9f};

/// The screen-wide shade (taking every touch the dialog's buttons miss), the panel, the title
/// ribbon and its text.
void Frame(GameObject& root, Vec2 panel, float panelY, const std::string& ribbon, Vec2 ribbonSize, const std::string& title);
/// A button sending `message` to `root`, with its caption under it (the caption belongs to the
/// button, so it hides and presses with it).
GameObject* Button(GameObject& root, const char* name, const char* sprite, Vec2 at, const std::string& message,
                   const std::string& caption);

}  // namespace lw::content::DialogParts
