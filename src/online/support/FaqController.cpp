/*
 * Shows the answer to one selected question and lights that question in the list. Every selection
 * goes through ItemSelected, whether it comes from a click, from opening the window or from a
 * FaqTrigger elsewhere. The selection lasts until the window closes, so a plain opening starts
 * again at the first question.
 */
#include "online/support/FaqController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/tween/ParallelAnimation.h"
#include "presentation/tween/PropertyTweens.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {

void FaqController::OnCreate() {
    PopupController::OnCreate();
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &FaqController::OnGameLoaded);
}

void FaqController::OnGameLoaded() {
    // Only the items present now get a listener, so CreateItem has to run before the game is
    // loaded. The handler refers to the item itself, not to its handle in the vector.
    for (const Handle<FaqItem>& item : faqItems)
        item->button->onClick.Add(*this, [this, &item = *item] { ItemSelected(item); });
    if (!faqItems.empty()) ItemSelected(*faqItems.front());
}

void FaqController::ItemSelected(FaqItem& item) {
    // A second click on the selected question changes nothing, and the answer keeps its scroll
    // position.
    if (_selected && &*_selected == &item) return;
    description->SetText(OfflineGameService::Instance(*this).localization.GetLocalized(item.descriptionKey));
    descriptionScroll->ScrollTo(0);
    // Both highlights move in step, so that two never show at once.
    ParallelPtr fades = GameAnimation::Parallel();
    Graphic& lit = *item.backgroundActive;
    fades->Append(ColorAnimation::Create(lit, lit.color.WithAlpha(1), Utils::QuickMotion));
    if (_selected) {
        Graphic& dimmed = *_selected->backgroundActive;
        fades->Append(ColorAnimation::Create(dimmed, dimmed.color.WithAlpha(0), Utils::QuickMotion));
    }
    gameAnimator->Play(fades);
    // Set last, because the fade above still needs the previous selection.
    _selected = item;
}

void FaqController::Open() {
    if (!_selected && !faqItems.empty()) ItemSelected(*faqItems.front());
    // The answer was chosen in whatever language the game spoke then.
    if (_selected)
        description->SetText(
            OfflineGameService::Instance(*this).localization.GetLocalized(_selected->descriptionKey));
    PopupController::Open();
}

void FaqController::OpenAt(std::string_view descriptionKey) {
    const auto found = std::ranges::find_if(
        faqItems, [descriptionKey](const Handle<FaqItem>& item) { return item->descriptionKey == descriptionKey; });
    // Selecting before Open keeps Open from falling back to the first question.
    if (found != faqItems.end()) ItemSelected(**found);
    Open();
    StartRoutine(RevealSelected());
}

Routine FaqController::RevealSelected() {
    // The list is laid out at the end of the frame in which the window opens.
    co_await NextFrame;
    co_await NextFrame;
    // The window may have closed during the wait, which clears the selection.
    if (_selected) itemsScroll->Reveal(_selected->Owner().Require<Widget>());
}

void FaqController::Closed() {
    PopupController::Closed();
    // The highlight goes with the selection, so that the next opening lights one question only.
    if (_selected) {
        Graphic& highlight = *_selected->backgroundActive;
        // Set directly and not faded, as the window has already closed.
        highlight.color = highlight.color.WithAlpha(0);
    }
    _selected = {};
}

FaqItem& FaqController::CreateItem(std::string labelKey, std::string descriptionKey) {
    auto& item = itemsContainer->Spawn(faqItemTemplate).Require<FaqItem>();
    item.label->SetLocalizedKey(std::move(labelKey));
    item.descriptionKey = std::move(descriptionKey);
    faqItems.emplace_back(item);
    return item;
}

void FaqTrigger::OnCreate() {
    button->onClick.Add(*this, &FaqTrigger::OnFaqTriggered);
}

void FaqTrigger::OnFaqTriggered() {
    if (faqController) faqController->OpenAt(descriptionKey);
}

}  // namespace quellmor
