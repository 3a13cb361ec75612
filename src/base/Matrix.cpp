#include "base/Matrix.h"

#include <cmath>

namespace Nirax {
namespace {

constexpr double nearlyZero = 1e-16;

bool isSquare(const DMatrix& a) {
    return a.rows() == a.columns();
}

} // namespace

DMatrix operator*(const DMatrix& a, const DMatrix& b) {
    if (a.columns() != b.rows())
        throw MatrixError("Matrix operator* error");
    DMatrix product({b.columns(), a.rows()});
    for (int row = 0; row < a.rows(); ++row)
        for (int column = 0; column < b.columns(); ++column)
            for (int k = 0; k < a.columns(); ++k)
                product(row, column) += a(row, k) * b(k, column);
    return product;
}

std::vector<double> operator*(const DMatrix& a, const std::vector<double>& vector) {
    const DMatrix product = a * DMatrix({1, int(vector.size())}, vector);
    return {product.elements().begin(), product.elements().end()};
}

DMatrix operator*(double factor, DMatrix a) {
    for (double& element : a.elements())
        element *= factor;
    return a;
}

DMatrix operator+(DMatrix a, const DMatrix& b) {
    if (a.size() != b.size())
        throw MatrixError("Matrix operator+ error");
    for (std::size_t i = 0; i < a.elements().size(); ++i)
        a.elements()[i] += b.elements()[i];
    return a;
}

DMatrix Invert(const DMatrix& a) {
    if (a.rows() < 2 || a.columns() < 2)
        throw MatrixError("Matrix Invert error");
    if (!isSquare(a))
        return Invert(a, a.Transpose());
    return a.rows() == 3 ? InvertByCofactors(a) : InvertByElimination(a);
}

DMatrix Invert(const DMatrix& a, const DMatrix& hint) {
    if (isSquare(a) || hint.size() != a.size().transposed())
        return Invert(a);
    return Invert(hint * a) * hint;
}

DMatrix InvertByCofactors(const DMatrix& a) {
    constexpr const char* failure = "Matrix InvertByCofactors error";
    if (a.size() != ISize{3, 3})
        throw MatrixError(failure);

    DMatrix inverse(a.size());
    const auto cyclic = [&](int row, int column) { return a(row % 3, column % 3); };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            inverse(c, r) = cyclic(r + 1, c + 1) * cyclic(r + 2, c + 2) - cyclic(r + 1, c + 2) * cyclic(r + 2, c + 1);

    const double determinant = a(0, 2) * inverse(2, 0) + a(0, 1) * inverse(1, 0) + a(0, 0) * inverse(0, 0);
    if (std::abs(determinant) < nearlyZero)
        throw MatrixError(failure);
    for (double& element : inverse.elements())
        element /= determinant;
    return inverse;
}

DMatrix InvertByElimination(const DMatrix& a) {
    constexpr const char* failure = "Matrix InvertByElimination error";
    if (!isSquare(a))
        throw MatrixError(failure);

    // The row operations that turn `work` into the identity turn the identity into the inverse.
    DMatrix work = a;
    DMatrix inverse;
    inverse.MakeUnit(a.size());
    const auto forEachColumn = [&](auto operation) {
        for (DMatrix* half : {&work, &inverse})
            for (int column = 0; column < a.columns(); ++column)
                operation(*half, column);
    };

    for (int j = 0; j < a.rows(); ++j) {
        const double pivot = work(j, j);
        if (std::abs(pivot) < nearlyZero)
            throw MatrixError(failure);
        forEachColumn([&](DMatrix& m, int column) { m(j, column) /= pivot; });
        for (int k = 0; k < a.rows(); ++k)
            if (const double factor = work(k, j); k != j)
                forEachColumn([&](DMatrix& m, int column) { m(k, column) -= factor * m(j, column); });
    }
    return inverse;
}

} // namespace Nirax
