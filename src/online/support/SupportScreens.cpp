#include "online/support/SupportScreens.h"

#include <fmt/core.h>

#include "core/items/InventoryCollection.h"
#include "online/settings/SettingsController.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

/// Three rows and a half, so that a longer list shows that it scrolls.
constexpr float NewsListHeight = 200;
constexpr float NewsBodyHeight = 280;
constexpr float QuestionListHeight = 330;
constexpr float AnswerHeight = 200;
/// Five lines of the message show at once; a longer one scrolls.
constexpr float MessageHeight = 140;
/// The player has seen a good part of the game by then, and knows whether they like it.
constexpr int RateStageRequired = 50;
constexpr int RateRewardGems = 100;

constexpr TextStyle RowTitle{
    .font = Font::Strong, .size = 16, .color = Theme::OnPaper, .align = Align::Start, .wrap = true};
constexpr TextStyle RowTime{.font = Font::Strong, .size = 12, .color = Theme::MutedOnPaper, .align = Align::Start};

/// The questions, in the order in which a new player meets what they ask about.
struct Question {
    const char* id;
    const char* labelKey;
    const char* descriptionKey;
};
constexpr Question Questions[] = {
    {"battle", "Faq.Battle", "Faq.Battle.Answer"},
    {"bag", "Faq.Bag", "Faq.Bag.Answer"},
    {"forge", "Faq.Forge", "Faq.Forge.Answer"},
    {"shop", "Faq.Shop", "Faq.Shop.Answer"},
    {"roulette", "Faq.Roulette", "Faq.Roulette.Answer"},
    {"boss", "Faq.Boss", "Faq.Boss.Answer"},
    {"exchange", "Faq.Exchange", "Faq.Exchange.Answer"},
    {"soul", "Faq.Soul", "Faq.Soul.Answer"},
    {"search", "Faq.Search", "Faq.Search.Answer"},
    {"boosters", "Faq.Boosters", "Faq.Boosters.Answer"},
    {"speedup", "Faq.Speedup", "Faq.Speedup.Answer"},
    {"away", "Faq.TimeAway", "Faq.TimeAway.Answer"},
    {"online-gift", "Faq.OnlineGift", "Faq.OnlineGift.Answer"},
    {"quests", "Faq.Quests", "Faq.Quests.Answer"},
    {"friends", "Faq.Friends", "Faq.Friends.Answer"},
    {"ranking", "Faq.Ranking", "Faq.Ranking.Answer"},
    {"feedback", "Faq.Feedback", "Faq.Feedback.Answer"},
};

/// A paper row of a list, whose highlight is lit while it is the selected one.
Node SelectableRow(Node content) {
    Node highlight = Node().At(Anchor::Fill).With<Image>("support/row-selected").Name("highlight");
    return ui::Pressable("row", ui::Stack({}, ui::ListRow(std::move(content)), std::move(highlight)))
        .Do([](Object& object) {
            Image& lit = object.Find("highlight")->Require<Image>();
            lit.color = lit.color.WithAlpha(0);
        });
}

ObjectTemplate NewsRow() {
    Node text = ui::Column({.gap = 2}, ui::Label({}, RowTime).Id("time").Name("time"),
                           ui::Label({}, RowTitle).Id("title").Name("title"));
    return SelectableRow(ui::Row({.gap = Theme::Padding}, ui::Icon("support/news", 32), std::move(text).Grow()))
        .Do([](Object& object) {
            auto& row = object.Add<NewsItemComponent>();
            row.timeView = object.Find("time")->Require<Label>();
            row.titleView = object.Find("title")->Require<Label>();
            row.activeBackground = object.Find("highlight")->Require<Image>();
            row.button = object.Require<Button>();
        });
}

Node EmptyState(std::string icon, std::string key, Handle<LocalizedText>& text) {
    return ui::Column({.gap = Theme::Padding, .padding = {Theme::SectionGap, 40}, .align = Align::Centre},
                      ui::Icon(std::move(icon), 72),
                      ui::Label(Text::Key(std::move(key)), Theme::PaperBody.Aligned(Align::Centre)).Into(text));
}

