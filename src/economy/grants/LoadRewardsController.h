#pragma once

#include <string_view>

#include "economy/grants/GrantItemsState.h"
#include "platform/accounts/PlayerRecords.h"
#include "platform/engine/Component.h"

namespace quellmor {

class OfflineGameService;
class Object;

/// Hands out the batches that the operator writes under the account's "GrantItems". At every load each batch
/// that is not yet received goes through the shop's grant listeners, which show it in the rewards popup, and
/// the record goes back to the account with those batches marked received. Batches count as no purchase: the
/// offers do not hear of them.
class LoadRewardsController final : public Component {
public:
    static constexpr std::string_view GrantItemsKey = "GrantItems";

    explicit LoadRewardsController(OfflineGameService& rules) : _rules(rules) {}

    void OnDataReceived(const GetUserDataRequest::Result& result);

    void OnCreate() override;

private:
    void OnGameLoaded();

    OfflineGameService& _rules;
};

LoadRewardsController& AddLoadRewards(Object& parent, OfflineGameService& rules);

}  // namespace quellmor
