/*
 * Computes a complete set of engine readings from a time in seconds, the stored calibration and
 * the actuator switches. Ride takes the throttle from a lap that repeats, then adds fan and road
 * speed; Idle keeps the throttle closed and lets the actuator switches through. Both leave the
 * common arithmetic to Run. Nothing is remembered between calls, so the same arguments give the
 * same readings.
 */
#include "tools/vehicle/Engine.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLapSeconds = 24;
constexpr double kFanTemperature = 94;

double Ramp(double value, double from, double to)
{
    const double x = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Between -1 and 1, without an obvious period.
double Wobble(double seconds)
{
    return 0.6 * std::sin(seconds * 2.3) + 0.4 * std::sin(seconds * 7.1);
}

// The twist grip, from 0 to 1.
double Grip(double seconds)
{
    // The added lap keeps the remainder positive for the slightly negative times Ride asks for:
    // -3.5 becomes 20.5.
    const double lap = std::fmod(seconds + kLapSeconds, kLapSeconds);
    // Opens to 0.8 by second 5, eases to 0.5 by second 12 and is closed from second 19 to the end
    // of the lap.
    return 0.8 * Ramp(lap, 2, 5) - 0.3 * Ramp(lap, 10, 12) - 0.5 * Ramp(lap, 17, 19);
}

Readings Run(double seconds, double grip, const Calibration& calibration, const Actuators& actuators)
{
    // Without one of the three the engine stands still: speed, load, injection, advance and dwell
    // are 0, and the manifold shows air pressure.
    const bool firing = actuators.fuelPump && actuators.injector && actuators.ignition;
    const double idle = calibration.idleSpeed + 12.0 * actuators.idleSteps;
    const double speed = firing ? idle + 8200 * grip + 25 * Wobble(seconds) : 0;
    const double drain = 0.2 * actuators.fan + 0.1 * actuators.fuelPump + 0.1 * actuators.sensorHeater;
    const double battery = 11.6 + speed / 30000 - drain + 0.03 * Wobble(seconds + 1);
    const double switching = firing ? std::sin(seconds * 4) : 0;
    // The road speed is not named here and so starts at 0, which Ride relies on when it adds to
    // it.
    return {
        .engineSpeed = speed,
        .throttle = 100 * grip,
        .throttleVolts = 0.6 + 3.6 * grip,
        .load = firing ? 18 + 80 * grip + Wobble(seconds) : 0,
        .manifoldPressure = firing ? 36 + 70 * grip + Wobble(seconds + 2) : 100.8,
        .airPressure = 100.8,
        .coolant = 90 + 6 * std::sin(seconds / 15),
        .intakeAir = 31 + 2 * std::sin(seconds / 23),
        .battery = battery,
        .injection = firing ? (2.1 + 6 * grip) * (1 + calibration.coTrim / 100) + 0.03 * switching : 0,
        .advance = firing ? 10 + 28 * grip + 0.8 * Wobble(seconds + 3) : 0,
        .dwell = firing ? 38 / battery : 0,
        .oxygenVolts = 0.45 + 0.36 * switching,
        .shortTrim = -3.5 * switching,
        .longTrim = calibration.learnedTrim,
        .idleValve = 45.0 + actuators.idleSteps + 30 * grip,
        .idleTarget = static_cast<double>(calibration.idleSpeed),
        .closedLoop = firing && grip < 0.7,
        .fuelPump = actuators.fuelPump,
        .injector = actuators.injector,
        .ignition = actuators.ignition,
        .fan = actuators.fan,
        .warningLamp = actuators.warningLamp,
        .sensorHeater = actuators.sensorHeater,
    };
}

} // namespace

Readings Ride(double seconds, const Calibration& calibration)
{
    Readings readings = Run(seconds, std::max(0.0, Grip(seconds)), calibration, {});
    readings.fan = readings.coolant > kFanTemperature;
    // Averaging four earlier grips makes the road speed trail the throttle. A steady grip of 0.8
    // gives 4 * 28 * 0.8 = 89.6.
    for (const double lag : {0.5, 1.5, 2.5, 3.5})
        readings.roadSpeed += 28 * std::max(0.0, Grip(seconds - lag));
    return readings;
}

Readings Idle(double seconds, const Calibration& calibration, const Actuators& actuators)
{
    return Run(seconds, 0, calibration, actuators);
}
