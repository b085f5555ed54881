#include "playtest/Autoplay.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "core/rules/OfflineGameService.h"
#include "platform/base/Log.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/input/InputRouter.h"
#include "playtest/Player.h"
#include "playtest/Words.h"
#include "presentation/popup/PopupController.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {
namespace {

/// "1 visit", "2 visits".
std::string Counted(int count, std::string_view thing) {
    return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

using WallClock = std::chrono::steady_clock;

/// Long enough for a window to open or close.
constexpr double Settling = 0.6;
constexpr double LookEvery = 1;
constexpr double TendEvery = 60;
/// The wheel and the search are seldom worth a look: their free turns come back after hours and minutes.
constexpr int WheelEveryRounds = 15;
constexpr int SearchEveryRounds = 5;
/// A field with no kill, no fall and no new stage for this long is stuck.
constexpr double LongestQuiet = 600;
constexpr double LongestDeath = 60;
constexpr double LongestBossFight = 300;
constexpr double StallReport = 3600;
/// Bounds on one visit to a window, so that a round stays short and a game that never takes a tap ends.
constexpr int MostPurchases = 300;
constexpr int MostItemsJudged = 12;
constexpr int MostAttempts = 20;
constexpr int MostPages = 40;
constexpr float NotchesPerPage = 2;

/// As the hero window's power counts them: a point of a chance weighs as much as 25 of a main stat.
constexpr double ChanceWeight = 25;
constexpr std::string_view MainStats[] = {"Attack", "Defense", "Health"};

/// Claims that cost nothing, before any close.
constexpr std::string_view FreeClaims[] = {"rewards/claim", "offline/claim", "level-up"};
constexpr std::string_view Exits[] = {"/close", "/continue", "/cancel"};

/// A figure as the game writes it ("980", "3,500", "13.77K"); none for anything else.
std::optional<double> Amount(std::string_view text) {
    static constexpr std::pair<char, double> Units[] = {{'K', 1e3}, {'M', 1e6}, {'B', 1e9}, {'T', 1e12}};
    double unit = 1;
    for (const auto& [letter, size] : Units) {
        if (!text.empty() && text.back() == letter) {
            unit = size;
            text.remove_suffix(1);
        }
    }
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c != ','; });
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value * unit;
}

const SeenWidget* Named(const std::vector<SeenWidget>& seen, std::string_view name) {
    const auto found = std::ranges::find(seen, name, &SeenWidget::name);
    return found == seen.end() ? nullptr : &*found;
}

/// The bag's stat panel as one number, which rises with every item that makes the hero stronger.
double Power(const std::vector<SeenWidget>& seen) {
    constexpr std::string_view Prefix = "bag/stats/", Suffix = "/value";
    double power = 0;
    for (const SeenWidget& each : seen) {
        if (!each.name.starts_with(Prefix) || !each.name.ends_with(Suffix)) continue;
        const std::string_view type =
            std::string_view(each.name).substr(Prefix.size(), each.name.size() - Prefix.size() - Suffix.size());
        const double weight = std::ranges::find(MainStats, type) != std::end(MainStats) ? 1 : ChanceWeight;
        power += weight * Amount(each.text).value_or(0);
    }
    return power;
}

/// What the player sees of a cell: whether it wears the mark of an item that is worn.
bool Worn(const Handle<Widget>& cell) {
    const auto* item = cell ? cell->Owner().Get<InventoryItem>() : nullptr;
    return item && item->cell && item->cell->equippedMark && item->cell->equippedMark->Active();
}

/// A cell of a grid, and not one of the labels in it.
bool IsCell(const SeenWidget& seen, std::string_view grid) {
    return seen.name.size() > grid.size() + 1 && seen.name.starts_with(grid) && seen.name[grid.size()] == '/' &&
           seen.name.find('/', grid.size() + 1) == std::string::npos;
}

class Autoplayer {
public:
    Autoplayer(Player& player, double seconds)
        : _player(player), _seconds(seconds), _start(EngineTime().real), _wallStart(WallClock::now()) {}

    void Play();

private:
    struct Price {
        double amount;
        std::string page;
    };

