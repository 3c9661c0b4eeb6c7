/*
 * Checks that events call their listeners in order, survive changes and exceptions while being
 * raised, and drop whatever is tied to an owner that has died.
 */
#include <gtest/gtest.h>

#include "platform/base/Event.h"
#include "support/LogCapture.h"

namespace vandoria {
namespace {

struct Listener : Owner {
    explicit Listener(std::string& heard) : heard(heard) {}
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string& heard;
};

struct EventTest : testing::Test {
    std::string heard;
    Listener listener{heard};
    Event<> event;
};

TEST_F(EventTest, KeepsOrderAndDuplicatesAndRemovesOneOccurrence) {
    event.Add(&listener, &Listener::A);
    event.Add(&listener, &Listener::B);
    event.Add(&listener, &Listener::A);
    event.AddUnique(&listener, &Listener::B);
    event();
    // Takes away the last A, not the first: the first raise gives "aba", the second "ab".
    event.Remove(&listener, &Listener::A);
    event();
    EXPECT_EQ(heard, "abaab");
}

TEST_F(EventTest, MayBeChangedWhileItIsRaised) {
    // A listener removed during a raise is skipped if its turn has not come, and one added waits
    // for the next raise. Hence nothing is heard at first, then "b".
    event.Add(&listener, [&] {
        event.Remove(&listener, &Listener::A);
        event.AddUnique(&listener, &Listener::B);
    });
    event.Add(&listener, &Listener::A);
    event();
    EXPECT_EQ(heard, "");
    event();
    EXPECT_EQ(heard, "b");
}

TEST_F(EventTest, AnExceptionEndsOnlyItsListener) {
    const LogCapture log;
    event.Add(&listener, [] { Ref<Listener>()->A(); });
    event.Add(&listener, &Listener::B);
    event();
    EXPECT_EQ(heard, "b");
    EXPECT_TRUE(log.Has("empty reference to Listener"));
}

TEST_F(EventTest, EverythingTiedToAnOwnerLapsesWithIt) {
    auto mortal = std::make_unique<Listener>(heard);
    const Ref<Listener> ref = mortal.get();
    const Callback<> reply(mortal.get(), &Listener::A);
    event.Add(mortal.get(), &Listener::B);

    // The text belongs to the fixture, so a call that wrongly got through would still show in it.
    mortal.reset();
    reply();
    event();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(ref);
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace vandoria
