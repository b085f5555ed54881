/*
 * Builds a page whose tabs of buttons play the battle's effects over a small staged scene.
 * BuildEffectSheet lays the scene out from back to front, keeps it inactive and fills the handles
 * of EffectPage, and Controls hangs the buttons over it. A tap runs a lambda that calls the page:
 * Over and Under go through Play into the layers above and below the figures, OnCanvas puts an
 * effect on a widget, and Throw sends a picture along a Path that ends in another effect. What
 * comes later, such as the monster's return, runs as a routine of the page.
 */
#include "playtest/EffectSheet.h"

#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/world/ParticleEffect.h"
#include "platform/world/Sprite.h"
#include "playtest/SheetPage.h"
#include "presentation/kit/Basics.h"
#include "presentation/kit/Buttons.h"
#include "presentation/tabs/TabScreen.h"
#include "presentation/views/Landscape.h"

namespace quellmor {
namespace {

using ui::Node;

// Where the battle stands: the effects that belong to a fighter start at its feet, blows where they land.
constexpr float Ground = -1.25f;
constexpr Vec2 HeroFeet{-1.3f, Ground};
constexpr Vec2 MonsterFeet{1.2f, Ground};
constexpr Vec2 ChestFeet{-0.05f, Ground - 0.12f};
constexpr Vec2 Chest = ChestFeet + Vec2{0, 0.3f};
// Waist and Reach are offsets from a fighter's feet: the arrow and the hammer leave from HeroFeet
// + Reach = (-0.55, -0.5) and land on MonsterFeet + Waist = (1.2, -0.55).
constexpr Vec2 Waist{0, 0.7f};
constexpr Vec2 Reach{0.75f, 0.75f};
constexpr float FigureScale = 0.62f;
/// Looping effects run about as long as the fury does.
constexpr double LoopSeconds = 4;

/// An arc through the air: `lift` is its height above the straight line, and a spinning object does not turn
/// along it.
struct Path {
    Vec2 from;
    Vec2 to;
    // Must be above zero, since Flight divides the age by it.
    float seconds = 0.5f;
    float lift = 0;
    // In degrees per second. Zero makes the object point along its path instead.
    float spin = 0;
};

/// Carries its object along a path, and lets go of it where it lands.
class Flight final : public Component {
public:
    Flight(Path path, std::function<void()> landed) : _path(path), _landed(std::move(landed)) {}

    void OnUpdate(float deltaTime) override {
        // The age is clamped to the duration, so the last step has `along` at exactly 1 and the
        // object ends on `to`, however long the frame was.
        _age = std::min(_age + deltaTime, _path.seconds);
        const float along = _age / _path.seconds;
        Object& object = Owner();
        // The factor 4 makes the parabola peak at `lift`: halfway it is 4 * 0.5 * 0.5 = 1, and at
        // both ends it is 0.
        object.position = Lerp(_path.from, _path.to, along) + Vec2{0, _path.lift * 4 * along * (1 - along)};
        // The derivative of the position by `along`, so the picture points where it is going. The
        // arrow, with a lift of 0.25 over (1.75, -0.05), starts at about 28 degrees upwards and
        // lands at about 31 degrees downwards.
        const Vec2 heading = _path.to - _path.from + Vec2{0, _path.lift * 4 * (1 - 2 * along)};
        object.rotation = _path.spin != 0 ? _path.spin * _age : std::atan2(heading.y, heading.x) / Radians(1);
        if (_age < _path.seconds) return;
        // The landing runs first, while this component still holds the callback. What it plays
        // hangs from the `air` layer and not from this object, so it outlasts the flight.
        _landed();
        object.Destroy();
    }

private:
    Path _path;
    std::function<void()> _landed;
    float _age = 0;
};

struct EffectPage final : SheetPage {
    /// Under the figures, and over them.
    Handle<Object> ground;
    Handle<Object> air;
    Handle<Object> monster;
    Handle<Sprite> chest;
    Handle<Object> coin;
    Handle<Object> skill;
    Handle<Object> banner;
    Handle<Object> pictures;

