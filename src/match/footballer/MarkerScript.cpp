/*
 * Shows whose each footballer is, his name, stamina and aim, and keeps the floating tags from
 * covering one another. Update reads the verified frame: the first one that holds the footballer
 * settles side and name, and each one refreshes ring, badge, aim and facing. In LateUpdate the
 * first marker to arrive claims the frame in the shared TagLayout and places every tag whose badge
 * is active. Placing works in screen pixels, with y growing downward, and goes back to world units
 * along the camera's up axis.
 */
#include "match/footballer/MarkerScript.h"

#include "analytics/ads/AdClient.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/ball/BallGFXManager.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "match/runner/Conversions.h"
#include "match/runner/MatchRunner.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/scene/Roster.h"
#include "platform/ui/layout/Canvas.h"
#include "shell/state/GlobalGameManager.h"
#include "simulation/map/Arena.h"

namespace vandoria {
namespace {

constexpr float kUnselectedAlpha = 0.45f;
constexpr float kSelectedScale = 1.5f;
constexpr float kUnselectedScale = 1.25f;
constexpr float kFullPassPitch = 45;
constexpr float kShortestAim = 0.5f;
/// Between two tags, and around the ball, in world units.
constexpr float kTagGap = 0.08f;
/// Of a head, below the badge, in world units.
constexpr float kHeadTop = 0.45f;
/// Of a tag that the ball is behind, and of one over an advertising board.
constexpr float kSeeThrough = 0.3f;
constexpr float kOverBoard = 0.6f;

/// The frame whose tags are laid out. The markers, the ball and the boards that they are laid out among enrol as
/// they go live, so that no frame searches the scene for them.
struct TagLayout {
    int64_t frame = -1;
};

// A tag's or a board's rectangle in pixels, `top` being the smaller y. Boards have no marker and
// leave the scale at zero.
struct TagBox {
    MarkerScript* marker;
    Vec3 origin;
    float left, right, top, bottom;
    float pixelsPerUnit;
    /// What the box holds below the tag itself: one's own pointer and the top of his head.
    float below = 0;
};

// Tests `one` as if raised by `lift` pixels, with `gap` kept free around it. Boxes exactly `gap`
// apart do not overlap, so a lifted tag can rest there.
bool Overlap(const TagBox& one, const TagBox& other, float lift, float gap) {
    return one.left < other.right + gap && other.left < one.right + gap && one.top - lift < other.bottom + gap &&
           other.top < one.bottom - lift + gap;
}

/// Where the advertising boards show on the screen, each as a box from the top left.
std::vector<TagBox> BoardsOnScreen(const Camera& camera, Vec2 screen) {
    std::vector<TagBox> boards;
    for (const Ref<AdSurface>& surface : Roster<AdSurface>::Live()) {
        if (!surface) continue;
        const MeshRenderer* const board = surface->Object().Get<MeshRenderer>();
        if (!board || !board->mesh) continue;
        // Starts inside out, left at the screen's right edge and right at 0, so that the corners
        // pull it into shape. Corners without a screen point are left out, and a board with none
        // yields no box.
        TagBox box{nullptr, Vec3(0), screen.x, 0, screen.y, 0, 0};
        bool seen = false;
        for (const Vertex& corner : board->mesh->vertices) {
            const SceneObject& object = surface->Object();
            const auto point = camera.WorldToScreen(object.Position() + object.Rotation() * corner.position, screen);
            if (!point) continue;
            seen = true;
            box.left = std::min(box.left, point->x);
            box.right = std::max(box.right, point->x);
            box.top = std::min(box.top, point->y);
            box.bottom = std::max(box.bottom, point->y);
        }
        if (seen) boards.push_back(box);
    }
    return boards;
}

std::optional<CatalogItem> MemberOf(const Members& members, size_t role) {
    return role < members.size() ? members[role] : std::nullopt;
}

// The local side's cards come from the current roster. The other side's come from the card ids in
// the other player's room properties, or from `opponentTeam` when there is no such player. An id
// that matches no card gives none, without falling back to `opponentTeam`.
std::optional<CatalogItem> CardOf(size_t role, bool isLocal) {
    const Ref<GlobalGameManager> game = GlobalGameManager::IfExists();
    if (isLocal) return game ? MemberOf(game->currentTeamRoster.teamMembers(), role) : std::nullopt;

    const Ref<PunManager> match = PunManager::IfExists();
    if (!match) return std::nullopt;
    if (const online::RoomPlayer* const other = match->Client ? match->Client->OtherPlayer() : nullptr) {
        const std::string id = TextOf(other->properties, PlayerKeys::kRoles.at(role).card);
        const CardPtr card = FindCard(PlayFabAuthManager::Instance()->AllCards(), id);
        return card ? std::optional(card->catalogItem) : std::nullopt;
    }
    return game && game->opponentTeam ? MemberOf(game->opponentTeam->TeamMembers, role) : std::nullopt;
}

std::string LastNameOn(const std::optional<CatalogItem>& card) {
    try {
        return card ? SoccerInformations::Parse(card->CustomData).stats.Lastname : "";
    } catch (const JsonError&) {
        return "";
    }
}

// A pass pitched at 22.5 gives 22.5 / 45 = 0.5; a shot gives its power as a share of `maxStat`.
// The result is not clamped here, but in `ShowAim`.
float PowerOf(const sim::Footballer& player, const sim::RuntimeConfig& config) {
    if (player.isPassing) return player.currentPassStats.pitch.ToFloat() / kFullPassPitch;
    return (player.currentShootStats.power / config.maxStat).ToFloat();
}

}  // namespace

void MarkerScript::Update() {
    if (!parent) parent = Object().GetInParents<EntityView>();
    const sim::Frame* const frame = MatchRunner::VerifiedFrame();
    const sim::Footballer* const player = frame && parent ? frame->FindFootballer(parent->entity) : nullptr;
    if (!player) return;
    // Whose he is can be asked only once he is in the frame, so this waits for that and runs once.
    // It comes before `ShowSelection` because it sets whole colours and would overwrite the alpha
    // set there.
    if (!std::exchange(init, true)) Introduce(MatchRunner::Default()->IsLocal(player->link.Player));

    barstamina->fill = player->runCooldown.ToFloat();
    ShowSelection(*player);
    ShowAim(*frame, *player);
    FacePassTarget(*frame, *player);
}

void MarkerScript::Introduce(bool own) {
    isLocal = own;
    for (const auto& piece : {spriteArrow, sprite, arrowOutline}) piece->material.colour = isLocal ? local : remote;
    // His own footballer's is the one yellow name, so that it is found at a glance among the others.
    nameText->material.colour = isLocal ? local : kWhite;
    spriteArrow->SetEnabled(isLocal);
    nameText->SetText(LastNameOn(CardOf(static_cast<size_t>(ptype), isLocal)));
}

void MarkerScript::OnEnable() {
    Roster<MarkerScript>::Enrol(*this);
}

void MarkerScript::OnDisable() {
    Roster<MarkerScript>::Leave(*this);
}

void MarkerScript::LateUpdate() {
    // One pass for all of them, as each tag must know where the others are.
    if (std::exchange(Static<TagLayout>().frame, Time::Frame()) != Time::Frame()) LayOutTags();
}

void MarkerScript::LayOutTags() {
    const Camera* const camera = Camera::Main();
    if (!camera) return;
    const Vec2 screen = Static<CanvasScreen>().size;
    const Quat view = camera->Object().Rotation();
    const Vec3 right = view * kRight;
    const Vec3 up = view * kUp;

    std::vector<TagBox> boxes;
    for (const Ref<MarkerScript>& marker : Roster<MarkerScript>::Live()) {
        if (!marker || !marker->IsTagShown() || marker->tagHeight <= 0) continue;
        // One's own tag holds his pointer and the top of his head too, so that no other name comes between the
        // pointer and what it points at.
        const float pointer = marker->isLocal ? marker->pointerHeight : 0;
        const float below = marker->isLocal ? kHeadTop : 0;
        const Vec3 head = marker->badge->Position();
        const float half = std::max(marker->nameText->size.x, marker->barstamina->size.x) / 2;
        const auto low = camera->WorldToScreen(head - right * half - up * below, screen);
        const auto high = camera->WorldToScreen(head + right * half + up * (pointer + marker->tagHeight), screen);
        // A height of zero or less is dropped, since the scale made from it divides the lift
        // later.
        if (!low || !high || low->y <= high->y) continue;
        // With 0.45 below, a pointer of 0.5 and a tag of 0.55, a height of 150 pixels makes 100
        // pixels per unit, and `below` becomes 95 pixels.
        const float pixelsPerUnit = (low->y - high->y) / (below + pointer + marker->tagHeight);
        boxes.push_back({marker.Get(), head + up * pointer, low->x, high->x, high->y, low->y, pixelsPerUnit,
                         (below + pointer) * pixelsPerUnit});
    }
    // One's own stays where it is; the others give way, the ones nearer the camera first.
    std::ranges::sort(boxes, [](const TagBox& one, const TagBox& other) {
        return std::pair(!one.marker->isLocal, -one.bottom) < std::pair(!other.marker->isLocal, -other.bottom);
    });

    const BallGFXManager* const ball = Roster<BallGFXManager>::First();
    const std::optional<Vec2> ballOnScreen =
        ball ? camera->WorldToScreen(ball->Object().Position(), screen) : std::nullopt;
    const std::vector<TagBox> boards = boxes.empty() ? std::vector<TagBox>() : BoardsOnScreen(*camera, screen);
    std::vector<TagBox> placedBoxes;
    for (TagBox& box : boxes) {
        const float gap = kTagGap * box.pixelsPerUnit;
        float lift = 0;
        // Each pass lifts the tag clear of one placed box. The lift only grows, so a box once
        // cleared stays cleared, and one pass per placed box plus a last check is enough. The
        // first box finds nothing placed and stays put.
        for (size_t pass = 0; pass <= placedBoxes.size(); ++pass) {
            const auto covered =
                std::ranges::find_if(placedBoxes, [&](const TagBox& other) { return Overlap(box, other, lift, gap); });
            if (covered == placedBoxes.end()) break;
            // Leaves the bottom exactly `gap` above the covered box: bottom 300, top 260 and gap 8
            // give a lift of 48 and a bottom of 252.
            lift = box.bottom - covered->top + gap;
        }
        box.top -= lift;
        box.bottom -= lift;
        placedBoxes.push_back(box);

        MarkerScript& marker = *box.marker;
        // Back to world units: 48 pixels at 100 per unit raise the tag by 0.48. It starts from
        // `origin`, not from the tag's present place, so lifts do not add up over the frames.
        marker.tag->SetPosition(box.origin + up * (lift / box.pixelsPerUnit));
        const float ballGap = (sim::arena::kBallRadius.ToFloat() + kTagGap) * box.pixelsPerUnit;
        // The box grows by the ball's radius and a gap, both at the tag's scale. The part below
        // the tag is taken off the bottom, so a ball in front of one's own pointer or head does
        // not dim it.
        const bool coversBall = ballOnScreen && ballOnScreen->x > box.left - ballGap &&
                                ballOnScreen->x < box.right + ballGap && ballOnScreen->y > box.top - ballGap &&
                                ballOnScreen->y < box.bottom - box.below + ballGap;
        const bool coversBoard =
            std::ranges::any_of(boards, [&](const TagBox& board) { return Overlap(box, board, 0, 0); });
        // His own is never dimmed for an advertisement.
        const float opacity = coversBall ? kSeeThrough : coversBoard && !marker.isLocal ? kOverBoard : 1;
        marker.placed = {{box.left, box.bottom}, {box.right, box.top}, opacity};
        // Gathered once, before the first dimming, so the stored alpha is the piece's own. A piece
        // of 0.8 then stays at 0.24 behind the ball, where multiplying its current alpha would
        // fade it further each frame.
        if (marker.tagPieces.empty()) {
            for (const Ref<SpriteRenderer>& piece : marker.tag->GetAllInChildren<SpriteRenderer>()) {
                marker.tagPieces.emplace_back(piece, piece->material.colour.a);
            }
        }
        for (const auto& [piece, own] : marker.tagPieces) piece->material.colour.a = own * opacity;
    }
}

void MarkerScript::ShowSelection(const sim::Footballer& player) {
    const bool shown = !player.IsBot || player.HasBall;
    sprite->material.texture = shown ? selected : unselected;
    sprite->material.colour.a = arrowOutline->material.colour.a = shown ? 1 : kUnselectedAlpha;
    arrowOutline->Object().localScale = Vec3(shown ? kSelectedScale : kUnselectedScale);
    badge->SetActive(shown);
}

void MarkerScript::ShowAim(const sim::Frame& frame, const sim::Footballer& player) {
    const bool aims = (player.isShooting || player.isPassing) && player.HasBall && !player.IsBot;
    const float power = aims ? Clamp01(PowerOf(player, frame.config)) : 0;
    arrow->material.colour = Lerp(weak, strong, power);
    arrow->size = {1, kShortestAim + power};
    arrow->SetEnabled(aims);
}

void MarkerScript::FacePassTarget(const sim::Frame& frame, const sim::Footballer& player) {
    const sim::Side* const side = player.isPassing && !player.IsBot ? frame.FindSide(player.team) : nullptr;
    if (const sim::Footballer* const target = side ? frame.FindFootballer(side->playertopass) : nullptr) {
        Object().SetRotation(LookRotation(ToEngine(target->position - player.position)));
    } else {
        // Without a target the marker turns with its parent again; without this reset it would
        // keep the angle of the last pass.
        Object().localRotation = kNoRotation;
    }
}

}  // namespace vandoria
