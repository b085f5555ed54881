#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/config/GameConfiguration.h"
#include "core/events/Interceptor.h"
#include "core/rules/PlayerEvents.h"
#include "core/shop/ItemSeller.h"
#include "core/state/GameState.h"
#include "core/state/SaveLoop.h"
#include "core/util/Binding.h"
#include "core/util/Singleton.h"

namespace quellmor {

class BaseCharacter;
struct Hit;
struct HitResult;
struct KillResult;
struct PlayFabError;
struct XsollaError;
struct OfflineRewards;

/// The one rules service. Every change of a balance or of the bag goes through it: it changes the state,
/// announces the outcome and asks for a save, so that screens can stay thin. Listeners run before the operation
/// returns and see the state already changed. Amounts saturate and never wrap round.
class OfflineGameService final : public Singleton<OfflineGameService> {
public:
    OfflineGameService(const GameConfiguration& configuration, GameState& state, Localization& texts,
                       PlayFab& accounts, const Services& services);

    const GameConfiguration& gameConfiguration;
    GameState& gameState;
    Localization& localization;
    PlayFab& playFab;
    Binding<ItemSeller> shopController;
    Binding<EventPublisher> gameServiceRestApi;
    /// Real seconds between two looks at whether a save is pending.
    float saveStateIntervalSec = 5;

    Event<const std::string&> onError;
    Event<const std::string&> onNotification;
    /// The state is loaded, though the player may have no hero yet.
    Event<> onGameInit;
    /// The state is about to be written.
    Event<> onGameStateUpdated;
    Event<std::int64_t> onGoldAwarded;
    Event<std::int64_t> onGoldConsumed;
    Event<std::int64_t> onGemAwarded;
    Event<std::int64_t> onGemConsumed;
    Event<std::int64_t> onExpAwarded;
    Event<> onGoldInsufficientBalance;
    Event<> onGemsInsufficientBalance;
    /// Once for each stack of the bag that an award touched.
    Event<const ItemPtr&> onItemAwarded;
    /// Once for each removed part, which has the uuid of its stack.
    Event<const ItemPtr&> onItemRemoved;
    /// The stack has gained levels.
    Event<const Item&> onItemUpgraded;

    Event<const HitResult&> onHit;
    Event<const KillResult&> onKill;
    Event<CharacterStats&> OnEnemyStatsCreated;
    Event<CharacterStats&> OnBossStatsCreated;
    Event<CharacterStats&> OnPlayerStatsCreated;
    Interceptor<HitResult> OnHitInterceptor;
    Event<const KillResult&> OnKillInterceptor;
    /// The flag is set for a buff.
    Event<bool, BaseCharacter&, const CharacterEffect&> OnEffectTriggerInterceptor;

    // Launch and saving.

    /// Called by the loading screen once the configuration and the state are in.
    void OnGameLoadingCompleted();
    /// Called once the player has a class. It releases the game-loaded barrier, and with that saving begins.
    void BeforeGameLoaded();
    /// Asks for a save at the next check. Pausing and quitting save without being asked.
    void SaveGameState();
    /// Writes the state now, for what must not happen twice should the game be killed before the next check.
    void SaveGameStateNow() { _saveLoop.Flush(); }
    /// Saves now, with an entry of the account's user data that is written once, for every kind of account.
    void SaveGameState(StringEntry extraData);
    bool SavePending() const { return _saveLoop.Pending(); }
    /// Writes the state to the account's user data now, with or without a linked e-mail address.
    void SaveGameStateToAccount(SaveLoop::Done done);
    /// Ends all saving until the scene is reloaded. Call it before wiping the state.
    void StopSaving();

    // Time away, which the economy defines.

    /// Carries the capped time away in the state until a claim; call it once, when the game has loaded.
    OfflineRewards CalculateOfflineRewards();

    // Balances. Consuming never asks for a save; the caller does when its purchase is complete.

    void AwardGold(std::int64_t amount, bool updateBalance, bool publishEvent, bool saveGameState);
    void AwardGems(std::int64_t amount, bool updateBalance, bool publishEvent, bool saveGameState);
    void AwardArenaCoins(std::int64_t amount, bool updateBalance, bool publishEvent, bool saveGameState);
    void AwardEmblemPoints(std::int64_t amount, bool updateBalance, bool publishEvent, bool saveGameState);
    /// Only gathers the experience; the listeners turn it into levels.
    void AwardExp(std::int64_t amount, bool saveGameState);
    bool TryConsumeGold(std::int64_t amount, bool publishInsufficientBalanceError);
    bool TryConsumeGems(std::int64_t amount, bool publishInsufficientBalanceError);
    bool TryConsumeCurrency(std::int64_t amount, GameCurrency currency, bool publishInsufficientBalanceError);
    void PurchaseItem(const std::string& itemId, bool publishError, bool publishOnItemPurchasedEvent,
                      bool publishPlaystreamEvent);

