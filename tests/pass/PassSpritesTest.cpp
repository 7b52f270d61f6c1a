#include "pass/PassSprites.h"

#include "platform/render/Bitmap.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

// Separate opaque stretches along a row of a picture: one per disc it crosses.
int OpaqueRuns(const platform::Bitmap& picture, int y)
{
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < picture.width; ++x) {
        const bool opaque = picture.Get(x, y).a > 0.5f;
        runs += opaque && !inside ? 1 : 0;
        inside = opaque;
    }
    return runs;
}

platform::Bitmap Pixels(const platform::Sprite::Ptr& sprite)
{
    return sprite->Rasterize(0, 0, 1.0f);
}

TEST(PassSpritesTest, EveryPropOfACombinationHasItsOwnDisc)
{
    struct Case {
        int number;    // (sum of 2^type) - 1
        int middleRow; // discs across the middle row
    };
    // Hint alone; Undo and Hint; Undo, Shuffle and Swap (two below, one above); all four (2 x 2).
    const Case cases[] = {{7, 1}, {8, 2}, {6, 2}, {14, 0}};
    for (const Case& c : cases) {
        const platform::Bitmap picture = Pixels(PassSprites::PropPicture(c.number, 1.0f));
        ASSERT_FALSE(picture.Empty()) << c.number;
        if (c.number == 6)
            EXPECT_EQ(OpaqueRuns(picture, picture.height * 3 / 4), 2) << "the two lower discs apart";
        else if (c.number == 14) {
            EXPECT_EQ(OpaqueRuns(picture, picture.height / 4), 2) << "upper pair";
            EXPECT_EQ(OpaqueRuns(picture, picture.height * 3 / 4), 2) << "lower pair";
        } else {
            EXPECT_EQ(OpaqueRuns(picture, picture.height / 2), c.middleRow) << c.number;
        }
    }
}

TEST(PassSpritesTest, PicturesAreDrawnAtTheDensityTheyAreShownAtAndKept)
{
    const platform::Sprite::Ptr half = PassSprites::PropPicture(7, 0.5f);
    const platform::Sprite::Ptr full = PassSprites::PropPicture(7, 1.0f);
    EXPECT_NEAR(full->nativeSize().x, 2.0f * half->nativeSize().x, 1.0f);
    EXPECT_EQ(PassSprites::PropPicture(7, 0.5f), half) << "drawn once per density";
    EXPECT_NE(PassSprites::BoxPicture(0, false, 1.0f), PassSprites::BoxPicture(0, true, 1.0f));
    EXPECT_NE(PassSprites::Star(false, 1.0f), PassSprites::Star(true, 1.0f));
    EXPECT_EQ(PassSprites::PropPicture(99, 1.0f), PassSprites::PropPicture(0, 1.0f)) << "out of range: Undo";
}

} // namespace
} // namespace pairwell
