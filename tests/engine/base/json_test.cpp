/*
 * Checks that reading a JSON number as a C++ type throws when the type cannot hold it, instead of
 * wrapping round, while a fraction read as an int is cut.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>

namespace loramel {
namespace {

template <class Number>
bool Reads(std::string_view text) {
  try {
    Json::parse(text).get<Number>();
    return true;
  } catch (const Json::exception&) {
    return false;
  }
}

TEST(JsonTest, ANumberIsReadOnlyAsATypeThatCanHoldIt) {
  EXPECT_EQ(Json::parse("-2147483648").get<int>(), INT_MIN);
  EXPECT_EQ(Json::parse("2.7").get<int>(), 2);
  EXPECT_EQ(Json::parse("[1.5, 2]").get<std::vector<float>>(), (std::vector<float>{1.5f, 2}));
  EXPECT_EQ(Json::parse("5000000000").get<int64_t>(), 5'000'000'000);
  EXPECT_FALSE(Reads<int>("2147483648"));
  // Would turn into -1 if its 32 bits were simply taken as an int.
  EXPECT_FALSE(Reads<int>("4294967295"));
  EXPECT_FALSE(Reads<int>("66666666666666666666666666667"));
  // One below INT_MIN and written with a fraction, so the range counts for floating-point text
  // too.
  EXPECT_FALSE(Reads<int>("-2147483649.0"));
  EXPECT_FALSE(Reads<unsigned>("-1"));
  EXPECT_FALSE(Reads<float>("1e300"));
  // One element out of range fails the whole array.
  EXPECT_FALSE(Reads<std::vector<int>>("[1, 1e40]"));
  EXPECT_EQ(Json(7).dump(), "7");
}

}  // namespace
}  // namespace loramel