    // Items.

    /// A currency item becomes a balance; of any other the bag takes a copy.
    void AwardItem(const Item& item, bool saveState);
    /// Takes the item's count from the stack with its uuid.
    void RemoveItem(const Item& item, bool saveState);
    void RemoveItems(std::string_view itemId, int count, bool saveState);
    /// The price and the highest level are the caller's to check. A worn item's hero is rebuilt.
    void UpgradeItem(Item& item, int levels);
    /// Replaces the items by one of the first one's kind, a quality or, at the top, a star higher.
    /// The bag holds a copy of the result, which is worn if one of them was.
    ItemPtr FuseItems(Items items);
    /// The template's stats, grown by the item's quality, stars and level.
    ItemStats GetItemStats(const Item& item) const;

    // Levels and their texts.

    float GetLevelExperience(float level) const;
    std::int64_t GetSkillUpgradePrice(int level) const;
    /// The caller takes the price and asks for the save.
    SkillState LevelUpSkill(const std::string& skillId);
    std::string GetSkillDescription(const SkillDefinition& skill, int level) const;
    std::string GetKnowledgeDescription(const Item& scroll) const;

    // Messages. What the player is to read is already localized.

    void PublishError(const std::string& message) const { onError.Raise(message); }
    void PublishNotification(const std::string& message) const { onNotification.Raise(message); }
    /// Shows the errors that the player can mend, and logs the others.
    void HandleError(const PlayFabError& error) const;
    void HandleError(const XsollaError& error) const;
    /// Sends the event to the REST service and to the account service. Neither is retried.
    void PlayFabPlayerEvent(PlayFabPlayerEventType type, Json::Object eventData);

    // Combat, which the battle defines. Only the device that owns the attacker resolves a blow.

    /// It exists and is not dead.
    static bool IsAlive(const BaseCharacter* fighter);
    /// Rolls one blow and applies it; nothing happens when either side is down.
    void PerformHit(BaseCharacter& attacker, BaseCharacter& defender);
    /// Applies a blow that was rolled elsewhere, with no hook and no experience.
    void PerformHit(const HitResult& result);
    Hit CalculateHit(BaseCharacter& attacker, BaseCharacter& defender);
    float CalculateExp(const CharacterStats& defender) const;
    /// Starts the effects that are due and ends those that are over.
    void ApplyEffects(CharacterStats& stats, const CharacterStats& opponent, std::int64_t now) const;
    void TryTriggerEffects(BaseCharacter& attacker, BaseCharacter& defender, bool isHit, bool isCrit, bool isBlock,
                           std::int64_t now);
    void TriggerEffect(bool isPositive, const EffectTrigger& trigger, BaseCharacter& fighter, std::int64_t now);
    /// Disabling undoes enabling exactly.
    static void EnableEffect(CharacterEffect& effect, CharacterStats& stats, bool enable);
    /// Up to the fighter's maximum.
    void PerformHeal(float amount, BaseCharacter& fighter);
    /// The bonus in percent that the arenas add to their own hero's blows.
    float GetPvpDamageMultiplier() const;

    // Fighters' stats, which the battle defines. Each call builds them anew.

    using StatMap = std::map<StatType, float>;
    StatMap GetPlayerHeroStats() const;
    static float GetStatValue(StatType type, const StatMap& stats) { return Get(type, stats, 0); }
    static float Get(StatType type, const StatMap& stats, float fallback);
    static void ApplyRelativeStat(StatType absolute, StatType relative, StatMap& stats);
    float GetPlayerHeroPower() const;
    CharacterStats CreatePlayerStats();
    CharacterStats CreateEnemyStats();
    CharacterStats CreateBossStats();
    void ApplyMonsterStats(CharacterStats& fighterTemplate) { fighterTemplate = CreateEnemyStats(); }
    void ApplyStageBossStats(CharacterStats& fighterTemplate) { fighterTemplate = CreateBossStats(); }

    void OnCreate() override;

private:
    Routine RunSaveLoop();
    void Award(std::int64_t& balance, const Event<std::int64_t>& onAwarded, std::int64_t amount, bool updateBalance,
               bool publishEvent, bool saveGameState);
    void AnnounceRemoval(const Items& parts, bool saveState);

    SaveLoop _saveLoop;
    bool _toldOfNoShop = false;
};

}  // namespace quellmor
