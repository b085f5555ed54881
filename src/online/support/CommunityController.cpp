/*
 * Runs the feedback form from its opening to its sending. Each edit passes through OnTextChanged,
 * which counts the text and cuts it at the limit, and SubmitFeedback checks both fields before it
 * hands the message to the crash reporter and the game's service.
 */
#include "online/support/CommunityController.h"

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "online/rest/GameServiceRestApi.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Utf8.h"

namespace quellmor {

void CommunityController::Open() {
    ClearInputs();
    limitViews[0]->SetText(fmt::format("0/{}", titleCharactersLimit));
    limitViews[1]->SetText(fmt::format("0/{}", bodyCharactersLimit));
    PopupController::Open();
}

void CommunityController::ClearInputs() {
    title->SetText("");
    body->SetText("");
}

void CommunityController::OnTitleTextChanged(const std::string& text) {
    OnTextChanged(*title, *limitViews[0], titleCharactersLimit, text);
}

void CommunityController::OnBodyTextChanged(const std::string& text) {
    OnTextChanged(*body, *limitViews[1], bodyCharactersLimit, text);
}

void CommunityController::OnTextChanged(TextInput& input, Label& counter, int limit, const std::string& text) {
    // Counts decoded characters and not bytes, so a Cyrillic letter counts as one although UTF-8
    // stores it in two.
    const auto length = static_cast<int>(Utf8::Decode(Utils::Trim(text)).size());
    if (length > limit) {
        // The shorter text comes back through this listener, which then counts it.
        input.SetText(Utf8::Encode(Utf8::Decode(text).substr(0, static_cast<std::size_t>(limit))));
        // The cut applies to the untrimmed text. With a limit of 60, a space and 61 letters become
        // the space and 59 letters, and the next call shows 59/60.
        return;
    }
    counter.SetText(fmt::format("{}/{}", length, limit));
}

bool CommunityController::IsFieldValid(const TextInput& input, std::string_view errorKey) const {
    if (!Utils::IsEmpty(input.Text())) return true;
    _rules.PublishError(_rules.localization.GetLocalized(errorKey));
    return false;
}

void CommunityController::SubmitFeedback() {
    // The check stops at the first empty field, so two empty fields give one error, the title's.
    if (!IsFieldValid(*title, "Errors.TitleFieldEmpty") || !IsFieldValid(*body, "Errors.BodyFieldEmpty")) return;
    // Copies both texts before ClearInputs empties the fields.
    const FeedbackRequest feedback{Utils::Trim(title->Text()), Utils::Trim(body->Text())};
    const std::string playerId = _rules.playFab.PlayFabId();
    _crashReporter.ReportUserFeedback("User feedback event " + playerId,
                                      {.contact = playerId, .comment = feedback.body, .name = feedback.title});
    GameServiceRestApi::Instance(*this).SubmitFeedback(feedback);
    ClearInputs();
    _rules.PublishNotification(_rules.localization.GetLocalized("Feedback.Sent"));
    Close();
}

}  // namespace quellmor
