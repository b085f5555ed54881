#pragma once

#include <array>
#include <deque>
#include <vector>

#include "core/config/RewardConfiguration.h"
#include "platform/world/ParticleEffect.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

/// The kinds of rows, in the order in which an award hides them.
enum class RewardKind { Gems, Gold, Booster, Items, Premium, EmblemPoints };
inline constexpr std::size_t RewardKindCount = 6;

/// The one popup that tells the player what was just received. It only shows: the caller grants first and then
/// shows, or shows and grants in the completion action. Rows are made on first need under the content and reused
/// by every later award. An award that comes while the popup shows waits for its turn, so each one is seen, each
/// opening counts once, and each completion action runs once, when its own showing is closed.
class RewardsController final : public PopupController, public RewardsWindow {
public:
    /// Where new rows go: the rows of an award fill lines of rowsPerLine, which are made from lineTemplate.
    Handle<Object> contentContainer;
    ObjectTemplate lineTemplate;
    std::size_t rowsPerLine = 5;
    /// A row of each kind, an item cell. The single-value rows carry an item record of their own.
    std::array<ObjectTemplate, RewardKindCount> rowTemplates;
    std::vector<Handle<ParticleEffect>> particles;
    /// The whole amount of gems, gold or points, digit by digit, under its cell.
    Handle<Label> amountView;

    /// Throws when the scene has no rewards popup.
    static RewardsController& Instance(Scene& scene);

    static void AwardItems(Scene& scene, const Items& items, std::function<void()> onComplete);
    static void AwardGems(Scene& scene, std::int64_t amount, Quality quality, std::function<void()> onComplete);
    static void AwardGold(Scene& scene, std::int64_t amount, Quality quality, std::function<void()> onComplete);
    static void AwardBooster(Scene& scene, const BoosterDefinition& booster, std::function<void()> onComplete);
    static void AwardPremium(Scene& scene, int timeSec, Quality quality, std::function<void()> onComplete);
    static void AwardEmblemPoints(Scene& scene, float value, Quality quality, std::function<void()> onComplete);

    void AwardItems(const Items& items, std::function<void()> onComplete) override;
    void AwardGems(std::int64_t amount, Quality quality, std::function<void()> onComplete) override;
    void AwardGold(std::int64_t amount, Quality quality, std::function<void()> onComplete) override;
    void AwardBooster(const BoosterDefinition& booster, std::function<void()> onComplete);
    void AwardPremium(int timeSec, Quality quality, std::function<void()> onComplete);
    void AwardEmblemPoints(float value, Quality quality, std::function<void()> onComplete);

    /// The rows of a kind made so far, shown or not.
    const std::vector<Handle<InventoryItem>>& Rows(RewardKind kind) const { return _rows[Index(kind)]; }
    /// The awards that wait for the one on show.
    std::size_t Waiting() const { return _waiting.size(); }

    void Closed() override;
    void OnOpened() override;

private:
    struct Award {
        std::function<void(RewardsController&)> fill;
        std::function<void()> onComplete;
    };

    static constexpr std::size_t Index(RewardKind kind) { return static_cast<std::size_t>(kind); }

    void Enqueue(Award award);
    void ShowNext();
    void Initialize(std::function<void()> onComplete);
    void EnableAll(bool enable);
    void EnableItems(RewardKind kind, bool enable);
    InventoryItem& Row(RewardKind kind, std::size_t index);
    Object& Line(std::size_t index);
    void ShowRow(InventoryItem& row);
    void ShowAmount(RewardKind kind, std::int64_t amount, Quality quality);

    void AwardItemsInternal(const Items& items);
    void AwardBoosterInternal(const BoosterDefinition& booster);
    void AwardPremiumInternal(int timeSec, Quality quality);
    void OnInventoryItemClicked(const InventoryItem& row) const;

    std::function<void()> onComplete;
    std::array<std::vector<Handle<InventoryItem>>, RewardKindCount> _rows;
    std::vector<Handle<Object>> _lines;
    std::deque<Award> _waiting;
    /// From the opening of an award's showing to the end of its closing.
    bool _showing = false;
};

}  // namespace quellmor
