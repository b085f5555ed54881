/*
 * Runs the game on a simulated device and plays it through named widgets. Launch and Quit create
 * and destroy the Game, while the preferences, credentials, assets and window belong to the Player
 * and outlast a restart. Frames run only through RunFrame, on the wall clock or on a manual clock
 * that it moves itself. The gestures find a widget by name, check through Reach that the pointer
 * gets to it, and then feed the input router.
 */
#include "playtest/Player.h"

#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "core/state/GameStateDto.h"
#include "platform/base/Numbers.h"
#include "playtest/StyleSheet.h"

namespace quellmor {
namespace {

constexpr std::chrono::seconds LongestServiceCall{60};
constexpr int DragSteps = 10;

}  // namespace

// Members are initialised in the order of their declaration, so _options and _scratch have to stay
// before _data, and _rasterizer before _assets. The game is launched last, when everything it
// refers to exists.
Player::Player(PlaytestOptions options)
    : _options(std::move(options)),
      _data(_options.data.empty() ? _scratch.Path() : _options.data),
      _preferences(_data.PreferencesFile()),
      _rasterizer(FontFolder()),
      _assets(ContentFolder(), _rasterizer),
      _mixer(ContentFolder() / "sounds") {
    Launch();
}

Player::~Player() {
    Quit();
}

// The count of launches goes into the upper half of the seed: with seed 1, the first launch uses 1
// and the second 1 + 4294967296 = 4294967297.
void Player::Launch() {
    Clock& clock = _options.realtime ? static_cast<Clock&>(_wallClock) : _virtualClock;
    // Each launch draws differently, or new items would get the uuids of saved ones.
    const std::uint64_t seed = _options.seed + (std::uint64_t{_launches++} << 32);
    _game.emplace(Services{clock, _preferences, _credentials, _desktop, _assets, _mixer, _data.DeviceId(), seed},
                  GameOptions{_data.Path(), _options.server, PasswordCost::LowestForTests, _options.platform,
                              _options.roomDelay});
    GetEngine().viewport.pixels = _options.size;
    if (_options.styleSheet) GetEngine().LoadScene(BuildStyleSheet);
    RunFrame();
}

void Player::Quit() {
    // The game is absent if an earlier launch failed, and GetEngine would then read an empty
    // optional.
    if (_game) GetEngine().Quit();
    _game.reset();
}

void Player::Restart(double secondsAway) {
    if (_options.realtime && secondsAway != 0) throw std::runtime_error("the wall clock cannot be moved");
    // The clock moves between quitting and launching, so the old game ends at the old time and the
    // new one starts after the gap.
    Quit();
    _virtualClock.Advance(secondsAway);
    Launch();
}

void Player::RestartWith(const std::filesystem::path& savedRecord) {
    std::string record = ReadFile(_options.scriptFolder / savedRecord);
    // The record is stored only after quitting, or what the game saves on its way out could
    // replace it.
    Quit();
    _preferences.SetString(GameStateDto::Key, std::move(record));
    Launch();
}

double Player::RunFrame() {
    if (GetEngine().QuitRequested()) throw std::runtime_error("the game has quit");
    double seconds = 1.0 / GetEngine().frameRateCap;
    if (_options.realtime) {
        const auto before = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    } else {
        // Pending service calls are answered before virtual time moves, so a slow service costs no
        // game time.
        if (!GetEngine().replies.DeliverAll(LongestServiceCall))
            throw std::runtime_error("a service call got no answer");
        _virtualClock.Advance(seconds);
    }
    GetEngine().RunFrame(seconds);
    return seconds;
}

void Player::Wait(double seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Player::WaitUntil(double seconds, const std::function<bool()>& done) {
    for (double waited = 0; !done(); waited += RunFrame()) {
        // Time is added up from rounded fractions, and the tolerance prevents an extra frame when
        // the sum ends just short of the goal. With zero seconds no frame runs, but the condition
        // is still asked once.
        if (waited + Time::Tolerance >= seconds) return false;
    }
    return true;
}

std::optional<SeenWidget> Player::Look(std::string_view name) {
    for (SeenWidget& seen : SurveyWidgets(GetEngine().GetScene())) {
        if (seen.name == name) return seen;
    }
    return std::nullopt;
}

SeenWidget Player::Find(std::string_view name) {
    RevealWidget(GetEngine().GetScene(), name);
    const std::optional<SeenWidget> seen = Look(name);
    if (!seen) throw std::runtime_error(fmt::format("{} is not shown", name));
    return *seen;
}

Vec2 Player::Reach(std::string_view name) {
    const SeenWidget seen = Find(name);
    const Widget* hit = Input().WidgetAt(seen.rect.Centre());
    // The widget hit at the centre may be a part of the one wanted, such as a label in a button,
    // so its parents are searched too.
    for (const Object* object = hit ? &hit->Owner() : nullptr; object; object = object->Parent()) {
        if (object == &seen.widget->Owner()) return seen.rect.Centre();
    }
    throw std::runtime_error(hit ? fmt::format("{} is covered by \"{}\"", name, hit->Path())
                                 : fmt::format("{} does not take the pointer", name));
}

void Player::Tap(std::string_view name, int times) {
    const Vec2 pixel = Reach(name);
    for (int tap = 0; tap < times; ++tap) {
        Input().PointerDown(pixel);
        Input().PointerUp(pixel);
    }
    // The tap may have ended the game, and RunFrame throws once quitting is requested.
    if (!GetEngine().QuitRequested()) RunFrame();
}

void Player::Hold(std::string_view name, double seconds) {
    const Vec2 pixel = Reach(name);
    Input().PointerDown(pixel);
    Wait(seconds);
    Input().PointerUp(pixel);
    if (!GetEngine().QuitRequested()) RunFrame();
}

void Player::Drag(std::string_view from, std::string_view to) {
    const Vec2 end = Find(to).rect.Centre();
    // Found last, because revealing it may scroll, and the press has to land where it is now.
    const Vec2 start = Reach(from);
    Input().PointerDown(start);
    for (int step = 1; step <= DragSteps; ++step) {
        Input().PointerMove(Lerp(start, end, static_cast<float>(step) / DragSteps));
        RunFrame();
    }
    Input().PointerUp(end);
    RunFrame();
}

void Player::Type(std::string_view name, std::string_view text) {
    Hold(name, 0);
    if (!Input().Focus()) throw std::runtime_error(fmt::format("{} does not take the keyboard", name));
    // Down runs to the end of a multiline field's last line.
    const std::size_t length = Find(name).text.size();
    // A text cannot have more line breaks than characters, so its length is enough presses to get
    // to the last line and, below, enough backspaces to empty the field.
    for (std::size_t line = 0; line < length; ++line) Input().PressKey(Key::Down);
    Input().PressKey(Key::End);
    for (std::size_t left = length; left > 0; --left) Input().PressKey(Key::Backspace);
    Input().TypeText(text);
    RunFrame();
}

void Player::SetLocalOffset(double hours) {
    if (_options.realtime) throw std::runtime_error("the wall clock keeps the device's own time zone");
    // The offset is kept in milliseconds: 5.5 hours give 19800000.
    _virtualClock.localOffset = RoundToInt<std::int64_t>(hours * 3600'000);
}

void Player::Shoot(const std::filesystem::path& file) {
#ifdef __SANITIZE_ADDRESS__
    // The OpenGL driver never frees some of what it allocates.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    // The window is opened by the first screenshot and kept for later ones, even across restarts.
    if (!_window) _window.emplace(_assets, _options.size);
    _window->SaveScreenshot(GetEngine(), file);
}

}  // namespace quellmor
