#pragma once

namespace vandoria::server {

/// Applied in order, each once. To change a table, add an entry; databases in use have already run the others.
/// Times are Unix milliseconds. A "digest" is a keyed hash of a secret, and "sealed" is the secret encrypted.
inline constexpr const char* kMigrations[] = {R"sql(
CREATE TABLE players (
    id TEXT PRIMARY KEY,
    created INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    avatar TEXT NOT NULL,  -- starts with "/" when these services host it, so that it outlives their address
    contact_email TEXT NOT NULL DEFAULT '',
    referrer TEXT REFERENCES players
) WITHOUT ROWID;
CREATE INDEX players_by_email ON players (contact_email);

CREATE TABLE login_ids (
    kind INTEGER NOT NULL,
    digest TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES players,
    sealed TEXT NOT NULL,  -- empty for a device id, which is never told again
    UNIQUE (kind, digest)
);
CREATE INDEX login_ids_by_player ON login_ids (player, kind);

CREATE TABLE sessions (
    digest TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    device TEXT NOT NULL DEFAULT '',  -- the digest of the device id it logged in with or linked
    expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX sessions_by_expiry ON sessions (expires);

CREATE TABLE passwords (
    email TEXT NOT NULL,
    realm INTEGER NOT NULL,
    player TEXT NOT NULL REFERENCES players,
    username TEXT NOT NULL,
    hash TEXT NOT NULL,
    PRIMARY KEY (email, realm),
    UNIQUE (player, realm)
) WITHOUT ROWID;

CREATE TABLE password_resets (
    email TEXT PRIMARY KEY,
    digest TEXT NOT NULL UNIQUE,
    expires INTEGER NOT NULL
) WITHOUT ROWID;

CREATE TABLE player_data (
    player TEXT NOT NULL REFERENCES players,
    shelf INTEGER NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    public INTEGER NOT NULL,
    PRIMARY KEY (player, shelf, key)
) WITHOUT ROWID;

CREATE TABLE balances (
    player TEXT NOT NULL REFERENCES players,
    currency TEXT NOT NULL,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player, currency)
) WITHOUT ROWID;

CREATE TABLE stacks (
    instance INTEGER PRIMARY KEY AUTOINCREMENT,
    player TEXT NOT NULL REFERENCES players,
    item TEXT NOT NULL,
    copies INTEGER NOT NULL CHECK (copies > 0),
    level INTEGER NOT NULL DEFAULT 1,
    UNIQUE (player, item)
);

CREATE TABLE rosters (
    player TEXT NOT NULL REFERENCES players,
    role INTEGER NOT NULL,
    item TEXT NOT NULL,
    PRIMARY KEY (player, role)
) WITHOUT ROWID;

CREATE TABLE scores (
    statistic TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES players,
    score INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (statistic, player)
) WITHOUT ROWID;
CREATE INDEX scores_by_rank ON scores (statistic, score DESC, reached, player);

CREATE TABLE team_tags (
    player TEXT NOT NULL REFERENCES players,
    tag TEXT NOT NULL,
    PRIMARY KEY (player, tag)
) WITHOUT ROWID;

CREATE TABLE friends (
    player TEXT NOT NULL REFERENCES players,
    friend TEXT NOT NULL REFERENCES players,
    UNIQUE (player, friend)
);

CREATE TABLE push_devices (
    digest TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    sealed TEXT NOT NULL
) WITHOUT ROWID;

CREATE TABLE notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player TEXT NOT NULL REFERENCES players,
    created INTEGER NOT NULL,
    text TEXT NOT NULL,
    payload TEXT NOT NULL  -- a JSON object of texts
);
CREATE INDEX notices_by_player ON notices (player);

CREATE TABLE battles (
    id TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    opponent TEXT NOT NULL,
    started INTEGER NOT NULL,
    finished INTEGER,
    record TEXT NOT NULL
) WITHOUT ROWID;

CREATE TABLE pictures (
    path TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    bytes BLOB NOT NULL
);
CREATE INDEX pictures_by_player ON pictures (player)
)sql",
                                              R"sql(
CREATE TABLE links (
    code TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    record TEXT NOT NULL
) WITHOUT ROWID;
CREATE INDEX links_by_player ON links (player)
)sql",
                                              R"sql(
CREATE INDEX battles_by_player ON battles (player, started);

-- What a match that a player has finished still owes him. A match owes nothing until it has lasted a match's length.
CREATE TABLE match_earnings (
    player TEXT NOT NULL REFERENCES players,
    battle TEXT NOT NULL,  -- a battle log's id, or the relay's name for a match
    started INTEGER NOT NULL,
    gems INTEGER NOT NULL CHECK (gems >= 0),
    coins INTEGER NOT NULL CHECK (coins >= 0),
    prestige INTEGER NOT NULL CHECK (prestige >= 0),
    PRIMARY KEY (player, battle)
) WITHOUT ROWID;
CREATE INDEX match_earnings_by_start ON match_earnings (player, started);

CREATE TABLE claimed_prizes (
    player TEXT NOT NULL REFERENCES players,
    threshold INTEGER NOT NULL,
    item TEXT NOT NULL,
    PRIMARY KEY (player, threshold, item)
) WITHOUT ROWID;

-- A bought pack that gives one of its items, which the client draws.
CREATE TABLE owed_drops (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player TEXT NOT NULL REFERENCES players,
    pack TEXT NOT NULL
);
CREATE INDEX owed_drops_by_player ON owed_drops (player);

CREATE TABLE hero_path_rewards (
    player TEXT PRIMARY KEY REFERENCES players
) WITHOUT ROWID

)sql",
                                              R"sql(
-- 1 for a custom id that an e-mail login gave another phone, and for a session begun with one
ALTER TABLE login_ids ADD COLUMN handed_out INTEGER NOT NULL DEFAULT 0;
ALTER TABLE sessions ADD COLUMN handed_out INTEGER NOT NULL DEFAULT 0;

CREATE TABLE friend_requests_sent (
    player TEXT NOT NULL REFERENCES players,
    sent INTEGER NOT NULL
);
CREATE INDEX friend_requests_sent_by_player ON friend_requests_sent (player, sent)
)sql",
                                              R"sql(
-- Part of every relay token of the player; a rise ends them all.
ALTER TABLE players ADD COLUMN relay_generation INTEGER NOT NULL DEFAULT 0
)sql",
                                              R"sql(
-- A login keeps only the player's newest sessions, and a password reset ends them all.
CREATE INDEX sessions_by_player ON sessions (player, expires)
)sql",
                                              R"sql(
-- A password reset ends the ids linked to the account since its e-mail was last proved: set up, or reset. Rows from
-- before either was known are at 0, and are kept.
ALTER TABLE login_ids ADD COLUMN added INTEGER NOT NULL DEFAULT 0;
ALTER TABLE passwords ADD COLUMN proved INTEGER NOT NULL DEFAULT 0
)sql",
                                              R"sql(
-- Expired sessions are swept in runs of the key, so that a login writes no index by expiry.
DROP INDEX sessions_by_expiry
)sql",
                                              R"sql(
-- The sweep finds the expired sessions without reading the live ones, which would hold the database for seconds; a
-- login's write of this index costs far less.
CREATE INDEX sessions_by_expiry ON sessions (expires)
)sql"};

}  // namespace vandoria::server
