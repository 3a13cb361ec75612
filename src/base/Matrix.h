// A dense matrix whose size is chosen at run time, as a plain value, and its arithmetic. Both are templates over the
// element type; colour work uses doubles (DMatrix).
#pragma once

#include "base/Geometry.h"

#include <cmath>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Nirax {

/// Sizes that do not fit, or a matrix without an inverse.
class MatrixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What every matrix is, whatever its storage: it holds nothing.
template <class T>
class MatrixBase {
public:
    virtual ~MatrixBase() = 0;

protected:
    MatrixBase() = default;
    MatrixBase(const MatrixBase&) = default;
    MatrixBase& operator=(const MatrixBase&) = default;
};

template <class T>
MatrixBase<T>::~MatrixBase() = default;

template <class T>
class MatrixDynamic : public MatrixBase<T> {
public:
    MatrixDynamic() = default;
    /// The width is the number of columns. `elements` go row by row; those not given are zero.
    explicit MatrixDynamic(ISize size) : m_size(size), m_elements(size.area()) {}
    MatrixDynamic(ISize size, std::vector<T> elements) : m_size(size), m_elements(std::move(elements)) {
        m_elements.resize(size.area());
    }

    static MatrixDynamic AsDiagonal(const std::vector<T>& diagonal) {
        const int side = int(diagonal.size());
        MatrixDynamic result({side, side});
        for (int i = 0; i < side; ++i)
            result(i, i) = diagonal[i];
        return result;
    }

    /// Becomes the identity of that size, provided that it is square.
    void MakeUnit(ISize size) {
        if (size.width == size.height)
            *this = AsDiagonal(std::vector<T>(std::max(size.width, 0), T(1)));
    }

    ISize size() const { return m_size; }
    int rows() const { return m_size.height; }
    int columns() const { return m_size.width; }
    bool isEmpty() const { return m_size.isEmpty(); }

    T& operator()(int row, int column) { return m_elements[std::size_t(row) * columns() + column]; }
    const T& operator()(int row, int column) const { return m_elements[std::size_t(row) * columns() + column]; }
    std::span<T> elements() { return m_elements; }
    std::span<const T> elements() const { return m_elements; }

    MatrixDynamic Transpose() const {
        MatrixDynamic result(m_size.transposed());
        for (int row = 0; row < rows(); ++row)
            for (int column = 0; column < columns(); ++column)
                result(column, row) = (*this)(row, column);
        return result;
    }

    /// Sizes that do not fit leave the matrix as it is.
    MatrixDynamic& operator*=(const MatrixDynamic& other) {
        if (columns() == other.rows())
            *this = *this * other;
        return *this;
    }

private:
    ISize m_size;
    std::vector<T> m_elements;
};

using DMatrix = MatrixDynamic<double>;

// All of these throw MatrixError.

template <class T>
MatrixDynamic<T> operator*(const MatrixDynamic<T>& a, const MatrixDynamic<T>& b);
template <class T>
std::vector<T> operator*(const MatrixDynamic<T>& a, const std::vector<T>& vector);
template <class T>
MatrixDynamic<T> operator*(std::type_identity_t<T> factor, MatrixDynamic<T> a);
template <class T>
MatrixDynamic<T> operator+(MatrixDynamic<T> a, const MatrixDynamic<T>& b);

/// The inverse, or the left pseudo-inverse of a tall matrix.
template <class T>
MatrixDynamic<T> Invert(const MatrixDynamic<T>& a);
/// The same, with `hint` in the place of the transpose if it has that shape.
template <class T>
MatrixDynamic<T> Invert(const MatrixDynamic<T>& a, const MatrixDynamic<T>& hint);
template <class T>
MatrixDynamic<T> InvertByCofactors(const MatrixDynamic<T>& a);
/// Gauss-Jordan without exchanging rows: a zero on the diagonal is refused.
template <class T>
MatrixDynamic<T> InvertByElimination(const MatrixDynamic<T>& a);

namespace Detail {

constexpr double nearlyZero = 1e-16;

template <class T>
bool isSquare(const MatrixDynamic<T>& a) {
    return a.rows() == a.columns();
}

} // namespace Detail

