#include "platform/engine/Engine.h"

#include "platform/base/Clock.h"
#include "platform/device/Preferences.h"

namespace quellmor {
namespace {

constexpr std::chrono::seconds QuitPatience{3};

}  // namespace

Engine::Engine(Services handedIn)
    : services(std::move(handedIn)), random(services.seed), notifications(services.desktop) {
    LoadScene([](Object&) {});
}

Engine::~Engine() {
    _scene->Clear();
}

void Engine::LoadScene(ObjectTemplate build) {
    if (_scene) _scene->Clear();
    _reloadRequested = false;
    time.scale = 1;
    _build = std::move(build);
    _scene = std::make_unique<Scene>(*this);
    _scene->Build(_build);
}

void Engine::RunFrame(double realSeconds) {
    const int fixedSteps = AdvanceTime(realSeconds);
    replies.Deliver();
    notifications.ShowDue(services.clock.Now());
    _scene->RunFrame(fixedSteps, time.delta);
    if (_reloadRequested) LoadScene(_build);
}

int Engine::AdvanceTime(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, Time::LongestFrame) * time.scale;
    time.delta = static_cast<float>(gameSeconds);
    time.real += realSeconds;
    time.game += gameSeconds;
    ++time.frame;

    _unsteppedTime += gameSeconds;
    const int steps = static_cast<int>((_unsteppedTime + Time::Tolerance) / Time::FixedSeconds);
    _unsteppedTime -= steps * Time::FixedSeconds;
    return steps;
}

void Engine::Quit() {
    onQuit.RaiseIsolated();
    if (!replies.DeliverAll(QuitPatience)) Log::Warning("[Engine] Quitting with a service call unanswered");
    Log::Catching("Preferences", [this] { services.preferences.Save(); });
}

}  // namespace quellmor
