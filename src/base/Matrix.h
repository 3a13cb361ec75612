// A dense matrix whose size is chosen at run time, as a plain value. It holds elements of any type; the arithmetic is
// for doubles.
#pragma once

#include "base/Geometry.h"

#include <span>
#include <stdexcept>
#include <vector>

namespace Nirax {

/// Sizes that do not fit, or a matrix without an inverse.
class MatrixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class MatrixDynamic {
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

DMatrix operator*(const DMatrix& a, const DMatrix& b);
std::vector<double> operator*(const DMatrix& a, const std::vector<double>& vector);
DMatrix operator*(double factor, DMatrix a);
DMatrix operator+(DMatrix a, const DMatrix& b);

/// The inverse, or the left pseudo-inverse of a tall matrix.
DMatrix Invert(const DMatrix& a);
/// The same, with `hint` in the place of the transpose if it has that shape.
DMatrix Invert(const DMatrix& a, const DMatrix& hint);
DMatrix InvertByCofactors(const DMatrix& a);
/// Gauss-Jordan without exchanging rows: a zero on the diagonal is refused.
DMatrix InvertByElimination(const DMatrix& a);

} // namespace Nirax
