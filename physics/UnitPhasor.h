// SPDX-License-Identifier: GPL-3.0-or-later
// A point on the unit circle, (cos x, sin x), that turns by a further angle without a call
// of sin and cos: cos(x + d) = cos x·cos d − sin x·sin d, sin(x + d) = sin x·cos d +
// cos x·sin d, with cos d and sin d from their Taylor series while d is small. The model
// takes the rotor's electrical angle once per 64 integration steps and turns it with the
// rotor, and to the angles within a step, each within a few hundredths of a radian.
#pragma once

#include <cmath>

namespace physics {

struct UnitPhasor {
    double c = 1; // cos x
    double s = 0; // sin x

    // Turns of at most this (rad) take the series; larger ones call cos and sin.
    static constexpr double SeriesLimit = 0.1;

    static UnitPhasor at(double x) { return {std::cos(x), std::sin(x)}; }

    // The point at x + d. Within the series' range its terms run through d⁹ (sine) and d¹⁰
    // (cosine): the first term left out is below 3·10⁻¹⁸ of the result, far under the
    // rounding of a double.
    UnitPhasor rotated(double d) const
    {
        double cd;
        double sd;
        if (std::abs(d) <= SeriesLimit) {
            // The Taylor coefficients ±1/n! of sin and cos.
            constexpr double S3 = -1.0 / 6, S5 = 1.0 / 120, S7 = -1.0 / 5040, S9 = 1.0 / 362880;
            constexpr double C2 = -1.0 / 2, C4 = 1.0 / 24, C6 = -1.0 / 720, C8 = 1.0 / 40320,
                             C10 = -1.0 / 3628800;
            const double d2 = d * d;
            sd = d * (1 + d2 * (S3 + d2 * (S5 + d2 * (S7 + d2 * S9))));
            cd = 1 + d2 * (C2 + d2 * (C4 + d2 * (C6 + d2 * (C8 + d2 * C10))));
        } else {
            cd = std::cos(d);
            sd = std::sin(d);
        }
        return {c * cd - s * sd, s * cd + c * sd};
    }
};

} // namespace physics
