/*
 * Drives one scene frame by frame. RunFrame advances the clocks, hands out service replies and due
 * notifications, then runs the scene; a requested reload comes last, when no scene callback is
 * under way. The constructor loads an empty scene, so _scene is set from then on.
 */
#include "platform/engine/Engine.h"

#include "platform/audio/Mixer.h"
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
    // Reset before the build, so a reload that the template itself requests still happens, at the
    // end of the next RunFrame.
    _reloadRequested = false;
    time.scale = 1;
    _build = std::move(build);
    _scene = std::make_unique<Scene>(*this);
    _scene->Build(_build);
    _scene->onSettle.RaiseIsolated();
}

void Engine::RunFrame(double realSeconds) {
    const int fixedSteps = AdvanceTime(realSeconds);
    if (!services.mixer.heard) services.mixer.Skip(realSeconds);
    replies.Deliver();
    notifications.ShowDue(services.clock.Now());
    _scene->RunFrame(fixedSteps, time.delta);
    if (_reloadRequested) LoadScene(_build);
}

int Engine::AdvanceTime(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, Time::LongestFrame) * time.scale;
    time.delta = static_cast<float>(gameSeconds);
    time.realDelta = static_cast<float>(std::min(realSeconds, Time::LongestFrame));
    time.real += realSeconds;
    time.game += gameSeconds;
    ++time.frame;

    _unsteppedTime += gameSeconds;
    // Were FixedSeconds 0.02, a frame of 0.05 would give 2 steps and carry 0.01 over. The
    // tolerance keeps rounding from costing a step that is due.
    const int steps = static_cast<int>((_unsteppedTime + Time::Tolerance) / Time::FixedSeconds);
    _unsteppedTime -= steps * Time::FixedSeconds;
    return steps;
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) onPause.RaiseIsolated(paused);
}

void Engine::Quit() {
    onQuit.RaiseIsolated();
    if (!replies.DeliverAll(QuitPatience)) Log::Warning("[Engine] Quitting with a service call unanswered");
    // Comes after the replies, so that preferences they change are saved too.
    services.preferences.Save();
}

}  // namespace quellmor
