/*
 * Checks how the server keeps a player's record of granted batches when two sides write to it. The
 * operator appends batches, while the game reads the record, pays out those not yet marked and
 * writes it back with status 1. The server merges the game's write instead of storing it as sent:
 * the write can turn a stored batch to received, but neither a stale nor a made-up one removes or
 * adds a batch.
 */
#include "server/ServerFixture.h"

namespace quellmor {
namespace {

/// Batches of gems, written as sparsely as an operator writes them.
Json Gems(int amount) {
    return Json::Array{Json::Object{{"type", 1}, {"value", amount}}};
}

/// The record with batches of gems, each field written as the game writes it.
std::string AsTheGameWrites(std::initializer_list<std::pair<int, int>> statusAndGems) {
    std::string batches;
    for (const auto& [status, gems] : statusAndGems) {
        batches +=
            fmt::format(R"({}{{"status":{},"grantItems":[{{"type":1,"itemId":"","value":{},"quality":0}}]}})",
                        batches.empty() ? "" : ",", status, gems);
    }
    return fmt::format(R"({{"grantItemStates":[{}]}})", batches);
}

struct GrantBatchesTest : ServerFixture {
    Json Add(const Json& grants) const {
        return Operate("/Server/AddGrantItems", {{"PlayFabId", ann.Id()}, {"GrantItems", grants}});
    }
    std::optional<std::string> Stored() {
        const auto data = ann.Do(GetUserDataRequest{{"GrantItems"}}).Data;
        const auto entry = data.find("GrantItems");
        return entry == data.end() ? std::nullopt : std::optional(entry->second.Value);
    }
    /// As "status:gems ...".
    std::string Batches() {
        std::string text;
        // Throws if the player has no record, so call it only once a batch has been added. Just
        // the first item of each batch goes into the text.
        const Json record = Json::Parse(Stored().value());
        for (const Json& batch : record["grantItemStates"].AsArray())
            text += fmt::format("{}{}:{}", text.empty() ? "" : " ", batch["status"].AsInteger(),
                                batch["grantItems"].AsArray()[0]["value"].AsNumber());
        return text;
    }
    void Write(const std::string& record) { ann.Do(UpdateUserDataRequest{{{"GrantItems", record}}}); }

    /// What a launch of the game does: reads the record, grants every new batch and writes it back marked.
    /// Returns the gems granted.
    double Launch() {
        Json record = Json::Parse(Stored().value_or(R"({"grantItemStates":[]})"));
        double gems = 0;
        // Relies on grantItemStates being the first field of the record. Each batch is taken by
        // reference, so Set below changes the record that is written back.
        for (Json& batch : record.AsObject()[0].second.AsArray()) {
            if (batch["status"].AsInteger() == 1) continue;
            gems += batch["grantItems"].AsArray()[0]["value"].AsNumber();
            batch.Set("status", 1);
        }
        Write(record.Text());
        return gems;
    }

