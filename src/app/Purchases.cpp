/*
 * Connects the shop to the services that sell, record and pay out. BindPurchases gives it the
 * purchase services and, if there is a game service, a recorder, then listens for granted gem
 * packs and shows them as rewards. The store is initialised last, after these links are in place.
 */
#include "app/Purchases.h"

#include "core/rules/OfflineGameService.h"
#include "economy/emblems/EmblemScoreController.h"
#include "economy/rewards/RewardsController.h"
#include "online/gameservice/GameServiceApi.h"
#include "presentation/balance/BalanceController.h"

namespace quellmor {
namespace {

constexpr const char* PurchaseMap = "quellmor-purchases";

/// Files each store order under its player in the game service's purchase map. The answer says nothing that the
/// game would act on.
class GameServicePurchaseRecorder final : public Component, public PurchaseRecorder {
public:
    explicit GameServicePurchaseRecorder(GameServiceApi& gameService) : _gameService(gameService) {}

    void RecordPurchase(const std::string& orderId, const std::string& playFabId) override {
        // The order id is the key, so recording the same order again addresses the same entry
        // instead of adding a second one.
        _gameService.MapPut({.mapName = PurchaseMap, .key = orderId, .value = playFabId}, *this, {});
    }

private:
    GameServiceApi& _gameService;
};

}  // namespace

void BindPurchases(Object& root, ShopController& shop, OfflineGameService& rules, const OnlineServices& online,
                   GameServiceApi* gameService) {
    shop.purchaseServices = online.purchases;
    // Without a game service the recorder stays unset and orders are not filed.
    if (gameService)
        shop.purchaseRecorder = root.AddChild("purchase map").Add<GameServicePurchaseRecorder>(*gameService);

    Scene& scene = root.GetScene();
    BalanceController::Instance(scene).onGemPackGranted.Add(shop, [&scene](std::int64_t gems, Quality quality) {
        RewardsController::AwardGems(scene, gems, quality, {});
    });
    AddEmblemScore(root, rules.gameState);
    shop.InitializeStore();
}

}  // namespace quellmor
