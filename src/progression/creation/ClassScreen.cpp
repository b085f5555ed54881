/*
 * Builds the hero creation screen as a tree of nodes around one SelectClassController. The
 * builders below take that controller by reference: Into leaves the handles of the finished
 * widgets in its fields, and the click and text events lead back to its methods. AddHeroCreation
 * puts it together in a fixed order, with the controller first, then its colours, then the layout
 * that fills its handles. The screen stays switched off until the rules service raises onGameInit.
 */
#include "progression/creation/ClassScreen.h"

#include "battle/hud/SkillBarScreen.h"
#include "battle/hud/SkillList.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "presentation/figures/CharacterBody.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;
using Creation = SelectClassController;

/// A class or a look that is not chosen.
constexpr Color Plain{0.64f, 0.6f, 0.8f, 1};
constexpr Color PassiveTint = Color::Rgb(0x7466C4);
constexpr float FigureScale = 170;
constexpr float SkillSize = 60;
// The buttons stand in this order, and the first class is the one shown as chosen when the screen
// opens.
constexpr std::array<PlayerClass, 5> Classes{PlayerClass::Warrior, PlayerClass::Paladin, PlayerClass::Wizard,
                                             PlayerClass::Archer, PlayerClass::Assassin};
// Indexed by the gender's number. Each word names both the picture under avatars/ and the button,
// so the order must match genderIcons, genderColors and the configuration's character templates.
constexpr std::array<const char*, 2> Genders{"male", "female"};

Node Title() {
    return ui::Stack({.padding = {48, 0, 48, 13}}, ui::Label(Text::Key("Class.Title"), Theme::Title).Id("title"))
        .Size(360, 64)
        .Aligned(Align::Centre)
        .Background("ui/ribbon");
}

// The gender must be 0 or 1, since it indexes Genders and genderIcons directly. The icon's handle
// goes into the controller, which recolours it when the choice changes.
Node GenderButton(Creation& screen, int gender) {
    const auto index = static_cast<std::size_t>(gender);
    Node disc =
        ui::Stack({}, ui::Icon(fmt::format("avatars/{}", Genders[index]), 52).Into(screen.genderIcons[index]))
            .Size(64)
            .Background("ui/button-round");
    Node caption = ui::Label(Text::Key(gender == 0 ? "Class.Male" : "Class.Female"), Theme::TinyLabel);
    return ui::Pressable(Genders[index],
                         ui::Column({.gap = 2, .align = Align::Centre}, std::move(disc), std::move(caption)))
        .OnClick(screen, [&screen, gender] { screen.UpdateCharacter(gender); });
}

// The body begins with the male look only as a placeholder. The controller's Dress loads the look
// of the gender in the game state when the screen opens.
Node Figure(Creation& screen) {
    return Node().Size(10).At(Anchor::Bottom, {0, 36}).Do([&screen](Object& place) {
        Object& hero = place.AddChild("hero");
        hero.scale = Vec2::All(FigureScale);
        screen.preview = hero.Add<CharacterBody>("male");
    });
}

Node Preview(Creation& screen) {
    Node rays = ui::Icon("ui/rays", 380).At(Anchor::Bottom, {0, -20}).Setup<Image>([](Image& image) {
        image.color = Theme::Highlight.WithAlpha(0.45f);
    });
    return ui::Stack({}, std::move(rays), ui::Icon("ui/pedestal", 0).Size(230, 76).At(Anchor::Bottom),
                     Figure(screen), GenderButton(screen, 0).At(Anchor::BottomLeft, {Theme::Padding, 130}),
                     GenderButton(screen, 1).At(Anchor::BottomRight, {-Theme::Padding, 130}))
        .Grow();
}

// Adds one entry to classOptions and has the button's parts write their handles into that entry.
// The entry is held by reference until the widgets are made, so it must not move in memory
// meanwhile.
Node ClassButton(Creation& screen, PlayerClass playerClass) {
    ClassOption& option = screen.classOptions.emplace_back(ClassOption{.playerClass = playerClass});
    const std::string name = Utils::Lowercase(NameOf(playerClass));
    Node focus =
        ui::Icon("ui/cell-selected", 76).At(Anchor::Centre).Into(option.focus).Setup<Image>([](Image& ring) {
            // The ring is switched off as a component and the sparks as an object, because
            // SelectClassOption turns them on in just those two ways, with SetEnabled and
            // SetActive.
            ring.SetEnabled(false);
        });
    Node sparks = ui::Effect("twinkle").Into(option.sparks).Hidden();
    Node emblem =
        ui::Stack({}, std::move(focus), ui::Icon("classes/" + name, 56).Into(option.icon), std::move(sparks));
    Node label =
        ui::Label(Text::Key("Class." + std::string(NameOf(playerClass))), Theme::SmallLabel).Into(option.label);
    return ui::Pressable(name, ui::Column({.gap = 2, .align = Align::Centre}, std::move(emblem), std::move(label)))
        .Grow()
        .Into(option.button);
}

Node ClassRow(Creation& screen) {
    // Room for all five options is made first. Without it, adding a later class could make the
    // vector grow and move the earlier options, and the references held by their buttons would
    // dangle.
    screen.classOptions.reserve(Classes.size());
    std::vector<Node> buttons;
    for (PlayerClass playerClass : Classes) buttons.push_back(ClassButton(screen, playerClass));
    return ui::Row({.gap = 4, .padding = {Theme::Padding, 0}}).Children(std::move(buttons));
}

