#include "playtest/Commands.h"

#include <iostream>
#include <map>

#include "platform/base/Numbers.h"
#include "platform/json/Json.h"
#include "playtest/Player.h"
#include "playtest/Words.h"

namespace quellmor {
namespace {

constexpr double DefaultPatience = 10;

void Tap(Player& player, Words& words) {
    player.Hold(words.Word(), 0);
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

template <bool Shown>
void WaitFor(Player& player, Words& words) {
    const std::string_view name = words.Word();
    if (!player.WaitUntil(words.Number(DefaultPatience), [&] { return player.Look(name).has_value() == Shown; })) {
        throw std::runtime_error(fmt::format("{} {}", name, Shown ? "did not show" : "is still shown"));
    }
}

void Expect(Player& player, Words& words) {
    const SeenWidget seen = player.Find(words.Word());
    if (seen.text != words.Rest()) throw std::runtime_error(fmt::format("{} says \"{}\"", seen.name, seen.text));
}

void Widgets(Player& player, Words&) {
    for (const SeenWidget& seen : SurveyWidgets(player.GetEngine().GetScene())) {
        Json::Array rect;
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

const std::map<std::string_view, void (*)(Player&, Words&)> Commands = {
    {"tap", Tap},         {"hold", Hold},           {"drag", Drag},           {"type", Type},
    {"wait", Wait},       {"until", WaitFor<true>}, {"gone", WaitFor<false>}, {"expect", Expect},
    {"widgets", Widgets}, {"shot", Shot},
};

}  // namespace

void RunCommand(Player& player, std::string_view line) {
    Words words(line);
    if (words.Empty()) return;
    const auto command = Commands.find(words.Word());
    if (command == Commands.end()) throw std::runtime_error("unknown command");
    command->second(player, words);
    if (!words.Empty()) throw std::runtime_error("too many arguments");
}

}  // namespace quellmor
