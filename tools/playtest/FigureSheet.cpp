/*
 * Builds a page that shows two heroes and a boss as animated bodies and drives them by buttons.
 * BuildFigureSheet spawns the bodies on an inactive object and gives their handles to FigurePage,
 * and Controls makes the tabs whose taps call the page. Animation goes to all the figures through
 * ForEach, while clothes go only to the heroes through Heroes. Equipping has to wait for Opened,
 * which puts on the first outfit, and each change of clothes or boss ends in ShowKind, which
 * rewrites the caption.
 */
#include "playtest/FigureSheet.h"

#include <ranges>

#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"
#include "platform/world/Sprite.h"
#include "playtest/SheetPage.h"
#include "presentation/figures/CharacterBody.h"
#include "presentation/kit/Basics.h"
#include "presentation/kit/Buttons.h"
#include "presentation/tabs/TabScreen.h"
#include "presentation/views/Landscape.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float Ground = -0.55f;
// The first one stands on the page at the start, in step with bossIndex = 0, and NextBoss walks
// through the rest.
constexpr std::array Bosses{"boss-warrior", "boss-archer", "boss-paladin", "boss-assassin", "boss-wizard"};

/// A finer set for each class, to see how quality shows.
const std::map<PlayerClass, std::vector<std::string>> RareSets{
    {PlayerClass::Warrior, {"EmberthornBlade", "LiongateShield", "SunforgedHelm", "SunforgedPlate"}},
    {PlayerClass::Paladin, {"DaybreakHammer", "OakheartShield", "BastionHelm", "BastionPlate"}},
    {PlayerClass::Wizard, {"CometfallWand", "AuroraCrown", "AuroraMantle"}},
    {PlayerClass::Archer, {"SkypiercerBow", "WyvernMask", "WyvernMail"}},
    {PlayerClass::Assassin, {"EclipseDagger", "WolfpeltHood", "WolfpeltCoat"}},
};
const std::vector<std::string> Festival{"FestivalHat", "FestivalCostume", "CandySword", "CookieShield"};

struct FigurePage final : SheetPage {
    // The heroes come first and the boss last, and the order counts: ShowKind reads front() as a
    // hero, and BuildFigureSheet takes back() as `boss`.
    std::vector<Handle<CharacterBody>> figures;
    Handle<CharacterBody> boss;
    Handle<Label> caption;
    std::size_t bossIndex = 0;
    PlayerClass dressed = PlayerClass::Warrior;
    bool facingLeft = false;
    bool fury = false;
    bool opened = false;

    // The figures wake with the page, so they can be dressed only now.
    void Opened() override {
        // std::exchange hands back the old value, so only the first opening dresses the heroes;
        // later ones leave on whatever was chosen.
        if (!std::exchange(opened, true)) DressClass(PlayerClass::Warrior);
    }

    void ForEach(const std::function<void(CharacterBody&)>& action) const {
        for (const Handle<CharacterBody>& figure : figures) action(*figure);
    }
    void Heroes(const std::function<void(CharacterBody&)>& action) const {
        for (const Handle<CharacterBody>& figure : figures) {
            if (figure != boss) action(*figure);
        }
    }

    void SetState(int state) const {
        ForEach([state](CharacterBody& figure) { figure.GetAnimator().SetInt("State", state); });
    }
    void Trigger(const std::string& trigger) const {
        ForEach([&trigger](CharacterBody& figure) {
            figure.GetAnimator().SetTrigger(trigger);
            // Hit is the one trigger that leaves the Action flag as it is.
            if (trigger != "Hit") figure.GetAnimator().SetBool("Action", true);
        });
    }
    void Turn() {
        facingLeft = !facingLeft;
        ForEach([this](CharacterBody& figure) { figure.SetDirection({facingLeft ? -1.0f : 1.0f, 0}); });
    }
    void ToggleFury() {
        fury = !fury;
        ForEach([this](CharacterBody& figure) {
            figure.GetAnimator().SetFloat("Speed", fury ? 3.0f : 1.0f);
            figure.SetExpression(fury ? "Angry" : "Default");
        });
    }
    void NextBoss() {
        // The index wraps, so 4 is followed by 0. The new look is loaded into the same body, so
        // the handles in `boss` and `figures` still lead to it.
        bossIndex = (bossIndex + 1) % Bosses.size();
        boss->LoadLook(Bosses[bossIndex]);
        ShowKind();
    }

