#pragma once

namespace quellmor {

class Object;
class PopupController;

/// Adds what stands over the battlefield. It shows once the game is loaded.
void AddMainScreen(Object& parent, PopupController& settings);

}  // namespace quellmor
