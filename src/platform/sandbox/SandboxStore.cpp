/*
 * Sells a catalogue's products without a real payment. Purchase does nothing but fail until the
 * reply to Initialize has run; after that it decides at once by behaviour, or keeps the store id
 * in _waiting and raises onShow until Answer takes it. Both ways end in Complete or Fail, which
 * post a copy of the product to the listener. _products and _catalogue run in parallel: index i is
 * the same product in both, with its present price in one and its whole price list in the other.
 */
#include "platform/sandbox/SandboxStore.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <set>

#include <fmt/format.h>

#include "platform/base/Files.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

constexpr std::string_view PackageName = "org.quellmor.game";
constexpr int PriceDecimals = 4;

std::string Priced(const SandboxCurrency& currency, const std::string& amount) {
    // The pattern comes from the catalogue, so fmt can check it only at run time and throws a
    // format_error for a bad one.
    return fmt::format(fmt::runtime(currency.priceText), amount);
}

bool ShowsAmount(const SandboxCurrency& currency) {
    try {
        // Tries the pattern with an amount: "{0} USD" becomes "1 USD" and passes, while a plain
        // "USD" comes back unchanged and is refused.
        return Priced(currency, "1") != currency.priceText;
    } catch (const fmt::format_error&) {
        return false;
    }
}

}  // namespace

std::optional<DecimalPrice> ParseDecimalPrice(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    // At most 12 whole digits and 4 decimals make 16 digits, which fit in 64 bits, so the
    // arithmetic below cannot overflow. Signs and spaces are refused as non-digits.
    if (whole.empty() || whole.size() > 12 || !digits(whole) || !digits(fraction)) return std::nullopt;
    // A point needs one to four digits after it: "4." and "4.99999" are refused, "449" is not.
    if (point != std::string_view::npos && (fraction.empty() || fraction.size() > PriceDecimals))
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), value);
    // Appends exactly four decimals, with zeros for the absent ones: "4.99" goes from 4 through
    // 49, 499 and 4990 to 49900.
    for (int i = 0; i < PriceDecimals; ++i)
        value = value * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
    return DecimalPrice{value};
}

SandboxStoreCatalogue SandboxStoreCatalogue::Load(const std::filesystem::path& file) try {
    // Only a JsonError gets the file's name put in front; other exceptions pass through as they
    // are.
    return FromJsonText<SandboxStoreCatalogue>(ReadFile(file), JsonStyle::Content);
} catch (const JsonError& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

std::vector<std::string> SandboxStoreCatalogue::Faults() const {
    std::vector<std::string> faults;
    if (currencies.empty()) faults.emplace_back("/currencies: no currency to sell in");
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        if (!ShowsAmount(currencies[i]))
            faults.push_back(fmt::format("/currencies/{}/priceText: needs the amount as {{0}}", i));
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const SandboxProduct& product = products[i];
        // The first insert of an id succeeds, so a duplicate is reported at its later index.
        if (!seen.insert(product.storeId).second)
            faults.push_back(fmt::format("/products/{}/storeId: {} is listed twice", i, product.storeId));
        if (product.storeSpecificId.empty())
            faults.push_back(fmt::format("/products/{}/storeSpecificId: empty", i));
        for (const SandboxCurrency& currency : currencies) {
            const auto price = product.prices.find(currency.code);
            if (price == product.prices.end())
                faults.push_back(fmt::format("/products/{}/prices: no price in {}", i, currency.code));
            else if (!ParseDecimalPrice(price->second))
                faults.push_back(fmt::format("/products/{}/prices/{}: \"{}\" is not an exact decimal such as 4.99",
                                             i, currency.code, price->second));
        }
    }
    return faults;
}

SandboxStore::SandboxStore(ReplyQueue replies, const Clock& clock, std::uint64_t seed,
                           const SandboxStoreCatalogue& catalogue)
    : _replies(std::move(replies)),
      _clock(clock),
      _seed(seed),
      _currencies(catalogue.currencies),
      _catalogue(catalogue.products) {
    // SetLanguage takes the first currency without asking, so an empty list has to stop here.
    if (_currencies.empty()) throw std::invalid_argument("The sandbox store has no currency to sell in");
    for (const SandboxProduct& product : _catalogue)
        _products.push_back({.id = product.storeId, .storeSpecificId = product.storeSpecificId});
    // Sets _currency, which Currency reads through without a null check, and fills in the first
    // prices.
    SetLanguage("");
}

void SandboxStore::SetLanguage(std::string_view language) {
    _currency = &_currencies.front();
    // There is no break, so the last currency that lists the language wins; when none does, the
    // first one stays. _currency points into _currencies, which must therefore not change after
    // construction.
    for (const SandboxCurrency& currency : _currencies)
        if (std::ranges::find(currency.languages, language) != currency.languages.end()) _currency = &currency;
    for (std::size_t i = 0; i < _products.size(); ++i) {
        const auto price = _catalogue[i].prices.find(_currency->code);
        // A product with no price in this currency shows "0". An amount that does not parse keeps
        // its text in the price string but gets a default DecimalPrice.
        const std::string amount = price == _catalogue[i].prices.end() ? "0" : price->second;
        StoreProduct& product = _products[i];
        product.localizedPrice = ParseDecimalPrice(amount).value_or(DecimalPrice{});
        product.localizedPriceString = Priced(*_currency, amount);
        product.isoCurrencyCode = _currency->code;
    }
}