    Time& EngineTime() { return _player.GetEngine().time; }
    Scene& GetScene() { return _player.GetEngine().GetScene(); }
    const GameState& State() { return OfflineGameService::Instance(GetScene()).gameState; }
    double Elapsed() { return EngineTime().real - _start; }
    double Wall() const { return std::chrono::duration<double>(WallClock::now() - _wallStart).count(); }
    std::string When() { return fmt::format("at {:.0f} s (wall {:.1f} s)", Elapsed(), Wall()); }
    void Milestone(const std::string& what);

    std::vector<SeenWidget> Survey() { return SurveyWidgets(GetScene()); }
    std::optional<SeenWidget> Seen(std::string_view name);
    bool Shown(std::string_view name) { return Seen(name).has_value(); }
    double Gold();
    void Frame() { _player.Wait(1.0 / _player.GetEngine().frameRateCap); }
    bool TryTap(std::string_view name);
    void TapCell(const Handle<Widget>& cell);
    std::vector<SeenWidget> Scan(std::string_view list);
    bool Open(std::string_view button, std::string_view window);
    void Close(std::string_view window);
    void ClaimRewards();

    void Look();
    void Watch();
    void CheckProgress();
    bool ClearField();
    bool TapWayOut(const std::vector<SeenWidget>& seen);

    void Tend();
    void Automate();
    void Forge();
    void RaiseHero();
    void TidyBag();
    void Judge(const Handle<Widget>& cell, const std::vector<SeenWidget>& cells);
    void FightBoss();
    void SpinWheel();
    void Search();

    Player& _player;
    double _seconds;
    double _start;
    WallClock::time_point _wallStart;
    std::set<std::string> _logged;

    int _kills = 0;
    int _stage = 0;
    int _highestStage = 0;
    double _stageSince = 0;
    int _stallHours = 0;
    int _fallsOnStage = 0;
    bool _dead = false;
    double _deadSince = 0;
    double _lastActivity = 0;
    double _lastGameTime = 0;
    double _clockStillSince = 0;
    int _rounds = 0;
    bool _automated = false;
    /// The cheapest level on offer in the hero window when it was last open, so that the forge takes its turn.
    double _cheapestHeroLevel = 0;
    /// The cells of the bag already judged, with what they showed then: a cell that shows something new is judged
    /// again.
    std::map<const Widget*, std::pair<Handle<Widget>, std::string>> _judged;

    int _statLevels = 0;
    int _skillLevels = 0;
    int _forgeLevels = 0;
    int _equipped = 0;
    int _sold = 0;
    int _bossFights = 0;
    int _falls = 0;
    int _cutShort = 0;
};

void Autoplayer::Milestone(const std::string& what) {
    if (_logged.insert(what).second) Log::Info("Autoplay: {} {}", what, When());
}

std::optional<SeenWidget> Autoplayer::Seen(std::string_view name) {
    for (SeenWidget& seen : Survey()) {
        if (seen.name == name) return std::move(seen);
    }
    return std::nullopt;
}

double Autoplayer::Gold() {
    const std::optional<SeenWidget> counter = Seen("main/gold");
    return counter ? Amount(counter->text).value_or(0) : 0;
}

