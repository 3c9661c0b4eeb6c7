/*
 * Describes four stadiums as plain data, each returned as a new Venue that the scenery builders
 * read. Art names become parts of texture paths, such as "stadium/props/" plus a prop's name, so
 * each has to match a picture. Fields left out keep the defaults of Venue and Stand: white
 * daylight, no floodlights, full attendance. The builders do not check for overlaps, so whoever
 * moves a stand has to move the props round it as well.
 */
#include "scenes/stadium/scenery/Venue.h"

namespace vandoria::stadium {

// The one venue with seats left empty, and the one without stands behind the goals. The first
// stand, 4.5 long, has 8 seats in its front row and 7 in the second; at an attendance of 0.7 about
// 10 of the 15 are taken. It covers Z from -6.75 to -2.25, and the trees and bushes along the far
// side keep clear of that span.
Venue TrainingGround() {
    return {
        .skyline = "meadow",
        .sky = Rgb(0x6CC8FA),
        .pitch = {"grass", Rgb(0x7FD957)},
        .stripes = Rgb(0x6FCB4C),
        .lines = kWhite,
        .vignette = Rgb(0xDDEEDD),
        .apron = Rgb(0xE08A5A),
        .ground = {"grass", Rgb(0x5DBB52)},
        .verge = Rgb(0x3E9F4B),
        .walls = Rgb(0xB9814A),
        .glow = Rgb(0xFFF3A0),
        .terraces = Rgb(0xE9C089),
        .seats = Rgb(0xB9713A),
        .stands = {{{-7.3f, -4.5f}, 4.5f, 2, 0.7f}, {{-7.3f, 10}, 3.5f, 2, 0.6f}},
        .props = {{"clubhouse", {-8.2f, 4.9f}, 2.3f}, {"tree", {-8.8f, -8.6f}, 2.3f},  {"pine", {-9.2f, -10.4f}, 2.4f},
                  {"tree", {-8, -12.6f}, 2.8f},       {"pine", {-8.6f, -15}, 2.9f},    {"tree", {-7.5f, -18}, 3.1f},
                  {"pine", {-9.2f, 7.5f}, 2.2f},      {"tree", {-8.2f, 13.6f}, 2.8f},  {"pine", {-8.4f, 16}, 2.9f},
                  {"tree", {-7.4f, 18.6f}, 3.1f},     {"bush", {-8.6f, -1}, 0.9f},     {"bush", {-8.9f, 1.8f}, 0.8f},
                  {"dummy", {-4.6f, 14.2f}, 1.7f},    {"dummy", {-4.4f, 15.1f}, 1.7f}, {"dummy", {-4.2f, 16}, 1.7f},
                  {"dummy", {-4.4f, -14.6f}, 1.7f},   {"cone", {3.6f, 13.8f}, 0.55f},  {"cone", {4.6f, 14.3f}, 0.55f},
                  {"cone", {5.6f, 13.8f}, 0.55f},     {"cone", {3.6f, -13.8f}, 0.55f}, {"cone", {4.6f, -14.3f}, 0.55f},
                  {"cone", {-5, -15.8f}, 0.55f},      {"bush", {0, 16.6f}, 1.1f},      {"bush", {-1, -16.6f}, 1.1f},
                  {"tree", {2.5f, 17.6f}, 3.2f},      {"pine", {2, -17.4f}, 3.2f}},
    };
}

// The far stands cover Z from -11 to -3 and from 3 to 11, and the kiosk, balloons and planter at Z
// -1.2, 0.2 and 1.7 fill the gap between them. Attendance is left at 1, so each of these stands
// seats 14, 13 and 14 fans in its three rows. Those behind the goals reach X -5 and 5, so the
// props beside them start at -6.6.
Venue CityRooftop() {
    return {
        .skyline = "city",
        .sky = Rgb(0x2FA4F5),
        .pitch = {"grass", Rgb(0x41D465)},
        .stripes = Rgb(0x31BF57),
        .lines = kWhite,
        .vignette = Rgb(0xCFE6E4),
        .apron = Rgb(0x2A7DE1),
        .ground = {"paving", Rgb(0xD5DDF2)},
        .verge = Rgb(0x8D9CCB),
        .walls = Rgb(0x2C3F9E),
        .glow = Rgb(0x7FF0FF),
        .terraces = Rgb(0xEEF2FF),
        .seats = Rgb(0xF0435A),
        .stands = {{{-7, -7}, 8, 3}, {{-7, 7}, 8, 3}, {{0, -15.2f}, 10, 4}, {{0, 15.2f}, 10, 4}},
        .props = {{"kiosk", {-8, -1.2f}, 1.7f},
                  {"balloons", {-7.8f, 0.2f}, 1.6f},
                  {"planter", {-8.2f, 1.7f}, 1.8f},
                  {"lamp", {-7.2f, -11.8f}, 2.6f},
                  {"lamp", {-7.2f, 11.8f}, 2.6f},
                  {"planter", {-7.8f, -13.6f}, 2.5f},
                  {"kiosk", {-7, -16.2f}, 2.3f},
                  {"planter", {-7.6f, -19}, 2.5f},
                  {"kiosk", {-7.4f, 14.2f}, 2.3f},
                  {"balloons", {-6.6f, 15.8f}, 2.2f},
                  {"planter", {-7.6f, 17.8f}, 2.5f}},
    };
}

// Sets its own lighting and a warm daylight, so crowd and props match the evening sky, and draws
// the lines in blue, since white would be faint on pale sand. The far stands differ in length:
// they cover Z from -9.4 to -3.4 and from 7.4 to 11.4, and the wide gap between holds a palm,
// parasols and surfboards. The parasols at X 6 stand beside the end stands, which reach 3.5.
Venue SunsetBeach() {
    return {
        .skyline = "beach",
        .sky = Rgb(0xA8459E),
        .lighting = {.light = Rgb(0xFFF2E0), .ambient = Rgb(0xC79CCB)},
        .pitch = {"sand", Rgb(0xFFD08A)},
        .stripes = Rgb(0xF7C078),
        .lines = Rgb(0x1487C9),
        .vignette = Rgb(0xF5C9C4),
        .apron = Rgb(0xB5693F),
        .ground = {"sand", Rgb(0xF2AE7C)},
        .verge = Rgb(0xFFF4EA),
        .walls = Rgb(0x0FA3B1),
        .glow = Rgb(0xFF6FB0),
        .terraces = Rgb(0xD9955A),
        .seats = Rgb(0x12CFCF),
        .daylight = Rgb(0xFFE8DC),
        .stands = {{{-7, -6.4f}, 6, 2}, {{-7, 9.4f}, 4, 2}, {{0, -15.4f}, 7, 3}, {{0, 15.4f}, 7, 3}},
        .props = {{"palm", {-7.8f, -10.6f}, 2.9f},        {"palm", {-7.9f, -2.4f}, 2.5f},
                  {"parasol", {-7.9f, -0.3f}, 1.4f},      {"surfboards", {-7.7f, 1.6f}, 1.3f},
                  {"parasol-blue", {-7.9f, 6.1f}, 1.4f},  {"palm", {-7.4f, 12.6f}, 3.1f},
                  {"lifeguard", {-7, -13.6f}, 2.9f},      {"parasol-blue", {-5.4f, -15.6f}, 2},
                  {"palm", {-7, -17.8f}, 3.4f},           {"parasol", {-5.2f, 14.8f}, 2},
                  {"surfboards", {-7.4f, 16}, 1.8f},      {"palm", {-6.4f, 18.4f}, 3.4f},
                  {"starfish", {4.8f, 14}, 0.4f},         {"starfish", {4.4f, -13.9f}, 0.4f},
                  {"starfish", {-8.6f, 3.6f}, 0.3f},      {"parasol", {6, -15.4f}, 2},
                  {"parasol-blue", {6, 15.4f}, 2}},
    };
}

// The one venue with floodlit set, which adds two lights that sweep the pitch in BuildLightShow,
// one tinted with glow and the other with seats; a change to either colour therefore shows on the
// grass too. The middle far stand ends at Z 4.5 and the next begins at 6.2, and the floodlights at
// 5.35 stand exactly halfway in those gaps.
Venue FloodlitArena() {
    return {
        .skyline = "night",
        .sky = Rgb(0x0B1040),
        .lighting = {.light = Rgb(0xF2F8FF), .ambient = Rgb(0x9C9CE0)},
        .pitch = {"grass", Rgb(0x1FB583)},
        .stripes = Rgb(0x169E75),
        .lines = Rgb(0xE0FFFA),
        .vignette = Rgb(0x5C70B4),
        .apron = Rgb(0x2A1763),
        .ground = {"paving", Rgb(0x232A66)},
        .verge = Rgb(0x62E0FF),
        .walls = Rgb(0x171A52),
        .glow = Rgb(0xFF3DCB),
        .terraces = Rgb(0x33388C),
        .seats = Rgb(0x3DE0FF),
        .daylight = Rgb(0xD0D0FF),
        .floodlit = true,
        .stands = {{{-7, 0}, 9, 3}, {{-7, -9.2f}, 6, 3}, {{-7, 9.2f}, 6, 3}, {{0, -15.2f}, 11, 5}, {{0, 15.2f}, 11, 5}},
        .props = {{"floodlight", {-7.2f, -5.35f}, 2.9f},
                  {"floodlight", {-7.2f, 5.35f}, 2.9f},
                  {"floodlight", {-6.6f, -13.6f}, 3.5f},
                  {"floodlight", {-6.6f, 13.6f}, 3.5f},
                  {"speakers", {-7, -15.8f}, 1.8f},
                  {"speakers", {-7, 15.8f}, 1.8f},
                  {"speakers", {-7.2f, -17.4f}, 2.3f},
                  {"speakers", {-7.2f, 17.4f}, 2.3f}},
    };
}

}  // namespace vandoria::stadium
