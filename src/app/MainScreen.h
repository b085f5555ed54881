#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Handle.h"

namespace quellmor {

class Component;
class Object;
class PopupController;

/// A window that the main screen opens, and the stage from which its button lets the player in.
struct MenuEntry {
    std::string id;
    std::string icon;
    std::string captionKey;
    int stage = 0;
    /// The window's controller: the button's listener lives as long as it does.
    Component* window = nullptr;
    std::function<void()> open;
    /// Pointed at the button, for a window that makes it move.
    Handle<Object>* button = nullptr;
};

/// The buttons of the main screen: the navigation along the bottom and the round ones at the field's sides.
struct MainMenu {
    std::vector<MenuEntry> navigation;
    std::vector<MenuEntry> left;
    std::vector<MenuEntry> right;
};

/// Adds what stands over the battlefield, and returns it. It shows once the game is loaded.
Object& AddMainScreen(Object& parent, PopupController& settings, const MainMenu& menu);

}  // namespace quellmor