Node NewsWindow(NewsController& news) {
    Node list = ui::Scroll(ui::Column({.gap = 4, .padding = {0, 0, Theme::Gap, 0}}).Id("list").Into(news.container))
                    .Height(NewsListHeight);
    Node body =
        ui::Scroll(
            ui::Column({.gap = Theme::Gap},
                       ui::Label({}, Theme::PaperLabel.Sized(18).Wrapped()).Id("heading").Into(news.headingView),
                       ui::Label({}, Theme::PaperBody.Aligned(Align::Start)).Id("body").Into(news.bodyView)))
            .Height(NewsBodyHeight)
            .Do([&news](Object& object) { news.bodyScroll = object.Require<ScrollView>(); });
    Node content = ui::Column({.gap = Theme::Padding}, ui::Well(std::move(list)), ui::Well(std::move(body)))
                       .Into(news.contentView);
    return ui::Popup(
        news, "news", Text::Key("News.Title"),
        ui::Stack({}, std::move(content),
                  EmptyState("support/news", "News.Loading", news.emptyText).Id("empty").Into(news.emptyView)));
}

ObjectTemplate QuestionRow() {
    return SelectableRow(ui::Row({.gap = Theme::Padding}, ui::Icon("support/faq", 28),
                                 ui::Label(Text::Key("Faq.Battle"), RowTitle).Name("label").Grow()))
        .Do([](Object& object) {
            auto& item = object.Add<FaqItem>();
            item.label = object.Find("label")->Require<LocalizedText>();
            item.backgroundActive = object.Find("highlight")->Require<Image>();
            item.button = object.Require<Button>();
        });
}

Node FaqWindow(FaqController& faq) {
    Node list =
        ui::Scroll(
            ui::Column({.gap = 4, .padding = {0, 0, Theme::Gap, 0}}).Id("questions").Into(faq.itemsContainer))
            .Height(QuestionListHeight)
            .Do([&faq](Object& object) { faq.itemsScroll = object.Require<ScrollView>(); });
    Node answer =
        ui::Scroll(
            ui::Column({},
                       ui::Label({}, Theme::PaperBody.Aligned(Align::Start)).Id("answer").Into(faq.description)))
            .Height(AnswerHeight)
            .Do([&faq](Object& object) { faq.descriptionScroll = object.Require<ScrollView>(); });
    return ui::Popup(faq, "faq", Text::Key("Faq.Title"),
                     ui::Column({.gap = Theme::Padding}, ui::Well(std::move(list)), ui::Well(std::move(answer))));
}

Node CountedField(Node field, const std::string& id, Handle<TextInput>& input, Handle<Label>& counter) {
    const TextStyle counterStyle = Theme::Caption.Colored(Theme::MutedOnPaper).Aligned(Align::End);
    return ui::Column({.gap = 4}, std::move(field).Into(input),
                      ui::Label(Text::Literal(""), counterStyle).Id(id + "-count").Into(counter));
}

Node FeedbackWindow(CommunityController& feedback, FaqController& faq) {
    Node help = ui::Row({.gap = Theme::Gap},
                        ui::Label(Text::Key("Feedback.SeeFaq"), Theme::PaperBody.Aligned(Align::Start)).Grow(),
                        ui::FaqButton("faq", faq, "Faq.Feedback.Answer"));
    Node content = ui::Column({.gap = Theme::Padding}, ui::Label(Text::Key("Feedback.Body"), Theme::PaperBody),
                              std::move(help),
                              CountedField(ui::Field("subject", Text::Key("Feedback.Subject")), "subject",
                                           feedback.title, feedback.limitViews[0]),
                              CountedField(ui::TextArea("message", Text::Key("Feedback.Message"), MessageHeight),
                                           "message", feedback.body, feedback.limitViews[1]),
                              ui::Button("send", "icons/mail", Text::Key("Feedback.Send"), Style::Primary)
                                  .OnClick(feedback, &CommunityController::SubmitFeedback));
    return ui::Popup(feedback, "feedback", Text::Key("Feedback.Title"), std::move(content));
}

