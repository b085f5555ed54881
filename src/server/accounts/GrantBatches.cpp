#include "server/accounts/GrantBatches.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/json/Records.h"
#include "server/accounts/Refusal.h"

namespace quellmor::GrantBatches {
namespace {

constexpr std::int32_t Received = 1;
constexpr long GrantTypes = 4;
constexpr long Qualities = 6;
constexpr long MaxGrants = 100;

// The record as the game writes it. Numbers stay numbers, so a kind or status that this server does not know
// passes through unchanged.
struct Grant {
    std::int32_t type = 0;
    std::string itemId;
    float value = 0;
    std::int32_t quality = 0;
    QUELLMOR_FIELDS(type, itemId, value, quality)

    bool operator==(const Grant&) const = default;
};

struct Batch {
    std::int32_t status = 0;
    std::vector<Grant> grantItems;
    QUELLMOR_FIELDS(status, grantItems)
};

struct Record {
    std::vector<Batch> grantItemStates;
    QUELLMOR_FIELDS(grantItemStates)
};

void Check(const Grant& grant) {
    RequireRange("A grant's type", grant.type, 0, GrantTypes - 1);
    RequireRange("A grant's quality", grant.quality, 0, Qualities - 1);
    RequireLength("A grant's itemId", grant.itemId, grant.type == 2 ? 1 : 0, 100);
    if (!std::isfinite(grant.value) || grant.value <= 0)
        throw Refusal(Refusal::Code::InvalidParams, "A grant's value must be above 0");
}

std::optional<Record> Read(std::string_view text) {
    try {
        return FromJsonText<Record>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string Appended(const std::optional<std::string>& stored, const Json& grantItems) {
    auto grants = FromJson<std::vector<Grant>>(grantItems);
    RequireRange("The number of GrantItems", std::ssize(grants), 1, MaxGrants);
    for (const Grant& grant : grants) Check(grant);

    std::optional<Record> record = stored ? Read(*stored) : Record{};
    if (!record)
        throw Refusal(Refusal::Code::InvalidParams,
                      "The player's GrantItems cannot be read; replace it with Server/UpdateUserData");
    record->grantItemStates.push_back({.status = 0, .grantItems = std::move(grants)});
    return ToJsonText(*record);
}

std::optional<std::string> MarkedReceived(const std::optional<std::string>& stored, std::string_view written) {
    if (!stored) return std::nullopt;
    std::optional<Record> record = Read(*stored);
    const std::optional<Record> marks = Read(written);
    if (!record || !marks) return stored;

    bool marked = false;
    const auto known = std::min(record->grantItemStates.size(), marks->grantItemStates.size());
    for (std::size_t i = 0; i < known; ++i) {
        Batch& batch = record->grantItemStates[i];
        const Batch& mark = marks->grantItemStates[i];
        if (batch.status != Received && mark.status == Received && mark.grantItems == batch.grantItems) {
            batch.status = Received;
            marked = true;
        }
    }
    return marked ? ToJsonText(*record) : stored;
}

}  // namespace quellmor::GrantBatches
