#pragma once

#include <array>

#include "platform/crashes/CrashReporter.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

class GameServiceRestApi;
class OfflineGameService;

/// The feedback form: a subject and a message, each with its counter, for the game's makers.
class CommunityController final : public PopupController {
public:
    CommunityController(OfflineGameService& rules, CrashReporter& crashReporter)
        : _rules(rules), _crashReporter(crashReporter) {}

    /// In characters, without the white space at both ends.
    int titleCharactersLimit = 60;
    int bodyCharactersLimit = 500;
    Handle<TextInput> title;
    Handle<TextInput> body;
    /// The subject's counter, then the message's.
    std::array<Handle<Label>, 2> limitViews;

    void Open() override;
    void SubmitFeedback();
    bool IsFieldValid(const TextInput& input, std::string_view errorKey) const;
    void OnTitleTextChanged(const std::string& text);
    void OnBodyTextChanged(const std::string& text);

private:
    void OnTextChanged(TextInput& input, Label& counter, int limit, const std::string& text);
    void ClearInputs();

    OfflineGameService& _rules;
    CrashReporter& _crashReporter;
};

}  // namespace quellmor
