#pragma once

#include "presentation/views/Showing.h"

namespace quellmor {

/// Keeps the control on its object shut until the player has reached a stage:
/// `.With<RequireStageButtonAdapter>(5)`.
class RequireStageAdapter : public Component {
public:
    explicit RequireStageAdapter(int stage = 0) : requireStage(stage) {}

    int requireStage;
    /// Leaves the control alone; its owner asks IsValid.
    bool manual = false;

    bool IsValid() const;

    void OnCreate() override;

protected:
    virtual void OnGameLoaded() {}
    /// Like IsValid, but tells the player when it is not.
    bool Admits() const;
};

/// The gate of a button, with marks that show while it is locked.
class RequireStageButtonAdapter final : public RequireStageAdapter {
public:
    using RequireStageAdapter::RequireStageAdapter;

    ObjectList items;

    void OnEnable() override { ShowLocks(); }

private:
    void OnGameLoaded() override;
    void ShowLocks() const { SetShown(items, !IsValid()); }
};

/// The gate of a toggle, which a refused tap leaves off.
class RequireStageToggleAdapter final : public RequireStageAdapter {
public:
    using RequireStageAdapter::RequireStageAdapter;

private:
    void OnGameLoaded() override;
};

}  // namespace quellmor
