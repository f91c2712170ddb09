/*
 * Compares four kinds of spline solver with points worked out from their formulas and with a slow
 * measurement of arc length. GetPoint takes the raw curve parameter and is used here without any
 * preparation, whereas PathLength and GetPointOnPath are read after BuildPath. Where the length of
 * a closed curve is wanted, ClosePath comes before BuildPath, so that the length takes in the
 * closing stretch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/paths/spline_solvers.h"

namespace engine {
namespace {

TEST(SplineSolvers, PointsAtParametersFollowEachCurvesFormula) {
    auto line = SplineSolver::Create(SplineType::StraightLine, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}});
    EXPECT_EQ(line->GetPoint(0.25f), Vector3(0.5f, 0, 0)); // each segment gets half of the parameter
    EXPECT_EQ(line->GetPoint(0.75f), Vector3(1, 1.5f, 0));
    EXPECT_EQ(line->GetPoint(7), Vector3(1, 3, 0));

    auto quadratic = SplineSolver::Create(SplineType::QuadraticBezier, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
    EXPECT_EQ(quadratic->GetPoint(0.5f), Vector3(1, 1, 0));

    auto cubic = SplineSolver::Create(SplineType::CubicBezier, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // The weights at one half are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 and y = 3/8 + 3/8.
    EXPECT_EQ(cubic->GetPoint(0.5f), Vector3(0.5f, 0.75f, 0));
    EXPECT_EQ(cubic->GetPoint(1), Vector3(1, 0, 0));

    // Catmull-Rom passes through its inner nodes at the segment boundaries.
    std::vector<Vector3> nodes{{-1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}};
    auto smooth = SplineSolver::Create(SplineType::CatmullRom, nodes);
    EXPECT_EQ(smooth->GetPoint(0), nodes[1]);
    EXPECT_EQ(smooth->GetPoint(0.5f), nodes[2]);
    EXPECT_EQ(smooth->GetPoint(1), nodes[3]);
}

/// Arc length measured the slow way, over a very fine run of parameter steps.
class MeasuredLength {
public:
    // lengths[k] holds the summed chords from parameter 0 to k / Fine, Fine + 1 entries in all.
    // The solver is kept by reference, so it has to outlive this object.
    explicit MeasuredLength(const SplineSolver& solver) : solver(solver) {
        lengths.push_back(0);
        for (int k = 1; k <= Fine; ++k)
            lengths.push_back(lengths.back() + Vector3::Distance(solver.GetPoint((k - 1) / float(Fine)),
                                                                 solver.GetPoint(k / float(Fine))));
    }

    // Walks to the step in which the wanted length falls and returns that step's start, so the
    // answer is at most one fine step short. The bound on k keeps k + 1 inside the list.
    Vector3 PointAt(float fraction) const {
        float wanted = fraction * lengths.back();
        int k = 0;
        while (k < Fine && lengths[k + 1] < wanted)
            ++k;
        return solver.GetPoint(k / float(Fine));
    }

private:
    static constexpr int Fine = 20000;
    const SplineSolver& solver;
    std::vector<float> lengths;
};

TEST(SplineSolvers, ArcLengthFractionsAreEvenlySpacedWhereTheParameterIsNot) {
    // The nodes crowd the start, so equal parameter steps are very uneven in length.
    struct Crowded {
        SplineType type;
        std::vector<Vector3> nodes;
    };
    const Crowded curves[] = {
        {SplineType::StraightLine, {{0, 0, 0}, {0.1f, 0.2f, 0}, {0.3f, 0, 0}, {10, 4, 0}}},
        {SplineType::QuadraticBezier, {{0, 0, 0}, {0.2f, 0.5f, 0}, {10, 0, 0}}},
        {SplineType::CubicBezier, {{0, 0, 0}, {0.1f, 0.2f, 0}, {0.3f, 0, 0}, {12, 0, 0}}},
        {SplineType::CatmullRom, {{0, 0, 0}, {0.1f, 0.2f, 0}, {0.3f, 0, 0}, {10, 4, 0}, {12, 0, 0}}},
    };
    for (const auto& [type, nodes] : curves) {
        auto solver = SplineSolver::Create(type, nodes);
        solver->BuildPath(40);
        ASSERT_GT(solver->PathLength(), 1) << static_cast<int>(type);
        MeasuredLength measured(*solver);
        for (float fraction : {0.1f, 0.35f, 0.5f, 0.8f})
            EXPECT_LT(Vector3::Distance(solver->GetPointOnPath(fraction), measured.PointAt(fraction)),
                      solver->PathLength() * 0.005f)
                << static_cast<int>(type) << " at " << fraction;
        // Shows that the uneven spacing is really there. On the straight line, parameter 0.5 is
        // the middle of the second segment, (0.2, 0.1, 0), while half of the length of about 11
        // lies well inside the long third one.
        EXPECT_GT(Vector3::Distance(solver->GetPoint(0.5f), measured.PointAt(0.5f)), 0.1f)
            << "the parameter alone is uneven for " << static_cast<int>(type);
    }
}

TEST(SplineSolvers, ClosingTheNodesMakesTheCurveEndWhereItBegins) {
    auto line = SplineSolver::Create(SplineType::StraightLine, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->ClosePath();
    line->BuildPath(4);
    EXPECT_EQ(line->GetPoint(1), Vector3(0, 0, 0));
    EXPECT_NEAR(line->PathLength(), 2 + std::sqrt(2.0f), 1e-5f);

    // While the curve is open, the first and last nodes only guide it. Closed, it runs through the
    // four corners in four segments, so 0.75 is the fourth corner.
    std::vector<Vector3> square{{9, 9, 9}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {9, 9, 9}};
    auto smooth = SplineSolver::Create(SplineType::CatmullRom, square);
    smooth->ClosePath();
    EXPECT_EQ(smooth->GetPoint(0), Vector3(0, 0, 0));
    EXPECT_EQ(smooth->GetPoint(0.75f), Vector3(0, 1, 0));
    EXPECT_EQ(smooth->GetPoint(1), Vector3(0, 0, 0));
    // The guard nodes no longer shape it: the seam is as smooth as any other corner.
    Vector3 beforeSeam = smooth->GetPoint(0.99f);
    Vector3 afterSeam = smooth->GetPoint(0.01f);
    EXPECT_NEAR(beforeSeam.x, afterSeam.y, 1e-5f); // mirror images across the diagonal
    EXPECT_NEAR(beforeSeam.y, afterSeam.x, 1e-5f);

    auto cubic = SplineSolver::Create(SplineType::CubicBezier, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    cubic->ClosePath();
    EXPECT_EQ(cubic->GetPoint(1), Vector3(0, 0, 0));
}

} // namespace
} // namespace engine
