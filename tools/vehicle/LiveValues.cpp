/*
 * Connects text ids with the members of Readings through one table and writes the wanted ones as
 * rows of text. AllLiveValues gives the ids in table order, and ReadValues keeps the order it is
 * asked for.
 */
#include "tools/vehicle/LiveValues.h"

#include "demo/ScooterIds.h"

#include <algorithm>

namespace {

// Either a number or a switch.
struct LiveValue
{
    Id id;
    // Pointers to members let one loop read fields of both types. A row sets one of the two, and a
    // null number means that the switch is used.
    double Readings::*number = nullptr;
    int places = 0;
    bool Readings::*state = nullptr;
};

// The order counts: Scooter remembers its ticks by position and starts with the first four set.
constexpr LiveValue kValues[] = {
    {DS_ENGINE_SPEED, &Readings::engineSpeed},
    {DS_ROAD_SPEED, &Readings::roadSpeed},
    {DS_BATTERY, &Readings::battery, 1},
    {DS_THROTTLE, &Readings::throttle, 1},
    {DS_THROTTLE_VOLTS, &Readings::throttleVolts, 2},
    {DS_LOAD, &Readings::load},
    {DS_MANIFOLD, &Readings::manifoldPressure, 1},
    {DS_AIR_PRESSURE, &Readings::airPressure, 1},
    {DS_COOLANT, &Readings::coolant, 1},
    {DS_INTAKE_AIR, &Readings::intakeAir, 1},
    {DS_INJECTION, &Readings::injection, 2},
    {DS_ADVANCE, &Readings::advance, 1},
    {DS_DWELL, &Readings::dwell, 2},
    {DS_OXYGEN, &Readings::oxygenVolts, 2},
    {DS_SHORT_TRIM, &Readings::shortTrim, 1},
    {DS_LONG_TRIM, &Readings::longTrim, 1},
    {DS_IDLE_VALVE, &Readings::idleValve},
    {DS_IDLE_TARGET, &Readings::idleTarget},
    {.id = DS_CLOSED_LOOP, .state = &Readings::closedLoop},
    {.id = DS_FUEL_PUMP, .state = &Readings::fuelPump},
    {.id = DS_INJECTOR, .state = &Readings::injector},
    {.id = DS_IGNITION, .state = &Readings::ignition},
    {.id = DS_FAN, .state = &Readings::fan},
    {.id = DS_WARNING_LAMP, .state = &Readings::warningLamp},
    {.id = DS_SENSOR_HEATER, .state = &Readings::sensorHeater},
};

} // namespace

std::vector<Id> AllLiveValues()
{
    std::vector<Id> ids;
    for (const LiveValue& value : kValues)
        ids.push_back(value.id);
    return ids;
}

std::vector<ValueRow> ReadValues(const std::vector<Id>& ids, const Readings& readings, const Phrases& phrases)
{
    std::vector<ValueRow> rows;
    for (const Id id : ids) {
        // Each id must be in the table, since the result of the search is used directly.
        const LiveValue& value = *std::ranges::find(kValues, id, &LiveValue::id);
        // A battery of 11.46 with one place becomes "11.5".
        rows.push_back({id, value.number ? Decimal(readings.*value.number, value.places)
                                         : phrases(readings.*value.state ? "On" : "Off")});
    }
    return rows;
}
