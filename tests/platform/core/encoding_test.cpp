/*
 * Checks the text encodings and the 128-bit digest. Encoders are compared with known output,
 * decoders also with damaged input, and a digest fed in pieces with the one made in a single call.
 */
#include "platform/core/encoding.h"

#include <gtest/gtest.h>

#include "platform/core/digest.h"

namespace {

TEST(EncodingTest, Base64RoundTripsAndRefusesDamage) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), ToBytes("foob"));
    // In turn: padding missing, too much padding, data after the padding, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(EncodingTest, PercentEncodingLeavesNoSeparator) {
    EXPECT_EQ(PercentEncode("a b&c=é+~"), "a%20b%26c%3D%C3%A9%2B~");
    // A plus sign and malformed escapes pass through unchanged here. FormDecode is the one that
    // reads a plus as a space.
    EXPECT_EQ(PercentDecode("a+%c3%A9%zz%4"), "a+é%zz%4");
    EXPECT_EQ(FormDecode("a+b%2B"), "a b+");
}

TEST(DigestTest, IsTheFirstHalfOfSha256) {
    EXPECT_EQ(Hash128::Of("abc").ToString(), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_EQ(Hash128::TryParse("BA7816BF8F01CFEA414140DE5DAE2223"), Hash128::Of("abc"));
    for (const char* text : {"", "ba78", "../816bf8f01cfea414140de5dae2223"})
        EXPECT_FALSE(Hash128::TryParse(text));
}

TEST(DigestTest, PiecesHashAsTheWholeDoes) {
    const std::string text(100'000, 'x');
    // The first and last cuts leave one of the two pieces empty.
    for (const size_t cut : {size_t{0}, size_t{1}, size_t{65'536}, text.size()}) {
        Hashing hashing;
        hashing.Add(AsBytes(std::string_view(text).substr(0, cut)));
        hashing.Add(AsBytes(std::string_view(text).substr(cut)));
        EXPECT_EQ(hashing.Finish(), Hash128::Of(text)) << cut;
    }
}

}  // namespace
