#include "battle/spawning/TeamContexts.h"
#include "core/events/EventHubs.h"
#include "platform/ui/Canvas.h"
#include "platform/world/SortingGroup.h"
#include "platform/world/Sprite.h"
#include "presentation/kit/Basics.h"
#include "progression/soul/SoulCharacter.h"
#include "progression/soul/SoulScreen.h"

namespace quellmor {
namespace {

using ui::Node;

/// Over the fighters, who sort themselves by depth below this.
constexpr int FlyingOrder = 2000;
constexpr float FigureWidth = 0.5f;
constexpr float OrbScale = 0.55f;
/// Where a bubble's tail points from, above the figure's head. The bubble opens to the right, over the field, as
/// the figure keeps behind the hero at the screen's left.
constexpr Vec2 SpeechPlace{0.12f, 0.3f};
constexpr Vec2 FoldedBubble{28, 20};

/// A card that unfolds from its tail, in the world. The canvas is on a child, so that the bubble itself can take
/// the figure's scale.
ObjectTemplate Bubble() {
    Node card = ui::Stack({.padding = {12, 8}}, ui::Label({}, Theme::PaperBody.Sized(13)).Name("text"))
                    .Name("card")
                    .Background("ui/card")
                    .At(Anchor::BottomLeft, {-16, 14});
    Node tail = Node().Size(24, 16).At(Anchor::BottomLeft, {-6, 0}).With<Image>("ui/bubble-tail");
    Node look = ui::Stack({}, std::move(card), std::move(tail)).Size(0).Id("soul-speech").Do([](Object& object) {
        object.Add<Canvas>(Canvas::Mode::World, Theme::Order::OverWorld).interactive = false;
    });
    return [look = std::move(look)](Object& bubble) {
        bubble.name = "speech";
        Object& canvas = bubble.Spawn(look);
        auto& speech = bubble.Add<SpeechComponentAdapter>();
        speech.canvas = canvas.Require<Canvas>();
        speech.text = canvas.Find("text")->Require<Label>();
        speech.gameAnimator = bubble.Add<GameAnimator>();
        auto& unfold = bubble.Add<Vector2InterpolationAnimationBuilder>();
        unfold.target = canvas.Find("card")->Require<Widget>();
        unfold.fromSize = FoldedBubble;
        unfold.duration = 0.2f;
        speech.interpolationAnimationBuilder = unfold;
        bubble.SetActive(false);
    };
}

}  // namespace

void AddSoulCompanion(Object& field, PlayerController& heroes, SoulController& soul, OfflineGameService& rules) {
    Object& figure = field.AddChild("soul companion");
    figure.Add<SortingGroup>(FlyingOrder);
    auto& companion =
        figure.Add<SoulCharacter>(rules.gameConfiguration, rules.gameState.soulData, rules.localization);
    companion.soulController = soul;
    companion.translateTime = 1.2f;
    companion.awaitTimeRange = {1.5f, 3.5f};
    companion.speechInterval = {12, 25};
    companion.speechDuration = 3.5f;
    companion.speechComponentAdapterTemplate = Bubble();
    companion.speechStatus = TransitionStatus::Idle;

    Object& orbs = figure.AddChild("orbs");
    orbs.scale = Vec2::All(OrbScale);
    for (int tier = 0; tier < 6; ++tier) {
        Object& orb = orbs.AddChild(fmt::format("orb-{}", tier));
        orb.Add<ParticleEffect>(fmt::format("soul-orb-{}", tier));
        orb.SetActive(false);
        companion.soulOrbs.emplace_back(orb);
    }
    Object& body = figure.AddChild("body");
    auto& sprite = body.Add<Sprite>("icons/soul");
    sprite.unit = FigureWidth / 64;
    companion.scaleOf = body;
    Object& speech = figure.AddChild("speech");
    speech.position = SpeechPlace;
    companion.speechComponentContainer = speech;

    companion.requireStage = SoulStage;
    figure.SetActive(false);
    heroes.onPlayerCreated.Add(companion, &SoulCharacter::OnPlayerSpawned);
    StageEventsListener::Instance(field.GetScene())
        .onStageCompleted.Add(companion, &SoulCharacter::OnStageCompleted);
}

}  // namespace quellmor
