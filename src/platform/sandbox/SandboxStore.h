#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/base/Reflect.h"
#include "platform/engine/ReplyQueue.h"
#include "platform/store/InAppPurchases.h"

namespace quellmor {

/// How the stand-in store takes every purchase. Show waits for the player on the test-purchase sheet; the others
/// decide at once: paid, declined by the bank, cancelled by the player, or paid with a receipt that lacks its
/// order id.
QUELLMOR_ENUM(SandboxStoreBehaviour, Show, Pay, Decline, Cancel, PayWithoutOrderId);

/// What the player chose on the sheet.
QUELLMOR_ENUM(SandboxPurchaseAnswer, Pay, Decline, Cancel);

/// A currency that the sandbox sells in, and the languages whose players pay in it.
struct SandboxCurrency {
    std::string code;
    std::vector<std::string> languages;
    /// "{0}" is the amount, as the catalogue writes it.
    std::string priceText;
    QUELLMOR_FIELDS(code, languages, priceText)
};

struct SandboxProduct {
    std::string storeId;
    std::string storeSpecificId;
    /// By currency code, as exact decimals such as "4.99".
    std::map<std::string, std::string> prices;
    QUELLMOR_FIELDS(storeId, storeSpecificId, prices)
};

/// The sandbox's own product catalogue, content/store.json. The first currency is the one of any other language.
struct SandboxStoreCatalogue {
    std::vector<SandboxCurrency> currencies;
    std::vector<SandboxProduct> products;
    QUELLMOR_FIELDS(currencies, products)

    /// Reads it strictly; a fault names the file.
    static SandboxStoreCatalogue Load(const std::filesystem::path& file);
    /// Its own faults, as "path: problem": a price that is no exact decimal or is missing, a store id twice.
    std::vector<std::string> Faults() const;
};

/// An exact decimal such as "449" or "4.99", to the ten-thousandth; none for anything else.
std::optional<DecimalPrice> ParseDecimalPrice(std::string_view text);

/// Stands in for the phone's store. It sells what its catalogue lists, priced in the currency of the player's
/// language, and writes each paid order a receipt shaped like a real one, with a fresh order id. Whoever listens
/// to onShow shows the player the test-purchase sheet and passes on the answer; a test may decide every purchase
/// in advance instead. No money moves.
class SandboxStore final : public InAppPurchases {
public:
    using Behaviour = SandboxStoreBehaviour;

    SandboxStore(ReplyQueue replies, const Clock& clock, std::uint64_t seed,
                 const SandboxStoreCatalogue& catalogue);

    Behaviour behaviour = Behaviour::Show;
    /// A purchase waits for the player's answer.
    Event<const StoreProduct&> onShow;
    /// Does nothing while no purchase waits, so a second answer is lost.
    void Answer(SandboxPurchaseAnswer answer);
    /// The product that waits for an answer, or null.
    const StoreProduct* Showing() const;

    /// Prices every product in the currency of that language ("en", "ru").
    void SetLanguage(std::string_view language);
    const std::string& Currency() const { return _currency->code; }

    void SetListener(Listener listener) override;
    void Initialize(std::function<void(bool ready)> done) override;
    const StoreProduct* Product(const std::string& storeId) const override;
    void Purchase(const std::string& storeId) override;

private:
    StoreProduct* Find(const std::string& storeId);
    void Complete(StoreProduct& product, bool withOrderId);
    void Fail(const StoreProduct* product, PurchaseFailureReason reason);
    std::string NewOrderId();
    std::string Receipt(const StoreProduct& product, bool withOrderId);

    ReplyQueue _replies;
    const Clock& _clock;
    std::uint64_t _seed;
    std::uint64_t _orders = 0;
    std::vector<SandboxCurrency> _currencies;
    const SandboxCurrency* _currency = nullptr;
    std::vector<SandboxProduct> _catalogue;
    std::vector<StoreProduct> _products;
    Listener _listener;
    bool _initialised = false;
    std::optional<std::string> _waiting;
};

}  // namespace quellmor
