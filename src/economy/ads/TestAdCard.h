#pragma once

#include "platform/sandbox/SandboxAds.h"
#include "platform/ui/Canvas.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

/// The full-screen card of a test advertisement. It can be closed once its countdown has run out, which counts
/// as watched to the end.
class TestAdCard final : public Component {
public:
    static constexpr int CountdownSeconds = 5;

    explicit TestAdCard(SandboxAds& sandbox) : _sandbox(sandbox) {}

    Handle<Canvas> canvas;
    Handle<Object> root;
    Handle<LocalizedText> countdownView;
    Handle<Object> countdown;
    Handle<Object> closeButton;

    void Show();
    void Close();

    void OnCreate() override;

private:
    Routine CountDown();

    SandboxAds& _sandbox;
    RoutineId _countdown = RoutineId::None;
};

}  // namespace quellmor
