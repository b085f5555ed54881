#pragma once

#include "online/OnlineServices.h"
#include "online/support/CommunityController.h"
#include "online/support/FaqController.h"
#include "online/support/NewsController.h"
#include "online/support/RateGameController.h"
#include "platform/ui/Node.h"

namespace quellmor {

class SettingsController;

/// The four support windows.
struct SupportScreens {
    NewsController& news;
    FaqController& faq;
    CommunityController& feedback;
    RateGameController& rate;
};

/// Adds the windows and opens them from the settings window. The rate window removes itself once its gift is
/// claimed.
SupportScreens AddSupportScreens(Object& parent, OfflineGameService& rules, const OnlineServices& online,
                                 SettingsController& settings);

namespace ui {

/// A small question mark that opens the FAQ at that answer.
Node FaqButton(std::string id, FaqController& faq, std::string descriptionKey);

}  // namespace ui
}  // namespace quellmor
