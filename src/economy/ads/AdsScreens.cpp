/*
 * Assembles the advertising part of a scene in code, as two separate trees. AddAds makes one
 * object for the RewardedAdsController, gives it children for the suppliers and the loading popup,
 * and fills the controller's handles to them on the way. AddTestAdCard makes a TestAdCard, lays
 * out its top row and body, and hands the card references to the parts it works with later. In
 * both, the component is added first, because the steps after it write into its fields.
 */
#include "economy/ads/AdsScreens.h"

#include "economy/ads/AdsSuppliers.h"
#include "economy/ads/TestAdCard.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float CardArtSize = 180;
// Shared by the card's top row and the padding of its body, so the two change together.
constexpr float TopHeight = 48;

// Makes a child object that carries one supplier, and returns the handle under its base type for
// the controller's list. An inactive supplier stays in that list: the controller passes over it
// both at game load and when it looks for an advertisement.
template <class Supplier, class... Args>
Handle<AdsSupplier> AddSupplier(Object& parent, std::string name, bool active, Args&&... args) {
    Object& object = parent.AddChild(std::move(name));
    object.SetActive(active);
    return Handle<AdsSupplier>(object.Add<Supplier>(std::forward<Args>(args)...));
}

// The controller opens this popup when a request starts and closes it when the routine ends. It
// has no close button, so the player cannot use one to dismiss it while a supplier is still being
// waited for.
void AddLoadingPopup(Object& parent, RewardedAdsController& ads) {
    auto& popup = parent.AddChild("loading").Add<LoadingAdController>();
    ads.loadingPopup = popup;
    Node content = ui::Column({.gap = Theme::Padding, .align = Align::Centre}, ui::Icon("icons/hourglass", 64),
                              ui::Label(Text::Key("Ads.Loading"), Theme::PaperBody.Aligned(Align::Centre)));
    popup.Owner().Spawn(
        ui::Popup(popup, "ad-loading", Text::Key("Ads.Title"), std::move(content), ui::CloseButton::None));
}

// The colour is captured by value, because the step needs the finished object and may run after
// this function has returned. The object must carry an Image, as Require asks for one.
Node Tinted(Node pill, Color tint) {
    return std::move(pill).Do([tint](Object& object) { object.Require<Image>().color = tint; });
}

Node CardTop(TestAdCard& card) {
    Node mark = Tinted(ui::Pill(ui::Label(Text::Key("Ads.TestMark"), Theme::TinyLabel)).Id("mark"), Theme::Alert);
    // Two references are filled here: countdownView receives the label inside, and countdown the
    // tinted pill around it, so the card can reach the text and the whole pill separately.
    Node countdown =
        Tinted(ui::Pill(ui::Label(Text::Key("Ads.Countdown", {TestAdCard::CountdownSeconds}), Theme::TinyLabel)
                            .Id("countdown")
                            .Into(card.countdownView)),
               Theme::Panel)
            .Into(card.countdown);
    Node close = ui::IconButton("close", "icons/close").Into(card.closeButton).OnClick(card, &TestAdCard::Close);
    // As tall as the close button, so that nothing moves when it comes.
    return ui::Row({.gap = Theme::Gap, .align = Align::Centre}, std::move(mark), ui::Spacer(), std::move(countdown),
                   std::move(close))
        .Height(TopHeight);
}

Node CardBody() {
    Node rays = ui::Icon("ui/rays", CardArtSize * 1.8f).At(Anchor::Centre).Setup<Image>([](Image& image) {
        image.color = Theme::Highlight.WithAlpha(0.35f);
    });
    // The stack has the size of the rays, 180 * 1.8 = 324, which leaves 72 on each side of the
    // centred 180 icon.
    Node art = ui::Stack({}, std::move(rays), ui::Icon("icons/offer", CardArtSize).At(Anchor::Centre))
                   .Size(CardArtSize * 1.8f);
    return ui::Column({.gap = Theme::Padding,
                       .padding = {0, 0, 0, TopHeight},
                       .align = Align::Centre,
                       .justify = Align::Centre},
                      std::move(art), ui::Label(Text::Key("Ads.CardTitle"), Theme::Title.Aligned(Align::Centre)),
                      ui::Label(Text::Key("Ads.CardBody"), Theme::Body.Wrapped().Aligned(Align::Centre)).Width(400))
        .Grow();
}

}  // namespace

RewardedAdsController& AddAds(Object& parent, const GameConfiguration& configuration, const AdsServices& services,
                              Platform platform) {
    // Built as one, so that the service meets its suppliers when it wakes.
    Object& object = parent.Spawn([&](Object& built) {
        built.name = "ads";
        auto& ads = built.Add<RewardedAdsController>();
        // The list below is evaluated from left to right, so the children stand in the same order
        // in which the controller tries them.
        Object& suppliers = built.AddChild("suppliers");
        // Y8 and WebPlay have none, so their requests end without an advertisement.
        ads.adsSuppliers = {
            AddSupplier<VideoAdsSupplier>(suppliers, "VideoAdsSupplier", platform == Platform::GooglePlay,
                                          services.video, configuration),
            AddSupplier<CrazyGamesAdsSupplier>(suppliers, "CrazyGamesAdsSupplier", platform == Platform::CrazyGames,
                                               services.crazyGames),
            AddSupplier<GamePixAdSupplier>(suppliers, "GamePixAdSupplier", platform == Platform::GamePix,
                                           services.gamePix),
            AddSupplier<GameDistributionAdSupplier>(suppliers, "GameDistributionAdSupplier",
                                                    platform == Platform::GameDistribution,
                                                    services.gameDistribution),
            AddSupplier<GameMonetizeAdSupplier>(suppliers, "GameMonetizeAdSupplier",
                                                platform == Platform::GameMonetize, services.gameMonetize),
        };
        // Needs the controller made above, since it stores the popup's handle there.
        AddLoadingPopup(built, ads);
    });
    return object.Require<RewardedAdsController>();
}

void AddTestAdCard(Object& parent, SandboxAds& sandbox) {
    parent.Spawn([&sandbox](Object& object) {
        object.name = "test advertisement";
        // The card has to exist before the layout: CardTop stores references in its fields and
        // ties the close button to its Close method.
        auto& card = object.Add<TestAdCard>(sandbox);
        Node layout = ui::Column({.gap = Theme::Padding, .padding = {Theme::Padding, Theme::Padding}},
                                 CardTop(card), CardBody())
                          .Id("test-ad")
                          .Pointer(PointerMode::Block)
                          .Background("", Theme::Night);
        // One step above the order of notices, so that the card ranks over them.
        Object& canvas = object.Spawn(ui::Screen(Theme::Order::Notice + 1, std::move(layout)));
        card.canvas = canvas.Require<Canvas>();
        card.root = canvas.Child(0);
        // The card starts hidden, with both its canvas and its root switched off. Left on, the
        // layout would cover the game and block the pointer from the start.
        card.canvas->SetEnabled(false);
        card.root->SetActive(false);
    });
}

}  // namespace quellmor
