/*
 * Fills one quest row from a saved quest, its definition and its reward; progress can be redrawn
 * alone through UpdateProgressView.
 */
#include "economy/quests/QuestItem.h"

#include <algorithm>

#include "core/text/Localization.h"
#include "core/text/TextFormat.h"
#include "platform/ui/text/RichText.h"

namespace quellmor {

void QuestItem::UpdateView(QuestData& quest, const QuestDefinition& questDefinition, ItemPtr reward) {
    // The row keeps a pointer to the saved quest, so UpdateView must run again after the list is
    // reordered or reallocated.
    data = &quest;
    definition = questDefinition;
    itemReward = std::move(reward);
    const auto frame = std::ranges::find(collection.frameSprites, quest.status, &FrameSprite::status);
    // A status without a frame leaves the picture as it was.
    if (frame != collection.frameSprites.end()) frameIcon->SetPicture(frame->sprite);
    UpdateProgressView();
    const std::string aim =
        localization.GetLocalized(definition.aimLocalizedKey, {std::to_string(definition.maxProgress)});
    // Translated text is escaped so that only the pattern's own tags act as markup.
    description->SetText(FormatText(
        DescriptionPattern,
        {RichText::Escape(localization.GetLocalized(definition.descriptionLocalizedKey)), RichText::Escape(aim)}));
    icon->SetPicture(definition.iconSprite);
    rewardIcon->SetPicture(itemReward->icon);
    rewardCount->SetPlainText(std::to_string(itemReward->count));
}

void QuestItem::UpdateProgressView() {
    const int maximum = definition.maxProgress;
    // A maximum of zero gives an empty bar instead of a division by zero. Progress of 250 out of
    // 200 fills the bar, while the label still reads 250/200.
    progressSlider->fillAmount =
        maximum > 0 ? std::clamp(static_cast<float>(data->progress) / static_cast<float>(maximum), 0.0f, 1.0f) : 0;
    progressView->SetPlainText(std::to_string(data->progress) + "/" + std::to_string(maximum));
}

}  // namespace quellmor
