/*
 * Runs the checks of all subjects on one Inspector, so that a single call returns the faults of
 * all of them together.
 */
#include "core/content/ContentChecks.h"

namespace quellmor {

std::vector<ContentFault> CheckContent(const GameConfiguration& configuration, const Localization& localization,
                                       PictureExists pictureExists) {
    Inspector inspector(configuration, localization, std::move(pictureExists));
    for (const auto check : {CheckBattle, CheckItems, CheckSouls, CheckRewards, CheckSocial, CheckMonsterRigs})
        check(configuration, inspector);
    return inspector.Faults();
}

}  // namespace quellmor
