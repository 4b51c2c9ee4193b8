/*
 * Decodes one all-white resistance selection and checks the texts it gives.
 */
#include "decode_bands.h"

#include <gtest/gtest.h>

TEST(DecodeBands, FirstPictureIsFiveWhiteBandsOfResistance) {
    const Decoded d = Decode_Bands(Elem_Kind::resistance, 5, {9, 9, 9, 9, 9}, ",");
    EXPECT_EQ(d.Result, "999");
    EXPECT_EQ(d.Result2, "1000000000");
    EXPECT_EQ(d.Result3, "+80% -20% (Z)");
    EXPECT_EQ(d.Ed_Izm, "Ом");
    // 999 × 1000000000 Ом, written in МОм rather than ГОм.
    EXPECT_EQ(d.R_Full, "999000 МОм");
    EXPECT_FALSE(d.Result4.has_value());
}
