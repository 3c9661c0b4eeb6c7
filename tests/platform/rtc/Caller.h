/*
 * Bundles a relay visitor, a media system and a chat connection into one player for the tests. The
 * constructor fills in the options, which a test may change before Connect, and Update must then
 * be called repeatedly to deliver events into the tracks and texts.
 */
#pragma once

#include <optional>

#include "platform/rtc/Senses.h"
#include "platform/rtc/client/Connection.h"
#include "support/RelayVisitor.h"

namespace vandoria::rtc {

/// A player with a camera and a microphone of his own, who notes all that his connection tells him.
struct Caller {
    Caller(const std::string& origin, const std::string& name, MediaOptions devices = {"portrait", "silence"})
        : relay(origin, name), system(std::move(devices)) {
        options = {.signallingUrl = origin + "/signalling/chat",
                   .channel = "derby",
                   .ticket = relay.account.backend.Ticket(),
                   .direction = Direction::Both,
                   .handOverSound = true};
    }

    bool Connect() {
        tracks.clear();
        // Replaces a connection that is still there, destroying it first, so calling Connect again
        // is a way to rejoin.
        connection.emplace(system);
        connection->onTrackAdded = [this](TrackId track) { tracks.push_back(track); };
        connection->onTrackRemoved = [this](TrackId track) { std::erase(tracks, track); };
        connection->onText = [this](const std::string& text) { texts.push_back(text); };
        connection->SetSoundHandler([this](auto sound) { ear.Add(sound); });
        return connection->Connect(options);
    }

    void Update() {
        relay.Service();
        if (connection) connection->DispatchEvents();
    }

    // Needs an earlier Connect, as there is no state to read without a connection.
    bool Is(ConnectionState state) const { return connection->State() == state; }

    bool Sees(size_t track, uint32_t wall) const {
        Texture picture;
        return track < tracks.size() && connection->DrawTrack(tracks[track], picture) &&
               ShowsUprightPortrait(picture, wall);
    }

    RelayVisitor relay;
    MediaSystem system;
    ConnectionOptions options;
    Ear ear;
    std::vector<TrackId> tracks;
    std::vector<std::string> texts;
    // Declared last so that it is destroyed first, while the lists, ear and media system its
    // handlers use still exist.
    std::optional<Connection> connection;
};

}  // namespace vandoria::rtc
