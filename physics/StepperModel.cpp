// SPDX-License-Identifier: GPL-3.0-or-later
// The motor and its drive, advanced in time.
//
// The integrator splits each internal step h into the electrical part and the mechanical
// part (Strang splitting): the phase currents over h/2 with the rotor's angle and speed
// held, the rotor over h with the currents held, the currents over h/2 again. With the
// rotor held, each phase is L·di/dt = v − R·i − e with v and e constant, whose solution
// is exact: i(t) = i∞ + (i₀ − i∞)·e^(−t·R/L), i∞ = (v − e)/R. A chopper's switching
// instant, where that curve meets the edge of its band, is found by its logarithm, so the
// stiff electrical part costs nothing in step size. The rotor (θ, ω) takes a classical
// Runge–Kutta step; a rotor that comes to a stop within a step is stopped at that moment
// and held by Coulomb friction until the torque on it exceeds T_f. The two halves of
// successive steps are joined, so a step costs one electrical update and one rotor step.
#include "physics/StepperModel.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DegPerRad = 180.0 / Pi;
// The largest internal step unless one is set, s.
constexpr double DefaultMaxStepS = 2e-5;
// The chopper holds each phase's current within ± this fraction of its target amplitude.
constexpr double ChopperBandFraction = 0.03;
// The electrical angle the rotor may turn in one internal step, rad.
constexpr double MaxElectricalTurnRad = 0.05;
// A step small against the fastest mechanical motion: h·ω_n at most this.
constexpr double MaxStepTimesNaturalFrequency = 0.25;

struct PhasePattern {
    double a;
    double b;
};

