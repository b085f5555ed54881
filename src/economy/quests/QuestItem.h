#pragma once

#include "core/items/Item.h"
#include "core/state/RewardState.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

struct Localization;

/// One row of the quest list: the frame of its status, the icon, two lines of description, the progress and the
/// reward.
class QuestItem final : public Component {
public:
    /// The first line, then the aim in a smaller, paler type.
    static constexpr std::string_view DescriptionPattern = "{0}<br><size=13><color=#8A6B5A>{1}</color></size>";

    QuestItem(const Localization& localization, const QuestCollection& collection)
        : localization(localization), collection(collection) {}

    const Localization& localization;
    const QuestCollection& collection;

    Handle<Image> frameIcon;
    Handle<Image> icon;
    Handle<Label> description;
    Handle<Label> progressView;
    Handle<Image> progressSlider;
    Handle<Button> claimButton;
    Handle<Image> rewardIcon;
    Handle<Label> rewardCount;

    QuestDefinition definition;
    QuestData* data = nullptr;
    ItemPtr itemReward;

    void UpdateView(QuestData& quest, const QuestDefinition& questDefinition, ItemPtr reward);
    void UpdateProgressView();
};

}  // namespace quellmor
