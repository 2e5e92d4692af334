/*
 * Keeps one VIN for the whole program; a test and a later read are separate accesses, between
 * which it may change.
 */
#include "records/vehicles/CurrentVin.h"

#include "platform/Guarded.h"

namespace {

Guarded<std::string> g_currentVin;

} // namespace

std::string GetCurrentVin()
{
    return g_currentVin.Get();
}

void SetCurrentVin(std::string vin)
{
    g_currentVin.Set(std::move(vin));
}

bool HasCurrentVin()
{
    return !GetCurrentVin().empty();
}
