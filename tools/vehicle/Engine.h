// A 125 cc fuel-injected engine with a weak charging system, as its control unit sees it.
#pragma once

// What the mechanic has stored in the control unit.
struct Calibration
{
    int idleSpeed = 1700;
    double coTrim = 0;
    double learnedTrim = 3.1;
};

// What an actuator test overrides.
struct Actuators
{
    bool fuelPump = true;
    bool injector = true;
    bool ignition = true;
    bool fan = false;
    bool warningLamp = true;
    bool sensorHeater = true;
    int idleSteps = 0;
};

struct Readings
{
    double engineSpeed, roadSpeed, throttle, throttleVolts, load;
    double manifoldPressure, airPressure, coolant, intakeAir, battery;
    double injection, advance, dwell, oxygenVolts, shortTrim, longTrim, idleValve, idleTarget;
    bool closedLoop, fuelPump, injector, ignition, fan, warningLamp, sensorHeater;
};

// On the rolling road: idles, pulls away, cruises and rolls out, over and over.
Readings Ride(double seconds, const Calibration& calibration);
Readings Idle(double seconds, const Calibration& calibration, const Actuators& actuators);
