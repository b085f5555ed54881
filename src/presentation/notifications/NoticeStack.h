#pragma once

#include <vector>

#include "platform/ui/layout/Widget.h"

namespace quellmor {

/// Keeps notices that appear at one place readable: the newest takes the place, the older ones slide down from
/// under it, and those for which there is no room fade. They keep their pace when the game is sped up.
class NoticeStack final : public Component {
public:
    NoticeStack(int room, float gap) : _room(room), _gap(gap) {}

    /// The notice has just been shown, and has an Animator.
    void Push(Widget& notice);

    void OnLateUpdate(float deltaTime) override;

private:
    int _room;
    float _gap;
    /// The newest first.
    std::vector<Handle<Widget>> _notices;
};

}  // namespace quellmor
