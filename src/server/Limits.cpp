/*
 * Keeps the server's limits in one list, from which the settings, the check at start and the
 * documentation's tables are all made. An entry holds a pointer to its field in the
 * `ServiceOptions` that were passed in, together with its bounds and texts, so a list must not
 * outlive those options. `DeclareLimits` offers the fields as settings, `CheckLimits` refuses
 * values out of bounds once they have been read, and `RenderLimits` writes the defaults as
 * Markdown. A limit that is added to one of the three groups therefore reaches all of these at
 * once.
 */
#include "server/Limits.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/online/relay/protocol/Messages.h"

namespace vandoria::server {
namespace {

// The reason for limits that may be 0, where only a negative number is too low. The refusal then
// reads "--free-password-failures is -1, but should be at least 0: it is a count".
constexpr std::string_view kNoCount = "it is a count";

// Twice this, for the connections and the refusals that linger, and the 3,152 files needed beside
// them make 1,003,152, which still fits under the 1,048,576 named below. Raising it means doing
// this sum again.
constexpr int kMostConnections = 500'000;
constexpr std::string_view kMoreConnections =
    "each connection, and each refusal that lingers, holds one of the 1,048,576 files that Linux lets a process open";
/// Each worker is a thread, and a request holds the database: more would only wait for it.
constexpr int kMostWorkers = 1024;

// Each group lists its limits in the order of their table and of `--help`. A number's least value is 1 unless its
// entry says otherwise; `lower` says what less would do, and is what the refusal to start gives as its reason.

std::vector<Limit> PlayerLimits(AccessLimits& access, GrantRules& grants) {
    // These entries name no table and so take the default one. The texts and switches have no
    // bounds, because bounds are checked and printed for numbers alone. An entry that sets `most`
    // needs `higher` as well: the help and the table show an upper bound only when `higher` is
    // there, while `CheckLimits` compares with `most` in any case.
    return {
        {.setting = "most-contacts",
         .value = &access.mostContacts,
         .lower = "less would refuse every address book with a contact in it",
         .help = "Contacts matched in one address book; a larger one is refused",
         .why = "The refusal is 413 `TooManyContacts`. The game sends four fields of each contact, so the 1 MB that "
                "the path takes holds 23,300 at most: "
                "whatever it sends fits. The book is read and written outside the database and matched in one "
                "statement, so even this many hold it for moments only"},
        {.setting = "most-sessions",
         .value = &access.mostSessions,
         .lower = "a player always keeps the ticket of his latest login",
         .help = "Tickets a player holds; a new login ends his oldest",
         .why = "Each run of the game logs in afresh, never uses an earlier ticket again and never logs out; sixteen "
                "leave room for as many phones and games at once"},
        {.setting = "most-friend-requests",
         .value = &access.mostFriendRequestsADay,
         .lower = "less would let nobody send a friend request",
         .help = "Friend requests one player sends in 24 hours",
         .why = "More than anyone makes by hand"},
        {.setting = "most-seats",
         .value = &access.mostSeats,
         .lower = "less would let nobody chat or stream",
         .help = "Seats of the forwarding unit, each a chat partner or a publisher"},
        {.setting = "seat-opening-seconds",
         .value = &access.seatOpeningSeconds,
         .lower = "less would give up every seat before its link could open",
         .help = "Seconds a chat or stream link has to open before its seat is given up",
         .why = "A direct link opens within a second or two"},
        {.setting = "stream-hosts",
         .value = &access.streamHosts,
         .help = "Hosts, with the names under them, that streams may be restreamed to, separated by blanks",
         .why = "Where the platforms' ingest servers are"},
        {.setting = "any-stream-host",
         .value = &access.anyStreamHost,
         .help = "For tests on one machine: restreams to any host, loopback and private addresses too"},
        {.setting = "believe-clients",
         .value = &grants.believeClients,
         .help = "Grant whatever a player asks for, unchecked: only for a server that nobody shares",
         .why = "The services inside the game do so for their one player. A shared server must not: every cheat "
                "harms the others' boards and events"},
        {.setting = "battles-kept",
         .value = &grants.battlesKept,
         .lower = "a player always keeps the match log he opened last",
         .help = "The match logs kept of each player; a new one drops the oldest",
         .why = "A log stays open for minutes, so sixteen leave room for rematches and logs never closed"},
    };
}

// The limits of the HTTP front. The bounds are constants, so no setting is compared with the value
// of another. The figures inside the texts are plain prose and not computed: whoever changes a
// default or a bound has to look through `why`, `help` and `higher` for numbers that follow from
// it, such as the 6 of 16 workers that may be on passwords.
std::vector<Limit> FrontLimitsOf(FrontLimits& front) {
    // `8 << 20` is 8,388,608 bytes, the 8 MB of the largest body. Both byte budgets share that
    // least value, since an upload has to fit into the whole budget as well as into the share of
    // its address.
    return {
        {.setting = "connections-per-address",
         .value = &front.connectionsPerAddress,
         .lower = "less would close every connection at once",
         .most = kMostConnections,
         .higher = kMoreConnections,
         .help = "HTTP connections open at once from one address; past them a new one is closed at once",
         .why = "A game opens a few at a time; a household or carrier address shares it"},
        {.setting = "connections",
         .value = &front.connections,
         .lower = "less would close every connection at once",
         .most = kMostConnections,
         .higher = kMoreConnections,
         .help = "HTTP connections open at once in all. At start the server raises its limit of open files to twice "
                 "as many and more, or does not start when its hard limit is lower",
         .why = "A refusal may linger after each, and the media's seats, the database and the relay need files "
                "beside them: 3,152 in all. Past it a newcomer takes the place of a connection still being read from "
                "the address that holds the most, when that holds more than his own"},
        {.setting = "request-seconds",
         .value = &front.requestSeconds,
         .lower = "less would leave no time for any request",
         .help = "Seconds for a request to arrive whole from the moment its connection opens",
         .why = "A request of the game is a few kilobytes"},
        {.setting = "request-bytes-per-second",
         .value = &front.bytesPerSecond,
         .lower = "less would leave a body no rate to be given its time by",
         .help = "The slowest upload allowed for: each of these bytes of a body adds a second to its time, once "
                 "they have come",
         .why = "A picture of 8 MB may take two minutes on a slow line. A body that is announced but not sent buys "
                "nothing"},
        {.setting = "answer-seconds",
         .value = &front.answerSeconds,
         .lower = "less would leave no time for any answer",
         .help = "Seconds for a caller to take an answer",
         .why = "The largest answer is a picture of 8 MB. A slow reader holds no worker, only his answer's bytes"},
        {.setting = "buffered-bytes",
         .value = &front.bufferedBytes,
         .least = 8 << 20,
         .lower = "less could not hold the largest body, and would refuse every upload of a picture",
         .help = "Bytes held at once for bodies being read and answers being sent, of those over 64 KB; a new one "
                 "without room is answered 503",
         .why = "Room for 16 of the largest bodies or answers at once. With the password checks' 64 MB each and "
                "the rest, the process then stays under 512 MB whatever callers send or fail to read: with twice "
                "this, a siege of half-sent bodies and unread pictures took it to 509 MB"},
        {.setting = "buffered-bytes-per-address",
         .value = &front.bufferedBytesPerAddress,
         .least = 8 << 20,
         .lower = "less could not hold the largest body, and would refuse every upload of a picture",
         .help = "The share of those bytes that one address may hold",
         .why = "Four of the largest, so that one address cannot take the whole budget"},
        {.setting = "handshake-threads",
         .value = &front.handshakeThreads,
         .lower = "less would make no TLS handshake",
         .most = 64,
         .higher = "each is a thread busy with the processor, and more than the machine's cores would only take turns",
         .help = "Threads that make TLS handshakes, beside the one that reads and writes every connection",
         .why = "A flood of handshakes then holds up only new TLS connections, not requests on those already made"},
        {.setting = "workers",
         .value = &front.workers,
         .lower = "less would answer no request",
         .most = kMostWorkers,
         .higher = "each is a thread, and more would only wait for the database",
         .help = "Requests answered at once",
         .why = "A request holds the database for milliseconds; more threads would only wait for it"},
        {.setting = "waiting-requests",
         .value = &front.waiting,
         .lower = "every request waits for a worker, so less would answer every one 503",
         .help = "Whole requests that may wait for a worker; past them, 503",
         .why = "Four rounds of the workers: a burst waits, a flood is told at once"},
        {.setting = "password-checks",
         .value = &front.passwordChecks,
         .lower = "less would answer every login, registration and new password 503",
         .most = 64,
         .higher = "each takes 64 MB, and 64 of them take 4 GB",
         .help = "Passwords hashed or checked at once",
         .why = "Each takes 64 MB and about a tenth of a second of a core"},
        {.setting = "waiting-password-checks",
         .value = &front.passwordWaiting,
         .least = 0,
         .lower = kNoCount,
         .zero = "none wait",
         .most = kMostWorkers,
         .higher = "no more can wait than there can be workers",
         .help = "Password checks that may wait for their turn; past them, 503",
         .why = "So that at most 6 of the 16 workers are ever on passwords"},
        {.setting = "free-password-failures",
         .value = &front.freeFailures,
         .least = 0,
         .lower = kNoCount,
         .zero = "each wrong password makes the next try wait",
         .help = "Wrong passwords from one address, or for one e-mail, before each next try has to wait",
         .why = "Room for typing mistakes"},
        {.setting = "longest-password-back-off",
         .value = &front.longestBackOffSeconds,
         .lower = "less would forget wrong passwords at once, and a guesser would never wait",
         .help = "Seconds that the wait after wrong passwords grows to at most",
         .why = "A guesser gets about a hundred tries a day; the owner waits 15 minutes at most"},
        {.setting = "accounts-per-address-hourly",
         .value = &front.accountsPerAddressHourly,
         .lower = "less would let no new player make an account",
         .help = "Accounts made from one address within an hour",
         .why = "A new player makes one; many players may share a carrier's address"},
    };
}

// The limits of the relay. Each entry names `LimitTable::Relay`, as one without it would be
// printed in the default table instead; for the settings and the check the table makes no
// difference.
std::vector<Limit> RelayLimitsOf(RelayLimits& relay) {
    // The least burst is computed from the protocol's largest request, so it follows when that
    // grows; the cast is there because the bounds are plain ints. The other bounds are written
    // out, and several of them repeat figures that their texts name too, such as the 3,072
    // connections of a relay thread. Those have to be changed together.
    return {
        {.setting = "relay-threads",
         .value = &relay.threads,
         .table = LimitTable::Relay,
         .lower = "less would carry no match",
         .most = 64,
         .higher = "more would take a port and a thread each for no match that the machine could still carry",
         .help = "Relay threads that carry matches, each on a UDP port of its own: the relay's port and those after "
                 "it",
         .why = "A room lives on one, and its players are sent there. A thread that falls a tenth of a second "
                "behind loses every match it holds, and on a busy machine a thread waits its turn: at a load of 100 "
                "to 170 on 15 cores one thread lost all of 256 matches of two while sixteen of 128 places held 600 "
                "whole, and on a quiet machine sixteen held 1,024 of 1,100, where one keeps some 400. The limits per "
                "address and per player count over every thread together. The services inside the game, which "
                "serve one player, run one"},
        {.setting = "relay-places-per-thread",
         .value = &relay.placesPerThread,
         .table = LimitTable::Relay,
         .least = 2,
         .lower = "less would hold no match of two",
         .most = 1024,
         .higher = "more would take the places of those who greet, and one socket's connections",
         .help = "Places in the rooms of one relay thread, each room taking its size; past every thread's places "
                 "new rooms are refused (`RoomFull`) and every match that the relay holds goes on",
         .why = "64 matches of two, which take a tenth of a core, so that a thread keeps them in real time when "
                "it gets the machine late; sixteen threads hold 1,024"},
        {.setting = "relay-connections-per-address",
         .value = &relay.connectionsPerAddress,
         .table = LimitTable::Relay,
         .lower = "less would lift the limit, and one address could take every place",
         .most = 3072,
         .higher = "a relay thread holds 3,072 connections in all",
         .help = "Relay connections at once from one IP address, in any state and on every thread together; more go "
                 "unanswered, or are sent away unheard",
         .why = "A household rarely holds more players, and one address cannot take the relay's 1,024 places. "
                "`vandoria-bench server`, whose players all share loopback, raises it"},
        {.setting = "relay-seconds-to-greet",
         .value = &relay.secondsToGreet,
         .table = LimitTable::Relay,
         .lower = "less would drop every connection before its greeting",
         .help = "Seconds in which a new relay connection must prove its token",
         .why = "One that has not by then is dropped (`ServerTimeout`); the greeting takes two round trips"},
        {.setting = "relay-allow-guests",
         .value = &relay.allowGuests,
         .table = LimitTable::Relay,
         .help = "Let relay clients in that name no player",
         .why = "See above"},
        {.setting = "relay-burst-bytes",
         .value = &relay.burstBytes,
         .table = LimitTable::Relay,
         .least = 2 * static_cast<int>(online::relay::kLargestRequest),
         .lower = "less would send away a connection that sends its largest requests",
         .help = "Bytes that one relay connection may send at once",
         .why = "Before its greeting everything counts, after it only what bears its seal"},
        {.setting = "relay-bytes-per-second",
         .value = &relay.bytesPerSecond,
         .table = LimitTable::Relay,
         .least = 16 * 1024,
         .lower = "less could not keep up with a match, and its players would be sent away",
         .help = "Bytes a second that one relay connection may send, as its allowance refills",
         .why = "A request costs 256 bytes and its size, a match packet 32 and its size. A runner holds itself "
                "to 5,500 bytes a second, headers included, whatever its frame rate: about 2.4 KB of frames a "
                "second were measured, 4.3 KB charged, and at most some 13 KB can be"},
        {.setting = "relay-connections-per-player",
         .value = &relay.connectionsPerPlayer,
         .table = LimitTable::Relay,
         .lower = "less would let no player in",
         .most = 1024,
         .higher = "a relay thread greets 1,024 connections at most",
         .help = "Greeted relay connections at once of one player, from any address and on every thread together; "
                 "the newest sends the oldest away, and its place waits for the rejoin",
         .why = "The game holds one, and for a few seconds after a drop a second, while the relay has not noticed "
                "the first fall silent. One token's connections from many addresses hold this many places"},
        {.setting = "relay-rooms-per-player",
         .value = &relay.roomsPerPlayer,
         .table = LimitTable::Relay,
         .lower = "less would let no player into a room",
         .help = "Relay rooms at once in which one player holds a place, kept places too; more are refused "
                 "(`TooManyRooms`)",
         .why = "A player is in one match, and a dropped one may linger in the room of his last match and of a "
                "rematch while he looks for another"},
        {.setting = "relay-rooms-per-player-per-minute",
         .value = &relay.roomsPerPlayerPerMinute,
         .table = LimitTable::Relay,
         .lower = "less would let no player make a room",
         .help = "Relay rooms that one player may make in a minute; more are refused (`TooManyRooms`)",
         .why = "A player makes one for each match he looks for and each rematch, a few a minute at most, so that "
                "one account cannot fill the table of 2,048 rooms"},
        {.setting = "relay-rooms-per-address",
         .value = &relay.roomsPerAddress,
         .table = LimitTable::Relay,
         .lower = "less would let no player make a room",
         .help = "Relay rooms at once made from one IP address, by any of its players; more are refused "
                 "(`TooManyRooms`)",
         .why = "Accounts cost little, and 11 addresses of throw-away accounts filled the table. An address holds 16 "
                "connections, whose players make a room for each match and a rematch, and a room stands only while "
                "someone holds or keeps a place in it; so 128 addresses are needed to fill the table. "
                "`vandoria-bench server`, whose players all share loopback, raises it"},
        {.setting = "relay-least-place-seconds",
         .value = &relay.leastPlaceSeconds,
         .table = LimitTable::Relay,
         .least = 10,
         .lower = "less would let a room's maker give a dropped joiner's place away before the game has tried to "
                  "come back",
         .most = 60,
         .higher = "more would keep places longer than any room may ask, and hold rooms that their players have lost",
         .help = "Seconds at least that a dropped player's place waits for his rejoin, whatever time-to-live the "
                 "room's maker asked for",
         .why = "The game asks for 10 seconds, and tries its rejoin for as long once it has noticed the drop; a room "
                "keeps a place a minute at most"},
        {.setting = "relay-forged-burst-bytes",
         .value = &relay.forgedBurstBytes,
         .table = LimitTable::Relay,
         .least = 1024,
         .lower = "less would send a connection away at the first frame that a network held back too long",
         .help = "Bytes of frames that fail their seal, repeat or come too late that one greeted relay connection "
                 "may send at once; past them it is sent away (`ProtocolError`) and its place waits",
         .why = "A sound client sends none but the odd match frame that a network held back too long"},
        {.setting = "relay-forged-bytes-per-second",
         .value = &relay.forgedBytesPerSecond,
         .table = LimitTable::Relay,
         .least = 0,
         .zero = "the allowance never refills",
         .help = "Bytes a second that refill that allowance",
         .why = "A stranger's frames cost the relay their check: this keeps them to a trickle"},
    };
}

/// With a comma between thousands, as the documentation writes numbers. Defaults and least values are never negative.
std::string Grouped(int number) {
    // A minus sign would be counted as a digit: -128 would come out as "-,128". This is why the
    // numbers passed in must not be negative.
    std::string digits = std::to_string(number);
    // Works from the right, so an inserted comma never shifts a place still to come: 8388608 gets
    // one at 4 and then one at 1, which makes 8,388,608. The size is cast to a signed type because
    // 16 starts at 2 - 3 = -1 and has to skip the loop; unsigned, that would wrap to a huge
    // position.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// The text that `--help` shows. For a number the bounds are appended: "(at least 1, at most 64)"
// for `relay-threads`. Unlike in the tables, the numbers have no commas here, so that they can be
// typed as they stand.
std::string HelpOf(const Limit& limit) {
    // Switches and texts have no range to tell, so their help stays as it is.
    if (!std::holds_alternative<int*>(limit.value)) return std::string(limit.help);
    // An empty `higher` marks a limit without an upper bound of its own. Its `most` is then left
    // out rather than shown as a number that nobody chose for it.
    const std::string most = limit.higher.empty() ? "" : fmt::format(", at most {}", limit.most);
    // Where 0 is allowed it often means something special, so its meaning is told too: "(at least
    // 0, at most 1024; 0: none wait)" for `waiting-password-checks`.
    if (limit.least == 0) return fmt::format("{} (at least 0{}; 0: {})", limit.help, most, limit.zero);
    return fmt::format("{} (at least {}{})", limit.help, limit.least, most);
}

// Reads the value through the entry's pointer. It is the default only while the options behind it
// are untouched, as in `RenderLimits`; for options that have been read from settings it would be
// the value in force.
std::string DefaultOf(const Limit& limit) {
    if (const auto* number = std::get_if<int*>(&limit.value)) return Grouped(**number);
    if (const auto* on = std::get_if<bool*>(&limit.value)) return **on ? "on" : "off";
    // What is neither a number nor a switch has to be a text here; `std::get` throws for anything
    // else, so another kind of value needs its own branch above. The backticks set it as code in
    // the Markdown table.
    return fmt::format("`{}`", *std::get<std::string*>(limit.value));
}

// The cell stays empty for switches and texts. A least value of 0 is printed with its meaning, so
// an entry with `least` 0 should also fill in `zero`, or the cell ends after the colon.
std::string LeastOf(const Limit& limit) {
    if (!std::holds_alternative<int*>(limit.value)) return "";
    return limit.least == 0 ? fmt::format("0: {}", limit.zero) : Grouped(limit.least);
}

// Goes by `higher`, as `HelpOf` does, so that table and help agree on which limits have an upper
// bound.
std::string MostOf(const Limit& limit) {
    return limit.higher.empty() ? "" : Grouped(limit.most);
}

// Makes one line of the table, with the five columns that the heading in `RenderLimits` declares.
// The texts go in unescaped: a vertical bar or a line break in `help` or `why` would tear the row
// apart.
std::string RowOf(const Limit& limit) {
    // The full stop between the two is added here, so `help` is written without one at its end.
    const std::string what = limit.why.empty() ? std::string(limit.help) : fmt::format("{}. {}", limit.help, limit.why);
    return fmt::format("| `{}` | {} | {} | {} | {} |\n", limit.setting, DefaultOf(limit), LeastOf(limit), MostOf(limit),
                       what);
}

}  // namespace

// Takes the options as changeable because the entries point into them: writing through an entry's
// `value` changes the caller's options. The list is built anew at each call and should be used
// only while those options live.
std::vector<Limit> Limits(ServiceOptions& options) {
    std::vector<Limit> limits = PlayerLimits(options.access, options.grants);
    // The two temporary lists live until the loop ends. Their elements are const in a braced list,
    // so the entries are copied, which costs little: they hold pointers, numbers and views of
    // constant texts. The order of the groups here is the order of the help and of the rows.
    for (const std::vector<Limit>& more : {FrontLimitsOf(options.front), RelayLimitsOf(options.relay)}) {
        limits.insert(limits.end(), more.begin(), more.end());
    }
    return limits;
}

// To be called before the settings are read, while the options still hold their defaults. It does
// not compare anything with the bounds; they appear in the help text only, and `CheckLimits` has
// to be called afterwards to enforce them.
void DeclareLimits(Settings& settings, ServiceOptions& options) {
    for (const Limit& limit : Limits(options)) {
        // The visitor is generic, so `*value` is an int, a bool or a string as the entry has it,
        // and the matching kind of setting is added without a branch for each.
        std::visit([&](auto* value) { settings.Add(std::string(limit.setting), *value, HelpOf(limit)); }, limit.value);
    }
}

// Throws at the first limit out of bounds, in the order of the list, so a second wrong setting
// shows up only after the first has been corrected. Both bounds are themselves allowed:
// `relay-least-place-seconds` takes 10 and 60, but neither 9 nor 61.
void CheckLimits(const ServiceOptions& options) {
    // `Limits` needs options that it may point into for writing, and these are const. The copy has
    // to stay alive through the loop, since every entry points into it.
    ServiceOptions checked = options;
    for (const Limit& limit : Limits(checked)) {
        // Null for switches and texts, which pass both comparisons below unchecked.
        const auto* number = std::get_if<int*>(&limit.value);
        if (number && **number < limit.least) {
            // The reason at the end is the entry's `lower`. With `relay-places-per-thread` at 1
            // the message is "--relay-places-per-thread is 1, but should be at least 2: less would
            // hold no match of two".
            throw std::runtime_error(fmt::format("--{} is {}, but should be at least {}: {}", limit.setting, **number,
                                                 limit.least, limit.lower));
        }
        // Compares with `most` even when the entry gives no `higher`, so the default of `most` has
        // to be high enough for every limit that leaves it out.
        if (number && **number > limit.most) {
            throw std::runtime_error(fmt::format("--{} is {}, but should be at most {}: {}", limit.setting, **number,
                                                 limit.most, limit.higher));
        }
    }
}

// Writes one of the documentation's tables. A table that no entry names comes out as its heading
// alone.
std::string RenderLimits(LimitTable table) {
    // Fresh options, so that the rows show the built-in defaults and not what a running server was
    // started with. They are declared before the loop because the entries read their values
    // through pointers.
    ServiceOptions defaults;
    // The columns here and the cells in `RowOf` have to be changed together.
    std::string rows = "| setting | default | least | most | what, and why so |\n|---|---|---|---|---|\n";
    for (const Limit& limit : Limits(defaults)) {
        if (limit.table == table) rows += RowOf(limit);
    }
    return rows;
}

}  // namespace vandoria::server
