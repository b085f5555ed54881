#pragma once

#include "presentation/tween/GameAnimation.h"

namespace quellmor {

/// Has nothing to do. In a sequence it still takes one frame.
class CompletedAnimation final : public GameAnimation {
public:
    void Play(float) override {}
    bool Completed() const override { return true; }
    void Complete() override {}
};

/// Runs an action once, whether it is played or completed.
class ActionAnimation final : public GameAnimation {
public:
    explicit ActionAnimation(Action action) : _action(std::move(action)) {}
    static AnimationPtr Create(Action action) { return std::make_shared<ActionAnimation>(std::move(action)); }

    void Play(float) override { Complete(); }
    bool Completed() const override { return _completed; }
    void Complete() override {
        if (!std::exchange(_completed, true) && _action) _action();
    }

private:
    Action _action;
    bool _completed = false;
};

/// Waits for some seconds of game time.
class DurationAnimation final : public GameAnimation {
public:
    explicit DurationAnimation(float duration) : _duration(duration) {}
    static AnimationPtr Create(float duration) { return std::make_shared<DurationAnimation>(duration); }

    void Play(float deltaTime) override { _time += deltaTime; }
    bool Completed() const override { return _duration <= _time; }
    void Complete() override { _time = _duration; }

private:
    float _duration;
    float _time = 0;
};

/// Waits for some frames, also while game time stands still.
class FramesDelayAnimation final : public GameAnimation {
public:
    explicit FramesDelayAnimation(int frames) : _framesLeft(frames) {}
    static AnimationPtr Create(int frames) { return std::make_shared<FramesDelayAnimation>(frames); }

    void Play(float) override {
        if (!Completed()) --_framesLeft;
    }
    bool Completed() const override { return _framesLeft <= 0; }
    void Complete() override { _framesLeft = 0; }

private:
    int _framesLeft;
};

/// An animation made of callbacks, for a step that waits on something outside it.
class DefaultGameAnimation final : public GameAnimation {
public:
    Action onPlay;
    std::function<bool()> onIsCompleted;
    Action onComplete;

    void Play(float) override {
        if (onPlay) onPlay();
    }
    bool Completed() const override { return onIsCompleted(); }
    void Complete() override {
        if (onComplete) onComplete();
    }
};

}  // namespace quellmor