bool Autoplayer::TryTap(std::string_view name) {
    try {
        _player.Tap(name, 1);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Cells of equal items share a name, so a cell is tapped where it is, through the same hit test as any tap.
void Autoplayer::TapCell(const Handle<Widget>& cell) {
    if (!cell) throw std::runtime_error("a cell went away");
    if (auto* scroll = cell->Owner().Parent()->GetInParents<ScrollView>()) scroll->Reveal(*cell);
    const std::vector<SeenWidget> seen = Survey();
    const auto found = std::ranges::find(seen, cell, &SeenWidget::widget);
    if (found == seen.end()) throw std::runtime_error(fmt::format("{} is not shown", cell->Path()));
    const Vec2 pixel = found->rect.Centre();
    InputRouter input = InputRouter::Of(GetScene());
    const Widget* hit = input.WidgetAt(pixel);
    const Object* object = hit ? &hit->Owner() : nullptr;
    while (object && object != &cell->Owner()) object = object->Parent();
    if (!object)
        throw std::runtime_error(hit ? fmt::format("{} is covered by \"{}\"", found->name, hit->Path())
                                     : fmt::format("{} does not take the pointer", found->name));
    input.PointerDown(pixel);
    input.PointerUp(pixel);
    Frame();
}

/// Every named widget in a scrolling list, also those scrolled out of sight: the wheel turns it from the top a page
/// at a time. Each keeps its reading from where it showed whole.
std::vector<SeenWidget> Autoplayer::Scan(std::string_view list) {
    std::vector<SeenWidget> found;
    const std::optional<SeenWidget> view = Seen(list);
    if (!view) return found;
    const std::string prefix = std::string(list) + "/";
    const auto turn = [&](float notches) {
        InputRouter::Of(GetScene()).Wheel(view->rect.Centre(), notches);
        Frame();
    };
    turn(1000);
    for (int page = 0; page < MostPages; ++page) {
        bool fresh = false;
        for (SeenWidget& seen : Survey()) {
            if (!seen.name.starts_with(prefix)) continue;
            const auto known = std::ranges::find(found, seen.widget, &SeenWidget::widget);
            if (known == found.end()) {
                found.push_back(std::move(seen));
                fresh = true;
            } else if (view->rect.Contains(seen.rect)) {
                *known = std::move(seen);
            }
        }
        if (!fresh) break;
        turn(-NotchesPerPage);
    }
    return found;
}

/// False when the button only says that its window opens at a later stage.
bool Autoplayer::Open(std::string_view button, std::string_view window) {
    if (!TryTap(button)) return false;
    const std::string close = std::string(window) + "/close";
    if (!_player.WaitUntil(2 * Settling, [&] { return Shown(close); })) return false;
    _player.Wait(Settling);
    return true;
}

void Autoplayer::Close(std::string_view window) {
    _player.Tap(std::string(window) + "/close", 1);
    _player.Wait(Settling);
}

void Autoplayer::ClaimRewards() {
    if (!_player.WaitUntil(2 * Settling, [&] { return Shown("rewards/claim"); })) return;
    _player.Wait(Settling);
    TryTap("rewards/claim");
    _player.Wait(Settling);
}

void Autoplayer::Watch() {
    const GameState& state = State();
    // At the start every hero stat is at level 1, so its first level costs its price per level.
    const auto& upgrades = OfflineGameService::Instance(GetScene()).gameConfiguration.statsUpgradeConfigs;
    const auto cheapest = std::ranges::min_element(upgrades, {}, &StatUpgradeConfig::pricePerLevel);
    if (cheapest != upgrades.end() && state.balanceGold >= cheapest->pricePerLevel)
        Milestone("first upgrade affordable");
    if (state.stageKillsCount != _kills) {
        if (state.stageKillsCount > _kills) Milestone("first kill");
        _kills = state.stageKillsCount;
        _lastActivity = Elapsed();
    }
    if (state.stage == _stage) return;
    _stage = state.stage;
    _stageSince = Elapsed();
    _stallHours = 0;
    _fallsOnStage = 0;
    _lastActivity = Elapsed();
    if (_stage > _highestStage) {
        if (_highestStage > 0) Milestone(fmt::format("stage {}", _stage));
        _highestStage = _stage;
    }
}

void Autoplayer::Look() {
    _player.WaitUntil(LookEvery, [this] {
        Watch();
        return false;
    });
    CheckProgress();
    const std::vector<SeenWidget> seen = Survey();
    if (Named(seen, "boss-warning")) Milestone("first boss met");
    const bool dead = Named(seen, "death") != nullptr;
    if (dead && !_dead) {
        ++_falls;
        ++_fallsOnStage;
        _deadSince = Elapsed();
        _lastActivity = Elapsed();
    }
    _dead = dead;
    if (_dead && Elapsed() - _deadSince > LongestDeath)
        throw std::runtime_error("the death window has not closed for a minute");
    if (const SeenWidget* gift = Named(seen, "online-gift/ready");
        gift && PopupController::ActiveWindowsCount(GetScene()) == 0) {
        TryTap("online-gift");
        ClaimRewards();
    }
}

/// A stage that holds the hero for hours is the balance's business and only logged; a game whose clock stands
/// still, or whose field has nothing happen in it, is stuck.
void Autoplayer::CheckProgress() {
    const double game = EngineTime().game;
    if (game != _lastGameTime) {
        _lastGameTime = game;
        _clockStillSince = Elapsed();
    } else if (Elapsed() - _clockStillSince > 10 * LookEvery) {
        throw std::runtime_error("the game's clock stands still");
    }
    if (Elapsed() - _lastActivity > LongestQuiet)
        throw std::runtime_error(fmt::format("no kill, no fall and no new stage for {:.0f} s", LongestQuiet));
    if (Elapsed() - _stageSince >= (_stallHours + 1) * StallReport) {
        ++_stallHours;
        Log::Info("Autoplay: stage {} held for {} h {}, the hero fell {} on it", _stage, _stallHours, When(),
                  Counted(_fallsOnStage, "time"));
    }
}

/// Claims what is given for nothing and closes the rest, leaving the death window to its countdown. False while
/// something still stands over the field.
bool Autoplayer::ClearField() {
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        const std::vector<SeenWidget> seen = Survey();
        if (Named(seen, "death")) return false;
        if (PopupController::ActiveWindowsCount(GetScene()) == 0 && !Named(seen, "level-up")) return true;
        if (!TapWayOut(seen)) _player.Wait(Settling);
        _player.Wait(Settling);
    }
    std::string open;
    for (const SeenWidget& seen : Survey()) {
        const auto* window = seen.widget ? seen.widget->Owner().GetInParents<PopupController>() : nullptr;
        if (window && window->IsOpen() && seen.name.find('/') == std::string::npos) open += " " + seen.name;
    }
    throw std::runtime_error("these windows are left open with no way out:" + open);
}

/// The uncovered way out belongs to the window in front. A free claim that is not ready yet is waited for.
bool Autoplayer::TapWayOut(const std::vector<SeenWidget>& seen) {
    for (const std::string_view claim : FreeClaims) {
        const SeenWidget* button = Named(seen, claim);
        if (!button) continue;
        if (!button->enabled) return false;
        if (TryTap(claim)) return true;
    }
    for (const std::string_view exit : Exits) {
        for (const SeenWidget& button : seen) {
            if (button.enabled && button.name.ends_with(exit) && TryTap(button.name)) return true;
        }
    }
    return false;
}

void Autoplayer::Tend() {
    ++_rounds;
    for (const auto visit :
         {&Autoplayer::Automate, &Autoplayer::Forge, &Autoplayer::RaiseHero, &Autoplayer::TidyBag,
          &Autoplayer::FightBoss, &Autoplayer::SpinWheel, &Autoplayer::Search}) {
        if (!ClearField()) return;
        try {
            (this->*visit)();
        } catch (const std::runtime_error& error) {
            // A banner or a reward that pops up in the middle of a visit covers what it was about to tap.
            ++_cutShort;
            Log::Info("[Autoplay] a visit was cut short: {}", error.what());
        }
    }
    ClearField();
}

/// Once: the skill bar's automation on, and potions drunk below half of the health and of the energy.
void Autoplayer::Automate() {
    if (_automated || !Open("main/menu/hero", "hero")) return;
    if (Open("hero/automation", "automation")) {
        const std::optional<SeenWidget> skills = Seen("automation/auto-skills");
        const auto* toggle = skills ? skills->widget->Owner().Get<Toggle>() : nullptr;
        if (toggle && !toggle->IsOn()) _player.Tap("automation/auto-skills", 1);
        for (const std::string potion : {"automation/health", "automation/energy"}) {
            // The middle of the slider is half.
            if (_player.Find(potion + "/figure").text == "0") _player.Tap(potion + "/slider", 1);
        }
        Close("automation");
        _automated = true;
    }
    Close("hero");
}

/// Raises the worn items, cheapest first, while a level costs no more than the hero window's cheapest.
void Autoplayer::Forge() {
    if (!Open("main/menu/forge", "forge")) return;
    std::map<std::string, double> prices;
    for (const SeenWidget& cell : Scan("forge/grid")) {
        if (!IsCell(cell, "forge/grid") || !Worn(cell.widget)) continue;
        _player.Tap(cell.name, 1);
        const std::optional<SeenWidget> price = Seen("forge/upgrade/upgrade/price");
        if (price && Amount(price->text)) prices[cell.name] = *Amount(price->text);
    }
    for (int bought = 0; bought < MostPurchases && !prices.empty(); ++bought) {
        const auto cheapest = std::ranges::min_element(prices, {}, [](const auto& entry) { return entry.second; });
        if (cheapest->second > Gold() || cheapest->second > _cheapestHeroLevel) break;
        const std::string cell = cheapest->first;
        _player.Tap(cell, 1);
        const std::string level = _player.Find(cell).text;
        _player.Tap("forge/upgrade/upgrade", 1);
        _player.Wait(Settling);
        const std::optional<SeenWidget> price = Seen("forge/upgrade/upgrade/price");
        if (_player.Find(cell).text == level) {
            // The balance fell short: rings and necklaces are paid for in arena coins.
            prices.erase(cell);
            continue;
        }
        ++_forgeLevels;
        Milestone("first upgrade bought");
        if (price && Amount(price->text)) {
            prices[cell] = *Amount(price->text);
        } else {
            prices.erase(cell);
        }
    }
    Close("forge");
}

/// Buys stat and skill levels, the cheapest first, for as long as the gold lasts.
void Autoplayer::RaiseHero() {
    if (!Open("main/menu/hero", "hero")) return;
    std::map<std::string, Price> prices;
    std::string page;
    const auto turnTo = [&](const std::string& tab) {
        if (page == tab) return;
        _player.Tap(tab, 1);
        _player.Wait(Settling);
        page = tab;
    };
    const std::pair<std::string, std::string> pages[] = {{"hero/skills-tab", "hero/skills"},
                                                         {"hero/stats-tab", "hero/stats"}};
    for (const auto& [tab, list] : pages) {
        turnTo(tab);
        for (const SeenWidget& button : Scan(list)) {
            if (button.name.ends_with("/upgrade") && Amount(button.text))
                prices[button.name] = {*Amount(button.text), tab};
        }
    }
    for (int bought = 0; bought < MostPurchases && !prices.empty(); ++bought) {
        const auto cheapest =
            std::ranges::min_element(prices, {}, [](const auto& entry) { return entry.second.amount; });
        _cheapestHeroLevel = cheapest->second.amount;
        if (cheapest->second.amount > Gold()) break;
        const std::string button = cheapest->first;
        turnTo(cheapest->second.page);
        _player.Tap(button, 1);
        const std::optional<double> next = Amount(_player.Find(button).text);
        if (!next || *next == cheapest->second.amount) {
            prices.erase(button);
            continue;
        }
        ++(page == "hero/stats-tab" ? _statLevels : _skillLevels);
        Milestone("first upgrade bought");
        cheapest->second.amount = *next;
    }
    Close("hero");
}

void Autoplayer::TidyBag() {
    if (!Open("main/menu/bag", "bag")) return;
    std::vector<SeenWidget> cells = Scan("bag/grid");
    std::erase_if(cells, [](const SeenWidget& cell) { return !IsCell(cell, "bag/grid"); });
    int judged = 0;
    for (const SeenWidget& cell : cells) {
        if (judged >= MostItemsJudged) break;
        if (!cell.widget || Worn(cell.widget)) continue;
        const auto known = _judged.find(cell.widget.Get());
        if (known != _judged.end() && known->second.first && known->second.second == cell.text) continue;
        ++judged;
        _judged[cell.widget.Get()] = {cell.widget, cell.text};
        Judge(cell.widget, cells);
    }
    Close("bag");
}

/// Puts an item on and keeps it if the hero's stats come out stronger; otherwise puts back what it replaced and
/// sells it. Caskets and hourglasses are used; what is neither worn nor used stays.
void Autoplayer::Judge(const Handle<Widget>& cell, const std::vector<SeenWidget>& cells) {
    TapCell(cell);
    // The bonus box opens only for an advertisement.
    if (Shown("bag/actions/use") && cell->id != "BonusBox") {
        _player.Tap("bag/actions/use", 1);
        ClaimRewards();
        return;
    }
    if (!Shown("bag/actions/equip")) return;
    std::vector<Handle<Widget>> replaced;
    for (const SeenWidget& each : cells) {
        if (Worn(each.widget)) replaced.push_back(each.widget);
    }
    const double power = Power(Survey());
    _player.Tap("bag/actions/equip", 1);
    const double now = Power(Survey());
    std::erase_if(replaced, [](const Handle<Widget>& worn) { return Worn(worn); });
    if (now > power) {
        ++_equipped;
        Milestone("first better item equipped");
        return;
    }
    // What fills a free place and weakens nothing stays on, as a scroll does, whose effects are not stats.
    if (replaced.empty() && now == power) return;
    for (const Handle<Widget>& worn : replaced) {
        TapCell(worn);
        _player.Tap("bag/actions/equip", 1);
    }
    TapCell(cell);
    if (Shown("bag/actions/sell")) {
        _player.Tap("bag/actions/sell", 1);
        ++_sold;
    }
}

/// The personal boss, whenever its button counts tickets.
void Autoplayer::FightBoss() {
    if (!Shown("main/left/boss/badge") || !Open("main/left/boss", "boss")) return;
    const std::optional<SeenWidget> fight = Seen("boss/fight");
    if (fight && fight->enabled) {
        _player.Tap("boss/fight", 1);
        ++_bossFights;
        Milestone("first personal boss fight");
        if (!_player.WaitUntil(LongestBossFight, [&] { return Shown("rewards/claim"); }))
            throw std::runtime_error("the personal boss fight did not end");
        ClaimRewards();
        if (!_player.WaitUntil(10 * Settling, [&] { return Shown("boss/close"); })) return;
        _player.Wait(Settling);
    }
    Close("boss");
}

void Autoplayer::SpinWheel() {
    if (_rounds % WheelEveryRounds != 1 || !Open("main/right/roulette", "roulette")) return;
    if (Shown("roulette/spin/free")) {
        _player.Tap("roulette/spin", 1);
        if (!_player.WaitUntil(20, [&] { return Shown("rewards/claim"); }))
            throw std::runtime_error("the wheel gave nothing");
        ClaimRewards();
    }
    Close("roulette");
}

/// The free searches for knowledge scrolls, which the time spent in the game earns.
void Autoplayer::Search() {
    if (_rounds % SearchEveryRounds != 0 || !Open("main/left/search", "search")) return;
    for (int search = 0; search < MostAttempts; ++search) {
        const std::optional<SeenWidget> limit = Seen("search/free-limit");
        if (!limit || limit->text.starts_with("0/")) break;
        _player.Tap("search/free", 1);
        ClaimRewards();
        if (Seen("search/free-limit")->text == limit->text) break;
    }
    Close("search");
}

void Autoplayer::Play() {
    Watch();
    _lastActivity = Elapsed();
    double nextRound = 0;
    while (Elapsed() + Time::Tolerance < _seconds) {
        Look();
        if (Elapsed() >= nextRound && ClearField()) {
            Tend();
            nextRound = Elapsed() + TendEvery;
        } else {
            ClearField();
        }
    }
    const GameState& state = State();
    Log::Info(
        "Autoplay: done {}: stage {}, level {}, {} gold; bought {} stat, {} skill and {}; equipped {} and "
        "sold {}; {}; the hero fell {}; {} cut short",
        When(), state.stage, state.playerLevel, state.balanceGold, _statLevels, _skillLevels,
        Counted(_forgeLevels, "forge level"), Counted(_equipped, "better item"), _sold,
        Counted(_bossFights, "personal boss fight"), Counted(_falls, "time"), Counted(_cutShort, "visit"));
}

}  // namespace

void Autoplay(Player& player, Words& words) {
    Autoplayer(player, words.Number() * 60).Play();
}

}  // namespace quellmor
