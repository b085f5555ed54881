/*
 * Builds the friends window as a tree of nodes and wires the finished objects to the components
 * that run it. AddFriendsScreen adds the service, the counters and the controller to one object
 * first, because the pages keep references to them, and then spawns the popup. The Do callbacks
 * look up the built objects by name or by type and put them into the components' handles, so a
 * name given in a node must match the one searched for. The rows are templates, from which the
 * pools make the friends, candidates and gifts shown on the three tabs.
 */
#include "online/friends/FriendsScreen.h"

#include "core/rules/OfflineGameService.h"
#include "online/cards/PlayerCardScreen.h"
#include "online/friends/FriendGiftLogController.h"
#include "online/friends/FriendStatsComponent.h"
#include "online/friends/FriendsList.h"
#include "online/friends/InviteFriendsComponent.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/notifications/NotificationComponent.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/tabs/TabScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float ContentHeight = 640;
/// The lists fill their wells; the invite list shares its page with a line of help.
constexpr float ListHeight = 566;
// 60 less than ListHeight, which leaves room for the help text and the gap below it.
constexpr float InviteListHeight = 506;
constexpr float AvatarSize = 52;
constexpr float RewardSize = 56;
constexpr float ActionWidth = 124;
constexpr float RowGap = 4;
// The same limit goes to the pool of each of the three pages.
constexpr int PoolSize = 20;
constexpr TextStyle NameStyle = Theme::PaperLabel;
constexpr TextStyle DetailStyle{.size = 13, .color = Theme::MutedOnPaper, .align = Align::Start};
constexpr TextStyle CaptionStyle{.size = 12, .color = Theme::MutedOnPaper, .align = Align::Centre};
const TextStyle StatusStyle = Theme::TinyLabel.Aligned(Align::Start);

// The label in the pill goes into the view handle, through which FriendStatsComponent later
// replaces the "0/0"; that text stands until the first UpdateStatsView.
Node Counter(std::string id, std::string icon, std::string captionKey, Handle<Label>& view) {
    return ui::Column({.gap = 2, .align = Align::Centre},
                      ui::Pill(ui::IconText(std::move(icon), Text::Literal("0/0"), Theme::LabelText)).Into(view),
                      ui::Label(Text::Key(std::move(captionKey)), CaptionStyle))
        .Id(std::move(id))
        .Grow();
}

Node Counters(FriendStatsComponent& stats) {
    return ui::Row({.gap = Theme::Gap}, Counter("count", "icons/friends", "Friends.Count", stats.friendsLimitView),
                   Counter("sent", "icons/gift", "Friends.SentToday", stats.sentGiftsView),
                   Counter("received", "icons/mail", "Friends.ReceivedToday", stats.receivedGiftsView));
}

/// The avatar opens the player's card; beside it the name, level and stage, and the online status.
Node PlayerInfoColumn() {
    return ui::Column(
               {.gap = 2}, ui::Label(Text::Literal(""), NameStyle).Id("name").Name("name"),
               ui::Label(Text::Key("Friends.Description"), DetailStyle).Id("description").Name("description"),
               ui::Row({}, ui::Pill(OnlineStatus(StatusStyle)).Name("status")))
        .Grow();
}

// The friend rows and the candidate rows share this layout and differ in the action button alone.
// A row starts hidden, so it does not show blank before its player is filled in;
// FriendsList::OnFriendCard activates it afterwards.
Node PlayerRowNode(Node action) {
    return ui::ListRow(ui::Row({.gap = Theme::Gap, .align = Align::Centre},
                               ui::Pressable("card", ui::Icon("avatars/male", AvatarSize)).Name("card"),
                               PlayerInfoColumn(), std::move(action).Width(ActionWidth)))
        .Hidden();
}

// Serves both kinds of row through their common PlayerRow. The names are those given in
// PlayerRowNode and PlayerInfoColumn, and the results of Find are dereferenced unchecked, so
// renaming a node there means renaming it here. The online status is found by its type instead.
void FillPlayerRow(Object& object, PlayerRow& row) {
    Object& avatar = *object.Find("card");
    row.avatarIcon = avatar.Require<Image>();
    row.iconButton = avatar.Require<Button>();
    row.nameView = object.Find("name")->Require<Label>();
    row.descriptionView = object.Find("description")->Require<LocalizedText>();
    row.onlineStatusComponent = *object.GetInChildren<OnlineStatusComponent>();
}

