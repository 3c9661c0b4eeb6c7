/*
 * Composes SVG text into pictures: art and catalogue records are loaded, turned into drawings,
 * layered from back to front on a fixed-size canvas and saved under the given folder. Card, crest
 * and squad paths come from the catalogue, while avatar and event paths are built here. Avatar
 * faces come from a seeded generator, so a rerun paints the same ones.
 */
#include "content/Pictures.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "content/Canvas.h"
#include "content/Drawings.h"
#include "platform/base/Files.h"
#include "scenes/looks/Looks.h"
#include "scenes/looks/Stencil.h"

namespace vandoria::content {
namespace {

using namespace looks;

constexpr int kPortraitSize = 384;
constexpr int kCrestSize = 256;
constexpr int kAvatarSize = 192;
constexpr int kStockAvatars = 32;
constexpr int kFanAvatars = 50;

constexpr std::array kBackdrops{"backdrops/day", "backdrops/sunset", "backdrops/night"};
constexpr auto kGrounds = std::to_array<Rgb>({0x0DA1D3, 0xF0435A, 0x22B455, 0x8A4BF0, 0xFF9A1A, 0xF04FB8, 0x2C5BE8});

struct EventArt {
    const char* name;
    const char* emblem;
    const char* backdrop;
    Rgb colour;
};

constexpr auto kEvents = std::to_array<EventArt>({
    {"CityCup", "currency/trophy", "backdrops/day", 0x1E6BFF},
    {"SunsetSeries", "stats/power", "backdrops/sunset", 0xB5338A},
    {"FloodlightMasters", "icons/star", "backdrops/night", 0x4A2AB8},
    {"TolvaringTrophy", "icons/medal-1", "backdrops/day", 0x12874A},
});

std::string Art(std::string_view name) {
    return looks::Load(AssetPath(fmt::format("art/{}.svg", name)));
}

std::vector<Item> Items(std::string_view file) {
    return FromJson<std::vector<Item>>(looks::Load(DataPath(fmt::format("catalogue/{}.json", file))));
}

// A linear search by id. An unknown id throws, so a team that names a missing card stops the
// painting instead of leaving an empty seat.
std::string PortraitOf(const std::vector<Item>& cards, const std::string& id) {
    const auto card = std::ranges::find(cards, id, &Item::id);
    if (card == cards.end()) throw std::runtime_error("No card is called " + id);
    return Portrait(card->details.appearance);
}

// The crest goes down first and the seats follow in array order, so members 2 and 3 overlap
// members 0 and 1: seat 0 spans x 0 to 200 and seat 2 starts at 92. `at` throws for a team with
// fewer than four members.
Canvas Squad(const Item& team, const std::string& crest, const std::vector<Item>& cards) {
    struct Seat {
        size_t member;
        Placement place;
    };
    constexpr Seat kBackToFront[] = {
        {0, {0, 184, 200}}, {1, {322, 184, 200}}, {2, {92, 164, 220}}, {3, {206, 164, 220}}};

    Canvas canvas(512, 384);
    canvas.Draw(crest, {156, 0, 200});
    for (const Seat& seat : kBackToFront)
        canvas.Draw(PortraitOf(cards, team.bundle.members.at(seat.member)), seat.place);
    return canvas;
}

/// The same seed gives the same face on every machine.
Appearance Stranger(int seed) {
    std::mt19937 random(seed);
    // Dropping the lowest of the 32 bits leaves a value that fits a non-negative int.
    const auto any = [&] { return static_cast<int>(random() >> 1); };
    const auto oneIn = [&](int odds) { return any() % odds == 0 ? any() : -1; };
    const int hairColour = any();
    // Braces evaluate from left to right, which fixes the order of the draws. Adding or moving one
    // changes the faces of existing seeds. `oneIn` takes a second draw only when it hits, and
    // otherwise gives -1.
    return {.body = {{any(), any()}, {0, any()}},
            .hair = {seed, hairColour},
            .eyebrows = {any(), 0},
            .eyes = {0, any()},
            .mouth = {0, any()},
            .beard = {oneIn(3), hairColour},
            .glasses = {oneIn(4), any()},
            .hats = {oneIn(4), any()}};
}

void PaintAvatar(Canvas& ground, int seed, const std::string& path) {
    // Spans -12 to 204 across an avatar 192 wide, which crops 12 from either side.
    constexpr Placement kCloseUp{-12, -4, 216};
    ground.Draw(Portrait(Stranger(seed)), kCloseUp).Save(path);
}

}  // namespace

void PaintCards(const std::string& folder) {
    for (const char* file : {"cards", "NFT_Season_2022", "NFT_Season_2023"}) {
        for (const Item& card : Items(file)) {
            Canvas(kPortraitSize, kPortraitSize)
                .Draw(Portrait(card.details.appearance))
                .Save(folder + "/" + card.picture);
        }
    }
}

void PaintTeams(const std::string& folder) {
    const std::vector<Item> cards = Items("cards");
    for (const Item& team : Items("teams")) {
        // The file name without its extension doubles as the emblem's name: a picture ending in
        // `lion.png` needs an emblem called `lion`.
        const std::string crest = Crest(Pick(kKits, team.details.homeKit), std::filesystem::path(team.picture).stem());
        Canvas(kCrestSize, kCrestSize).Draw(crest).Save(folder + "/" + team.picture);
        Squad(team, crest, cards).Save(folder + "/" + FromJson<TeamDescription>(team.description).squadPicture);
    }
}

void PaintAvatars(const std::string& folder) {
    for (int i = 1; i <= kStockAvatars; ++i) {
        PaintAvatar(Canvas(kAvatarSize, kAvatarSize).Draw(Sunburst(Pick(kGrounds, i))), i,
                    fmt::format("{}/RandomAvatars/NotReal/{}.jpg", folder, i));
    }
    for (int i = 1; i <= kFanAvatars; ++i) {
        // Each backdrop slides 4 further left. At 50 it spans -200 to 200 and still covers the 192
        // canvas; beyond 52 it would no longer reach the right edge.
        const Placement view{.x = -4 * i, .width = 400};
        // Seeds go on from 33, so no face here shares a seed with a stock avatar.
        PaintAvatar(Canvas(kAvatarSize, kAvatarSize).Draw(Art(Pick(kBackdrops, i)), view), kStockAvatars + i,
                    fmt::format("{}/RandomAvatars/ProfilePictures/{}.jpg", folder, i));
    }
}

void PaintEvents(const std::string& folder) {
    for (const EventArt& event : kEvents) {
        const std::string stem = fmt::format("{}/Events/{}", folder, event.name);
        Canvas(256, 256).Draw(Rosette(event.colour)).Draw(Art(event.emblem), {56, 56, 144}).Save(stem + "Logo.png");
        Canvas(600, 200).Draw(Art(event.backdrop), {0, -20, 600}).Save(stem + ".png");
        Canvas(960, 540).Draw(Art(event.backdrop)).Save(stem + "Background.png");
    }
}

}  // namespace vandoria::content