// The phase levels (±1, 0) or relative currents of a step of the pattern.
PhasePattern patternAt(int microsteps, std::int64_t step)
{
    static constexpr PhasePattern Full[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    static constexpr PhasePattern Half[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                             {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    if (microsteps == 1)
        return Full[((step % 4) + 4) % 4];
    if (microsteps == 2)
        return Half[((step % 8) + 8) % 8];
    const std::int64_t period = 4 * std::int64_t(microsteps);
    const std::int64_t index = ((step % period) + period) % period;
    const double angle = 2 * Pi * double(index) / double(period);
    return {std::cos(angle), std::sin(angle)};
}

// The commanded electrical angle of a step, rad.
double electricalAngleOf(int microsteps, std::int64_t step)
{
    if (microsteps == 1)
        return Pi / 4 + double(step) * Pi / 2;
    return double(step) * (Pi / 2) / microsteps;
}

// The moving parts, outside the class so that the integrator's helpers below see them.
struct Motion {
    double t = 0;
    double theta = 0; // rad, mechanical
    double omega = 0; // rad/s
    double i[2] = {0, 0};
    double v[2] = {0, 0};      // voltage drive: the phase voltages
    double target[2] = {0, 0}; // chopper: the phase current targets
    int bridge[2] = {1, 1};    // chopper: +1 drives the current up, -1 down
    std::int64_t step = 0;
    std::int64_t pulses = 0;
    double commandedElec = 0;
    double maxStep = DefaultMaxStepS;
    double stableStep = DefaultMaxStepS; // from the constants alone
    double tau = 0;                      // L/R
    double band = 0;                     // chopper band half-width, A
};

} // namespace

struct StepperModel::State : Motion {};

StepperModel::StepperModel(const MotorParams &params, const DriveSettings &drive)
    : m_params(params), m_drive(drive), m_state(std::make_shared<State>())
{
    State &s = *m_state;
    s.tau = m_params.L / m_params.R;
    s.band = ChopperBandFraction * m_drive.current;
    // The fastest mechanical motion: the rotor's oscillation in the stiffest field the drive
    // can make (the current can reach supply/R), the viscous and the back-EMF damping.
    const double current = std::max(m_drive.supply / m_params.R, driveCurrent(m_params, m_drive));
    const double stiffness = m_params.Nr * (std::sqrt(2.0) * m_params.Kt * current + 4 * m_params.Td);
    const double naturalRadS = std::sqrt(stiffness / m_params.J);
    const double dampingRate = (m_params.B + m_params.Kt * m_params.Kt / m_params.R) / m_params.J;
    s.stableStep = std::min(MaxStepTimesNaturalFrequency / naturalRadS, 0.5 / dampingRate);
    reset();
}

void StepperModel::reset()
{
    resetAtStep(0);
    m_state->t = 0;
}

void StepperModel::resetAtStep(std::int64_t step)
{
    State &s = *m_state;
    s.step = step;
    s.pulses = 0;
    s.commandedElec = electricalAngleOf(m_drive.microsteps, step);
    s.theta = s.commandedElec / m_params.Nr;
    s.omega = 0;
    const PhasePattern p = patternAt(m_drive.microsteps, step);
    const double levels[2] = {p.a, p.b};
    for (int k = 0; k < 2; ++k) {
        if (m_drive.kind == DriveKind::Voltage) {
            s.v[k] = levels[k] * m_drive.supply;
            s.i[k] = s.v[k] / m_params.R;
        } else {
            s.target[k] = levels[k] * m_drive.current;
            s.i[k] = s.target[k];
            s.bridge[k] = -1;
        }
    }
}

void StepperModel::setLoad(double loadNm)
{
    m_load = loadNm;
}

void StepperModel::pulse(int direction)
{
    State &s = *m_state;
    const int d = direction >= 0 ? 1 : -1;
    s.step += d;
    s.pulses += d;
    s.commandedElec = electricalAngleOf(m_drive.microsteps, s.step);
    const PhasePattern p = patternAt(m_drive.microsteps, s.step);
    if (m_drive.kind == DriveKind::Voltage) {
        s.v[0] = p.a * m_drive.supply;
        s.v[1] = p.b * m_drive.supply;
    } else {
        s.target[0] = p.a * m_drive.current;
        s.target[1] = p.b * m_drive.current;
    }
}

void StepperModel::setPhaseLevels(int levelA, int levelB)
{
    State &s = *m_state;
    const int a = std::clamp(levelA, -1, 1);
    const int b = std::clamp(levelB, -1, 1);
    if (m_drive.kind == DriveKind::Voltage) {
        s.v[0] = a * m_drive.supply;
        s.v[1] = b * m_drive.supply;
    } else {
        s.target[0] = a * m_drive.current;
        s.target[1] = b * m_drive.current;
    }
    if (a != 0 || b != 0) {
        // The field points where the levels put it; the nearest whole turn to the last command.
        const double field = std::atan2(double(b), double(a));
        const double turns = std::round((s.commandedElec - field) / (2 * Pi));
        s.commandedElec = field + turns * 2 * Pi;
    }
}

void StepperModel::setMaxStep(double seconds)
{
    if (seconds > 0 && std::isfinite(seconds))
        m_state->maxStep = seconds;
}

double StepperModel::internalStep() const
{
    return m_state->maxStep * std::min(1.0, m_state->stableStep / DefaultMaxStepS);
}

double StepperModel::time() const
{
    return m_state->t;
}

namespace {

// What the rotor feels with the currents held.
struct Rotor {
    double Kt, Td, B, Tf, J, load, ia, ib;
    int Nr;

    // The electromagnetic and detent torque at θ.
    double motorTorque(double theta) const
    {
        const double x = Nr * theta;
        const double sn = std::sin(x);
        const double cs = std::cos(x);
        const double sin4 = 4 * sn * cs * (cs * cs - sn * sn);
        return Kt * (-ia * sn + ib * cs) - Td * sin4;
    }
    double acceleration(double theta, double omega, double friction) const
    {
        return (motorTorque(theta) - B * omega - friction - load) / J;
    }
    // One classical Runge–Kutta step of (θ, ω) with the friction's torque held.
    void rk4(double &theta, double &omega, double h, double friction) const
    {
        const double k1x = omega;
        const double k1v = acceleration(theta, omega, friction);
        const double k2x = omega + 0.5 * h * k1v;
        const double k2v = acceleration(theta + 0.5 * h * k1x, k2x, friction);
        const double k3x = omega + 0.5 * h * k2v;
        const double k3v = acceleration(theta + 0.5 * h * k2x, k3x, friction);
        const double k4x = omega + h * k3v;
        const double k4v = acceleration(theta + h * k3x, k4x, friction);
        theta += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        omega += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    }
    // The rotor over h. Coulomb friction opposes the motion; a rotor at rest stays there
    // while the other torques on it are within ±T_f; a rotor that stops within the step is
    // stopped at that moment (found from the speeds at the step's ends) and goes on from
    // there.
    void advance(double &theta, double &omega, double h) const
    {
        constexpr int MaxStopsPerStep = 3;
        double left = h;
        for (int piece = 0; piece < MaxStopsPerStep && left > 0; ++piece) {
            double direction;
            if (omega != 0) {
                direction = omega > 0 ? 1 : -1;
            } else {
                const double drive = motorTorque(theta) - load;
                if (std::abs(drive) <= Tf)
                    return; // held: nothing changes while the currents are held
                direction = drive > 0 ? 1 : -1;
            }
            const double friction = Tf * direction;
            double th = theta, om = omega;
            rk4(th, om, left, friction);
            if (om * direction >= 0 || Tf == 0) {
                theta = th;
                omega = om;
                return;
            }
            // It stops within the step: go to the moment the speed passes zero.
            const double fraction = omega != 0 ? std::clamp(omega / (omega - om), 0.0, 1.0) : 0.0;
            const double toStop = fraction * left;
            rk4(theta, omega, toStop, friction);
            omega = 0;
            left -= toStop;
        }
    }
};

// The phase currents over `dt` with the rotor held, `decay` being e^(−dt/τ).
void advanceCurrents(Motion &s, const MotorParams &m, const DriveSettings &drive, double dt, double decay)
{
    const double x = m.Nr * s.theta;
    const double emf[2] = {-m.Kt * s.omega * std::sin(x), m.Kt * s.omega * std::cos(x)};
    if (drive.kind == DriveKind::Voltage) {
        for (int k = 0; k < 2; ++k) {
            const double settled = (s.v[k] - emf[k]) / m.R;
            s.i[k] = settled + (s.i[k] - settled) * decay;
        }
        return;
    }
    // The chopper: each bridge drives its phase at +V until the current reaches the top of
    // its band, then at −V until it reaches the bottom. The instant a curve meets an edge is
    // exact: t = τ·ln((i₀ − i∞)/(edge − i∞)).
    for (int k = 0; k < 2; ++k) {
        double left = dt;
        double i = s.i[k];
        int bridge = s.bridge[k];
        bool whole = true; // no switch yet: the precomputed decay holds
        for (;;) {
            const double top = s.target[k] + s.band;
            const double bottom = s.target[k] - s.band;
            if (bridge > 0 && i >= top)
                bridge = -1;
            else if (bridge < 0 && i <= bottom)
                bridge = 1;
            const double edge = bridge > 0 ? top : bottom;
            const double settled = (bridge * drive.supply - emf[k]) / m.R;
            const bool reaches = bridge > 0 ? settled > edge : settled < edge;
            if (reaches) {
                const double toEdge = s.tau * std::log((i - settled) / (edge - settled));
                if (toEdge < left) {
                    i = edge;
                    left -= toEdge;
                    bridge = -bridge;
                    whole = false;
                    continue;
                }
            }
            i = settled + (i - settled) * (whole ? decay : std::exp(-left / s.tau));
            break;
        }
        s.i[k] = i;
        s.bridge[k] = bridge;
    }
}

double motorTorqueOf(const Motion &s, const MotorParams &m)
{
    const Rotor rotor{m.Kt, m.Td, m.B, m.Tf, m.J, 0, s.i[0], s.i[1], m.Nr};
    return rotor.motorTorque(s.theta);
}

} // namespace

void StepperModel::advance(double seconds)
{
    if (!(seconds > 0))
        return;
    State &s = *m_state;
    const double end = s.t + seconds;
    // Every limit on the step scales with the largest step, so that halving it halves them all.
    const double scale = s.maxStep / DefaultMaxStepS;
    constexpr int StepsPerChunk = 64;
    double left = seconds;
    while (left > 0) {
        double h = internalStep();
        const double turnRate = m_params.Nr * std::abs(s.omega);
        if (turnRate > 0)
            h = std::min(h, scale * MaxElectricalTurnRad / turnRate);
        const double needed = std::ceil(left / h);
        const int steps = needed > StepsPerChunk ? StepsPerChunk : int(needed);
        h = left / needed;
        const double decayHalf = std::exp(-0.5 * h / s.tau);
        const double decayWhole = decayHalf * decayHalf;
        advanceCurrents(s, m_params, m_drive, 0.5 * h, decayHalf);
        for (int n = 0; n < steps; ++n) {
            const Rotor rotor{m_params.Kt, m_params.Td, m_params.B, m_params.Tf, m_params.J,
                              m_load,      s.i[0],      s.i[1],     m_params.Nr};
            rotor.advance(s.theta, s.omega, h);
            const bool last = n + 1 == steps;
            advanceCurrents(s, m_params, m_drive, last ? 0.5 * h : h, last ? decayHalf : decayWhole);
        }
        left -= steps * h;
        if (steps == int(needed))
            left = 0;
        s.t = end - left;
    }
    s.t = end;
}

Sample StepperModel::sample() const
{
    const State &s = *m_state;
    Sample out;
    out.t = s.t;
    out.pulses = s.pulses;
    out.commandedDeg = s.commandedElec / m_params.Nr * DegPerRad;
    out.rotorDeg = s.theta * DegPerRad;
    out.speedRpm = s.omega * 60 / (2 * Pi);
    out.ia = s.i[0];
    out.ib = s.i[1];
    if (m_drive.kind == DriveKind::Voltage) {
        out.iaTarget = s.v[0] / m_params.R;
        out.ibTarget = s.v[1] / m_params.R;
    } else {
        out.iaTarget = s.target[0];
        out.ibTarget = s.target[1];
    }
    out.torque = motorTorqueOf(s, m_params);
    out.missedSteps = int(std::lround((out.commandedDeg - out.rotorDeg) / fullStepDeg(m_params)));
    return out;
}
} // namespace physics
