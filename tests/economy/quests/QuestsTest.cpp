/*
 * Checks how quests are drawn, kept, shown and advanced. On load the controller fills the saved
 * list from a QuestCollection up to its limit; opening the window sorts that list and builds a row
 * for each quest that still has a definition. Progress arrives as an event from QuestEventHandler
 * and changes the state only while the quest has a row. Tests set the saved state and add the
 * screen before Load, because loading triggers the draw.
 */
#include <gmock/gmock.h>

#include "core/CoreComponents.h"
#include "core/content/GameContent.h"
#include "economy/quests/QuestEventHandler.h"
#include "economy/quests/QuestsScreen.h"
#include "presentation/ScreenTest.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The target of 5 and the reward value of 2.9 come back in the texts checked below, as "4/5" and
// as a count cut to 2.
QuestDefinition Definition(std::string id, GrantItemType grant = GrantItemType::Item) {
    return {.id = id,
            .descriptionLocalizedKey = "Quests.SlayMonsters",
            .aimLocalizedKey = "Quests.SlayMonsters.Aim",
            .iconSprite = "icons/sword",
            .grantItem = {.type = grant, .itemId = "HealthPotion", .value = 2.9f},
            .maxProgress = 5};
}

QuestCollection Collection(int maxQuests, std::vector<QuestDefinition> definitions) {
    return {.maxQuests = maxQuests,
            .frameSprites = {{QuestStatus::New, "ui/cell-rare"}, {QuestStatus::Completed, "ui/cell-uncommon"}},
            .definitions = std::move(definitions)};
}

class QuestsTest : public GameTest {
protected:
    QuestsTest() {
        configuration = OwnContent().configuration;
        localization = OwnContent().localization;
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
    }

    QuestsController& Add(QuestCollection collection) {
        quests = AddQuestsScreen(Root(), Rules(), std::move(collection));
        return *quests;
    }
    /// The game closed and launched again on the same saved state.
    void Restart(QuestCollection collection) {
        // A new scene drops the old components but not the fixture's state, so the rebuilt
        // controllers load the quests saved so far.
        engine.LoadScene([this](Object& root) {
            AddCoreComponents(root.AddChild("core"), configuration, state, localization, playFab);
        });
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        Add(std::move(collection));
        Load();
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const QuestData& quest : state.quests) ids.push_back(quest.id);
        return ids;
    }
    void Progress(const std::string& id, int amount) {
        QuestEventHandler::Instance(GetScene()).onQuestProgressUpgrade.Raise(id, amount);
    }

    Handle<QuestsController> quests;
};

TEST_F(QuestsTest, TheFirstLoadDrawsDistinctNewQuestsUpToTheLimit) {
    Add(Collection(3, {Definition("A"), Definition("B"), Definition("C"), Definition("D"), Definition("E")}));
    Load();
    ASSERT_EQ(state.quests.size(), 3u);
    std::vector<std::string> ids = Ids();
    std::ranges::sort(ids);
    // unique() finds only neighbouring repeats, hence the sort; an empty tail means all three ids
    // differ.
    EXPECT_EQ(std::ranges::unique(ids).begin(), ids.end());
    for (const QuestData& quest : state.quests) {
        EXPECT_EQ(quest.status, QuestStatus::New);
        EXPECT_EQ(quest.progress, 0);
        EXPECT_EQ(quest.createTime, clock.Now());
    }
}

TEST_F(QuestsTest, AShortCollectionGivesFewerQuestsAndTheNextStartTopsUpWithARepeat) {
    state.quests = {};
    Add(Collection(3, {Definition("A"), Definition("B")}));
    Load();
    // One draw does not repeat an id, so two definitions give two quests although three are
    // allowed.
    EXPECT_EQ(state.quests.size(), 2u);
    const std::vector<std::string> first = Ids();

    // The later time marks out the quest added by the restart.
    clock.Set(clock.Now() + 60'000);
    Restart(Collection(3, {Definition("A"), Definition("B")}));
    ASSERT_EQ(state.quests.size(), 3u);
    std::vector<std::string> ids = Ids();
    // The old quests keep their places; the new one is added at the end.
    EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 2), first);
    EXPECT_EQ(state.quests[2].createTime, clock.Now());
    std::ranges::sort(ids);
    // Three quests from two definitions must share an id.
    EXPECT_NE(std::ranges::unique(ids).begin(), ids.end());

    // A full list stays as it is.
    Restart(Collection(3, {Definition("A"), Definition("B")}));
    EXPECT_EQ(state.quests.size(), 3u);
}

