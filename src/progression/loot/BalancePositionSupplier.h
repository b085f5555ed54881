#pragma once

#include "platform/engine/Object.h"

namespace quellmor {

/// Names the point on the screen that coins fly to: the balance display, found once for the whole scene.
class BalancePositionSupplier : public Component {
public:
    virtual Object& GetPosition() const;

protected:
    class BalanceController& Balance() const;
};

class GoldBalancePositionSupplier final : public BalancePositionSupplier {
public:
    Object& GetPosition() const override;
};

/// Where items fly when they go into the bag: the bag button of the bottom navigation.
class BagButtonTarget final : public Component {
public:
    Handle<Object> menuItem;

    static Object& Of(Scene& scene);
};

}  // namespace quellmor
