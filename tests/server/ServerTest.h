/*
 * Gives server tests one set of services and two players, ann and bob, who reach it through the
 * same origin from different phones.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/TestPlayer.h"
#include "support/TestServices.h"

namespace vandoria::server {

using namespace online;
using namespace std::chrono_literals;
using namespace testing;
using Backend = BackendClient;

/// The smallest whole PNG file.
inline const std::string kOnePixel(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0\x3a\x7e\x9b\x55"
    "\0\0\0\nIDAT\x78\x9c\x63\x60\0\0\0\x02\0\x01\x48\xaf\xa4\x71\0\0\0\0IEND\xae\x42\x60\x82",
    67);

class ServerTest : public Test {
protected:
    // Only builds the request; sending is left to the test. The address comes from the title data
    // of ann's login.
    HttpRequest Upload(const std::string& bytes) {
        return {.method = "POST",
                .url = ann.login.payload.titleData.at("AwsURL") + "/profile/picture/upload",
                .bearer = ann.backend.Ticket(),
                .file = FormFile{"fileUpload", "avatar.png", "image/png", bytes}};
    }

    // Must stay above the players: members are built in declaration order, and both take their
    // origin from it.
    TestServices services;
    TestPlayer ann{services->Origin(), "ann's phone"};
    TestPlayer bob{services->Origin(), "bob's phone"};
};

}  // namespace vandoria::server