    ParticleEffect& Play(const std::string& effect, Vec2 at, Object& layer, Vec2 scale = {1, 1}) {
        Object& object = layer.AddChild(effect);
        object.position = at;
        object.scale = scale;
        auto& played = object.Add<ParticleEffect>(effect, ParticleEffect::Ending::Destroy);
        // A loop does not end by itself, so a routine stops it after LoopSeconds. The routine
        // holds a handle and tests it, because the effect may be gone by then.
        if (GetEngine().services.assets.GetEffect(effect).loop) StartRoutine(StopAfter(played, LoopSeconds));
        return played;
    }
    void Over(const std::string& effect, Vec2 at) { Play(effect, at, *air); }
    /// Things that lie on the ground are seen from above.
    void Under(const std::string& effect, Vec2 at) { Play(effect, at, *ground, {1, 0.4f}); }

    /// On a widget, where lengths are design units.
    void OnCanvas(const std::string& effect, Object& widget) const {
        // The name is captured by value, as the callback runs when the node is spawned and not
        // here.
        widget.Spawn(Node().At(Anchor::Centre).Do([effect](Object& object) {
            object.Add<ParticleEffect>(effect, ParticleEffect::Ending::Destroy).unit = 1;
        }));
    }

    /// Throws a picture that wears a looping effect, and plays another where it lands.
    void Throw(const std::string& picture, const std::string& worn, const std::string& landing, Path path) {
        Object& object = air->AddChild(picture);
        object.scale = Vec2::All(FigureScale);
        object.Add<Sprite>(picture);
        // The trail hangs from the picture and takes on its scale, so the unit is divided by
        // FigureScale: 0.62 / 0.62 = 1 leaves the trail at its full size.
        object.AddChild().Add<ParticleEffect>(worn).unit = WorldUnitsPerDesignUnit / FigureScale;
        object.Add<Flight>(path, [this, landing, at = path.to] { Over(landing, at); });
    }

    // The puff belongs to the `air` layer, so hiding the monster does not hide it. The wait for
    // the return is a routine of the page, which stays active while the monster is not.
    void Vanish() {
        Over("death-puff", MonsterFeet + Waist);
        monster->SetActive(false);
        StartRoutine(Return(MonsterFeet));
    }
    void OpenChest() {
        chest->SetPicture("battle/chest-open");
        Over("chest-open", Chest);
        StartRoutine(CloseChest());
    }
    void ShowBanner() {
        banner->SetActive(true);
        OnCanvas("banner-sparkles", *banner);
        StartRoutine(HideBanner());
    }

