// The client area shows the frame it was given and tells the window whether
// it still does, so a tick that skipped need not present it again.
#include <gtest/gtest.h>

#include "app/window/client_area.h"
#include "platform/drawing/colour.h"

namespace lumera {
namespace {

void fill(Surface& surface, Colour colour)
{
    surface.setPenColour(colour);
    surface.setBrushColour(colour);
    surface.rectangle(0, 0, surface.width(), surface.height());
}

struct NoPresses : BoardPresses {
    void pressBoard(Qt::MouseButton, QPoint) override {}
    void releaseBoard() override {}
};

class ClientAreaTest : public ::testing::Test {
protected:
    ClientAreaTest() { area.setClientSize(60, 40); }

    NoPresses presses;
    ClientArea area{nullptr, presses};
};

TEST_F(ClientAreaTest, AFrameOfItsSizeIsShownFromItsOwnPixels)
{
    Surface frame(60, 40, kBlack);
    area.present(frame);
    EXPECT_TRUE(area.shows(frame));
    fill(frame, kWhite); // as the next tick draws: what is shown follows
    EXPECT_TRUE(area.shows(frame));
    EXPECT_EQ(area.shown().pixel(59, 39), kWhite);
}

TEST_F(ClientAreaTest, AFrameOfAnotherSizeIsCopiedAndShownUntilItChanges)
{
    Surface frame(20, 10, kBlack);
    area.present(frame);
    EXPECT_TRUE(area.shows(frame));
    EXPECT_EQ(area.shown().pixel(19, 9), kBlack);
    EXPECT_EQ(area.shown().pixel(20, 10), resolvedColour(kButtonFaceColour));

    fill(frame, kWhite);
    EXPECT_FALSE(area.shows(frame));
    EXPECT_EQ(area.shown().pixel(0, 0), kBlack);
    area.present(frame);
    EXPECT_TRUE(area.shows(frame));
    EXPECT_EQ(area.shown().pixel(0, 0), kWhite);

    const Surface other(20, 10, kBlack);
    EXPECT_FALSE(area.shows(other));
}

TEST_F(ClientAreaTest, AResizeKeepsWhatWasShownButNoLongerShowsTheFrame)
{
    area.setClientSize(20, 10);
    Surface frame(30, 20, kWhite);
    frame.setPenColour(kBlack);
    frame.setBrushColour(kBlack);
    frame.rectangle(0, 0, 10, 10);
    area.present(frame);
    ASSERT_TRUE(area.shows(frame));

    area.setClientSize(30, 20);
    EXPECT_FALSE(area.shows(frame));
    EXPECT_EQ(area.shown().pixel(5, 5), kBlack);
    EXPECT_EQ(area.shown().pixel(25, 15), resolvedColour(kButtonFaceColour)); // never copied: the area was smaller
    area.present(frame);
    EXPECT_TRUE(area.shows(frame));
    EXPECT_EQ(area.shown().pixel(25, 15), kWhite);
}

// While it shows a frame of its size the area holds no pixels of its own;
// whatever comes next starts from that frame's pixels.
TEST_F(ClientAreaTest, WhatComesAfterAFrameOfItsSizeStartsFromThatFramesPixels)
{
    Surface whole(60, 40, kBlack);
    area.present(whole);
    const Surface corner(20, 10, kWhite);
    area.present(corner);
    EXPECT_EQ(area.shown().pixel(19, 9), kWhite);
    EXPECT_EQ(area.shown().pixel(59, 39), kBlack);

    area.present(whole);
    fill(whole, kWhite);
    area.setClientSize(70, 50);
    EXPECT_FALSE(area.shows(whole));
    EXPECT_EQ(area.shown().pixel(59, 39), kWhite);
    EXPECT_EQ(area.shown().pixel(69, 49), resolvedColour(kButtonFaceColour));
}

} // namespace
} // namespace lumera
