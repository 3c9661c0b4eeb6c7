/*
 * Looks up entities by reference and moves player input and player records in and out of the
 * frame. A record is flattened into a fixed-size PlayerSlot, because the frame has to stay plain
 * bytes that can be copied and checksummed, and it is rebuilt as a RuntimePlayer on request.
 */
#include "simulation/state/Frame.h"

#include <stdexcept>
#include <string_view>

namespace vandoria::sim {
namespace {

static_assert(lockstep::PlainState<Frame>, "fill each gap between fields with Padding");
static_assert(sizeof(Frame) <= 16 * 1024, "a rollback copies a frame for every tick");

std::size_t CheckedSlot(int player) {
    if (player < 0 || player >= kPlayerSlots) throw std::out_of_range("player");
    return static_cast<std::size_t>(player);
}

// Steps back while the first byte to be cut off is a UTF-8 continuation byte. With a limit of 124
// and a two-byte character at bytes 123 and 124, the cut moves to 123 and drops that character
// whole.
std::string_view CutBetweenCharacters(std::string_view utf8, std::size_t longest) {
    if (utf8.size() <= longest) return utf8;
    const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (longest > 0 && continuesACharacter(utf8[longest])) --longest;
    return utf8.substr(0, longest);
}

}  // namespace

const Entity* Frame::FindEntity(EntityRef entity) const {
    if (entity == ball.entity) return &ball;
    if (entity == marker.entity) return &marker;
    if (const Side* side = FindSide(entity)) return side;
    return FindFootballer(entity);
}

bool Frame::KeeperHoldsBall() const {
    const Footballer* holder = BallHolder();
    return holder && holder->IsKeeper();
}

void Frame::SetPlayerInput(int player, const Input& input) {
    Input& stored = inputs[CheckedSlot(player)];
    stored.MovementState = input.MovementState;
    // The direction is copied in its encoded form, so no rounding is added here.
    stored.EncodedDirection = input.EncodedDirection;
    stored.CameraAngle = input.CameraAngle;
    // Buttons are updated with the frame's tick instead of being copied: only whether the incoming
    // button is down counts. `tick` must therefore be right before this is called.
    stored.Shoot.Update(tick, input.Shoot.IsDown());
    stored.Pass.Update(tick, input.Pass.IsDown());
    stored.Start.Update(tick, input.Start.IsDown());
}

const Input& Frame::GetPlayerInput(int player) const {
    return inputs[CheckedSlot(player)];
}

void Frame::SetPlayerData(int player, const RuntimePlayer& data) {
    PlayerSlot& slot = players[CheckedSlot(player)];
    // Replacing the whole slot also zeroes the nickname's bytes. Otherwise the tail of a longer
    // earlier name would stay and alter the checksum.
    slot = {.stats = {data.GoalKeeper, data.Defender, data.Support, data.Sniper},
            .hasNickname = data.nickname.has_value(),
            .hasArrived = true,
            .enterMatch = data.enterMatch};
    if (!data.nickname) return;
    const std::string_view name = CutBetweenCharacters(*data.nickname, slot.nickname.size());
    slot.nicknameLength = static_cast<std::uint8_t>(name.copy(slot.nickname.data(), name.size()));
}

std::optional<RuntimePlayer> Frame::GetPlayerData(int player) const {
    const PlayerSlot& slot = players[CheckedSlot(player)];
    if (!slot.hasArrived) return std::nullopt;
    const auto& [keeper, defender, support, sniper] = slot.stats;
    RuntimePlayer data = {std::nullopt, keeper, defender, support, sniper, slot.enterMatch};
    // The stored name has no terminator, so its length must be passed. `hasNickname` keeps an
    // empty name distinct from none.
    if (slot.hasNickname) data.nickname.emplace(slot.nickname.data(), slot.nicknameLength);
    return data;
}

}  // namespace vandoria::sim
