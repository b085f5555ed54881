/*
 * Describes the skill bar as a tree of nodes and ties its parts to the controllers that run them.
 * SkillBar puts the controllers on the bar's own object first; then the parts are spawned, and
 * their setup steps write handles to images, labels and buttons into those controllers.
 * BindSkillBar comes afterwards and subscribes the same controllers to new heroes and kills. The
 * setup steps hold the controllers by reference, so a part must not be spawned without the bar it
 * was described for.
 */
#include "battle/hud/SkillBarScreen.h"

#include "battle/hud/AutoPlayView.h"
#include "battle/hud/PlayerEnergyController.h"
#include "battle/hud/SkillController.h"
#include "battle/hud/SkillList.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/audio/AudioPlayers.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"

namespace quellmor::ui {
namespace {

constexpr float BarHeight = 100;
constexpr float PotionSize = 68;
constexpr float PotionIcon = 56;
// Larger than the bar is high, so the dial cannot fit inside it and is lifted out at the top.
constexpr float SkillSize = 112;
constexpr float SkillIcon = 60;
/// How far the skill's button stands out of the top of the bar.
constexpr float SkillLift = 32;
constexpr float EnergyHeight = 28;

constexpr Color Paper = Color::Rgb(0xFFF7E0);
// Tints the lower copy of the skill's icon; the copy over it fills radially in full colour, so the
// part not yet filled looks dark.
constexpr Color Dimmed = Color::Rgb(0x6A6390);
// For the potion's default icon, which lies under the same picture in full colour.
constexpr Color Empty = Color::Rgb(0xB9BFD0).WithAlpha(0.35f);
/// The shade over a slot that cannot be used yet.
constexpr Color Shade = Theme::Night.WithAlpha(0.62f);
constexpr TextStyle CountText{.font = Font::Strong, .size = 15, .color = Theme::Ink};

/// Takes taps as a button does, with the click, but moves by the slot's own press.
Node Tappable(std::string id, Node look) {
    // The Button added here is what Potion, ActiveSkill and SkillRow fetch with Require in their
    // setup steps.
    return std::move(look).Id(std::move(id)).With<ButtonAudioPlayer>().With<quellmor::Button>();
}

Node Radial(Node node) {
    // Sets only the way of filling. For a slot's fillIcon the amount comes from
    // SkillComponent::SetFill.
    return std::move(node).Setup<Image>([](Image& image) { image.fill = Image::Fill::Radial; });
}

Node Tinted(Node node, Color tint) {
    return std::move(node).Setup<Image>([tint](Image& image) { image.color = tint; });
}

/// A tab with an ink rim, for a figure on a slot.
Node Tab(Node content, Color face) {
    // The rim is the outer pill showing by 2 round the inner one.
    return Stack({.padding = 2}, Stack({.padding = {7, 0}}, std::move(content)).Background("ui/pill", face))
        .Background("ui/pill", Theme::Ink);
}

/// A potion's slot. The shade over it is the fill, which covers it while the potion cools down.
Node Potion(SkillController& skills, std::string id, std::string itemId, std::string picture) {
    Node look = Stack({}).Size(PotionSize).Background("ui/slot");
    // The strings are moved into the step because it runs when the node is spawned, after this
    // call has returned.
    return Tappable(std::move(id), std::move(look))
        .Do([&skills, itemId = std::move(itemId), picture = std::move(picture)](Object& slot) {
            auto& potion = slot.Add<SupplySkillItemComponent>();
            potion.inventoryItemId = itemId;
            potion.button = slot.Require<quellmor::Button>();
            // Listed from back to front: the faint icon, the icon, the shade over both, and the
            // count on top.
            const Node parts[] = {
                Tinted(Icon(picture, PotionIcon), Empty).Into(potion.defaultIcon),
                Icon(picture, PotionIcon).Into(potion.icon),
                Radial(Tinted(Node().At(Anchor::Fill).Margin(5).With<Image>("ui/rounded"), Shade))
                    .Into(potion.fillIcon),
                Tab(Label({}, CountText).Id("count").Into(potion.count), Paper)
                    .At(Anchor::BottomRight, {9, -7})
                    .Into(potion.countTab),
            };
            for (const Node& part : parts) slot.Spawn(part);
            // SkillController::OnCreate walks this list; a slot left out would get neither taps
            // passed on nor a count.
            skills.supplySkills.emplace_back(potion);
        });
}

// Starts hidden and ends by deactivating, so the one burst can serve again after later cooldowns.
Node ReadyBurst() {
    return Effect("skill-ready").Hidden().Setup<ParticleEffect>([](ParticleEffect& ready) {
        ready.unit = 0.8f;
        ready.ending = ParticleEffect::Ending::Deactivate;
    });
}

/// The class's skill on a dial whose gold ring fills as the cooldown runs, with the rays of the AUTO switch
/// behind the icon and the energy it costs on a tab below. It stands out of the top of the bar, and a skill that
/// lasts burns behind it while it does.
Node ActiveSkill(SkillController& skills, AutoPlayView& autoPlay) {
    Node look = Stack({}).Size(SkillSize).Background("ui/dial");
    Node dial = Tappable("active", std::move(look)).Do([&skills, &autoPlay](Object& dial) {
        auto& skill = dial.Add<SkillItemComponent>();
        skill.button = dial.Require<quellmor::Button>();
        // Also from back to front, so that the turning rays stay behind the icons and the cost
        // remains readable over the ring.
        const Node parts[] = {
            Icon("ui/rays", SkillSize * 0.74f).Into(autoPlay.icon),
            Tinted(Icon("", SkillIcon), Dimmed).Into(skill.icon),
            Radial(Icon("", SkillIcon)).Into(skill.fillIcon),
            Radial(Icon("ui/ring", SkillSize * 0.93f)).Into(skill.ring),
            ReadyBurst().Into(skill.readyEffect),
            Tab(IconText("icons/energy", {}, Theme::LabelText).Into(skill.energyCost), Theme::Night)
                .Id("cost")
                .At(Anchor::Bottom, {0, -10}),
        };
        for (const Node& part : parts) dial.Spawn(part);
        // The setup step of the place around the dial uses this handle, so the dial has to be
        // spawned before that step runs.
        skills.activeSkill = skill;
    });
    // Larger than the dial, so that the flames rise round its sides.
    Node aura = Effect("fury-aura")
                    .At(Anchor::Centre, {0, SkillLift - SkillSize * 0.2f})
                    .Hidden()
                    .Setup<ParticleEffect>([](ParticleEffect& flames) { flames.unit = 1.0f; });
    // The place is 86 high and the dial 112, lifted by 32: its top lies 88 above the centre, which
    // is 45 above the place. Keep the aura first. That puts it behind the dial, and the last step
    // looks for a ParticleEffect among the children, where the dial's ready burst is one too.
    return Stack({}, std::move(aura), std::move(dial).At(Anchor::Centre, {0, SkillLift}))
        .Size(SkillSize, BarHeight - 14)
        .Do([&skills](Object& place) { skills.activeSkill->activeEffect = place.GetInChildren<ParticleEffect>(); });
}

Node Energy(PlayerEnergyController& energy) {
    // Bar hands its fill image straight to the controller, and the label it carries becomes the
    // caption.
    Node bar = Bar(BarColor::Blue, EnergyHeight, energy.fillAmount)
                   .Setup<quellmor::Label>([&energy](quellmor::Label& caption) { energy.caption = caption; })
                   .Do([&energy](Object& track) {
                       Object& warn = track.Spawn(Node()
                                                      .At(Anchor::Fill)
                                                      .Margin(EnergyHeight / 9)
                                                      .With<Image>("ui/bar-red")
                                                      .Into(energy.fillWarn));
                       // A newly spawned child comes last; moved to index 1, the red image lies
                       // under the bar's later children instead of covering them.
                       warn.SetSiblingIndex(1);
                       // Unseen until PlayWarn fades it in and out again.
                       energy.fillWarn->color.a = 0;
                   })
                   .Margin({20, 0, 0, 0});
    // The icon follows the bar in the list so that it lies over the bar's left end.
    return Stack({}, std::move(bar).Id("energy"), Icon("icons/energy", 40).At(Anchor::Left, {-4, 0}));
}

Node AutoUse(AutoUseSwitch& autoUse) {
    Node settings = Pressable("auto-settings", Stack({}, Icon("icons/settings", 28)).Size(Theme::TapTarget))
                        .Into(autoUse.settingsButton)
                        .Hidden();
    // Only the toggle and the settings button are filled in here; SkillBar gives the switch its
    // view.
    return Row({.gap = Theme::Gap, .justify = Align::End}, std::move(settings),
               Label(Text::Key("Skills.Auto"), Theme::LabelText), Switch("auto").Into(autoUse.toggle));
}

}  // namespace

Node SkillRow(const SkillCollection& collection, float size) {
    Node look = Stack({}).Size(size).Background("ui/slot");
    // The collection is kept by address in the step and in the row, so it must outlive both.
    return Tappable("skill", std::move(look)).Do([&collection, size](Object& row) {
        auto& skill = row.Add<SkillItemComponent>();
        skill.skillCollection = &collection;
        // This Image is the slot picture that Background put on the row. No fill icon or ring is
        // given, as a row shows no cooldown.
        skill.frame = row.Require<Image>();
        skill.button = row.Require<quellmor::Button>();
        row.Spawn(Icon("", size * 0.78f).Into(skill.icon));
    });
}

Node SkillList(const SkillCollection& collection, Layout layout) {
    // Rows made from this template have SkillRow's default size of 64, whatever the layout.
    return Node(layout).With<quellmor::SkillList>().Setup<quellmor::SkillList>(
        [&collection](quellmor::SkillList& list) { list.skillRowTemplate = SkillRow(collection); });
}

Node SkillBar() {
    return Row({.gap = Theme::Gap, .padding = {Theme::Padding, 8, Theme::Padding, 6}})
        .Id("skills")
        .Height(BarHeight)
        .Do([](Object& bar) {
            OfflineGameService& rules = OfflineGameService::Instance(bar.GetScene());
            // The header picture turned upside down, spawned first so that it lies behind the
            // rest.
            bar.Spawn(Node().At(Anchor::Fill).With<Image>("ui/header").Do([](Object& back) { back.scale.y = -1; }));
            auto& skills = bar.Add<SkillController>();
            auto& energy = bar.Add<PlayerEnergyController>();
            energy.gameConfiguration = &rules.gameConfiguration;
            auto& autoPlay = bar.Add<AutoPlayView>();
            auto& autoUse = bar.Add<AutoUseSwitch>();
            autoUse.view = autoPlay;

            const Node parts[] = {
                Potion(skills, "health-potion", "HealthPotion", "items/HealthPotion"),
                Potion(skills, "energy-potion", "EnergyPotion", "items/EnergyPotion"),
                ActiveSkill(skills, autoPlay),
                Column({.gap = 10}, Energy(energy), AutoUse(autoUse)).Grow(),
            };
            // Spawning fills the controllers' handles. The slots must be in place before
            // SkillController::OnCreate runs, since it registers them and switches them off.
            for (const Node& part : parts) bar.Spawn(part);
            // Awards and removals can share one method because it looks up the new total instead
            // of adding or subtracting.
            rules.onItemAwarded.Add(skills, &SkillController::UpdateItem);
            rules.onItemRemoved.Add(skills, &SkillController::UpdateItem);
        });
}

}  // namespace quellmor::ui

namespace quellmor {

// The bar must already carry its controllers. Bind it before the first hero is announced, or the
// slots stay switched off.
void BindSkillBar(Object& bar, Event<PlayerContext&>& onPlayerCreated, Event<const KillResult&>& onKill) {
    auto& skills = bar.Require<SkillController>();
    auto& energy = bar.Require<PlayerEnergyController>();
    onPlayerCreated.Add(skills, &SkillController::OnPlayerCreated);
    onPlayerCreated.Add(energy, &PlayerEnergyController::CharacterSpawned);
    onKill.Add(energy, &PlayerEnergyController::OnKillResult);
}

}  // namespace quellmor