/// The hud's skill row, with the ring and sparks that mark the skill described.
Node SkillRow(const SkillCollection& collection) {
    // The name matters: BindSkillRows finds this child of each row by "spark" and requires its
    // ParticleEffect. The ring is a fifth larger than the icon, 72 for a skill size of 60, so it
    // shows around the edge.
    Node spark = ui::Icon("ui/cell-selected", SkillSize * 1.2f)
                     .Name("spark")
                     .At(Anchor::Centre)
                     .Hidden()
                     .Do([](Object& ring) { ring.Add<ParticleEffect>("twinkle").unit = 1; });
    return ui::SkillRow(collection, SkillSize).Child(std::move(spark));
}

// A tinted pill whose object is kept in the marker. Skills passes skillTypes[0] for active and
// skillTypes[1] for passive, the order in which SkillSelected switches them.
Node SkillType(std::string key, Color tint, Handle<Object>& marker) {
    return ui::Pill(ui::Label(Text::Key(std::move(key)), Theme::TinyLabel))
        .Do([tint](Object& pill) { pill.Require<Image>().color = tint; })
        .Into(marker);
}

// The collection is captured by reference for the list's setup, so the configuration must outlive
// the building of the screen. Name and description begin empty and are filled by SkillSelected.
Node Skills(Creation& screen, const SkillCollection& collection) {
    Node buttons =
        ui::SkillList(collection, {.gap = 6, .flow = Flow::Row})
            .Into(screen.skillList)
            .Setup<SkillList>([&collection](SkillList& list) { list.skillRowTemplate = SkillRow(collection); });
    Node heading =
        ui::Row({.gap = Theme::Gap},
                ui::Label({}, Theme::LabelText.Colored(Theme::Highlight)).Id("skill").Into(screen.skillName),
                SkillType("Class.Active", Theme::Select, screen.skillTypes[0]),
                SkillType("Class.Passive", PassiveTint, screen.skillTypes[1]), ui::Spacer());
    Node text = ui::Column({.gap = 2}, std::move(heading),
                           ui::Label({}, Theme::Body.Wrapped().Aligned(Align::Start))
                               .Id("description")
                               .Into(screen.skillDescription))
                    .Grow();
    return ui::Row({.gap = Theme::Padding, .align = Align::Start}, std::move(buttons), std::move(text)).Height(78);
}

Node Sheet(Creation& screen, const GameConfiguration& configuration) {
    // One field fills two handles: nameField is its picture, which turns to the error look, and
    // characterNameField is its text input. Typing stores the name at once, submitting only checks
    // that it isn't empty, and the confirm button alone sends it.
    Node name = ui::Field("name", Text::Key("Class.Name"))
                    .Into(screen.nameField)
                    .Into(screen.characterNameField)
                    .Setup<TextInput>([](TextInput& field) { field.maxLength = 25; })
                    .On(&TextInput::onValueChanged, screen, &Creation::OnNameChanged)
                    .On(&TextInput::onSubmit, screen, &Creation::ValidateUserName);
    return ui::Panel(ui::Column(
        {.gap = 10}, std::move(name), ui::Section(Text::Key("Class.Skills")),
        Skills(screen, configuration.skillCollection), ui::Section(Text::Key("Class.Stats")),
        ui::StatList(configuration, configuration.stats, 3).Id("stats").Into(screen.statList),
        ui::Button("confirm", Text::Key("Class.Confirm"), Style::Primary).OnClick(screen, &Creation::SelectClass)));
}

Node ScreenLayout(Creation& screen, const GameConfiguration& configuration) {
    return ui::Column({.gap = Theme::Gap, .padding = {0, Theme::Padding}}, Title(), Preview(screen),
                      ClassRow(screen), Sheet(screen, configuration).Margin({Theme::Padding, 0}))
        .Id("class")
        .Pointer(PointerMode::Block)
        .Background("", Theme::Night.WithAlpha(0.25f));
}

}  // namespace

// The reference returned must not be kept for long: the controller destroys its own object once it
// finds an existing hero or the name is accepted.
SelectClassController& AddHeroCreation(Object& parent, OfflineGameService& rules) {
    Object& screen = parent.Spawn([&rules](Object& object) {
        object.name = "hero creation";
        // The controller is filled within this callback, before the object wakes, because its
        // OnCreate already goes through classOptions and subscribes to skillList.
        auto& creation = object.Add<Creation>(rules);
        creation.gameAnimator = object.Add<GameAnimator>();
        // The first colour is for what is not chosen, the second for the chosen class. A chosen
        // gender takes its colour from genderColors instead.
        creation.colors = {Plain, Color{}};
        creation.genderColors = {Color{}, Color{}};
        creation.nameFieldBackgrounds = {ui::FieldPicture, ui::FieldErrorPicture};
        Object& canvas =
            object.Spawn(ui::Screen(Theme::Order::Popup, ScreenLayout(creation, rules.gameConfiguration)));
        creation.canvas = canvas.Require<Canvas>();
        creation.root = canvas.Child(0);
        // Both stay off until OnGameInit, so a player who already has a hero never sees the
        // screen.
        creation.canvas->SetEnabled(false);
        creation.root->SetActive(false);
    });
    auto& creation = screen.Require<Creation>();
    rules.onGameInit.Add(creation, &Creation::OnGameInit);
    return creation;
}

}  // namespace quellmor
