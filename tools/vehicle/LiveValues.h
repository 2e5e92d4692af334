// The engine's readings as the rows of a page.
#pragma once

#include "tools/vehicle/Engine.h"
#include "tools/vehicle/FrontEnd.h"
#include "tools/vehicle/Phrases.h"

std::vector<Id> AllLiveValues();
std::vector<ValueRow> ReadValues(const std::vector<Id>& ids, const Readings& readings, const Phrases& phrases);
