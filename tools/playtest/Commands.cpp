/*
 * Turns one line of a playtest script into one action on the running game. RunCommand takes the
 * first word, finds its handler in a table, and lets that handler take its arguments from the same
 * Words, so what is left there afterwards counts as surplus. Handlers act through the Player,
 * print JSON to standard output, or compare the saved state, the hero's stats, a mixer level or a
 * widget's text with an expected value. Failure is reported by throwing. A handler that returns
 * normally is followed by a check for cut text.
 */
#include "playtest/Commands.h"

#include <iostream>
#include <map>

#include "battle/fighters/BaseCharacter.h"
#include "battle/metrics/MetricsCalculator.h"
#include "battle/spawning/TeamContexts.h"
#include "core/state/GameStateDto.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Numbers.h"
#include "platform/json/Records.h"
#include "playtest/Autoplay.h"
#include "playtest/Launching.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/Words.h"

namespace quellmor {
namespace {

// Seconds to wait. The until, gone and change commands take another figure as their last argument;
// the wait for a hero is fixed at this one.
constexpr double DefaultPatience = 10;

void Tap(Player& player, Words& words) {
    // The name is taken in a statement of its own because C++ leaves the order of evaluating call
    // arguments open; inside one call the number could be read first. The handlers below do the
    // same.
    const std::string_view name = words.Word();
    player.Tap(name, static_cast<int>(words.Number(1)));
}

void Hold(Player& player, Words& words) {
    const std::string_view name = words.Word();
    player.Hold(name, words.Number());
}

void Drag(Player& player, Words& words) {
    const std::string_view from = words.Word();
    player.Drag(from, words.Word());
}

void Type(Player& player, Words& words) {
    const std::string_view name = words.Word();
    player.Type(name, words.Rest());
}

void Wait(Player& player, Words& words) {
    player.Wait(words.Number());
}

// Instantiated twice: true waits for the widget to appear, false for it to go. The condition is
// polled, so a widget that is already in the wanted state passes.
template <bool Shown>
void WaitFor(Player& player, Words& words) {
    const std::string_view name = words.Word();
    if (!player.WaitUntil(words.Number(DefaultPatience), [&] { return player.Look(name).has_value() == Shown; })) {
        throw std::runtime_error(fmt::format("{} {}", name, Shown ? "did not show" : "is still shown"));
    }
}

void Load(Player& player, Words& words) {
    player.RestartWith(words.Word());
    // A restart by load or away is followed by signing in, whereas the plain restart command
    // leaves that step to the script.
    SignIn(player);
}

void Away(Player& player, Words& words) {
    player.Restart(words.Number());
    SignIn(player);
}

void StartAs(Player& player, Words& words) {
    Start(player, words.Word());
}

void MonkeyAround(Player& player, Words& words) {
    Monkey(player, static_cast<int>(words.Number()));
}

void Metrics(Player& player, Words& words) {
    auto& metrics = player.GetEngine().GetScene().Require<MetricsCalculator>();
    metrics.timeScale = static_cast<float>(words.Number());
    metrics.Owner().SetActive(true);
}

void Zone(Player& player, Words& words) {
    player.SetLocalOffset(words.Number());
}

void Ads(Player& player, Words& words) {
    const std::string_view name = words.Word();
    const std::optional<SandboxAdBehaviour> behaviour = EnumNamed<SandboxAdBehaviour>(name);
    if (!behaviour) throw std::runtime_error(fmt::format("no advertisement behaves as {}", name));
    player.GetGame().Ads().behaviour = *behaviour;
}

void Store(Player& player, Words& words) {
    const std::string_view name = words.Word();
    const std::optional<SandboxStoreBehaviour> behaviour = EnumNamed<SandboxStoreBehaviour>(name);
    if (!behaviour) throw std::runtime_error(fmt::format("no purchase behaves as {}", name));
    player.GetGame().Store().behaviour = *behaviour;
}

void Restart(Player& player, Words&) {
    player.Restart(0);
}

// Returns a copy, since callers pass a temporary document that is destroyed at the end of their
// expression; a reference into it would dangle.
Json At(const Json& whole, std::string_view pointer) {
    const Json* value = whole.AtPointer(pointer);
    if (!value) throw std::runtime_error(fmt::format("there is nothing at {}", pointer));
    return *value;
}

// Each call writes the current state out and parses it again, so a caller that polls must call
// this anew to see a change.
Json SavedState(Player& player) {
    return Json::Parse(player.GetGame().State().AsDto().Text());
}

/// Between stages the field stands empty for a moment, so this waits for the next hero.
Json HeroStats(Player& player) {
    // Looked up afresh on every poll and once more for the result, so no pointer to a fighter is
    // kept while frames run.
    const auto hero = [&]() -> const PlayerAI* {
        const PlayerContext* side = PlayerContext::Instance(player.GetEngine().GetScene());
        return side && side->playerAI && !side->playerAI->IsDead() ? side->playerAI.Get() : nullptr;
    };
    if (!player.WaitUntil(DefaultPatience, [&] { return hero() != nullptr; }))
        throw std::runtime_error("there is no hero in the field");
    return ToJson(hero()->stats);
}

std::partial_ordering Compare(const Json& a, const Json& b) {
    if (a.IsInteger() && b.IsInteger()) return a.AsInteger() <=> b.AsInteger();
    if (a.IsNumber() && b.IsNumber()) return a.AsNumber() <=> b.AsNumber();
    return a == b ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

void ExpectValue(const Json& actual, Words& words) {
    const std::string_view relation = words.Word();
    // The rest of the line is parsed as JSON, so an expected string needs its quotes. With `expect
    // /stage >= 5` and a stage of 7 the order is greater, and ">=" holds.
    const std::partial_ordering order = Compare(actual, Json::Parse(words.Rest()));
    const std::map<std::string_view, bool> holds{{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                 {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    if (!holds.contains(relation)) throw std::runtime_error("unknown comparison");
    if (!holds.at(relation)) throw std::runtime_error("the value is " + actual.Text());
}

// The first character picks the source: "/" a pointer into the saved state, "$" one into the
// hero's stats, "@" a mixer level, anything else a widget whose text must match exactly. The "$"
// and "@" are stripped, so "$/x" looks up "/x".
void Expect(Player& player, Words& words) {
    const std::string_view subject = words.Word();
    if (subject.starts_with('/')) return ExpectValue(At(SavedState(player), subject), words);
    if (subject.starts_with('$')) return ExpectValue(At(HeroStats(player), subject.substr(1)), words);
    if (subject.starts_with('@'))
        return ExpectValue(Json(player.GetEngine().services.mixer.Level(std::string(subject.substr(1)))), words);
    const SeenWidget seen = player.Find(subject);
    if (seen.text != words.Rest()) throw std::runtime_error(fmt::format("{} says \"{}\"", seen.name, seen.text));
}

void Change(Player& player, Words& words) {
    const std::string_view pointer = words.Word();
    const double step = words.Number();
    // The baseline is read when the command starts, so a change that has already finished is not
    // counted.
    const double before = At(SavedState(player), pointer).AsNumber();
    double after = before;
    // Waiting stops at the first reading that differs. If a value goes from 100 to 110 and then to
    // 120, a step of 20 fails when a poll falls between the two. A step of 0 can never pass.
    if (!player.WaitUntil(words.Number(DefaultPatience), [&] {
            after = At(SavedState(player), pointer).AsNumber();
            return after != before;
        }))
        throw std::runtime_error("the value did not change");
    if (after - before != step) throw std::runtime_error(fmt::format("the value changed by {}", after - before));
}

void State(Player& player, Words& words) {
    // std::endl flushes, so a program reading the output gets the value before the next command
    // runs.
    std::cout << At(SavedState(player), words.Rest()).Text() << std::endl;
}

void Configuration(Player& player, Words& words) {
    const Json record = ToJson(GameConfigurationDto::Of(player.GetGame().Content().configuration));
    std::cout << At(record, words.Rest()).Text() << std::endl;
}

void Widgets(Player& player, Words&) {
    for (const SeenWidget& seen : SurveyWidgets(player.GetEngine().GetScene())) {
        Json::Array rect;
        // Position first, then size, each rounded to a whole number.
        for (const float value : {seen.rect.min.x, seen.rect.min.y, seen.rect.Size().x, seen.rect.Size().y}) {
            rect.emplace_back(RoundToInt(value));
        }
        Json line =
            Json::Object{{"name", seen.name}, {"text", seen.text}, {"rect", rect}, {"enabled", seen.enabled}};
        if (seen.truncated) line.Set("truncated", true);
        std::cout << line.Text() << std::endl;
    }
}

void Shot(Player& player, Words& words) {
    player.Shoot(words.Word());
}

/// Every command ends with a look at what is shown. Each widget above a cut text is marked too, and the one
/// furthest down names it best.
void RequireNothingCut(Player& player) {
    const std::vector<SeenWidget> seen = SurveyWidgets(player.GetEngine().GetScene());
    const SeenWidget* deepest = nullptr;
    for (const SeenWidget& widget : seen) {
        // The strict comparison keeps the first of several cut widgets at the same depth.
        if (widget.truncated &&
            (!deepest || std::ranges::count(widget.name, '/') > std::ranges::count(deepest->name, '/')))
            deepest = &widget;
    }
    if (deepest) throw std::runtime_error(fmt::format("{} is cut: \"{}\"", deepest->name, deepest->text));
}

const std::map<std::string_view, void (*)(Player&, Words&)> Commands = {
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"type", Type},
    {"wait", Wait},
    {"until", WaitFor<true>},
    {"gone", WaitFor<false>},
    {"expect", Expect},
    {"change", Change},
    {"widgets", Widgets},
    {"shot", Shot},
    {"state", State},
    {"configuration", Configuration},
    {"load", Load},
    {"away", Away},
    {"restart", Restart},
    {"start", StartAs},
    {"monkey", MonkeyAround},
    {"autoplay", Autoplay},
    {"metrics", Metrics},
    {"zone", Zone},
    {"ads", Ads},
    {"store", Store},
};

}  // namespace

// A blank line does nothing and skips the check for cut text. Surplus arguments are noticed only
// after the handler has run: `restart now` restarts the game and then throws.
void RunCommand(Player& player, std::string_view line) {
    Words words(line);
    if (words.Empty()) return;
    const auto command = Commands.find(words.Word());
    if (command == Commands.end()) throw std::runtime_error("unknown command");
    command->second(player, words);
    if (!words.Empty()) throw std::runtime_error("too many arguments");
    RequireNothingCut(player);
}

}  // namespace quellmor
