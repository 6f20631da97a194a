/*
 * Tests EnvelopeGraph, a five-point envelope editor, through a subclass that counts repaints and a
 * listener that records proposals. SetUp places the graph and gives it parameters 28 to 31 and
 * NRPN numbers 23 to 26, which drags propose for attack, decay, sustain and release in that order.
 * The listener's callback writes each proposal back through SetValue, so a drag both records a
 * proposal and moves the points. Most tests set values, press near a point, drag it in control
 * coordinates, then check proposals, stored values and pixel positions.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "RecordingListener.h"
#include "controls/EnvelopeGraph.h"

namespace {

// Counts Repaint calls so tests can tell which setters redraw.
class CountingGraph : public EnvelopeGraph {
public:
    void Repaint() override { ++repaints; }
    int repaints = 0;
};

struct Point {
    int x, y;
    // Defaulted equality lets vectors of points be compared in one assertion.
    bool operator==(const Point&) const = default;
};

// Snapshots the five points in graph pixels, in order from start, peak, decay end and plateau end
// to release end.
std::vector<Point> Points(const EnvelopeGraph& graph) {
    std::vector<Point> points;
    for (int i = 0; i < 5; ++i) points.push_back({graph.XX[i], graph.YY[i]});
    return points;
}

class EnvelopeGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        graph.Initialize(10, 10, 200, 58, true, true);
        graph.InitializePar(28, 29, 30, 31);
        graph.InitializeNR(23, 24, 25, 26);
        graph.SetListener(&listener);
        // The routing stores each proposal back into the graph.
        listener.callBack = [this](int index, int value) { graph.SetValue(index - 28, value); };
    }
    // Press at a point's place in control coordinates, offset by (dx, dy).
    bool PressNear(int point, int dx = 0, int dy = 0) {
        return graph.Press(graph.XX[point] + graph.Eleft + dx, graph.YY[point] + graph.ETop + dy);
    }

    CountingGraph graph;
    RecordingListener listener;
};

// Builds the proposal a drag is expected to emit from the parameter index, NRPN number and new
// value; the remaining fields stay as every drag here produces them.
Proposal Stage(int index, int nrpn, int value) { return {1, index, -1, nrpn, value, true}; }

}

TEST_F(EnvelopeGraphTest, PointsLieOnTheGraphAtItsScale) {
    // Compares the bit pattern so the scale must match exactly, not within a float tolerance.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(graph.Scale), 0x3ED1A347u);
    EXPECT_EQ(Points(graph), (std::vector<Point>{{0, 55}, {0, 2}, {0, 55}, {32, 55}, {32, 55}}));

    graph.SetValueS(127, 127, 127, 127);
    // A value of 127 spans 52 pixels, so the points step 52, 52, 32 and 52 across; levels run from
    // y 55 at 0 to y 2 at 127.
    EXPECT_EQ(Points(graph), (std::vector<Point>{{0, 55}, {52, 2}, {104, 2}, {136, 2}, {188, 55}}));
    const struct {
        int level, y;
    } levels[] = {{0, 55}, {1, 54}, {64, 28}, {126, 3}, {127, 2}};
    for (const auto& l : levels) {
        graph.SetValueY(2, l.level);
        EXPECT_EQ(graph.YY[2], l.y) << l.level;
        EXPECT_EQ(graph.YY[3], l.y) << "the plateau follows the sustain";
    }
    graph.SetValueS(10, 0, 0, 0);
    // Decay 0 puts points 1 and 2 together, yet point 3 stays 32 pixels right of point 2.
    EXPECT_EQ(graph.XX[3] - graph.XX[2], 32) << "the plateau keeps its width";
}

TEST_F(EnvelopeGraphTest, SettersIgnoreOutOfRangeInputButStillRepaint) {
    graph.SetValueS(40, 50, 60, 70);
    const auto before = Points(graph);
    const int repaints = graph.repaints;
    graph.SetValue(2, 128);
    graph.SetValue(2, -1);
    graph.SetValue(7, 30);
    graph.SetValue(-1, 30);
    graph.SetValueX(0, 90);
    graph.SetValueX(13, 90);
    graph.SetValueX(-4, 90);
    graph.SetValueY(13, 90);
    graph.SetValueY(-1, 90);
    EXPECT_EQ(Points(graph), before);
    // Only the four SetValue calls repaint, even though each rejects its input; SetValueX and
    // SetValueY add none, and SetValueX refuses index 0 too.
    EXPECT_EQ(graph.repaints, repaints + 4);
}

TEST_F(EnvelopeGraphTest, PressCatchesWithinFivePixelsOfADraggablePoint) {
    graph.SetValueS(40, 60, 64, 50);
    // The catch area is a square: 5 pixels off on both axes still hits, 6 on either axis misses.
    const struct {
        int point, dx, dy;
        bool caught;
    } cases[] = {
        {1, -5, 0, true},  {1, 5, 0, true},  {1, 0, -5, true}, {1, 0, 5, true},  {1, 5, 5, true},
        {1, -6, 0, false}, {1, 6, 0, false}, {1, 0, -6, false}, {1, 0, 6, false},
        {2, 0, 0, true},   {4, 0, 0, true},  {0, 0, 0, false}, {3, 0, 0, false},  // start and plateau end stay put
    };
    for (const auto& c : cases) {
        const bool caught = PressNear(c.point, c.dx, c.dy);
        EXPECT_EQ(caught, c.caught) << "point " << c.point << " off (" << c.dx << ", " << c.dy << ")";
        EXPECT_EQ(graph.DragOn, c.caught);
        if (caught) {
            EXPECT_EQ(graph.DownIndex, c.point);
        }
        // Releasing between cases lets each press start with no drag in progress.
        graph.Release();
    }
}

TEST_F(EnvelopeGraphTest, OverlappingPointsGiveTheAttack) {
    graph.SetValueS(40, 0, 126, 50);
    // Decay 0 puts point 2 on the attack's x and sustain 126 one pixel below the peak, so one
    // press hits both and the attack wins.
    EXPECT_TRUE(PressNear(2));
    EXPECT_EQ(graph.DownIndex, 1);
}

TEST_F(EnvelopeGraphTest, DraggingTheAttackMovesEverythingRightOfIt) {
    graph.SetValueS(40, 60, 64, 50);
    const auto before = Points(graph);
    ASSERT_TRUE(PressNear(1));
    const int x = graph.XX[1] + graph.Eleft;
    const int y = graph.YY[1] + graph.ETop;
    graph.Drag(x, y - 8);  // the peak does not move up or down
    EXPECT_TRUE(listener.proposals.empty());
    graph.Drag(x + 10, y - 8);
    // Moving 10 pixels right raises the attack by 10, one value per pixel.
    EXPECT_EQ(listener.proposals, std::vector<Proposal>{Stage(28, 23, 50)});
    EXPECT_EQ(graph.ValueX[1], 50);
    const int shift = graph.XX[1] - before[1].x;
    // At the graph's scale those 10 steps move the point only 4 pixels, and points 2 to 4 shift
    // with it.
    EXPECT_EQ(shift, 4);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(graph.XX[i] - before[static_cast<std::size_t>(i)].x, shift) << i;
    EXPECT_EQ(graph.YY[1], 2);
}

TEST_F(EnvelopeGraphTest, DraggingTheDecayPointMovesDecayAndSustain) {
    graph.SetValueS(40, 60, 64, 50);
    ASSERT_TRUE(PressNear(2));
    const int x = graph.XX[2] + graph.Eleft;
    const int y = graph.YY[2] + graph.ETop;
    graph.Drag(x, y - 5);
    // Moving up 5 pixels raises the sustain from 64 to 69; the unchanged decay is not proposed.
    EXPECT_EQ(listener.proposals, std::vector<Proposal>{Stage(30, 25, 69)});
    EXPECT_EQ(graph.ValueY[3], 69);
    EXPECT_EQ(graph.YY[3], graph.YY[2]);
    listener.proposals.clear();
    graph.Drag(x - 3, y - 5);
    // Offsets count from the press, so y-5 again proposes nothing for the sustain while x-3 takes
    // the decay from 60 to 57.
    EXPECT_EQ(listener.proposals, std::vector<Proposal>{Stage(29, 24, 57)});
}

TEST_F(EnvelopeGraphTest, ReleasePointProposesItsOwnParameter) {
    graph.SetValueS(40, 60, 64, 50);
    ASSERT_TRUE(PressNear(4));
    graph.Drag(graph.XX[4] + graph.Eleft - 7, graph.YY[4] + graph.ETop - 20);
    // Only x counts here: 7 pixels left takes the release from 50 to 43, and the 20-pixel rise
    // proposes nothing.
    EXPECT_EQ(listener.proposals, std::vector<Proposal>{Stage(31, 26, 43)});
}

TEST_F(EnvelopeGraphTest, DragsStopAtTheEndsAndReleaseProposesNothing) {
    graph.SetValueS(120, 10, 5, 50);
    ASSERT_TRUE(PressNear(1));
    const int x = graph.XX[1] + graph.Eleft;
    graph.Drag(x + 20, 12);
    graph.Drag(x + 30, 12);
    // 120 plus 20 clamps at 127; the further move gives the same value, so no second proposal.
    EXPECT_EQ(listener.proposals, std::vector<Proposal>{Stage(28, 23, 127)});
    graph.Release();
    EXPECT_EQ(listener.proposals.size(), 1u);
    EXPECT_FALSE(graph.Down);
    listener.proposals.clear();
    graph.Drag(x - 50, 12);
    EXPECT_TRUE(listener.proposals.empty()) << "no drag after the release";

    ASSERT_TRUE(PressNear(2));
    const int y = graph.YY[2] + graph.ETop;
    graph.Drag(graph.XX[2] + graph.Eleft, y + 9);
    graph.Drag(graph.XX[2] + graph.Eleft, y + 30);
    // Sustain 5 moved down 9 clamps at 0, and moving further repeats 0 without a new proposal.
    EXPECT_EQ(listener.Values(), std::vector<int>{0});
}

TEST_F(EnvelopeGraphTest, LevelFollowsADiagonalMoveWithTheDecayPinned) {
    graph.SetValueS(40, 0, 64, 50);
    ASSERT_TRUE(PressNear(2));
    const int x = graph.XX[2] + graph.Eleft;
    const int y = graph.YY[2] + graph.ETop;
    // Left and up together: the decay stays at 0, the sustain still rises.
    graph.Drag(x - 4, y - 4);
    graph.Drag(x - 8, y - 9);
    // The decay would go below 0, so it clamps and is never proposed, while the sustain takes the
    // whole vertical offset: 64+4, then 64+9.
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{Stage(30, 25, 68), Stage(30, 25, 73)}));
}

TEST_F(EnvelopeGraphTest, ReadoutShowsTheHeldPoint) {
    graph.SetValueS(64, 60, 64, 50);
    ASSERT_TRUE(PressNear(1));
    // The readout pairs the held point's horizontal value with its level, which reads 127 at the
    // peak.
    EXPECT_EQ(graph.ReadoutText(), "64 , 127");
    EXPECT_EQ(graph.ReadoutX(), 31);
    EXPECT_EQ(graph.ReadoutY(), 15);
    ASSERT_TRUE(PressNear(2));
    // The decay point shows decay and sustain, and its readout sits at the point's own height.
    EXPECT_EQ(graph.ReadoutText(), "60 , 64");
    EXPECT_EQ(graph.ReadoutY(), graph.YY[2]);
}