void SandboxStore::SetListener(Listener listener) {
    _listener = std::move(listener);
    // A purchase of the scene before is nobody's any more.
    _waiting.reset();
}

void SandboxStore::Initialize(std::function<void(bool ready)> done) {
    _replies.Post([this, done = std::move(done)] {
        // Set when the reply runs, not when Initialize is called, so a purchase made in between
        // still fails as unavailable.
        _initialised = true;
        if (done) done(true);
    });
}

// Unlike Product, this ignores _initialised and gives write access, which Complete needs to store
// the receipt.
StoreProduct* SandboxStore::Find(const std::string& storeId) {
    const auto found = std::ranges::find(_products, storeId, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

const StoreProduct* SandboxStore::Product(const std::string& storeId) const {
    if (!_initialised) return nullptr;
    const auto found = std::ranges::find(_products, storeId, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

const StoreProduct* SandboxStore::Showing() const {
    return _waiting ? Product(*_waiting) : nullptr;
}

void SandboxStore::Purchase(const std::string& storeId) {
    if (!_initialised) return Fail(nullptr, PurchaseFailureReason::PurchasingUnavailable);
    StoreProduct* product = Find(storeId);
    if (!product) return Fail(nullptr, PurchaseFailureReason::ProductUnavailable);
    // Reports the product just asked for, not the one that waits; the waiting purchase goes on
    // untouched.
    if (_waiting) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
    switch (behaviour) {
        case Behaviour::Show:
            // Set before the event, so that a listener may answer from inside onShow.
            _waiting = storeId;
            onShow.Raise(*product);
            return;
        case Behaviour::Pay: return Complete(*product, true);
        case Behaviour::PayWithoutOrderId: return Complete(*product, false);
        case Behaviour::Decline: return Fail(product, PurchaseFailureReason::PaymentDeclined);
        case Behaviour::Cancel: return Fail(product, PurchaseFailureReason::UserCancelled);
    }
}

void SandboxStore::Answer(SandboxPurchaseAnswer answer) {
    if (!_waiting) return;
    // Empties _waiting before the outcome is posted, so a new purchase can start and a second
    // answer finds nothing.
    StoreProduct* product = Find(*std::exchange(_waiting, std::nullopt));
    if (!product) return;
    switch (answer) {
        case SandboxPurchaseAnswer::Pay: return Complete(*product, true);
        case SandboxPurchaseAnswer::Decline: return Fail(product, PurchaseFailureReason::PaymentDeclined);
        case SandboxPurchaseAnswer::Cancel: return Fail(product, PurchaseFailureReason::UserCancelled);
    }
}

void SandboxStore::Complete(StoreProduct& product, bool withOrderId) {
    product.receipt = Receipt(product, withOrderId);
    // Copies the product with its receipt, so a later purchase or change of language cannot alter
    // this reply. _listener is read when the reply runs, so one set in the meantime gets it.
    _replies.Post([this, bought = product] {
        if (_listener.onPurchaseComplete) _listener.onPurchaseComplete(bought);
    });
}

void SandboxStore::Fail(const StoreProduct* product, PurchaseFailureReason reason) {
    // The reply keeps its own copy, and the listener gets a pointer to that, or null when no
    // product was found; the pointer is good only during the call.
    std::optional<StoreProduct> failed;
    if (product) failed = *product;
    _replies.Post([this, failed, reason] {
        if (_listener.onPurchaseFailed) _listener.onPurchaseFailed(failed ? &*failed : nullptr, reason);
    });
}

std::string SandboxStore::NewOrderId() {
    // The order count changes with each call, so two orders at the same clock reading still have
    // different seeds.
    std::seed_seq seed{_seed, static_cast<std::uint64_t>(_clock.Now()), ++_orders};
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = "GPA.";
    for (const int group : {4, 4, 4, 5}) {
        // "GPA." is four characters long, so the first group gets no dash: the id looks like
        // GPA.1234-5678-9012-34567.
        if (id.size() > 4) id += '-';
        for (int i = 0; i < group; ++i) id += static_cast<char>('0' + digit(random));
    }
    return id;
}

// The order id sits two texts deep, in the purchase's own record inside the payload, as stores write it.
std::string SandboxStore::Receipt(const StoreProduct& product, bool withOrderId) {
    // Drawn even when the receipt leaves it out, because the token is made from its part after
    // "GPA.".
    const std::string orderId = NewOrderId();
    const std::string token = fmt::format("sandbox-token-{}", orderId.substr(4));
    Json purchase = Json::Object{};
    if (withOrderId) purchase.Set("orderId", orderId);
    purchase.Set("packageName", PackageName);
    purchase.Set("productId", product.id);
    purchase.Set("purchaseTime", _clock.Now());
    purchase.Set("purchaseState", 0);
    purchase.Set("purchaseToken", token);
    const Json payload = Json::Object{{"json", purchase.Text()}, {"signature", "sandbox"}};
    return Json(Json::Object{{"Store", "Sandbox"}, {"TransactionID", token}, {"Payload", payload.Text()}}).Text();
}

}  // namespace quellmor
