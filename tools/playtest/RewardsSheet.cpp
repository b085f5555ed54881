/*
 * Adds a row of sample daily rewards and a row of buttons that give awards through the rewards
 * screen. RewardsTries puts a RewardsTriesPage on the caller's page, creates the screen and keeps
 * its controller in that component. Each button calls one method of the component, which hands
 * sample items or amounts to the controller or, for the last button, switches the language.
 */
#include "playtest/RewardsSheet.h"

#include "core/rules/OfflineGameService.h"
#include "economy/rewards/RewardItemComponent.h"
#include "economy/rewards/RewardsScreen.h"
#include "presentation/kit/Buttons.h"
#include "presentation/text/LManager.h"

namespace quellmor {
namespace {

using ui::Node;

struct RewardsTriesPage final : Component {
    Handle<RewardsController> rewards;

    const GameConfiguration& Configuration() const { return OfflineGameService::Instance(*this).gameConfiguration; }
    ItemPtr Make(std::string_view id, int count = 1) const {
        return Configuration().gameInventoryCollection.Create(id, count, GetRandom());
    }

    void Items() const {
        // Made apart from the rest because its level has to be set before it is awarded.
        ItemPtr axe = Make("StormcleaverAxe");
        axe->level = 12;
        rewards->AwardItems({axe, Make("HawkeyeRing"), Make("HealthPotion", 12), Make("BronzeKey", 3),
                             Make("SoulSpark", 25), Make("EmberthornBlade"), Make("GoldKey")},
                            {});
    }
    void Gems() const { rewards->AwardGems(1500, Quality::Epic, {}); }
    // Five billion does not fit into 32 bits, whose unsigned limit is 4294967295, so this tries an
    // amount that needs a wider type.
    void Gold() const { rewards->AwardGold(5'000'000'000, Quality::Legendary, {}); }
    // The five awards are made without waiting for one to be closed, so the controller gets the
    // later ones while the first is still new.
    void InARow() const {
        rewards->AwardItems({Make("WayfarerSword")}, {});
        rewards->AwardGems(250, Quality::Epic, {});
        rewards->AwardGold(12'345'678'901, Quality::Legendary, {});
        rewards->AwardPremium(3 * 86400, Quality::Legendary, {});
        rewards->AwardEmblemPoints(2.7f, Quality::Rare, {});
    }
    void SwitchLanguage() const {
        LManager& texts = LManager::Instance(*this);
        Language& language = texts.localization.language;
        // The localization is changed in place first, so listeners to the event find the new
        // language in it.
        language = language == Language::En ? Language::Ru : Language::En;
        texts.onLanguageChanged.Raise(language);
    }
};

/// A claimed day, the day to claim and a day to come, as a list of daily rewards shows them.
Node DailyRewards(Scene& scene) {
    const GameConfiguration& configuration = OfflineGameService::Instance(scene).gameConfiguration;
    // The item's id is needed only during this call, while the lambda for Do may outlast it and
    // therefore keeps its own copies of the reward, status and number.
    const auto day = [&configuration](std::string id, std::string_view itemId, int count, RewardStatus status,
                                      int number) {
        ItemPtr reward = Item::Of(configuration.gameInventoryCollection.GetTemplate(itemId), count);
        return ui::RewardItem(std::move(id), reward->icon,
                              configuration.FindInventoryItemConfiguration(reward->quality).frame)
            .Do([reward, status, number](Object& cell) {
                cell.Require<RewardItemComponent>().UpdateView(reward, status, number);
            });
    };
    return ui::Well(ui::Row({.gap = Theme::Padding, .justify = Align::Centre},
                            day("day-claimed", "GemInventoryItem", 50, RewardStatus::Claimed, 1),
                            day("day-available", "SoulSpark", 5, RewardStatus::Available, 2),
                            day("day-coming", "GoldKey", 1, RewardStatus::None, 3))
                        .Id("daily-rewards"));
}

// Only const methods fit this pointer type, so a new try has to be const as well.
Node Try(const char* id, const char* caption, RewardsTriesPage& page, void (RewardsTriesPage::*action)() const) {
    return ui::Button(id, Text::Literal(caption), Style::Secondary).Grow().OnClick(page, action);
}

}  // namespace

Node RewardsTries(Object& page) {
    auto& tries = page.Add<RewardsTriesPage>();
    // The buttons reach the controller through this handle, so it has to be set before the first
    // tap.
    tries.rewards = AddRewardsScreen(page, OfflineGameService::Instance(page.GetScene()).gameConfiguration);
    Node awards = ui::Row({.gap = Theme::Gap}, Try("award-items", "Items", tries, &RewardsTriesPage::Items),
                          Try("award-gems", "Gems", tries, &RewardsTriesPage::Gems),
                          Try("award-gold", "Gold 5B", tries, &RewardsTriesPage::Gold),
                          Try("award-row", "In a row", tries, &RewardsTriesPage::InARow),
                          Try("language", "EN/RU", tries, &RewardsTriesPage::SwitchLanguage));
    return ui::Column({.gap = Theme::Gap}, DailyRewards(page.GetScene()), std::move(awards));
}

}  // namespace quellmor