    /// Dresses the heroes as the rules would, from a fresh look.
    void Dress(const std::vector<std::string>& ids) const {
        const OfflineGameService& rules = OfflineGameService::Instance(*this);
        Heroes([&](CharacterBody& figure) {
            std::vector<DressableBody*> bodies{&figure};
            for (const std::string& id : ids) {
                for (const ItemPtr& item : rules.gameConfiguration.gameInventoryCollection.FindById(id))
                    Utils::TryEquip(*item, bodies);
            }
        });
        ShowKind();
    }
    void DressClass(PlayerClass playerClass) {
        dressed = playerClass;
        // Dress only puts things on, so without this step a part that the new class's set lacks,
        // such as a shield, could stay on from the last one.
        Undress();
        const auto& sets = OfflineGameService::Instance(*this).gameConfiguration.initialEquipments;
        // The result is dereferenced at once, so each class offered by a button needs an entry in
        // initialEquipments.
        Dress(Utils::Find(sets, playerClass, &ClassStringList::playerClass)->values);
    }
    void Undress() const {
        Heroes([](CharacterBody& figure) {
            for (const EquipmentPart part : ValuesOf<EquipmentPart>()) figure.Unequip(part);
        });
        ShowKind();
    }
    // Both heroes are handed the same items, so the first one's weapon stands for both. This has
    // to run after the change of clothes or boss, or the caption would show the state before it.
    void ShowKind() const {
        caption->SetPlainText(fmt::format("{} · {}", NameOf(figures.front()->GetWeaponKind()), Bosses[bossIndex]));
    }
};

Node Try(const std::string& id, std::string caption, FigurePage& page, std::function<void()> action,
         Style style = Style::Secondary) {
    return ui::Button(id, Text::Literal(std::move(caption)), style).OnClick(page, std::move(action));
}

ui::TabPage Tab(const char* id, const char* caption, std::vector<Node> buttons) {
    return {ui::TabOption(id, Text::Literal(caption)),
            ui::Grid({.gap = Theme::Gap, .columns = 4}).Children(std::move(buttons))};
}

std::vector<Node> States(FigurePage& page) {
    const std::pair<const char*, const char*> states[] = {
        {"idle", "Idle"},          {"ready", "Ready"},   {"walk", "Walk"},   {"run", "Run"},
        {"jump", "Jump"},          {"climb", "Climb"},   {"death", "Death"}, {"shield-block", "Shield"},
        {"weapon-block", "Parry"}, {"evasion", "Evade"}, {"dance", "Dance"},
    };
    // The values for the animator's "State", matched to `states` by position, so both lists must
    // stay equally long and in the same order. They skip from 5 to 9: the seventh button, Death,
    // sends 9.
    constexpr int Numbers[] = {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13};
    std::vector<Node> buttons;
    for (std::size_t i = 0; i < std::size(states); ++i) {
        const int state = Numbers[i];
        buttons.push_back(Try(states[i].first, states[i].second, page, [&page, state] { page.SetState(state); }));
    }
    return buttons;
}

std::vector<Node> Actions(FigurePage& page) {
    const std::pair<const char*, const char*> actions[] = {
        {"Slash1H", "Slash"},     {"ShotBow", "Shot"},      {"Cast", "Cast"},      {"Jab", "Jab"},
        {"TripleShot", "Triple"}, {"HeavenCast", "Heaven"}, {"DevilFury", "Fury"}, {"Hit", "Hit"},
    };
    std::vector<Node> buttons;
    for (const auto& [trigger, caption] : actions) {
        std::string id = trigger;
        // Only the id is put in lower case, so Slash1H becomes slash1h, while the trigger keeps
        // its spelling. The parameter is an unsigned char because tolower is undefined for
        // negative values other than EOF.
        std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::tolower(c); });
        buttons.push_back(Try(id, caption, page, [&page, trigger] { page.Trigger(trigger); }));
    }
    // Not a trigger but a switch: a second tap sets the speed and the face back.
    buttons.push_back(Try(
        "speed", "Rage", page, [&page] { page.ToggleFury(); }, Style::Danger));
    return buttons;
}

