// A made-up page, for trying the graph window without a vehicle.
#include "records/graph/DlgDsGraph.h"

#include "document/VelmiraDoc.h"
#include "platform/Unicode.h"

#include <cmath>

void CDlgDsGraph::MakeDemoItems()
{
    // The radians in one degree, so that a sample's index serves as an angle: 600 samples make one
    // and two thirds turns of the sine.
    constexpr double kDegree = 0.0174533;
    const struct
    {
        const wchar_t* name;
        const char* unit;
        // Goes into nBitS, of which DrawCurve asks only whether it is above zero.
        int decimals;
        int samples;
        // A plain function pointer is enough, because the lambdas capture nothing; kDegree is a
        // constant and needs no capture.
        double (*value)(int);
    } curves[] = {
        {L"Power Voltage", "V", 2, 600, [](int i) { return (std::trunc(std::sin(i * kDegree) / 0.04) + 1) * 0.04; }},
        {L"M SHAFT SPD", "kw/h", 2, 192, [](int i) { return 5 * std::sin(i * kDegree); }},
        {L"LF WHEEL SPD", "kw/h", 2, 192, [](int i) { return std::cos(2 * i * kDegree); }},
        {L"RF WHEEL SPD", "kw/h", 0, 192, [](int) { return 0.0; }},
        {L"行程", "kw", 0, 192, [](int i) { return i * 10000.0; }},
    };

    g_pDoc->m_pDsItems.clear();
    for (const auto& curve : curves) {
        DataStreamItem row{.bGraph = true, .N = ToText(curve.name), .U = curve.unit, .nBitS = curve.decimals};
        for (int i = 0; i < curve.samples; ++i)
            row.Queue.Push(static_cast<float>(curve.value(i)));
        g_pDoc->m_pDsItems.push_back(std::move(row));
    }
}
