/*
 * Builds a scene of sample widgets in two pages, with a popup that sits outside both. One Sheet
 * component on the root holds handles to the few widgets that change; the builder functions take
 * it by reference, fill its handles through Into or as arguments, and bind handlers that read them
 * later. The Sheet therefore has to exist before any builder runs, and the widgets have to be
 * spawned before a handle is used. Moving the slider refills two bars and a dial, and typing in
 * the name field rewrites a label further down.
 */
#include "playtest/StyleSheet.h"

#include "playtest/EffectSheet.h"
#include "playtest/FigureSheet.h"
#include "playtest/MonsterSheet.h"
#include "playtest/MotionSheet.h"
#include "playtest/ProgressionSheet.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/kit/ItemCell.h"
#include "presentation/kit/PopupFrame.h"

namespace quellmor {
namespace {

using ui::Node;
constexpr Layout Spaced{.gap = Theme::Gap};

Node Say(std::string markup, const TextStyle& style) {
    return ui::Label(Text::Literal(std::move(markup)), style);
}

// The lambda copies its captures because the strings passed in are temporaries, while the setup is
// kept in the returned node. Stars also choose the selected ring, and the rare quality alone shows
// the equipped mark, so one row of cells covers these states: the legendary cell has three stars
// and the ring, the rare one has the mark.
Node Cell(const std::string& quality, const std::string& icon, int level, int stars = 0) {
    return ui::ItemCell().Setup<ItemCell>([=](ItemCell& cell) {
        cell.frame->SetPicture("ui/cell-" + quality);
        cell.icon->SetPicture(icon);
        cell.figure->SetText(std::to_string(level));
        cell.ShowStars(stars);
        cell.selectedRing->SetActive(stars > 0);
        cell.equippedMark->SetActive(quality == "rare");
    });
}

Node Tabs() {
    // Only the first tab is given this look. No click handler is bound to the tabs here.
    const auto selected = [](Object& tab) {
        tab.Require<Image>().color.a = 1;
        ui::StyleTabText(tab, true);
    };
    return ui::TabBar({ui::Tab("daily", Text::Literal("Daily")).Do(selected),
                       ui::Tab("weekly", Text::Literal("Weekly")), ui::Tab("feats", Text::Literal("Feats"))});
}

struct Sheet final : Component {
    Handle<Object> firstPage;
    Handle<Object> secondPage;
    Handle<Object> popup;
    Handle<Label> echo;
    Handle<Image> bar;
    Handle<Image> rowBar;
    Handle<Image> dial;