ObjectTemplate FriendRow() {
    Node row =
        PlayerRowNode(ui::Button("gift", "icons/gift", Text::Key("Friends.Send"), Style::Primary).Name("gift"));
    // The row component is added before FillPlayerRow, which writes the shared handles into it;
    // the button is set separately because its type of row alone has it.
    return std::move(row).Do([](Object& object) {
        auto& profile = object.Add<FriendProfile>();
        FillPlayerRow(object, profile);
        profile.sendGiftButton = object.Find("gift")->Require<Button>();
    });
}

ObjectTemplate CandidateRow() {
    Node row = PlayerRowNode(ui::Button("add", Text::Key("Friends.Add"), Style::Secondary).Name("add"));
    return std::move(row).Do([](Object& object) {
        auto& candidate = object.Add<InviteFriendComponent>();
        FillPlayerRow(object, candidate);
        candidate.addFriendButton = object.Find("add")->Require<Button>();
    });
}

// Differs from the player rows: it shows the reward, the sender and the time, and has two buttons,
// one to claim the gift and one to send a gift back. It needs the configuration for the reward's
// item cell.
ObjectTemplate GiftRow(const GameConfiguration& configuration) {
    Node text = ui::Column({.gap = 2}, ui::Label(Text::Key("Friends.GiftFrom"), NameStyle).Id("from").Name("from"),
                           ui::Label(Text::Literal(""), DetailStyle).Id("time").Name("time"))
                    .Grow();
    Node row =
        ui::ListRow(ui::Row({.gap = Theme::Gap, .align = Align::Centre},
                            ui::InventoryItem("reward", configuration, RewardSize, ui::CellFigure::Count)
                                .Setup<InventoryItem>([](InventoryItem& cell) { cell.showStackCount = true; }),
                            std::move(text),
                            ui::Button("claim", Text::Key("Friends.Claim"), Style::Primary).Name("claim").Width(96),
                            ui::Button("send-back", "icons/gift", Text::Literal(""), Style::Secondary)
                                .Name("send-back")
                                .Size(Theme::ButtonHeight, Theme::ButtonHeight)))
            .Hidden();
    return std::move(row).Do([](Object& object) {
        auto& gift = object.Add<FriendGiftLogComponent>();
        gift.text = object.Find("from")->Require<LocalizedText>();
        gift.timeView = object.Find("time")->Require<Label>();
        gift.rewardView = *object.GetInChildren<InventoryItem>();
        gift.receiveButton = object.Find("claim")->Require<Button>();
        gift.sendGiftButton = object.Find("send-back")->Require<Button>();
    });
}

// AddPool finds this column by the name "rows". The name may recur on each page, because the
// search starts from the page and not from the window.
Node Rows() {
    return ui::Column({.gap = RowGap, .padding = {0, 0, Theme::Gap, 0}}).Id("rows").Name("rows");
}

/// An empty page says why and what to do about it.
Node EmptyState(std::string icon, std::string key, Node action = Node()) {
    // Hidden until the page's component finds that it has nothing to list. The outer name serves
    // to show or hide the whole block, the inner "empty" to reach its text; without an action an
    // empty node takes the button's place.
    return ui::Column({.gap = Theme::Padding, .align = Align::Centre}, ui::Icon(std::move(icon), 72),
                      ui::Label(Text::Key(std::move(key)), Theme::PaperBody.Aligned(Align::Centre))
                          .Id("empty")
                          .Name("empty")
                          .Width(360),
                      std::move(action))
        .At(Anchor::Centre)
        .Name("empty-state")
        .Hidden();
}

// The empty state lies in the same stack as the scroll area, so it appears over the list's place
// and does not push it down.
Node List(Node empty, float height = ListHeight) {
    return ui::Well(ui::Stack({}, ui::Scroll(Rows()).Height(height), std::move(empty)));
}

// Puts the pool on the page's "rows" object. The page must contain a Rows() node, as the result of
// Find is used unchecked.
template <class Pool>
Pool& AddPool(Object& page, ObjectTemplate row) {
    auto& pool = page.Find("rows")->Add<Pool>();
    pool.maxPoolSize = PoolSize;
    pool.viewTemplate = std::move(row);
    return pool;
}

