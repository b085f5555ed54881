/*
 * Defines the default quests and builds the popup that lists them. AddQuestsScreen creates the
 * event handler, the controller and the window, and gives the controller a template from which
 * Open spawns its rows. QuestRowNode lays out a row with named pieces, and QuestRow looks those
 * names up to fill the handles of a QuestItem, so a name changed in one has to change in the
 * other.
 */
#include "economy/quests/QuestsScreen.h"

#include "core/rules/OfflineGameService.h"
#include "economy/quests/QuestEventHandler.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float IconSize = 52;
constexpr float RewardSize = 48;
constexpr TextStyle DescriptionStyle{.size = 15, .color = Theme::OnPaper, .align = Align::Start, .wrap = true};
constexpr TextStyle CountStyle = Theme::SmallLabel;

// Derives the text keys from the id: DefeatBoss gives Quests.DefeatBoss for the description and
// Quests.DefeatBoss.Aim for the aim. The id is copied, not moved, because the keys still need it.
QuestDefinition Quest(std::string id, std::string icon, int maxProgress, std::string itemId, float count) {
    return {.id = id,
            .descriptionLocalizedKey = "Quests." + id,
            .aimLocalizedKey = "Quests." + id + ".Aim",
            .iconSprite = std::move(icon),
            .grantItem = {.type = GrantItemType::Item, .itemId = std::move(itemId), .value = count},
            .maxProgress = maxProgress};
}

Node QuestRowNode() {
    // The frame measures 52 + 12 = 64, which leaves a border of 6 on each side of the centred
    // icon.
    Node frame = ui::Stack({}, ui::Icon("ui/cell-common", IconSize + 12).Name("frame"),
                           ui::Icon("icons/scroll", IconSize).At(Anchor::Centre).Name("icon"))
                     .Size(IconSize + 12);
    Node progress =
        ui::Stack({}, ui::Bar(ui::BarColor::Green, 18).At(Anchor::Fill).Name("bar"),
                  ui::Label(Text::Literal(""), Theme::TinyLabel).At(Anchor::Centre).Id("progress").Name("progress"))
            .Height(18);
    Node text =
        ui::Column({.gap = 4}, ui::Label(Text::Literal(""), DescriptionStyle).Id("description").Name("description"),
                   std::move(progress))
            .Grow();
    // The same idea at a smaller size: a picture of 48 - 12 = 36 inside a frame of 48.
    Node reward =
        ui::Stack(
            {}, ui::Icon("ui/cell-common", RewardSize).Name("reward frame"),
            ui::Icon("icons/gift", RewardSize - 12).At(Anchor::Centre).Name("reward"),
            ui::Label(Text::Literal(""), CountStyle).At(Anchor::BottomRight, {-4, -2}).Id("count").Name("count"))
            .Size(RewardSize);
    return ui::ListRow(
        ui::Row({.gap = Theme::Gap, .align = Align::Centre}, std::move(frame), std::move(text), std::move(reward)));
}

/// The pieces are found by name once the row is built.
ObjectTemplate QuestRow(OfflineGameService& rules, const QuestCollection& collection) {
    // The template runs later, whenever a row is spawned, and captures both arguments by
    // reference. The rules and the collection must therefore outlive the template and the rows it
    // builds.
    return [&rules, &collection](Object& object) {
        QuestRowNode()(object);
        auto& item = object.Add<QuestItem>(rules.localization, collection);
        item.frameIcon = object.Find("frame")->Require<Image>();
        item.icon = object.Find("icon")->Require<Image>();
        item.description = object.Find("description")->Require<Label>();
        item.progressView = object.Find("progress")->Require<Label>();
        // The progress is drawn on the bar's inner "fill" piece, whose fillAmount QuestItem sets,
        // so the search goes through the bar first.
        item.progressSlider = object.Find("bar")->Find("fill")->Require<Image>();
        item.rewardIcon = object.Find("reward")->Require<Image>();
        item.rewardCount = object.Find("count")->Require<Label>();
    };
}

}  // namespace

QuestCollection DefaultQuestCollection() {
    // Three quests are held out of six definitions, so a first draw has enough different ids to
    // choose from. The frames are looked up by status, and the ids are what saved quests refer to:
    // renaming one hides the quests saved under the old id.
    return {.maxQuests = 3,
            .frameSprites = {{QuestStatus::New, "ui/cell-rare"},
                             {QuestStatus::Completed, "ui/cell-uncommon"},
                             {QuestStatus::Awarded, "ui/cell-legendary"}},
            .definitions = {Quest("SlayMonsters", "icons/sword", 200, "HealthPotion", 3),
                            Quest("DefeatBoss", "icons/skull", 3, "BossTicket", 1),
                            Quest("ForgeItems", "icons/forge", 5, "BronzeKey", 2),
                            Quest("GatherSouls", "icons/soul", 20, "SoulSpark", 5),
                            Quest("SpinWheel", "icons/roulette", 2, "SilverKey", 1),
                            Quest("OpenChests", "icons/chest", 10, "SmallSpeedup", 1)}};
}

QuestsController& AddQuestsScreen(Object& parent, OfflineGameService& rules, QuestCollection collection) {
    Object& object = parent.AddChild("quests");
    // Added ahead of the controller, whose OnCreate subscribes to it.
    object.Add<QuestEventHandler>();
    auto& quests = object.Add<QuestsController>(rules, std::move(collection));
    quests.gameAnimator = object.Add<GameAnimator>();
    // Refers to the controller's own copy, since the parameter has been moved from and ends with
    // this call, while the template is used each time a row is spawned.
    quests.questItemTemplate = QuestRow(rules, quests.questCollection);
    // The list starts empty; Into ties it to the container under which Open spawns the rows.
    Node content = ui::Column({.gap = Theme::Padding},
                              ui::Label(Text::Key("Quests.Greeting"), Theme::PaperBody.Aligned(Align::Start)),
                              ui::Column({.gap = Theme::Gap}).Id("list").Into(quests.container));
    object.Spawn(ui::Popup(quests, "quests", Text::Key("Quests.Title"), std::move(content)));
    return quests;
}

}  // namespace quellmor
