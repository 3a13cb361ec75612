#include "cmm/FixedPoint.h"

#include <cmath>

namespace Nirax::CMM {

namespace {

float Dot(const vec3real_t& a, const vec3real_t& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

vec3fixed_t ToFixed(const vec3real_t& vector) {
    vec3fixed_t fixed;
    std::ranges::transform(vector, fixed.begin(), &fixed15_16_t::FromFloat);
    return fixed;
}

mat33real_t mat33real_t::FromColumns(const vec3real_t& a, const vec3real_t& b, const vec3real_t& c) {
    const mat33real_t transposed = FromRows(a, b, c);
    return FromRows(transposed.Column(0), transposed.Column(1), transposed.Column(2));
}

mat33real_t mat33real_t::Diagonal(const vec3real_t& diagonal) {
    return FromRows({diagonal[0], 0, 0}, {0, diagonal[1], 0}, {0, 0, diagonal[2]});
}

vec3real_t mat33real_t::operator*(const vec3real_t& vector) const {
    return {Dot(rows[0], vector), Dot(rows[1], vector), Dot(rows[2], vector)};
}

mat33real_t mat33real_t::operator*(const mat33real_t& other) const {
    return FromColumns(*this * other.Column(0), *this * other.Column(1), *this * other.Column(2));
}

bool mat33real_t::IsIdentity(float tolerance) const {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(std::abs(rows[i][j] - float(i == j)) <= tolerance))
                return false;
    return true;
}

// Gauss-Jordan elimination with partial pivoting.
bool mat33real_t::InverseTo(mat33real_t& inverse) const {
    mat33real_t work = *this;
    mat33real_t result;
    for (int column = 0; column < 3; ++column) {
        int best = column;
        for (int row = column + 1; row < 3; ++row)
            if (std::abs(work[row][column]) > std::abs(work[best][column]))
                best = row;
        std::swap(work[column], work[best]);
        std::swap(result[column], result[best]);

        const float pivot = work[column][column];
        // A NaN pivot is none either: dividing by it would hand back NaNs as an inverse.
        if (!(std::abs(pivot) > 1e-6f))
            return false;
        for (int j = 0; j < 3; ++j) {
            work[column][j] /= pivot;
            result[column][j] /= pivot;
        }

        for (int row = 0; row < 3; ++row) {
            if (row == column)
                continue;
            const float factor = work[row][column];
            for (int j = 0; j < 3; ++j) {
                work[row][j] -= factor * work[column][j];
                result[row][j] -= factor * result[column][j];
            }
        }
    }
    inverse = result;
    return true;
}

mat33fixed_t& mat33fixed_t::operator=(const mat33real_t& real) {
    std::ranges::transform(real.rows, rows.begin(), &ToFixed);
    return *this;
}

bool mat33fixed_t::IsEqual(const mat33fixed_t& other, float tolerance) const {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const std::int64_t difference = std::int64_t(rows[i][j].value) - other.rows[i][j].value;
            if (std::abs(float(difference) / fixed15_16_t::One) > tolerance)
                return false;
        }
    return true;
}

} // namespace Nirax::CMM
