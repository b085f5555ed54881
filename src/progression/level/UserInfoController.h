#pragma once

#include <string>
#include <vector>

#include "core/util/Singleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

class BaseCharacter;
class OfflineGameService;
struct KillResult;

/// The hero header of the main screen: portrait, level, name and experience. It also owns the rule that turns the
/// hero's kills into levels, one level a kill at most, and writes the level into the state itself.
class UserInfoController final : public Singleton<UserInfoController> {
public:
    Handle<Label> levelView;
    /// The caption of the bar: the share of the level reached, or the figures.
    Handle<Label> experienceRange;
    Handle<Image> experienceFillAmount;
    Handle<GameAnimator> gameAnimator;
    Handle<Label> userName;
    Handle<Image> avatarIcon;
    /// One for each PlayerGender; the friends screens draw other players with them too.
    std::vector<std::string> avatars{"avatars/male", "avatars/female"};
    /// Played on the hero that rose.
    std::string levelUpClip = "LevelUp";
    std::string levelUpEffect = "level-up";

    /// Raised once for each level gained, in this order. Code that reacts to a level adds itself to the first;
    /// the banner listens to the second.
    Event<> onLevelUpStatic;
    Event<> onLevelUpDynamic;

    void OnKillResult(const KillResult& kill);
    void UpdateUserInfo();
    void UpdateExpView(float currentExp, float maxLvlExp);
    /// A tap on the header swaps the share for the figures, and back.
    void ToggleExperienceFigures();

    void OnCreate() override;

private:
    OfflineGameService& Rules() const;
    void Start();
    void AnimateProgress(bool levelledUp);
    void Celebrate(BaseCharacter& hero) const;

    bool _showFigures = true;
    float _shownExp = 0;
    float _shownMaxExp = 1;
};

}  // namespace quellmor