// The button of the empty state leads to the invite tab, which is index 1 in the list of pages in
// AddFriendsScreen; reordering the tabs there means changing the index here. The lambda holds the
// controller and reads tabMenu at the click, because the handle is still unset while this page is
// being built.
Node FriendsPage(FriendService& friends, FriendsController& controller) {
    Node find = ui::Button("find", "icons/friends", Text::Key("Friends.Find"), Style::Secondary)
                    .Width(240)
                    .OnClick(controller, [&controller] { controller.tabMenu->tabOptions.at(1)->button->Click(); });
    Node loading = ui::Label(Text::Key("Friends.Loading"), Theme::PaperBody.Aligned(Align::Centre))
                       .Id("loading")
                       .Name("loading")
                       .At(Anchor::Centre)
                       .Hidden();
    // Does not use List, because the scroll area needs the name "found" for FriendsList to hide it
    // while loading or when there are no friends.
    Node list = ui::Well(ui::Stack({}, ui::Scroll(Rows()).Height(ListHeight).Name("found"), std::move(loading),
                                   EmptyState("icons/friends", "Friends.Empty", std::move(find))));
    return std::move(list).Id("list").Do([&friends](Object& page) {
        auto& list = page.Add<FriendsList>(friends);
        list.friendProfilePool = AddPool<FriendProfilePool>(page, FriendRow());
        list.noFriendsFound = *page.Find("empty-state");
        list.friendsFound = {*page.Find("found")};
        list.loading = *page.Find("loading");
    });
}

// Besides the empty block, the component gets the text inside it, so that it can change the
// message and not just show it.
Node InvitePage(OfflineGameService& rules, FriendService& friends) {
    Node hint = ui::Label(Text::Key("Friends.Invite.Hint"), Theme::PaperBody.Aligned(Align::Start));
    return ui::Column({.gap = Theme::Gap}, std::move(hint),
                      List(EmptyState("icons/ranking", "Friends.Invite.Empty"), InviteListHeight))
        .Id("invite")
        .Do([&rules, &friends](Object& page) {
            auto& invite = page.Add<InviteFriendsComponent>(rules, friends);
            invite.pool = AddPool<InviteFriendComponentPool>(page, CandidateRow());
            invite.emptyState = *page.Find("empty-state");
            invite.emptyText = page.Find("empty")->Require<LocalizedText>();
        });
}

// The gift rows take the configuration from the same rules object that the log component works on.
Node GiftsPage(OfflineGameService& rules, FriendService& friends) {
    return List(EmptyState("icons/gift", "Friends.Gifts.Empty")).Id("gifts").Do([&rules, &friends](Object& page) {
        auto& log = page.Add<FriendGiftLogController>(rules, friends);
        log.pool = AddPool<FriendGiftLogComponentPool>(page, GiftRow(rules.gameConfiguration));
        log.emptyState = *page.Find("empty-state");
    });
}

}  // namespace

// The caller gets the controller; the service and the counters sit on the same object and are
// reached through their Instance calls.
FriendsController& AddFriendsScreen(Object& parent, OfflineGameService& rules) {
    Object& object = parent.AddChild("friends");
    auto& friends = object.Add<FriendService>(rules);
    auto& stats = object.Add<FriendStatsComponent>(rules);
    stats.gameAnimator = object.Add<GameAnimator>();
    auto& controller = object.Add<FriendsController>(rules, friends);
    // The order matters: the button on the friends page opens the second entry by its index.
    Node pages = ui::TabbedPages({
        {ui::TabOption("friends-tab", Text::Key("Friends.FriendsTab")), FriendsPage(friends, controller)},
        {ui::TabOption("invite-tab", Text::Key("Friends.InviteTab")), InvitePage(rules, friends)},
        {ui::TabOption("gifts-tab", Text::Key("Friends.GiftsTab")), GiftsPage(rules, friends)},
    });
    // Counters stores the three labels in stats, and Into stores the tab menu in the controller,
    // which the button on the friends page relies on. The counters stand above the tabs, so they
    // stay in view whichever page is open.
    Node content = ui::Column({.gap = Theme::Padding}, Counters(stats),
                              std::move(pages).Into(controller.tabMenu).Height(ContentHeight));
    object.Spawn(ui::Popup(controller, "friends", Text::Key("Friends.Title"), std::move(content)));
    return controller;
}

// The log sits on the gifts page below the controller's object, so it can be found only once
// AddFriendsScreen has spawned the popup.
FriendGiftLogController& GiftLogOf(FriendsController& friends) {
    return *friends.Owner().GetInChildren<FriendGiftLogController>();
}

// One badge goes into two handles: FriendStatsComponent turns it on and off as gifts come and go,
// and FriendsController turns it off when the window opens. It starts hidden and waits for the
// next UpdateNotificationComponent; calls made before the badge exists return without effect.
void AddFriendsBadge(Object& button, FriendsController& friends) {
    button.Spawn(ui::Badge(Text::Literal("!"))
                     .Id("badge")
                     .With<NotificationComponent>()
                     .Into(FriendStatsComponent::Instance(friends).notificationComponent)
                     .Into(friends.badge)
                     .Hidden());
}

}  // namespace quellmor
