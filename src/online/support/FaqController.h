#pragma once

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"
#include "presentation/text/LocalizedText.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// One question of the FAQ, with the key of its answer.
class FaqItem final : public Component {
public:
    Handle<LocalizedText> label;
    Handle<Button> button;
    std::string descriptionKey;
    /// Full while the question is the selected one.
    Handle<Image> backgroundActive;
};

/// The questions that players ask, each with its answer below the list.
class FaqController final : public PopupController {
public:
    ObjectTemplate faqItemTemplate;
    Handle<Object> itemsContainer;
    Handle<Label> description;
    Handle<ScrollView> descriptionScroll;
    Handle<ScrollView> itemsScroll;
    Handle<GameAnimator> gameAnimator;
    std::vector<Handle<FaqItem>> faqItems;

    void Open() override;
    /// Opens at the question whose answer has that key; an unknown key keeps the current question.
    void OpenAt(std::string_view descriptionKey);
    void ItemSelected(FaqItem& item);
    void Closed() override;
    FaqItem& CreateItem(std::string labelKey, std::string descriptionKey);

    const FaqItem* Selected() const { return _selected ? &*_selected : nullptr; }

    void OnCreate() override;

private:
    void OnGameLoaded();
    Routine RevealSelected();

    Handle<FaqItem> _selected;
};

/// A button elsewhere in the game that opens the FAQ at the answer to what its screen makes a player wonder.
class FaqTrigger final : public Component {
public:
    std::string descriptionKey;
    Handle<Button> button;
    Handle<FaqController> faqController;

    void OnFaqTriggered();
    void OnCreate() override;
};

}  // namespace quellmor
