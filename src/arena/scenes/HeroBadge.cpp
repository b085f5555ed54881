#include "arena/scenes/HeroBadge.h"

#include <cmath>
#include <numbers>

#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/network/PhotonView.h"
#include "arena/properties/PhotonUtil.h"
#include "arena/scenes/TeamColors.h"
#include "battle/fighters/HealthBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/Label.h"
#include "platform/world/Sprite.h"
#include "presentation/kit/Basics.h"
#include "presentation/kit/Theme.h"

namespace quellmor {
namespace {

constexpr float NameOverBar = 0.15f;
/// In design units; a longer name shrinks to fit.
constexpr float NameWidth = 150;
constexpr float NameHeight = 26;
constexpr float MarkerOverBar = 0.52f;
constexpr float MarkerWidth = 0.34f;
constexpr float BobHeight = 0.06f;
constexpr float BobPerSecond = 1.6f;

/// The team of the local player's place, or none before the player has one.
std::optional<std::int32_t> LocalTeam(const PhotonPlayerSpawner& hero) {
    if (!hero.photonView || !hero.roomManager) return {};
    const PhotonNetwork* network = hero.photonView->network.Get();
    const Room* room = network ? network->CurrentRoom() : nullptr;
    const RoomPlayer* local = room ? room->Find(network->LocalActor()) : nullptr;
    if (!local) return {};
    const std::int32_t slot = PhotonUtil::GetSpawnPointIndex(*local);
    const auto& places = hero.roomManager->spawnPoints;
    if (slot < 0 || static_cast<std::size_t>(slot) >= places.size() || !places[slot]) return {};
    return places[static_cast<std::size_t>(slot)]->teamId;
}

}  // namespace

void HeroBadge::OnEnable() {
    if (!std::exchange(_made, true)) Make();
}

void HeroBadge::Make() {
    const PhotonPlayerSpawner* hero = Owner().GetInParents<PhotonPlayerSpawner>();
    Object* body = Owner().Parent();
    if (!hero || !hero->spawnPoint || !body) return;
    const std::int32_t team = hero->spawnPoint->teamId;
    const bool own = hero->IsOwn();

    if (!own && LocalTeam(*hero) != team) {
        if (auto* bar = body->GetInChildren<HealthBar>(); bar && bar->healthView) {
            if (auto* fill = bar->healthView->Get<Sprite>()) fill->SetPicture("battle/bar-red");
        }
    }

    Object& place = body->AddChild("name tag");
    place.position = {0, barHeight + NameOverBar};
    const TextStyle style = Theme::Outlined(Font::Strong, 20)
                                .Colored(own ? Theme::Highlight : ArenaTeamColor(team))
                                .Aligned(Align::Centre);
    const std::string& nickname = hero->OwnerPlayer().nickname;
    // A hero who was never named still needs a word over its head.
    Text unnamed = Text::Key(own ? "ArenaMatch.You" : "ArenaMatch.Rival");
    Object& tag = place.Spawn(ui::Stack({}, ui::Label(nickname.empty() ? unnamed : Text::Literal(""), style)
                                                .Id("name")
                                                .Name("name")
                                                .Width(NameWidth)
                                                .Height(NameHeight)
                                                .At(Anchor::Bottom))
                                  .Size(0)
                                  .Id("hero-name")
                                  .Do([](Object& object) {
                                      object.Add<Canvas>(Canvas::Mode::World, Theme::Order::OverWorld).interactive =
                                          false;
                                  }));
    // Names are the players' own words, shown as they typed them.
    if (!nickname.empty()) tag.Find("name")->Require<Label>().SetPlainText(nickname);

    if (!own) return;
    Object& marker = body->AddChild("own marker");
    marker.position = {0, barHeight + MarkerOverBar};
    marker.Add<Sprite>("arena/own-marker").unit = MarkerWidth / 64;
    _ownMarker = marker;
}

void HeroBadge::OnUpdate(float deltaTime) {
    if (!_ownMarker) return;
    _time += deltaTime;
    _ownMarker->position.y =
        barHeight + MarkerOverBar + BobHeight * std::sin(_time * BobPerSecond * 2 * std::numbers::pi_v<float>);
}

ObjectTemplate HeroMarkerTemplate(std::int32_t teamId) {
    return [ring = TeamMarkerTemplate(teamId)](Object& marker) {
        ring(marker);
        marker.Add<HeroBadge>();
    };
}

}  // namespace quellmor