Node RateWindow(RateGameController& rate) {
    Node gift = ui::Well(ui::Row({.gap = Theme::Padding, .justify = Align::Centre},
                                 ui::Label(Text::Key("Rate.Gift"), Theme::PaperLabel),
                                 ui::ShortItem("reward", 40).Do([&rate](Object& object) {
                                     rate.rewardViews.emplace_back(object.Require<InventoryItemShortView>());
                                 })));
    Node content =
        ui::Column({.gap = Theme::Padding, .align = Align::Centre}, ui::Icon("support/rate", 96),
                   ui::Label(Text::Key("Rate.Body"), Theme::PaperBody.Aligned(Align::Centre)), std::move(gift),
                   ui::Button("rate", "icons/star", Text::Key("Rate.Rate"), Style::Price)
                       .Into(rate.rateButton)
                       .OnClick(rate, &RateGameController::Rate),
                   ui::Button("claim", "icons/gem", Text::Key("Rate.Claim"), Style::Primary)
                       .Into(rate.claimButton)
                       .OnClick(rate, &RateGameController::ClaimReward));
    return ui::Popup(rate, "rate", Text::Key("Rate.Title"), std::move(content));
}

}  // namespace

namespace ui {

Node FaqButton(std::string id, FaqController& faq, std::string descriptionKey) {
    return Pressable(std::move(id), Icon("support/faq", 36))
        .Size(Theme::TapTarget)
        .Do([&faq, key = std::move(descriptionKey)](Object& object) {
            auto& trigger = object.Add<FaqTrigger>();
            trigger.descriptionKey = key;
            trigger.button = object.Require<quellmor::Button>();
            trigger.faqController = faq;
        });
}

}  // namespace ui

SupportScreens AddSupportScreens(Object& parent, OfflineGameService& rules, const OnlineServices& online,
                                 SettingsController& settings) {
    auto& news = parent.AddChild("news").Add<NewsController>();
    news.newsItemComponentTemplate = NewsRow();
    news.gameAnimator = news.Owner().Add<GameAnimator>();
    news.Owner().Spawn(NewsWindow(news));

    auto& faq = parent.AddChild("faq").Add<FaqController>();
    faq.faqItemTemplate = QuestionRow();
    faq.gameAnimator = faq.Owner().Add<GameAnimator>();
    faq.Owner().Spawn(FaqWindow(faq));
    for (const Question& question : Questions) {
        FaqItem& item = faq.CreateItem(question.labelKey, question.descriptionKey);
        item.Owner().Require<Widget>().id = question.id;
    }

    auto& feedback = parent.AddChild("feedback").Add<CommunityController>(rules, online.crashReporter);
    feedback.Owner().Spawn(FeedbackWindow(feedback, faq));
    feedback.title->onValueChanged.Add(feedback, &CommunityController::OnTitleTextChanged);
    feedback.body->onValueChanged.Add(feedback, &CommunityController::OnBodyTextChanged);
    // Room to type past the limit, so that the cut is what the player sees.
    feedback.title->maxLength = 2 * static_cast<std::size_t>(feedback.titleCharactersLimit);
    feedback.body->maxLength = 2 * static_cast<std::size_t>(feedback.bodyCharactersLimit);
    feedback.title->next = feedback.body;

    auto& rate = parent.AddChild("rate game").Add<RateGameController>(rules);
    rate.reward = {std::string(InventoryCollection::GemInventoryItem), RateRewardGems};
    rate.stageRequired = RateStageRequired;
    rate.storeUrl = online.build.storeUrl;
    rate.settingsController = settings;
    rate.Owner().Spawn(RateWindow(rate));

    settings.rateGameController = rate;
    settings.newsController = news;
    settings.faqController = faq;
    settings.communityController = feedback;
    return {news, faq, feedback, rate};
}

}  // namespace quellmor
