#include "base/Matrix.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <type_traits>

using namespace Nirax;

TEST(Matrix, EveryMethodGivesALeftInverse) {
    std::mt19937 random(3);
    const auto any = [&](ISize size) {
        DMatrix matrix(size);
        for (double& element : matrix.elements())
            element = std::uniform_real_distribution(0.1, 1.0)(random);
        return matrix;
    };
    for (const ISize size : {ISize{2, 2}, ISize{3, 3}, ISize{5, 5}, ISize{3, 4}}) {
        const DMatrix a = any(size);
        DMatrix unit;
        unit.MakeUnit({size.width, size.width});
        for (DMatrix product : {Invert(a), Invert(a, any(size.transposed()))}) {
            product *= a;
            const DMatrix error = product + -1.0 * unit;
            for (const double element : error.elements())
                EXPECT_NEAR(element, 0, 1e-9);
        }
    }
    EXPECT_EQ((DMatrix({3, 2}, {1, 2, 3, 4, 5, 6}) * std::vector{1.0, 0.0, 2.0}), (std::vector{7.0, 16.0}));
}

TEST(Matrix, SaysWhatItRefuses) {
    const DMatrix wide({3, 2});
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { wide* wide; }, "Matrix operator* error"},
        {[&] { wide + wide.Transpose(); }, "Matrix operator+ error"},
        {[] {
             Invert(DMatrix({1, 1}, {1}));
         },
         "Matrix Invert error"},
        {[] {
             Invert(DMatrix({3, 3}, {1, 2, 3, 2, 4, 6, 0, 0, 1}));
         },
         "Matrix InvertByCofactors error"},
        {[] {
             Invert(DMatrix({2, 2}, {0, 1, 1, 0}));
         },
         "Matrix InvertByElimination error"},
    };
    for (const auto& [operation, message] : cases) {
        try {
            operation();
            ADD_FAILURE() << message;
        } catch (const MatrixError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(Matrix, EveryElementTypeSharesTheBaseAndTheArithmetic) {
    static_assert(std::is_abstract_v<MatrixBase<double>>);
    static_assert(std::is_base_of_v<MatrixBase<float>, MatrixDynamic<float>>);
    static_assert(std::has_virtual_destructor_v<DMatrix>);
    const std::unique_ptr<MatrixBase<double>> held = std::make_unique<DMatrix>(ISize{3, 3});

    const MatrixDynamic<float> a({2, 2}, {2, 1, 1, 1});
    const MatrixDynamic<float> inverse = Invert(a);
    EXPECT_EQ((std::vector<float>(inverse.elements().begin(), inverse.elements().end())),
              (std::vector<float>{1, -1, -1, 2}));
    EXPECT_EQ(((2 * a + a) * std::vector<float>{1, 1}), (std::vector<float>{9, 6}));
    EXPECT_THROW(a * MatrixDynamic<float>({2, 3}), MatrixError);
}