std::vector<Node> Dresses(FigurePage& page) {
    std::vector<Node> buttons;
    // The enum's first value gets no button. A class added to the enum gets one by itself, and
    // then needs a set in RareSets too, where at() throws for a missing key.
    for (const PlayerClass playerClass : ValuesOf<PlayerClass>() | std::views::drop(1)) {
        std::string id(NameOf(playerClass));
        std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::tolower(c); });
        buttons.push_back(Try(id, std::string(NameOf(playerClass)), page,
                              [&page, playerClass] { page.DressClass(playerClass); }));
    }
    // `dressed` is read at the tap, so the set follows the class that was chosen last.
    buttons.push_back(Try(
        "rare", "Rare", page, [&page] { page.Dress(RareSets.at(page.dressed)); }, Style::Price));
    buttons.push_back(Try(
        "festival", "Cloth", page, [&page] { page.Dress(Festival); }, Style::Price));
    buttons.push_back(Try("bare", "Bare", page, [&page] { page.Undress(); }));
    return buttons;
}

Node Controls(FigurePage& page) {
    // The caption in this bar starts empty and gets its text from ShowKind, once Opened dresses
    // the heroes.
    Node topBar = ui::Row({.gap = Theme::Padding, .padding = {Theme::Padding, 0, Theme::Padding, 6}},
                          ui::Button("back", Text::Literal("Back"), Style::Secondary)
                              .Size(96, 44)
                              .OnClick(page, &FigurePage::Close),
                          ui::Label({}, Theme::Caption).Id("kind").Into(page.caption).Grow(),
                          ui::Button("boss", Text::Literal("Boss"), Style::Secondary)
                              .Size(96, 44)
                              .OnClick(page, &FigurePage::NextBoss),
                          ui::Button("turn", Text::Literal("Turn"), Style::Secondary)
                              .Size(96, 44)
                              .OnClick(page, &FigurePage::Turn))
                      .Height(72)
                      .Background("ui/header");
    Node tabs = ui::TabbedPages({Tab("states", "States", States(page)), Tab("actions", "Actions", Actions(page)),
                                 Tab("dress", "Dress", Dresses(page))});
    return ui::Column({}, std::move(topBar), ui::Spacer(),
                      ui::Panel(std::move(tabs)).Margin(Theme::Gap).Pointer(PointerMode::Block))
        .Id("figures");
}

// The object is made inactive before the bodies are added, so that they do not wake until the page
// is shown. The landscape is added first, to lie behind them.
Object& BuildFigureSheet(Object& root) {
    return root.Spawn([](Object& object) {
        object.SetActive(false);
        auto& page = object.Add<FigurePage>();
        for (const char* layer : LandscapeLayers) object.AddChild().Add<Sprite>(layer);
        const std::pair<const char*, Vec2> places[] = {
            {"male", {-1.85f, Ground}}, {"female", {-0.5f, Ground}}, {Bosses[0], {1.2f, Ground}}};
        for (const auto& [look, at] : places) {
            Object& figure = object.AddChild(look);
            figure.position = at;
            page.figures.push_back(figure.Add<CharacterBody>(look));
        }
        page.boss = page.figures.back();
        object.Spawn(ui::Screen(Theme::Order::Hud, Controls(page)));
    });
}

}  // namespace

// The page is spawned while the arguments are evaluated, so it is there, inactive, before the
// button is.
Node FigureSheetButton(Object& root) {
    return PageButton<FigurePage>("figures", "Figures", root, BuildFigureSheet(root));
}

}  // namespace quellmor
