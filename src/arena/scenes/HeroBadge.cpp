#include "arena/scenes/HeroBadge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/network/PhotonView.h"
#include "arena/properties/PhotonUtil.h"
#include "arena/scenes/ArenaLayout.h"
#include "arena/scenes/TeamColors.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/HealthBar.h"
#include "platform/engine/Viewport.h"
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
/// The figures of the blows a hero takes rise from over its name, or over its marker.
constexpr float FiguresOverBar = 0.62f;
constexpr float FiguresOverMarker = 0.36f;
/// The points it wins rise beside its bar instead, so that the two never cross: this far from its middle, on the
/// side of its place, or on the other side where the widest points would run off the stage.
constexpr float PointsAside = 0.85f;
constexpr float PointsHalfWidth = 0.25f;
constexpr float StageHalfWidth = Viewport::DesignSize.x / 2 * WorldUnitsPerDesignUnit;
/// In world units: the least badge, as wide as a hero's bar, and what is left between two badges side by side.
constexpr float BarWidth = 0.9f;
constexpr float BadgeMargin = 0.16f;
/// Heroes nearer in height than a badge is tall would have their badges cover each other.
constexpr float BadgeRow = 0.5f;
/// How quickly a badge slides to its place, per second.
constexpr float ShiftRate = 8;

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

    if (auto* bar = body->GetInChildren<HealthBar>()) {
        _parts.emplace_back(bar->Owner(), bar->Owner().position);
        if (!own && LocalTeam(*hero) != team && bar->healthView) {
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
    Label& name = tag.Find("name")->Require<Label>();
    if (!nickname.empty()) name.SetPlainText(nickname);
    _width = std::max(BarWidth, name.Measure(NameWidth).x * WorldUnitsPerDesignUnit);
    _parts.emplace_back(place, place.position);

    if (hero->playerAI && hero->playerAI->notificationPosition) {
        Object& figures = *hero->playerAI->notificationPosition;
        figures.position = {0, barHeight + (own ? MarkerOverBar + FiguresOverMarker : FiguresOverBar)};
        _parts.emplace_back(figures, figures.position);
    }
    _points = body->AddChild("points");
    _pointsSide = hero->spawnPoint->Owner().WorldPosition().x <= 0 ? -1.0f : 1.0f;
    PlacePoints();

    if (!own) return;
    Object& marker = body->AddChild("own marker");
    marker.position = {0, barHeight + MarkerOverBar};
    marker.Add<Sprite>("arena/own-marker").unit = MarkerWidth / 64;
    _ownMarker = marker;
    _parts.emplace_back(marker, marker.position);
}

float HeroBadge::WantedShift() const {
    const PhotonPlayerSpawner* self = Owner().GetInParents<PhotonPlayerSpawner>();
    if (!self || !self->roomManager || !self->playerAI) return 0;
    const Vec2 here = self->playerAI->Owner().WorldPosition();
    // Only the heroes standing, in the order of their places, so that every game lays them out alike.
    std::vector<float> centres;
    std::vector<float> widths;
    std::size_t mine = 0;
    for (const auto& point : self->roomManager->spawnPoints) {
        const PhotonPlayerSpawner* hero = point ? point->playerSpawner.Get() : nullptr;
        if (!hero || !hero->playerAI || (hero != self && !hero->IsAlive())) continue;
        const Vec2 there = hero->playerAI->Owner().WorldPosition();
        if (std::abs(there.y - here.y) >= BadgeRow) continue;
        const HeroBadge* badge = hero == self ? this : hero->playerAI->Owner().GetInChildren<HeroBadge>();
        if (!badge) continue;
        if (hero == self) mine = centres.size();
        centres.push_back(there.x);
        widths.push_back(badge->Width());
    }
    if (centres.size() < 2) return 0;
    return SpreadApart(centres, widths, BadgeMargin)[mine] - centres[mine];
}

void HeroBadge::Shift(float deltaTime) {
    const float wanted = WantedShift();
    _shift += (wanted - _shift) * std::min(1.0f, ShiftRate * deltaTime);
    for (auto& [part, alone] : _parts) {
        if (!part) continue;
        part->position = alone;
        // In the world's terms, as a hero facing left is mirrored.
        part->SetWorldPosition(part->WorldPosition() + Vec2{_shift, 0});
    }
    PlacePoints();
}

void HeroBadge::PlacePoints() {
    if (!_points) return;
    const Vec2 middle = Owner().Parent()->WorldPosition() + Vec2{_shift, barHeight};
    const bool room = std::abs(middle.x + _pointsSide * PointsAside) + PointsHalfWidth <= StageHalfWidth;
    _points->SetWorldPosition(middle + Vec2{(room ? _pointsSide : -_pointsSide) * PointsAside, 0});
}

void HeroBadge::OnUpdate(float deltaTime) {
    Shift(deltaTime);
    if (!_ownMarker) return;
    _time += deltaTime;
    _ownMarker->position.y += BobHeight * std::sin(_time * BobPerSecond * 2 * std::numbers::pi_v<float>);
}

ObjectTemplate HeroMarkerTemplate(std::int32_t teamId) {
    return [ring = TeamMarkerTemplate(teamId)](Object& marker) {
        ring(marker);
        marker.Add<HeroBadge>();
    };
}

}  // namespace quellmor
