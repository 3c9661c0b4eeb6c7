#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vandoria::bench {

/// A benchmark's results, printed in the order they were set.
using Figures = nlohmann::ordered_json;

/// A benchmark's whole crowd comes from 127.0.0.1, where a real server would see the addresses of thousands of
/// players, so those that measure capacity lift the limits of new accounts, relay connections and rooms per address.
/// The siege keeps every limit.
inline const std::vector<std::string> kOneAddressForEveryone = {"--accounts-per-address-hourly",   "1000000",
                                                                "--relay-connections-per-address", "1024",
                                                                "--relay-rooms-per-address",       "2048"};

Figures MeasureServer();
/// Attacks one server in every way at once while two real players log in, read and play, and tells what they got.
Figures MeasureSiege();
/// Logins while the server sweeps a million expired sessions from its start, and how soon it answers with two million
/// live ones.
Figures MeasureSweep();
Figures MeasureSimulation();
Figures MeasureRollback();
Figures MeasureFrame();
/// Plays matches one after the other in this process, and tells how its memory and threads grew.
Figures MeasureSoak(int matches);

/// Plays more matches at once through one relay than it has places for, from players in many processes, and tells how
/// many it held whole, refused and lost, and what it cost the relay. With a share, plays those matches alone.
Figures MeasureRelay(int matchesAsked, const std::string& share);

/// Plays many matches at once through one server, in real time, and counts those that never waited and lost no input.
int CountMatchesHeld();

}  // namespace vandoria::bench
