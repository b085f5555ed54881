/*
 * Builds the nodes of item cells, short items, star rows and stat lists. Each builder lays out
 * widgets and ends in a Do step, which adds the component to the built object and hands it those
 * widgets. Parts are found by name there, so a name in the layout and its lookup have to change
 * together. Taps go from the kit's button to the component's Click, which raises onClick for the
 * screen.
 */
#include "progression/views/ItemViews.h"

#include "presentation/kit/Buttons.h"

namespace quellmor::ui {
namespace {

constexpr float StatRowHeight = 30;
constexpr Color Overlay = Theme::Ink.WithAlpha(0.55f);
constexpr Color Gain = Color::Rgb(0x93E64E);

// The alpha set here lasts, since InventoryItem::ShowQuality replaces the colour but keeps its
// alpha.
Node Rays(float size) {
    return Icon("ui/rays", size).At(Anchor::Centre).Setup<Image>([](Image& rays) { rays.color.a = 0.55f; });
}

Node StatRowNode(StatRow style) {
    const TextStyle name = Theme::TinyLabel.Aligned(Align::Start);
    const TextStyle figure = (style == StatRow::Gain ? Theme::LabelText : Theme::SmallLabel).Aligned(Align::End);
    Node value = Label({}, figure).Id("value").Name("value");
    // The plus is a label of its own, so writing a new text into "value" leaves it in place, in
    // the gain colour.
    if (style == StatRow::Gain)
        value = Row({.gap = 1}, Label(Text::Literal("+"), figure.Colored(Gain)), std::move(value));
    // A long figure and a long name share what the row lacks, so that both shrink a little before either is cut.
    return Row({.gap = 6, .padding = {Theme::Gap, 0}}, Icon("", 22).Name("icon"),
               Label(Text::Key(""), name).Name("label"), Spacer(), std::move(value))
        .Height(StatRowHeight)
        .Background("ui/pill", Theme::Night)
        .Do([](Object& row) {
            auto& stat = row.Add<StatItemComponent>();
            stat.icon = row.Find("icon")->Require<Image>();
            stat.label = row.Find("label")->Require<quellmor::Label>();
            stat.value = row.Find("value")->Require<quellmor::Label>();
        });
}

}  // namespace

// The configuration is captured by reference and kept by the component, so it must outlive the
// node and the cell built from it.
Node InventoryItem(std::string id, const GameConfiguration& configuration, float size, CellFigure figure) {
    return Pressable(std::move(id), ItemCell(size)).Do([&configuration, size, figure](Object& object) {
        auto& item = object.Add<quellmor::InventoryItem>(configuration);
        auto& cell = object.Require<quellmor::ItemCell>();
        item.cell = cell;
        // Over the frame and under the icon.
        item.bgColor = object.Spawn(Rays(size * 1.05f)).Require<Image>();
        item.bgColor->Owner().SetSiblingIndex(0);
        item.disable = object.Spawn(Node().At(Anchor::Fill).With<Image>("ui/rounded")).Require<Image>();
        item.disable->color = Overlay;
        item.disable->SetEnabled(false);
        item.count = object.Spawn(Label({}, Theme::SmallLabel).Id("count").At(Anchor::BottomRight, {-6, 3}))
                         .Require<quellmor::Label>();
        if (figure == CellFigure::Count) {
            // The count sits at the bottom right, so the level's figure gives up that side.
            cell.figure->Owner().Require<Widget>().EditPlacement().anchor = Anchor::TopRight;
        } else {
            item.count->SetEnabled(false);
        }
        object.Require<quellmor::Button>().onClick.Add(item, &quellmor::InventoryItem::Click);
        // Comes last because Reset writes to the cell, the count, the overlay and the rays, whose
        // handles must be set by then.
        item.Reset();
    });
}

Node ShortItem(std::string id, float iconSize) {
    Node look = Row({.gap = 4}, Icon("", iconSize).Name("icon"), Label({}, Theme::LabelText).Name("count"));
    return Pressable(std::move(id), std::move(look)).Do([](Object& object) {
        auto& view = object.Add<InventoryItemShortView>();
        view.icon = object.Find("icon")->Require<Image>();
        view.countView = object.Find("count")->Require<quellmor::Label>();
        object.Require<quellmor::Button>().onClick.Add(view, &InventoryItemShortView::Click);
    });
}

Node Stars(int count, float size) {
    Node row = Row({.gap = 2});
    for (int star = 0; star < count; ++star) {
        // The effect starts hidden; StarsComponent::AnimateNext activates it when its star lights.
        row = std::move(row).Child(Stack({}, Icon("", size).Name("star"), Effect("twinkle").Hidden()).Size(size));
    }
    return std::move(row).Do([](Object& object) {
        auto& stars = object.Add<StarsComponent>();
        stars.sprites = {StarLook{"icons/star", Theme::Night}, StarLook{"icons/star", {}}};
        // One child per star, taken in order, so that the same index in icons and effects means
        // the same star. StarsComponent relies on this.
        for (std::size_t star = 0; star < object.ChildCount(); ++star) {
            Object& place = object.Child(star);
            stars.icons.emplace_back(place.Find("star")->Require<Image>());
            stars.effects.emplace_back(place.GetInChildren<ParticleEffect>());
        }
        // Needs the sprites and icons filled above, as it draws each star unlit.
        stars.Reset();
    });
}

Node StatList(const GameConfiguration& configuration, const std::vector<StatType>& types, int columns,
              StatRow row) {
    return Grid({.gap = 6, .columns = columns}).Do([&configuration, types, row](Object& grid) {
        auto& list = grid.Add<quellmor::StatList>(configuration);
        // The container and the row template have to be set before the loop, since CreateComponent
        // spawns the template into the container. It does not register the row, so the loop adds
        // it to components itself.
        list.container = grid;
        list.rowTemplate = StatRowNode(row);
        for (StatType type : types) {
            list.components.emplace_back(list.CreateComponent(configuration.FindStatDefinition(type)));
        }
    });
}

}  // namespace quellmor::ui
