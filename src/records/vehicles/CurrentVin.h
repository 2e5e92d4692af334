// The vehicle under test. Empty until the user has confirmed one; safe from any thread.
#pragma once

#include <string>

std::string GetCurrentVin();
void SetCurrentVin(std::string vin);
bool HasCurrentVin();
