/*
 * Prints graphs as one document, a page for each, on a print thread that owns the graphs and makes
 * the printer itself, as a printer object is bound to its thread.
 */
#include "records/reports/GraphPrintout.h"

#include "records/reports/PrintThreads.h"
#include "records/reports/ReportPages.h"

void StartGraphPrintout(std::vector<PrintedGraph> graphs, const CWindow& asker)
{
    StartPrintThread(asker, [graphs = std::move(graphs)](const CWindow& owner) {
        if (CReportPrinter printer(owner); printer.IsReady())
            PrintGraphs(printer, graphs);
    });
}

bool PrintGraphs(CReportPrinter& printer, const std::vector<PrintedGraph>& graphs)
{
    if (!printer.StartDoc())
        return false;

    ReportPages pages(printer, {}, PageNumbers::None);
    for (const PrintedGraph& graph : graphs) {
        if (!pages.NextPage())
            break;
        // The maker's name and the title belong to the document, so they stand on the first page
        // alone.
        if (&graph == &graphs.front()) {
            printer.TitleOut(kMakerName);
            printer.TitleOut(L"        波形打印");
        }
        printer.PrintWaveform(graph.name, graph.unit, graph.samples);
    }
    return pages.Finish();
}
