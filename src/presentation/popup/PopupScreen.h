#pragma once

#include "presentation/kit/PopupFrame.h"
#include "presentation/popup/PopupController.h"

namespace quellmor::ui {

/// The popup frame, run by the controller: it starts hidden, and its close button closes it.
///
///     auto& settings = object.Add<SettingsController>();
///     object.Spawn(ui::Popup(settings, "settings", Text::Key("Settings.Title"), Content(settings)));
Node Popup(PopupController& controller, std::string id, Text title, Node content,
           CloseButton close = CloseButton::Shown);

}  // namespace quellmor::ui