    TestPlayer& ann = Guest("ann");
};

TEST_F(GrantBatchesTest, ABatchAddedBetweenLaunchesIsPaidOnceAndTheFirstNeverAgain) {
    EXPECT_EQ(Add(Gems(100))["data"]["Batches"].AsInteger(), 1);
    EXPECT_EQ(Launch(), 100);
    // The second batch arrives unpaid beside the paid one: the next launch pays just its 25, and
    // the one after that nothing.
    EXPECT_EQ(Add(Gems(25))["data"]["Batches"].AsInteger(), 2);
    EXPECT_EQ(Batches(), "1:100 0:25");
    EXPECT_EQ(Launch(), 25);
    EXPECT_EQ(Launch(), 0);
    EXPECT_EQ(Batches(), "1:100 1:25");
}

TEST_F(GrantBatchesTest, TheGamesWriteBackKeepsWhatTheOperatorAddedSinceItRead) {
    Add(Gems(100));
    Add(Gems(40));
    // Stands for a game that read the record before the 40 was added, so its write knows one
    // batch. The server marks that one and keeps the 40 as unpaid.
    Write(AsTheGameWrites({{1, 100}}));
    EXPECT_EQ(Batches(), "1:100 0:40");

    // Later saves repeat the same entry, and still take nothing away.
    Add(Gems(7));
    Write(AsTheGameWrites({{1, 100}}));
    EXPECT_EQ(Batches(), "1:100 0:40 0:7");
}

TEST_F(GrantBatchesTest, ThePlayersOwnWriteOnlyMarksBatchesThatItKnows) {
    // Entries are matched by place and content against the stored 100 and 40. Those beyond the
    // second are dropped, 999 does not match 100, a lone 40 stands in the place of the 100 and
    // marks neither, and a status of 0 or 2 marks nothing.
    const std::pair<std::string, std::string> cases[] = {
        {AsTheGameWrites({{1, 100}, {1, 40}}), "1:100 1:40"},
        {AsTheGameWrites({{1, 100}, {1, 40}, {0, 5000}, {1, 9}}), "1:100 1:40"},
        {AsTheGameWrites({{1, 999}, {1, 40}}), "0:100 1:40"},
        {AsTheGameWrites({{1, 40}}), "0:100 0:40"},
        {AsTheGameWrites({{0, 100}, {2, 40}}), "0:100 0:40"},
        {AsTheGameWrites({}), "0:100 0:40"},
        {"not a record", "0:100 0:40"},
    };
    for (const auto& [written, stored] : cases) {
        SCOPED_TRACE(written);
        // The operator's own update replaces the record outright, which clears the marks left by
        // the round before.
        Operate("/Server/UpdateUserData",
                {{"PlayFabId", ann.Id()}, {"Data", Json::Object{{"GrantItems", R"({"grantItemStates":[]})"}}}});
        Add(Gems(100));
        Add(Gems(40));
        const auto version = ann.Do(GetUserDataRequest{}).DataVersion;
        // The data version rises by one in each case, even when the grant record in the write is
        // ignored.
        EXPECT_EQ(ann.Do(UpdateUserDataRequest{{{"GrantItems", written}, {"GameState", "{}"}}}).DataVersion,
                  version + 1);
        EXPECT_EQ(Batches(), stored);
    }

    // A received batch stays received, whatever the game writes of it.
    Write(AsTheGameWrites({{1, 100}}));
    // The status of 0 does not undo the earlier 1, and the same write still marks the 40.
    Write(AsTheGameWrites({{0, 100}, {1, 40}}));
    EXPECT_EQ(Batches(), "1:100 1:40");
}

TEST_F(GrantBatchesTest, APlayerCannotGrantItselfABatch) {
    // No operator batch exists yet, so there is nothing to mark and the key is not stored at all.
    Write(AsTheGameWrites({{0, 100}}));
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_EQ(ann.Do(GetUserDataRequest{}).DataVersion, 1);
}

TEST_F(GrantBatchesTest, TheOperatorsBatchIsCheckedAndAFaultyOneChangesNothing) {
    Add(Json::Array{Json::Object{{"type", 0}, {"value", 3600}},
                    Json::Object{{"type", 2}, {"itemId", "HealthPotion"}, {"value", 2}, {"quality", 3}},
                    Json::Object{{"type", 3}, {"value", 0.5f}}});
    const std::string before = Stored().value();
    EXPECT_EQ(Json::Parse(before)["grantItemStates"].AsArray()[0]["grantItems"].AsArray().size(), 3);

    // In order: an empty list, a lone object in place of a list, an unknown type, a value of 0, a
    // negative one, type 2 without its itemId, a quality out of range, and a type given as text.
    const Json faulty[] = {
        Json::Array{},
        Json(Gems(1).AsArray()[0]),
        Json::Array{Json::Object{{"type", 4}, {"value", 1}}},
        Json::Array{Json::Object{{"type", 1}, {"value", 0}}},
        Json::Array{Json::Object{{"type", 1}, {"value", -5}}},
        Json::Array{Json::Object{{"type", 2}, {"value", 1}}},
        Json::Array{Json::Object{{"type", 1}, {"value", 1}, {"quality", 6}}},
        Json::Array{Json::Object{{"type", "GemAmount"}, {"value", 1}}},
    };
    for (const Json& grants : faulty) {
        SCOPED_TRACE(grants.Text());
        EXPECT_EQ(Add(grants)["error"].AsString(), "InvalidParams");
    }
    EXPECT_EQ(Stored(), before);

    const Json noPlayer = Operate("/Server/AddGrantItems", {{"PlayFabId", "0000"}, {"GrantItems", Gems(1)}});
    EXPECT_EQ(noPlayer["error"].AsString(), "AccountNotFound");
    const auto withoutKey =
        Fetch({.url = "/Server/AddGrantItems",
               .body = Json(Json::Object{{"PlayFabId", ann.Id()}, {"GrantItems", Gems(1)}}).Text()});
    EXPECT_EQ(withoutKey.status, 401);

    // A record that cannot be read is the operator's to replace, never to lose under a new batch.
    Operate("/Server/UpdateUserData", {{"PlayFabId", ann.Id()}, {"Data", Json::Object{{"GrantItems", "[oops"}}}});
    EXPECT_EQ(Add(Gems(1))["error"].AsString(), "InvalidParams");
    EXPECT_EQ(Stored(), "[oops");
}

}  // namespace
}  // namespace quellmor
