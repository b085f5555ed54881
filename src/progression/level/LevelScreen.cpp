/*
 * Builds two views of the hero's level: the header with avatar, name and experience bar, and the
 * banner for a level gained. The builder functions take a controller and bind its labels, bar and
 * animator with Into. The header has to exist first, since AddLevelUpBanner hands its controller
 * to the banner's. The header listens for kills, while the banner starts disabled and plays its
 * closing animation when pressed.
 */
#include "progression/level/LevelScreen.h"

#include "core/rules/OfflineGameService.h"
#include "presentation/kit/Buttons.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float AvatarSize = 56;
/// Over the main screen and the battle's own banners, under every window.
constexpr int BannerOrder = Theme::Order::Hud + 5;
constexpr TextStyle BigLevel = Theme::Outlined(Font::Strong, 64).Colored(Theme::Highlight);
constexpr TextStyle BadgeLevel = Theme::Outlined(Font::Strong, 13);

Node Avatar(UserInfoController& header) {
    // Wide enough for a level of five figures.
    Node badge = ui::Stack({}, ui::Label({}, BadgeLevel).Id("level").Into(header.levelView))
                     .Size(28)
                     .At(Anchor::BottomRight, {6, -4})
                     .Background("ui/level-badge");
    return ui::Stack({}, ui::Icon("", 44).Into(header.avatarIcon), std::move(badge))
        .Size(AvatarSize)
        .Background("ui/button-round");
}

Node NameAndExperience(UserInfoController& header) {
    return ui::Column({.gap = 3, .justify = Align::Centre},
                      ui::Label({}, Theme::LabelText.Aligned(Align::Start)).Id("name").Into(header.userName),
                      ui::Bar(ui::BarColor::Violet, 18, header.experienceFillAmount, Text())
                          .Id("experience")
                          .Into(header.experienceRange));
}

Node Banner(LevelUpController& banner, const GameConfiguration& configuration) {
    // The rays are larger than the medal's box, 330 against 220, so they reach out beyond it. They
    // come first in the stack, with the 138 wide disc and its level after them.
    Node medal = ui::Stack({}, ui::Icon("ui/rays", 330).Name("rays").At(Anchor::Centre), ui::Effect("twinkle"),
                           ui::Stack({}, ui::Label({}, BigLevel).Id("level").Into(banner.levelView))
                               .Name("medal")
                               .Size(138)
                               .Background("ui/button-round"))
                     .Size(220);
    Node ribbon = ui::Stack({.padding = {48, 0, 48, 13}}, ui::Label(Text::Key("LevelUp.Title"), Theme::Title))
                      .Size(340, 64)
                      .Name("ribbon")
                      .Background("ui/ribbon");
    Node gainsPanel = ui::Panel(ui::Column(
        {.gap = Theme::Gap}, ui::Label(Text::Key("LevelUp.Gains"), Theme::SmallLabel.Colored(Theme::Muted)),
        ui::StatList(configuration, configuration.stats, 3, ui::StatRow::Gain)
            .Id("gains")
            .Into(banner.statList)
            .Setup<StatList>([](StatList& list) { list.disableIfNotExists = true; })));
    // The ribbon's negative top margin pulls it 44 up over the lower part of the medal, which
    // closes the gap the column would leave.
    Node content =
        ui::Column(
            {.gap = Theme::Padding, .align = Align::Centre}, std::move(medal),
            std::move(ribbon).Margin({0, -44, 0, 0}), std::move(gainsPanel).Width(470),
            ui::Label(Text::Key("LevelUp.Continue"), Theme::SmallLabel).Id("continue").Into(banner.continueView))
            .Name("banner")
            .At(Anchor::Centre, {0, 60});
    Node backdrop = Node().Name("backdrop").Background("", Theme::Backdrop.WithAlpha(0.35f));
    // The animator and the event relay sit on the pressable node itself, where the two Into calls
    // pick them up. The backdrop lies inside it too, so a press need not hit the content.
    return ui::Pressable("level-up", ui::Stack({}, std::move(backdrop), std::move(content)))
        .With<Animator>("level-up-banner")
        .With<AnimationEventRelay>()
        .Into(banner.animator)
        .Into(banner.animationEvents)
        .OnClick(banner, &LevelUpController::PlayDisableAnimation);
}

}  // namespace

Node ui::UserInfo() {
    return Pressable("hero", Row({.gap = Theme::Gap})).Do([](Object& row) {
        // The controller is added before the children, because their builders write into its
        // handles.
        auto& header = row.Add<UserInfoController>();
        header.gameAnimator = row.Add<GameAnimator>();
        row.Spawn(Avatar(header));
        row.Spawn(NameAndExperience(header).Grow());
        // The full name is needed because inside ui the plain Button means the node builder, not
        // the component.
        row.Require<quellmor::Button>().onClick.Add(header, &UserInfoController::ToggleExperienceFigures);
        OfflineGameService::Instance(row.GetScene()).onKill.Add(header, &UserInfoController::OnKillResult);
    });
}

LevelUpController& AddLevelUpBanner(Object& parent, UserInfoController& header) {
    const GameConfiguration& configuration = OfflineGameService::Instance(parent.GetScene()).gameConfiguration;
    Object& screen = parent.Spawn([&](Object& object) {
        object.name = "level up";
        auto& banner = object.Add<LevelUpController>();
        banner.userInfoController = header;
        object.Spawn(ui::Screen(BannerOrder, Banner(banner, configuration)).Into(banner.canvas));
        // Comes after the spawn, so that the canvas handle is already bound when the banner is
        // turned off.
        banner.Enable(false);
    });
    // The banner is a local of the callback above, so the controller is fetched from the finished
    // object.
    return screen.Require<LevelUpController>();
}

}  // namespace quellmor
