#pragma once

#include <optional>

#include "platform/engine/Component.h"

namespace quellmor {

/// Tells the player when the server does not answer, so that no button fails in silence. A call that follows a
/// press always gets a notice; the retries that the game makes by itself get one only now and then.
class ConnectionNotice final : public Component {
public:
    void OnCreate() override;

private:
    void OnUnreachable();

    std::optional<double> _shownAt;
};

}  // namespace quellmor