    Routine StopAfter(Handle<ParticleEffect> effect, double seconds) {
        co_await GameSeconds(seconds);
        if (effect) effect->Stop();
    }
    Routine Return(Vec2 feet) {
        co_await GameSeconds(1);
        monster->SetActive(true);
        Over("spawn-dust", feet);
    }
    Routine CloseChest() {
        co_await GameSeconds(2);
        chest->SetPicture("battle/chest");
    }
    Routine HideBanner() {
        co_await GameSeconds(2);
        banner->SetActive(false);
    }
};

// Stands a picture on a point, over a shadow. The shadow is added first so that it lies behind,
// and it is a sibling of the figure: hiding the returned object, as Vanish does, leaves the shadow
// in place.
Object& Figure(Object& parent, const std::string& picture, Vec2 feet) {
    Object& shadow = parent.AddChild();
    shadow.Add<Sprite>("battle/shadow");
    shadow.position = feet;
    shadow.scale = Vec2::All(FigureScale);
    Object& figure = parent.AddChild(picture);
    // A pivot at 20 / 256, about 0.078 of the height, puts the picture's feet on `feet` instead of
    // its middle.
    figure.Add<Sprite>(picture).pivot = {0.5f, 20.0f / 256};
    figure.position = feet;
    figure.scale = Vec2::All(FigureScale);
    return figure;
}

/// Every picture of battle/, laid out in the sky for a look at them side by side.
void Pictures(Object& parent) {
    const char* names[] = {"arrow",      "magic-bolt",    "meteor",        "holy-hammer", "coin",
                           "gold-pile",  "potion-health", "potion-energy", "bonus-box",   "chest",
                           "chest-open", "target-ring",   "shadow"};
    int slot = 0;
    for (const char* name : names) {
        Object& object = parent.AddChild(name);
        object.Add<Sprite>(std::string("battle/") + name);
        // Four to a row from the top left: gold-pile is slot 5, which gives row 1 and column 1, so
        // x = -1.8 + 1.2 = -0.6 and y = 2.4 - 1.1 = 1.3.
        const auto [row, column] = std::div(slot++, 4);
        object.position = {-1.8f + 1.2f * static_cast<float>(column), 2.4f - 1.1f * static_cast<float>(row)};
    }
}

Node Try(const char* effect, const char* caption, EffectPage& page, std::function<void()> action) {
    return ui::Button(effect, Text::Literal(caption), Style::Secondary).OnClick(page, std::move(action));
}

ui::TabPage Tab(const char* id, const char* caption, std::vector<Node> buttons) {
    return {ui::TabOption(id, Text::Literal(caption)),
            ui::Grid({.gap = Theme::Gap, .columns = 3}).Children(std::move(buttons))};
}

std::vector<Node> Blows(EffectPage& page) {
    const Vec2 struck = MonsterFeet + Waist;
    // Makes tap actions. The inner lambda copies the point and the pointer, because both
    // parameters are gone when the tap comes; the pointers lead to string literals, which stay
    // valid.
    const auto over = [&page](const char* effect, Vec2 at) {
        return [&page, effect, at] { page.Over(effect, at); };
    };
    const auto under = [&page](const char* effect, Vec2 at) {
        return [&page, effect, at] { page.Under(effect, at); };
    };
    return {
        Try("hit-spark", "Hit", page, over("hit-spark", struck)),
        Try("crit-burst", "Critical", page, over("crit-burst", struck)),
        Try("slash", "Slash", page, over("slash", HeroFeet + Reach)),
        Try("arrow-trail", "Arrow", page,
            [&page, struck] {
                page.Throw("battle/arrow", "arrow-trail", "arrow-hit",
                           {.from = HeroFeet + Reach, .to = struck, .seconds = 0.35f, .lift = 0.25f});
            }),
        Try("arrow-hit", "Arrow hit", page, over("arrow-hit", struck)),
        Try("magic-hit", "Spell hit", page, over("magic-hit", struck)),
        Try("death-puff", "Death", page, [&page] { page.Vanish(); }),
        Try("spawn-dust", "Spawn", page, over("spawn-dust", MonsterFeet)),
        Try("lock-mark", "Target", page, under("lock-mark", MonsterFeet)),
        Try("ground-slam", "Boss lands", page, over("ground-slam", MonsterFeet)),
    };
}

std::vector<Node> Skills(EffectPage& page) {
    const Vec2 struck = MonsterFeet + Waist;
    const auto over = [&page](const char* effect, Vec2 at) {
        return [&page, effect, at] { page.Over(effect, at); };
    };
    return {
        Try("fury-taunt", "Fury", page, over("fury-taunt", HeroFeet + Waist)),
        Try("fury-aura", "Fury aura", page, over("fury-aura", HeroFeet)),
        Try("meteor-trail", "Meteor", page,
            [&page] {
                // With neither lift nor spin the heading is constant: from (-1, 2.95) to (1.2,
                // -1.25) the meteor points about 62 degrees downwards all the way.
                page.Throw("battle/meteor", "meteor-trail", "meteor-explosion",
                           {.from = MonsterFeet + Vec2{-2.2f, 4.2f}, .to = MonsterFeet, .seconds = 0.6f});
            }),
        Try("meteor-explosion", "Impact", page, over("meteor-explosion", MonsterFeet)),
        Try("hammer-glow", "Hammer", page,
            [&page, struck] {
                // A spin of -900 over 0.7 seconds turns the hammer by 630 degrees, one and three
                // quarter turns, before it lands.
                page.Throw("battle/holy-hammer", "hammer-glow", "hammer-impact",
                           {.from = HeroFeet + Reach, .to = struck, .seconds = 0.7f, .lift = 0.9f, .spin = -900});
            }),
        Try("hammer-impact", "Smite", page, over("hammer-impact", struck)),
        Try("strike-slash", "Strike", page, over("strike-slash", struck)),
        Try("strike-hit", "Strike hit", page, over("strike-hit", struck)),
        Try("skill-ready", "Ready", page, [&page] { page.OnCanvas("skill-ready", *page.skill); }),
    };
}

std::vector<Node> Rewards(EffectPage& page) {
    const auto over = [&page](const char* effect, Vec2 at) {
        return [&page, effect, at] { page.Over(effect, at); };
    };
    // Handles such as page.coin are dereferenced inside the lambdas, at the tap: while this list
    // is being made, the widgets do not exist yet.
    return {
        Try("heal", "Heal", page, over("heal", HeroFeet)),
        Try("energy-up", "Energy", page, over("energy-up", HeroFeet)),
        Try("level-up", "Level up", page, over("level-up", HeroFeet)),
        Try("coin-sparkle", "Coins", page, [&page] { page.OnCanvas("coin-sparkle", *page.coin); }),
        Try("chest-open", "Chest", page, [&page] { page.OpenChest(); }),
        Try("loot-glow", "Loot", page, [&page] { page.Under("loot-glow", ChestFeet); }),
        Try("banner-sparkles", "Cleared", page, [&page] { page.ShowBanner(); }),
        Try("portal-charge", "Charge", page, over("portal-charge", MonsterFeet + Waist)),
        Try("portal", "Portal", page, over("portal", MonsterFeet + Waist)),
        Try("portal-buff", "Vanish", page, over("portal-buff", MonsterFeet + Waist)),
    };
}

Node Controls(EffectPage& page) {
    Node topBar = ui::Row({.gap = Theme::Padding, .padding = {Theme::Padding, 0, Theme::Padding, 6}},
                          ui::Button("back", Text::Literal("Back"), Style::Secondary)
                              .Size(96, 44)
                              .OnClick(page, &EffectPage::Close),
                          ui::Button("pictures", Text::Literal("Pictures"), Style::Secondary)
                              .Size(120, 44)
                              .OnClick(page, [&page] { page.pictures->SetActive(!page.pictures->Active()); }),
                          ui::Spacer(),
                          ui::Pill(ui::Row({.gap = Theme::Gap}, ui::Icon("icons/coin", 32).Into(page.coin),
                                           ui::Label(Text::Literal("1,250"), Theme::LabelText))))
                      .Height(72)
                      .Background("ui/header");
    Node skill = ui::Stack({}, ui::Icon("skills/DevilFury", 72))
                     .Size(96)
                     .Background("ui/slot-active")
                     .Into(page.skill)
                     .At(Anchor::TopRight, {-Theme::Padding, -84});
    Node banner = ui::Stack({}, ui::Label(Text::Literal("Stage cleared"), Theme::Title))
                      .Size(400, 72)
                      .Background("ui/ribbon")
                      .Hidden()
                      .Into(page.banner)
                      .At(Anchor::Top, {0, -190});
    Node tabs = ui::TabbedPages({Tab("blows", "Blows", Blows(page)), Tab("skills", "Skills", Skills(page)),
                                 Tab("rewards", "Rewards", Rewards(page))});
    return ui::Column({}, std::move(topBar), std::move(skill), std::move(banner), ui::Spacer(),
                      ui::Panel(std::move(tabs)).Margin(Theme::Gap).Pointer(PointerMode::Block))
        .Id("effects");
}

// Children are added from back to front: landscape, ground effects, figures, chest, air effects,
// pictures. Moving `ground` or `air` in this order would change which effects the figures cover.
Object& BuildEffectSheet(Object& root) {
    return root.Spawn([](Object& object) {
        object.SetActive(false);
        auto& page = object.Add<EffectPage>();
        for (const char* layer : LandscapeLayers) object.AddChild().Add<Sprite>(layer);
        page.ground = object.AddChild("ground");
        Figure(object, "title/hero", HeroFeet);
        page.monster = Figure(object, "title/goblin", MonsterFeet);
        Object& chest = object.AddChild("chest");
        chest.position = ChestFeet;
        chest.scale = Vec2::All(FigureScale);
        // The chest's own sprite is its shadow, at 0.6 of the world's unit. The chest picture is a
        // child, so OpenChest can swap it without touching the shadow.
        chest.Add<Sprite>("battle/shadow").unit = WorldUnitsPerDesignUnit * 0.6f;
        page.chest = chest.AddChild().Add<Sprite>("battle/chest");
        page.chest->pivot = {0.5f, 8.0f / 96};
        page.air = object.AddChild("air");
        page.pictures = object.AddChild("pictures");
        Pictures(*page.pictures);
        page.pictures->SetActive(false);
        object.Spawn(ui::Screen(Theme::Order::Hud, Controls(page)));
    });
}

}  // namespace

Node EffectSheetButton(Object& root) {
    return PageButton<EffectPage>("effects", "Effects", root, BuildEffectSheet(root));
}

}  // namespace quellmor
