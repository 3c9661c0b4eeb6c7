/*
 * Logs players in by device or custom id and keeps the table that maps those ids to players. A
 * request's id first passes through DigestOf, which checks it, and only then does Attach write it.
 * A login finds or creates the player, and LogIn starts the session and gathers the payload. The
 * device digest and the handed-out mark go from the id to the session, where later links and
 * unlinks read them back.
 */
#include "server/accounts/Logins.h"

#include "server/Features.h"
#include "server/accounts/Profiles.h"
#include "server/api/Api.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr size_t kLongestId = 200;
constexpr size_t kCustomIdBytes = 16;

bool IsDevice(IdKind kind) {
    return kind == IdKind::AndroidDevice || kind == IdKind::IosDevice;
}

// Checks the kind and the text before digesting. Attach digests the same id again without checks
// of its own, so LogInById and LinkId both have to come through here first.
std::string DigestOf(Call& call, IdKind kind, const std::string& id) {
    if (!IsDevice(kind) && kind != IdKind::Custom) throw Invalid("There is no such kind of id");
    RequireLine(id, kLongestId, "The id");
    return call.vault.Digest(id);
}

std::optional<std::string> OwnerOf(Call& call, IdKind kind, const std::string& id) {
    return call.db.Value<std::string>("SELECT player FROM login_ids WHERE kind = ? AND digest = ?", kind,
                                      DigestOf(call, kind, id));
}

/// The account keeps its earlier ids, since other devices may still log in with them. An id linked in a session that
/// began with a handed-out id was handed out too: a password reset takes both. The game links its phone's id again at
/// each login, which keeps the time it was first added to the account.
void Attach(Call& call, const std::string& player, IdKind kind, const std::string& id, bool handedOut = false) {
    // The flag can only be raised here, never lowered. An empty session skips the query.
    handedOut = handedOut || (!call.session.empty() &&
                              call.db.Exists("SELECT 1 FROM sessions WHERE digest = ? AND handed_out", call.session));
    // The inner SELECT matches on the player too, so an id taken over from another account gets
    // the current time instead of the old one. A device id is kept as a digest alone, while a
    // custom id is sealed as well, because CustomIdOf has to read it back.
    call.db.Run(
        "REPLACE INTO login_ids (kind, digest, player, sealed, handed_out, added) VALUES (?1, ?2, ?3, ?4, ?5, "
        "coalesce((SELECT added FROM login_ids WHERE kind = ?1 AND digest = ?2 AND player = ?3), ?6))",
        kind, call.vault.Digest(id), player, IsDevice(kind) ? "" : call.vault.Seal(id), int64_t{handedOut}, call.now);
}

// UnlinkDevice reads this column to tell which phone is signing out. A custom id names no phone,
// so it leaves the column as it was.
void NoteSessionDevice(Call& call, IdKind kind, const std::string& id) {
    if (IsDevice(kind))
        call.db.Run("UPDATE sessions SET device = ? WHERE digest = ?", call.vault.Digest(id), call.session);
}

LoginResult LogInById(Call& call, const LoginRequest& request) {
    const std::string digest = DigestOf(call, request.kind, request.id);
    const auto known = call.db.Row<std::string, int>(
        "SELECT player, handed_out FROM login_ids WHERE kind = ? AND digest = ?", request.kind, digest);
    if (!known && !request.createAccount) throw NotFound("No account has this id");

    // Counted before CreatePlayer, so that a refused address leaves no player row behind.
    if (!known) CountNewAccount(call);
    const std::string player = known ? std::get<0>(*known) : CreatePlayer(call);
    if (!known) Attach(call, player, request.kind, request.id);
    // A session begun with a handed-out id ends with it at a password reset.
    const SessionMarks marks{.device = IsDevice(request.kind) ? digest : "", .handedOut = known && std::get<1>(*known)};
    return LogIn(call, player, !known, request.info, marks);
}

void LinkId(Call& call, const LinkIdRequest& request) {
    const std::optional<std::string> owner = OwnerOf(call, request.kind, request.id);
    // An id that nobody owns, or that the caller owns already, needs no force.
    if (owner && owner != call.player && !request.force) {
        throw Refusal(Status::Conflict, "IdTaken", "This id belongs to another account");
    }
    Attach(call, call.player, request.kind, request.id);
    NoteSessionDevice(call, request.kind, request.id);
}

/// Signing out on one phone leaves the account's other phones linked, unless the session never said which it is on.
void UnlinkDevice(Call& call, const UnlinkDeviceRequest& request) {
    if (!IsDevice(request.kind)) throw Invalid("Only a device can be unlinked");
    call.db.Run(
        "DELETE FROM login_ids WHERE player = ? AND kind = ? "
        "AND (SELECT device FROM sessions WHERE sessions.digest = ?) IN ('', login_ids.digest)",
        call.player, request.kind, call.session);
}

}  // namespace

LoginResult LogIn(Call& call, const std::string& player, bool newlyCreated, const InfoSelection& wanted,
                  const SessionMarks& marks) {
    // Braced initialisers run in the order written. StartSession sets call.player, and
    // CombinedInfoOf compares the player with it to decide whether to include his email and custom
    // id, so the ticket has to come before the payload.
    return {.playerId = player,
            .ticket = StartSession(call, player, marks),
            .entity = EntityOf(player),
            .newlyCreated = newlyCreated,
            .payload = CombinedInfoOf(call, player, wanted)};
}

void CountNewAccount(Call& call) {
    if (!call.world.throttles.newAccounts.Take(call.peer, call.now)) {
        throw Refusal(Status::TooManyRequests, "TooManyAccounts",
                      "Too many accounts were made from this address. Please try again later.");
    }
}

std::string CustomIdOf(Call& call, const std::string& player) {
    const auto sealed = call.db.Value<std::string>(
        "SELECT sealed FROM login_ids WHERE player = ? AND kind = ? ORDER BY rowid DESC LIMIT 1", player,
        IdKind::Custom);
    return call.vault.Unseal(sealed.value_or("")).value_or("");
}

// Repeated calls return the same id until EndHandedOutIdsOf removes it. A custom id linked without
// the mark is passed over, and a new one is made.
std::string HandOutCustomId(Call& call, const std::string& player) {
    const auto sealed = call.db.Value<std::string>(
        "SELECT sealed FROM login_ids WHERE player = ? AND kind = ? AND handed_out ORDER BY rowid DESC LIMIT 1", player,
        IdKind::Custom);
    if (sealed) return call.vault.Unseal(*sealed).value_or("");
    const std::string id = "VDR-" + call.vault.NewSecret(kCustomIdBytes);
    Attach(call, player, IdKind::Custom, id, true);
    return id;
}

void EndHandedOutIdsOf(Call& call, const std::string& player) {
    call.db.Run("DELETE FROM login_ids WHERE player = ? AND handed_out", player);
}

// Logging in needs no session yet, whereas the other two work on call.player and call.session.
void ServeLogins(Api& api) {
    api.Serve(LogInById, Access::Anyone);
    api.Serve(LinkId);
    api.Serve(UnlinkDevice);
}

}  // namespace vandoria::server
