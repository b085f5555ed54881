#include "presentation/input/Tooltip.h"

namespace quellmor {
namespace {

constexpr Vec2 Folded{0, 1.1f};
constexpr Vec2 Unfolded{1, 1};

}  // namespace

void Tooltip::Show() {
    Object& bubble = Owner();
    animator->ClearAll();
    if (!canvas->Enabled()) {
        bubble.scale = {};
        animator->Play(GameAnimation::Sequence()
                           ->Scale(bubble, Folded, 0.1f)
                           ->Scale(bubble, Vec2::All(1.1f), 0.2f)
                           ->Scale(bubble, Unfolded, 0.1f));
    } else if (bubble.scale != Unfolded) {
        // Caught in mid-motion, it would otherwise stay half folded.
        animator->Play(ScaleAnimation::Create(bubble, Unfolded, 0.1f));
    }
    canvas->SetEnabled(true);
    bubble.SetActive(true);
    StopAllRoutines();
    StartRoutine(HideLater());
}

Routine Tooltip::HideLater() {
    co_await RealSeconds(activeTime);
    Hide();
}

void Tooltip::Hide() {
    StopAllRoutines();
    if (!animator || !canvas || !canvas->Enabled()) return;
    animator->ClearAll();
    // Hidden with its screen, it would fold away only when that is shown again.
    if (!Owner().ActiveInScene()) return canvas->SetEnabled(false);
    animator->Play(
        GameAnimation::Sequence()->Scale(Owner(), Folded, 0.2f)->Scale(Owner(), {}, 0.1f)->Execute(*this, [this] {
            canvas->SetEnabled(false);
            Owner().SetActive(false);
        }));
}

}  // namespace quellmor