template <class T>
MatrixDynamic<T> operator*(const MatrixDynamic<T>& a, const MatrixDynamic<T>& b) {
    if (a.columns() != b.rows())
        throw MatrixError("Matrix operator* error");
    MatrixDynamic<T> product({b.columns(), a.rows()});
    for (int row = 0; row < a.rows(); ++row)
        for (int column = 0; column < b.columns(); ++column)
            for (int k = 0; k < a.columns(); ++k)
                product(row, column) += a(row, k) * b(k, column);
    return product;
}

template <class T>
std::vector<T> operator*(const MatrixDynamic<T>& a, const std::vector<T>& vector) {
    const MatrixDynamic<T> product = a * MatrixDynamic<T>({1, int(vector.size())}, vector);
    return {product.elements().begin(), product.elements().end()};
}

template <class T>
MatrixDynamic<T> operator*(std::type_identity_t<T> factor, MatrixDynamic<T> a) {
    for (T& element : a.elements())
        element *= factor;
    return a;
}

template <class T>
MatrixDynamic<T> operator+(MatrixDynamic<T> a, const MatrixDynamic<T>& b) {
    if (a.size() != b.size())
        throw MatrixError("Matrix operator+ error");
    for (std::size_t i = 0; i < a.elements().size(); ++i)
        a.elements()[i] += b.elements()[i];
    return a;
}

template <class T>
MatrixDynamic<T> Invert(const MatrixDynamic<T>& a) {
    if (a.rows() < 2 || a.columns() < 2)
        throw MatrixError("Matrix Invert error");
    if (!Detail::isSquare(a))
        return Invert(a, a.Transpose());
    return a.rows() == 3 ? InvertByCofactors(a) : InvertByElimination(a);
}

template <class T>
MatrixDynamic<T> Invert(const MatrixDynamic<T>& a, const MatrixDynamic<T>& hint) {
    if (Detail::isSquare(a) || hint.size() != a.size().transposed())
        return Invert(a);
    return Invert(hint * a) * hint;
}

template <class T>
MatrixDynamic<T> InvertByCofactors(const MatrixDynamic<T>& a) {
    constexpr const char* failure = "Matrix InvertByCofactors error";
    if (a.size() != ISize{3, 3})
        throw MatrixError(failure);

    MatrixDynamic<T> inverse(a.size());
    const auto cyclic = [&](int row, int column) { return a(row % 3, column % 3); };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            inverse(c, r) = cyclic(r + 1, c + 1) * cyclic(r + 2, c + 2) - cyclic(r + 1, c + 2) * cyclic(r + 2, c + 1);

    const T determinant = a(0, 2) * inverse(2, 0) + a(0, 1) * inverse(1, 0) + a(0, 0) * inverse(0, 0);
    if (std::abs(determinant) < Detail::nearlyZero)
        throw MatrixError(failure);
    for (T& element : inverse.elements())
        element /= determinant;
    return inverse;
}

template <class T>
MatrixDynamic<T> InvertByElimination(const MatrixDynamic<T>& a) {
    constexpr const char* failure = "Matrix InvertByElimination error";
    if (!Detail::isSquare(a))
        throw MatrixError(failure);

    // The row operations that turn `work` into the identity turn the identity into the inverse.
    MatrixDynamic<T> work = a;
    MatrixDynamic<T> inverse;
    inverse.MakeUnit(a.size());
    const auto forEachColumn = [&](auto operation) {
        for (MatrixDynamic<T>* half : {&work, &inverse})
            for (int column = 0; column < a.columns(); ++column)
                operation(*half, column);
    };

    for (int j = 0; j < a.rows(); ++j) {
        const T pivot = work(j, j);
        if (std::abs(pivot) < Detail::nearlyZero)
            throw MatrixError(failure);
        forEachColumn([&](MatrixDynamic<T>& m, int column) { m(j, column) /= pivot; });
        for (int k = 0; k < a.rows(); ++k)
            if (const T factor = work(k, j); k != j)
                forEachColumn([&](MatrixDynamic<T>& m, int column) { m(k, column) -= factor * m(j, column); });
    }
    return inverse;
}

} // namespace Nirax
