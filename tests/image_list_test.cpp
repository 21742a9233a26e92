/*
 * Tests for ImageList, which keeps 16 x 16 entries cut from an image and its mask and draws one of
 * them onto a Surface by index. Mask pixels that are exactly white leave the surface as it was,
 * and every other pixel writes the image's colour. The tests cover drawing at many offsets and at
 * the edges, wide bitmaps that become several entries, refused sizes and indices, and removal that
 * moves later entries down. The texture helper is passed as its own mask, so its white left column
 * is see-through.
 */
#include <gtest/gtest.h>

#include <functional>

#include "error_text.h"
#include "pixel_check.h"
#include "platform/drawing/image_list.h"
#include "platform/files/game_error.h"

namespace lumera {
namespace {

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);
// One step short of white, so it counts as ink and is drawn; only exact white is transparent.
constexpr Colour kAlmostWhite = rgb(255, 255, 254);

// A 16 x 16 texture: white on its left column, almost white on its top row,
// blue elsewhere.
Surface texture(Colour body = kBlue)
{
    Surface s(16, 16, body);
    // Column 0, all 16 rows, is exactly white, so it becomes the see-through part when the texture
    // is its own mask.
    s.fill({0, 0, 1, 16}, kWhite);
    s.fill({1, 0, 16, 1}, kAlmostWhite);
    return s;
}

using testing::errorOf;

// Drawn at (8, 4), the white column lands on x 8, so ink covers x 9 to 23 and y 4 to 19, with row
// 4 almost white.
TEST(ImageList, WhiteTexturePixelsKeepTheSurfaceOthersAreDrawn)
{
    ImageList list;
    const Surface t = texture();
    EXPECT_EQ(list.add(t, t), 0);
    Surface surface(40, 40, kRed);
    list.draw(surface, 8, 4, 0);
    EXPECT_TRUE(testing::pixelsMatch(surface, [](int x, int y) {
        if (x < 9 || x >= 24 || y < 4 || y >= 20) return kRed; // outside, or the white column
        return y == 4 ? kAlmostWhite : kBlue;
    }));
}

TEST(ImageList, WhitePixelsShowWhatTheFrameHeld)
{
    ImageList list;
    const Surface t = texture();
    list.add(t, t);
    Surface fresh(16, 16);
    list.draw(fresh, 0, 0, 0);
    // A Surface made without a colour reads white here, and the see-through pixel leaves that
    // white in place.
    EXPECT_EQ(fresh.pixel(0, 5), kWhite);
    Surface cleared(16, 16, kBlack);
    list.draw(cleared, 0, 0, 0);
    EXPECT_EQ(cleared.pixel(0, 5), kBlack);
    EXPECT_EQ(cleared.pixel(5, 5), kBlue);
}

// Rows without a transparent pixel are written whole, without reading the
// surface, and on a cache-line start by stores that bypass the caches; at
// every horizontal offset they must give what the masked rows give.
TEST(ImageList, OpaqueAndSeeThroughRowsAtEveryOffset)
{
    ImageList list;
    Surface image(16, 16, kBlue);
    image.fill({0, 5, 16, 6}, kRed);   // an opaque row of its own colour
    image.fill({7, 9, 8, 10}, kWhite); // row 9 lets one pixel through
    list.add(image, image);
    // Offsets 0 to 32 move the entry across many horizontal alignments, so the whole-row writes
    // and the masked writes both meet unaligned and aligned starts.
    for (int left = 0; left <= 32; ++left) {
        Surface surface(64, 24, kAlmostWhite);
        list.draw(surface, left, 3, 0);
        ASSERT_TRUE(testing::pixelsMatch(surface, [left](int x, int y) {
            const int u = x - left, v = y - 3;
            // (7, 9) is the single see-through pixel, so the surface's almost-white shows there.
            if (u < 0 || u >= 16 || v < 0 || v >= 16 || (u == 7 && v == 9)) return kAlmostWhite;
            return v == 5 ? kRed : kBlue;
        })) << "left " << left;
    }
}

TEST(ImageList, AWideBitmapAddsOneEntryPerSixteenColumns)
{
    ImageList list;
    Surface wide(40, 20, kBlue);
    wide.fill({16, 0, 32, 20}, kRed);
    EXPECT_EQ(list.add(texture(), texture()), 0);
    // The 40-pixel width gives two whole 16-column entries, at indices 1 and 2, and the last 8
    // columns are dropped. add returns 1, the index of the first new entry, and the count becomes
    // 3.
    EXPECT_EQ(list.add(wide, wide), 1);
    EXPECT_EQ(list.count(), 3);
    Surface surface(16, 16, kWhite);
    // Entry 2 is columns 16 to 31 of the wide bitmap, which are red.
    list.draw(surface, 0, 0, 2);
    EXPECT_EQ(surface.pixel(0, 0), kRed);
}

TEST(ImageList, MaskMarksExactlyWhiteAsTransparent)
{
    ImageList list;
    const Surface image(16, 16, kBlue);
    Surface mask(16, 16, kBlack);
    mask.fill({0, 0, 8, 16}, kWhite);
    list.add(image, mask);
    Surface surface(16, 16, kRed);
    list.draw(surface, 0, 0, 0);
    EXPECT_TRUE(testing::pixelsMatch(surface, [](int x, int) { return x < 8 ? kRed : kBlue; }));
}

// A side under 16 is refused, whether it is in the image or the mask, and an empty Surface is
// refused too. The count stays 0 afterwards.
TEST(ImageList, TooSmallBitmapsAddNothing)
{
    ImageList list;
    for (const Surface& small : {Surface(15, 16), Surface(16, 15), Surface()}) {
        EXPECT_EQ(errorOf([&] { list.add(small, small); }), "Invalid image size");
        EXPECT_EQ(errorOf([&] { list.add(texture(), small); }), "Invalid image size");
    }
    EXPECT_EQ(list.count(), 0);
}

TEST(ImageList, IndicesThatNameNoEntryDrawNothing)
{
    ImageList list;
    list.add(texture(), texture());
    Surface surface(16, 16, kRed);
    // Negative, past-the-end and extreme indices all draw nothing, so the surface stays red.
    for (const std::int32_t index : {-1, 1, 9, 2147483647, -2147483647 - 1}) list.draw(surface, 0, 0, index);
    EXPECT_TRUE(testing::pixelsMatch(surface, [](int, int) { return kRed; }));
}

TEST(ImageList, DrawingIsClippedAtTheEdges)
{
    ImageList list;
    list.add(Surface(16, 16, kBlue), Surface(16, 16, kBlue));
    Surface surface(20, 20, kRed);
    // At (-8, 12) only the entry's right half shows, on x 0 to 7 and y 12 to 19. The extreme
    // offsets lie wholly outside the surface.
    list.draw(surface, -8, 12, 0);
    list.draw(surface, 2147483647, -2147483647 - 1, 0);
    EXPECT_TRUE(testing::pixelsMatch(surface, [](int x, int y) { return x < 8 && y >= 12 ? kBlue : kRed; }));
}

TEST(ImageList, DeletingMovesLaterEntriesDownAndRefusesBadIndices)
{
    ImageList list;
    // The red channel, i, marks each entry, so a drawn pixel shows which entry moved.
    for (int i = 0; i < 10; ++i) list.add(Surface(16, 16, rgb(static_cast<std::uint8_t>(i), 0, 0)), Surface(16, 16, kBlack));
    list.remove(3);
    Surface surface(16, 16);
    list.draw(surface, 0, 0, 3);
    EXPECT_EQ(surface.pixel(0, 0), rgb(4, 0, 0));
    // After the removal the count is 9, so 9 is one past the end.
    EXPECT_EQ(errorOf([&] { list.remove(9); }), "Invalid ImageList Index");
    EXPECT_EQ(errorOf([&] { list.remove(-1); }), "Invalid ImageList Index");
    EXPECT_EQ(list.count(), 9);
    for (int i = 0; i < 9; ++i) list.remove(0);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(errorOf([&] { list.remove(0); }), "Invalid ImageList Index");
}

} // namespace
} // namespace lumera