TEST_F(QuestsTest, OpeningShowsTheQuestsOldestFirstWithTheirProgressAndReward) {
    // Saved with the newer quest first, so the order checked below has to come from opening the
    // window.
    state.quests = {{"B", 200, 4, QuestStatus::Completed}, {"A", 100, 0, QuestStatus::New}};
    Add(Collection(2, {Definition("A"), Definition("B")}));
    Load();
    quests->Open();
    Run(0.5);
    EXPECT_THAT(Ids(), ElementsAre("A", "B"));
    const QuestItem& row = *quests->QuestItems().at("B");
    EXPECT_EQ(row.progressView->Text(), "4/5");
    EXPECT_FLOAT_EQ(row.progressSlider->fillAmount, 0.8f);
    EXPECT_EQ(row.rewardCount->Text(), "2");
    EXPECT_THAT(row.description->Text(), HasSubstr("Defeat 5 monsters"));
    EXPECT_EQ(row.frameIcon->PictureName(), "ui/cell-uncommon");
    EXPECT_EQ(quests->QuestItems().at("A")->frameIcon->PictureName(), "ui/cell-rare");
}

TEST_F(QuestsTest, ProgressCountsOnlyForAShownQuestAndHasNoUpperBound) {
    state.quests = {{"A", 100, 4, QuestStatus::New}};
    Add(Collection(1, {Definition("A")}));
    Load();
    Progress("A", 2);
    // The window has not been opened, so the quest has no row and the event is ignored.
    EXPECT_EQ(state.quests[0].progress, 4);

    quests->Open();
    Run(0.5);
    Progress("A", 2);
    Progress("Unknown", 2);
    Run(1);
    // 4 + 2 passes the target of 5; progress is not cut and the status does not change with it.
    EXPECT_EQ(state.quests[0].progress, 6);
    EXPECT_EQ(state.quests[0].status, QuestStatus::New);
    EXPECT_EQ(quests->QuestItems().at("A")->progressView->Text(), "6/5");
    // Progress also marks the state for saving.
    EXPECT_TRUE(Rules().SavePending());
}

TEST_F(QuestsTest, AQuestThatLeftTheCollectionIsLeftOutOfTheListAndTheRestShows) {
    state.quests = {
        {"A", 100, 1, QuestStatus::New}, {"Retired", 150, 3, QuestStatus::New}, {"B", 200, 2, QuestStatus::New}};
    Add(Collection(3, {Definition("A"), Definition("B")}));
    Load();
    quests->Open();
    Run(0.5);
    EXPECT_TRUE(quests->IsOpen());
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("QuestDefinition for Retired not found")));
    ASSERT_EQ(quests->QuestItems().size(), 2u);
    EXPECT_EQ(quests->QuestItems().at("B")->progressView->Text(), "2/5");
    // Index 1 shows that the skipped quest leaves no gap between the two rows.
    EXPECT_EQ(quests->QuestItems().at("B")->Owner().SiblingIndex(), 1u);
    // The saved quest is kept, and a progress event for it changes nothing.
    Progress("Retired", 1);
    EXPECT_EQ(state.quests.size(), 3u);
    EXPECT_EQ(state.quests[1].progress, 3);
}

TEST_F(QuestsTest, AnUnknownIdOrANonItemRewardIsRefusedByName) {
    Add(Collection(1, {Definition("A"), Definition("Gems", GrantItemType::GemAmount)}));
    // Both lookups throw, and the message has to name what could not be handled.
    EXPECT_THAT([&] { quests->GetDefinition("Gone"); },
                testing::ThrowsMessage<std::runtime_error>("QuestDefinition for Gone not found"));
    EXPECT_THAT([&] { quests->GetRewardItem(quests->GetDefinition("Gems")); },
                testing::ThrowsMessage<std::runtime_error>("Grant item GemAmount not handled"));
}

}  // namespace
}  // namespace quellmor
