// The printout of graphs, live or played back: one page for each.
#pragma once

#include <string>
#include <vector>

class CReportPrinter;
class CWindow;

struct PrintedGraph
{
    std::string name;
    std::string unit;
    std::vector<float> samples; // the oldest first
};

void StartGraphPrintout(std::vector<PrintedGraph> graphs, const CWindow& asker);
bool PrintGraphs(CReportPrinter& printer, const std::vector<PrintedGraph>& graphs); // false unless all were printed
