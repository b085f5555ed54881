/*
 * Turns the effects triggered on a fighter into entries in its stats and into pooled icons that
 * pop in, keep time and shrink away. AddCharacterEffects builds the row, the controller and one
 * pool each for buffs and debuffs. A trigger records the effect, ties it to an icon and activates
 * the icon, which calls back into OnUpdateEffectObjectInfo for its times and picture. When the
 * icon's clock runs out, the handler of its pool shrinks it and gives it back. Both pools share
 * _effectObjectMap.
 */
#include "battle/effects/CharacterEffectsController.h"

#include <stdexcept>

#include "battle/effects/EffectInfoComponent.h"
#include "core/rules/OfflineGameService.h"
#include "platform/engine/Scene.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {
namespace {

/// The pictures of the effects by their first property, shared by every fighter of the scene.
struct EffectIconCache {
    std::map<EffectPropertyType, std::string> pictures;
};

constexpr float IconSize = 0.27f;
// Wider than the icon by 0.03, which leaves a gap between neighbours.
constexpr float IconSpacing = 0.3f;

/// Lines the shown icons up, centred over the fighter, in the order they came.
class IconRow final : public Component {
public:
    void OnChildrenChanged() override {
        const auto shown = Owner().ActiveChildren();
        // The index of the row's middle, which falls between two icons for an even count. Three
        // icons stand at -0.3, 0 and 0.3, two at -0.15 and 0.15; with none the loop does not run.
        const float middle = static_cast<float>(shown.size()) / 2 - 0.5f;
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i]->position.x = (static_cast<float>(i) - middle) * IconSpacing;
    }
};

}  // namespace

void CharacterEffectsController::OnCreate() {
    // Tied to this controller rather than to its being shown: a fallen fighter hides the icons, and they stay
    // hidden.
    baseCharacter->onAliveStatusChanged.Add(*this, &CharacterEffectsController::OnAliveStatusChanged);
    baseCharacter->onPositiveEffectTriggered.Add(*this, &CharacterEffectsController::OnPositiveEffectTriggered);
    baseCharacter->onNegativeEffectTriggered.Add(*this, &CharacterEffectsController::OnNegativeEffectTriggered);
}

void CharacterEffectsController::OnPositiveEffectTriggered(const CharacterEffect& effect) {
    OnEffectTriggered(effect, *buffPool);
}

void CharacterEffectsController::OnNegativeEffectTriggered(const CharacterEffect& effect) {
    OnEffectTriggered(effect, *deBuffPool);
}

void CharacterEffectsController::OnEffectTriggered(const CharacterEffect& effect, SceneObjectPool& pool) {
    std::map<std::string, CharacterEffect>& running = baseCharacter->stats.effects;
    // An effect whose id is still in the stats is ignored: it neither extends the running one nor
    // gets a second icon.
    if (running.contains(effect.id)) return;
    running.emplace(effect.id, effect);

    Object& icon = pool.Get();
    // Must come before SetActive, since the activation looks the effect up here. A pooled icon may
    // still have the entry of its last effect, which is replaced.
    _effectObjectMap.insert_or_assign(&icon, effect);
    // Moved to the end of the row, since a reused icon would otherwise keep its old place among
    // the newer ones.
    icon.SetSiblingIndex(icon.Parent()->ChildCount() - 1);
    icon.scale = {};
    icon.SetActive(true);
    gameAnimator->Play(ScaleAnimation::Create(icon, Vec2::All(1), Utils::QuickMotion));
}

void CharacterEffectsController::OnUpdateEffectObjectInfo(EffectInfoComponent& info) {
    const auto shown = _effectObjectMap.find(&info.Owner());
    // An icon without an entry keeps the times and picture it had.
    if (shown == _effectObjectMap.end()) return;
    info.startTime = shown->second.startTime;
    info.endTime = shown->second.endTime;
    info.icon->SetPicture(GetEffectSpriteIcon(shown->second));
}

// Effects whose first property has the same type share a picture. The first matching row of the
// configuration wins and is cached; a type without a row is not cached and is searched for again
// next time.
std::string CharacterEffectsController::GetEffectSpriteIcon(const CharacterEffect& effect) {
    if (effect.properties.empty()) throw std::logic_error("The effect " + effect.id + " has no properties");
    const EffectPropertyType key = effect.properties.front().type;
    std::map<EffectPropertyType, std::string>& cache = GetScene().Local<EffectIconCache>().pictures;
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    for (const ItemEffectIcon& row : gameConfiguration->itemEffectIcons) {
        if (row.effectPropertyType == key) return cache.emplace(key, row.icon).first->second;
    }
    return {};
}

void CharacterEffectsController::OnPositiveEffectExpired(Object& icon) {
    Close(icon, *buffPool);
}

void CharacterEffectsController::OnNegativeEffectExpired(Object& icon) {
    Close(icon, *deBuffPool);
}

// The effect itself is left to the combat rules, which end it at the fighter's next blow.
void CharacterEffectsController::Close(Object& icon, SceneObjectPool& pool) {
    Utils::ScaleDownComponent(*gameAnimator, icon,
                              [pool = Handle<SceneObjectPool>(pool), icon = Handle<Object>(icon)] {
                                  // Runs when the shrinking ends, by which time the fighter may be
                                  // gone with its pool and icons, hence the handles and the check.
                                  if (pool && icon) pool->ReleaseAndDisable(*icon);
                              });
}

void CharacterEffectsController::OnAliveStatusChanged(AliveStatus status) {
    Owner().SetActive(status == AliveStatus::Alive);
}

void AddCharacterEffects(Object& fighter, BaseCharacter& character) {
    Object& row = fighter.AddChild("effects");
    // The row sits 0.05 below the notification point, so a point at 1.85 puts it at 1.8. A fighter
    // without such a point gets 1.7.
    row.position = {0, character.notificationPosition ? character.notificationPosition->position.y - 0.05f : 1.7f};
    row.Add<IconRow>();
    auto& controller = row.Add<CharacterEffectsController>();
    controller.gameConfiguration = &OfflineGameService::Instance(fighter.GetScene()).gameConfiguration;
    controller.baseCharacter = character;
    controller.gameAnimator = row.Add<GameAnimator>();
    // Builds one pool; the handler passed in is what makes its icons return to that same pool on
    // expiry.
    const auto pool = [&](void (CharacterEffectsController::*expired)(Object&)) -> SceneObjectPool& {
        auto& icons = row.Add<SceneObjectPool>();
        icons.maxPoolSize = 4;
        // The template is kept and called after this function has returned, so it captures a
        // handle and the handler by value, not the locals.
        icons.viewTemplate = [handle = Handle<CharacterEffectsController>(controller), expired](Object& icon) {
            auto& picture = icon.Add<Sprite>();
            picture.unit = IconSize / 64;
            auto& info = icon.Add<EffectInfoComponent>();
            info.icon = picture;
            CharacterEffectsController& owner = *handle;
            info.onEnable.Add(owner, &CharacterEffectsController::OnUpdateEffectObjectInfo);
            info.onExpired.Add(owner, [&owner, expired, shown = Handle<Object>(icon)] {
                if (shown) (owner.*expired)(*shown);
            });
            // Left inactive, because the later activation is what loads an effect and starts the
            // clock.
            icon.SetActive(false);
        };
        return icons;
    };
    controller.buffPool = pool(&CharacterEffectsController::OnPositiveEffectExpired);
    controller.deBuffPool = pool(&CharacterEffectsController::OnNegativeEffectExpired);
}

}  // namespace quellmor
