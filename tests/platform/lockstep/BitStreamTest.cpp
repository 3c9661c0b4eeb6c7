#include <gmock/gmock.h>

#include "platform/lockstep/frame/BitStream.h"

namespace vandoria::lockstep {
namespace {

struct Field {
    std::uint64_t value;
    int bits;
};

/// Fields of every width, which start and end anywhere within a byte.
constexpr Field kFields[] = {{1, 1},    {5, 3}, {0xA5, 8},   {0x1ABC, 13},      {0x0123456789ABCDEF, 64},
                             {0x15, 5}, {0, 2}, {0x7F, 7},   {0xDEADBEEF, 32},  {0xFFFFFFFFFFFFFFFF, 64},
                             {0, 1},    {3, 2}, {0x3FF, 10}, {0x1234567890, 40}};

TEST(BitStream, FieldsOfAnyWidthLieLowestBitFirstAndReadBackAsWritten) {
    BitStream writer = BitStream::Writer(64);
    for (Field field : kFields) writer.SerializeBits(field.value, field.bits);
    // The first four fields, each from its lowest bit on: 1, 101, 10100101 and 0011110101100.
    EXPECT_THAT(std::vector(writer.Written().begin(), writer.Written().begin() + 3),
                testing::ElementsAre(0x5B, 0xCA, 0xAB));

    BitStream reader = BitStream::Reader(writer.Written());
    for (const Field& field : kFields) {
        std::uint64_t value = 0;
        reader.SerializeBits(value, field.bits);
        EXPECT_EQ(value, field.value) << field.bits;
    }
    EXPECT_FALSE(reader.Failed());
    std::uint64_t beyond = 0;
    reader.SerializeBits(beyond, 64);
    EXPECT_TRUE(reader.Failed());
}

}  // namespace
}  // namespace vandoria::lockstep