    // The first page takes the second's state before that state is flipped. With the first page
    // shown and the second hidden, the first is set to false and the second to true; in the
    // opposite order both would end up shown. The same call serves the button that leads forward
    // and the one that leads back.
    void TurnPage() const {
        firstPage->SetActive(secondPage->Active());
        secondPage->SetActive(!secondPage->Active());
    }
    // Sets only the fills. The captures over the bars, such as 33 / 50, are literal text and do
    // not follow the amount.
    void ShowAmount(float amount) const { bar->fillAmount = rowBar->fillAmount = dial->fillAmount = amount; }
};

// The primary button opens the popup. Its handler looks up sheet.popup at the click, since this
// row is built before the popup is.
Node Buttons(Sheet& sheet) {
    return ui::Row(
        Spaced,
        ui::Button("primary", Text::Literal("Primary"), Style::Primary)
            .Grow()
            .OnClick(sheet, [&sheet] { sheet.popup->SetActive(true); }),
        ui::Button("secondary", Text::Literal("Secondary"), Style::Secondary).Grow(),
        ui::Button("price", ui::IconText("icons/coin", Text::Literal("2,500"), Theme::ButtonText), Style::Price)
            .Grow(),
        ui::Button("disabled", Text::Literal("Disabled"), Style::Primary).Grow().Setup<Button>([](Button& button) {
            button.SetInteractable(false);
        }));
}

// The slider's value goes straight to ShowAmount, which fills both bars made here and the dial
// made in Items. The text field writes to the echo label made in Type, so all of these need the
// same Sheet.
Node Controls(Sheet& sheet) {
    return ui::Column(
        {.gap = Theme::Padding}, Tabs(),
        ui::Row(Spaced, ui::Switch("on").Setup<Toggle>([](Toggle& toggle) { toggle.SetOn(true); }),
                ui::Switch("off"),
                ui::Slider("slider").Grow().On(&Slider::onValueChanged, sheet, &Sheet::ShowAmount)),
        ui::Row(Spaced, ui::Bar(ui::BarColor::Green, 24, sheet.bar, Text::Literal("33 / 50")).Grow(),
                ui::Field("name", Text::Literal("Name"))
                    .Width(190)
                    .On(&TextInput::onValueChanged, sheet,
                        [&sheet](const std::string& text) { sheet.echo->SetPlainText(text); })),
        ui::ListRow(ui::Row(Spaced, ui::Stack({}, ui::Icon("icons/skull", 40)).Size(52).Background("ui/cell-rare"),
                            ui::Column({.gap = 2}, Say("Defeat 5 bosses", Theme::PaperLabel),
                                       ui::Bar(ui::BarColor::Gold, 22, sheet.rowBar, Text::Literal("3 / 5")))
                                .Grow(),
                            ui::Button("go", Text::Literal("Go"), Style::Secondary).Size(88, 48))));
}

Node Offer() {
    return ui::Column({.gap = 4, .padding = 10}, Say("Gem Hoard", Theme::Heading),
                      ui::Stack({}, ui::Icon("ui/rays", 140).At(Anchor::Centre), ui::Icon("icons/chest", 80),
                                ui::Effect("twinkle"))
                          .Grow(),
                      ui::IconText("icons/gem", Text::Literal("1,200"), Theme::LabelText),
                      ui::Button("buy", Text::Literal("$4.99"), Style::Price))
        .Width(144)
        .Background("ui/offer");
}

// The dial's handle is filled here but its amount comes from the slider in Controls.
Node Items(Sheet& sheet) {
    return ui::Column(
        {.gap = Theme::Padding},
        ui::Well(ui::Row(Spaced, Cell("common", "icons/sword", 9).Grow(),
                         Cell("uncommon", "icons/boots", 16).Grow(), Cell("rare", "icons/ring", 24).Grow(),
                         Cell("epic", "icons/axe", 27).Grow(),
                         Cell("legendary", "icons/flame-sword", 30, 3).Grow())),
        ui::Row(
            {.gap = Theme::Padding, .padding = {0, 0, 0, Theme::Gap}},
            ui::RoundButton("quests", "icons/quests", Text::Literal("Quests")).Child(ui::Badge(Text::Literal("3"))),
            ui::IconButton("settings", "icons/settings"), ui::Dial("icons/hourglass", 56, sheet.dial),
            ui::Panel(ui::Pill(ui::IconText("icons/coin", Text::Literal("128.4K"), Theme::LabelText))).Grow(),
            ui::Button("danger", Text::Literal("Delete"), Style::Danger).Width(120)));
}

// Each sample has its text at the start and the style's name at the end, pushed apart by the
// spacer. The Russian line shows Cyrillic letters, and the last sample nests a size tag in a color
// tag. The echo label has no caption and starts empty, until something is typed in the name field.
Node Type(Sheet& sheet) {
    const auto sample = [](const char* text, const TextStyle& style, const char* caption) {
        return ui::Row(Spaced, Say(text, style), ui::Spacer(), Say(caption, Theme::Caption));
    };
    return ui::Column(
        {.gap = 2}, sample("Boss Awakens", Theme::Title, "Title"),
        sample("Claim reward", Theme::ButtonText, "Button"),
        sample("Легендарный меч найден!", Theme::LabelText.Colored(Theme::Highlight), "Label"),
        sample("You found <color #CF8BFF>Duskfang Axe</color> and <color=#FFE97A><size=18>340</size> gold</color>.",
               Theme::Body, "Body"),
        ui::Label({}, Theme::Body.Aligned(Align::Start)).Id("echo").Into(sheet.echo));
}

Node Icons() {
    std::vector<Node> tiles;
    // Declaring name as std::string turns each literal into a string, so that "icons/" + name can
    // join them. The name serves as both id and picture: coin gives icons/coin. Sixteen names in
    // eight columns make two rows.
    for (const std::string name : {"coin", "gem", "energy", "health", "star", "key", "chest", "gift", "offer",
                                   "roulette", "friends", "ranking", "mail", "helmet", "bag", "forge"}) {
        tiles.push_back(ui::IconButton(name, "icons/" + name).Size(56));
    }
    return ui::Grid({.gap = Theme::Gap, .columns = 8}).Children(std::move(tiles));
}

Node Popup(Sheet& sheet) {
    std::vector<Node> rows;
    // Twenty rows give the scroll area a long list to move through. The row's number becomes its
    // id, so every row can be told apart though their send buttons share one.
    for (int number = 1; number <= 20; ++number) {
        rows.push_back(ui::ListRow(ui::Row(Spaced, ui::Icon("icons/friends", 40),
                                           Say(fmt::format("Companion {}", number), Theme::PaperLabel).Grow(),
                                           ui::Button("send", Text::Literal("Send"), Style::Primary).Size(96, 44)))
                           .Id(std::to_string(number)));
    }
    // The id also picks the flag, so en needs a picture called icons/flag-en.
    const auto language = [](const char* id, const char* name) {
        return ui::Choice(id, ui::IconText(fmt::format("icons/flag-{}", id), Text::Literal(name), Theme::LabelText))
            .Grow();
    };
    Node content = ui::Column(
        {.gap = Theme::Padding},
        Say("Your hero fights on while you are away. Ваш герой сражается, пока вас нет, и копит золото.",
            Theme::PaperBody),
        ui::Row(Spaced, language("en", "English").Setup<Toggle>([](Toggle& toggle) { toggle.SetOn(true); }),
                language("ru", "Русский")),
        ui::PaperSection(Text::Literal("FRIENDS")),
        ui::Well(ui::Scroll(ui::Column(Spaced).Children(std::move(rows)))).Grow(),
        ui::Link("terms", Text::Literal("Terms of use")).Aligned(Align::Centre));
    return ui::PopupFrame("popup", Text::Literal("Friends"), std::move(content))
        .Hidden()
        .Into(sheet.popup)
        .Do([&sheet](Object& popup) {
            // The close button is not among the content built above, so it is looked up by id
            // inside the finished popup. Closing only deactivates the popup, which lets the
            // primary button show the same one again.
            popup.Find("close")->Require<Button>().onClick.Add(sheet, [&sheet] { sheet.popup->SetActive(false); });
        });
}

}  // namespace

void BuildStyleSheet(Object& root) {
    // Added first, because every handler and builder below keeps a reference to this component.
    Sheet& sheet = root.Add<Sheet>();
    sheet.secondPage = BuildMotionSheet(root);
    // The second page must contain a button with the id back, which returns to the first page.
    sheet.secondPage->Find("back")->Require<Button>().onClick.Add(sheet, &Sheet::TurnPage);
    Node title = ui::Row({.gap = Theme::Gap, .padding = {20, 0, 20, 0}}, ui::Icon("icons/soul", 40),
                         Say("Quellmor", Theme::Title.Colored(Theme::Highlight)), ui::Spacer(),
                         Say("Style sheet", Theme::Body.Colored(Theme::Muted)))
                     .Height(52);
    // Every other page of the sheet has a button here.
    Node pages = ui::Row({.gap = 6, .padding = {12, 0, 12, 8}}, EffectSheetButton(root), MonsterSheetButton(root),
                         FigureSheetButton(root), ProgressionSheetButton(root),
                         ui::Button("next", Text::Literal("Motion"), Style::Secondary)
                             .Size(96, 44)
                             .OnClick(sheet, &Sheet::TurnPage));
    Node header = ui::Column({}, std::move(title), std::move(pages)).Background("ui/header");
    Node body = ui::Column(
        {.gap = Theme::Padding, .padding = {20, Theme::Padding}}, ui::Section(Text::Literal("CONTROLS")),
        Buttons(sheet), ui::Row({.gap = Theme::Padding, .align = Align::Stretch}, Controls(sheet).Grow(), Offer()),
        ui::Section(Text::Literal("ITEMS")), Items(sheet), ui::Section(Text::Literal("TYPE")), Type(sheet),
        ui::Section(Text::Literal("ICONS")), Icons());
    sheet.firstPage = root.Spawn(
        ui::Screen(Theme::Order::Hud,
                   ui::Column({}, std::move(header), std::move(body)).Id("sheet").Background("", Theme::Night)));
    // Spawned directly under the root and not inside the first page, so turning the page does not
    // switch the popup off.
    root.Spawn(Popup(sheet));
    // Comes last, because the slider can be found only after its page is spawned, and ShowAmount
    // goes through handles to widgets of that page. A value of 0.62 passed on to it fills the bars
    // and the dial to 62 percent.
    root.GetInChildren<Slider>()->SetValue(0.62f);
}

}  // namespace quellmor
