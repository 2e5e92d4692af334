/*
 * Builds the saved reports in memory and returns each as one string; writing it to a file is left
 * to the caller. Table lines pass through FixedLine, which cuts or fills them to an exact byte
 * count before the line end, while the header and vehicle lines keep their own lengths.
 * FormatDataStreamReport takes the trouble-code part as finished text and does not look into it.
 */
#include "records/reports/ReportText.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr std::size_t kLineLength = 80;
constexpr char kLineEnd[] = "\r\n";

// The result is "length" bytes plus two for the line end, so an 80-byte line takes 82. A '\0'
// filler puts zero bytes inside the string, which therefore has to be handled by its size and not
// as a C string.
std::string FixedLine(std::string_view text, std::size_t length, char filler)
{
    std::string line = CutText(text, length);
    line.resize(length, filler);
    return line + kLineEnd;
}

std::string Rule(std::size_t length = kLineLength)
{
    return FixedLine({}, length, '-');
}

// Unlike PadText it never cuts: a long text pushes the next column along.
std::string Widen(std::string text, std::size_t width)
{
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// Taking the smaller size keeps the unsigned subtraction from wrapping: a title longer than the
// line gets no blanks. One of 20 bytes in a line of 80 gets 30.
std::string CenteringBlanks(std::string_view text, std::size_t length)
{
    return std::string((length - std::min(text.size(), length)) / 2, ' ');
}

constexpr std::size_t kNameWidth = 50;

std::string StreamLine(const std::string& name, const std::string& value, const std::string& unit)
{
    constexpr std::size_t kValueWidth = 15;
    return FixedLine(Widen(name, kNameWidth) + Widen(value, kValueWidth) + unit, kLineLength, ' ');
}

std::string ShortName(const std::string& name)
{
    // A name of 50 bytes or more becomes 46 bytes, three dots and two blanks, so a gap always
    // stays before the value.
    constexpr std::size_t kKept = 46;
    return name.size() < kNameWidth ? name : Widen(CutText(name, kKept) + "...", kKept + 3) + "  ";
}

} // namespace

std::string FormatDtcSheet(const ReportListCopy& codes)
{
    const auto line = [](const std::string& code, const std::string& description) {
        // The cut applies to the joined text: after a code of 5 bytes, 73 are left for the
        // description if the closing tab is to fit.
        return FixedLine(code + '\t' + description + '\t', kLineLength, '\0');
    };
    std::string sheet = line(codes.Caption(0), codes.Caption(1));
    for (const TestRow& row : codes.rows)
        sheet += line(row[0], row[1]);
    return sheet;
}

std::string FormatDtcTable(std::string_view title, const ReportListCopy& codes, std::size_t codeWidth,
                           std::size_t descriptionWidth)
{
    const std::size_t length = std::max(codeWidth + descriptionWidth, kLineLength);
    const auto line = [&](const std::string& code, const std::string& description) {
        return FixedLine(Widen(code, std::max<std::size_t>(codeWidth, 20)) +
                             Widen(description, std::max<std::size_t>(descriptionWidth, 60)),
                         length, '\0');
    };

    const std::string blanks = CenteringBlanks(title, length);
    std::string table = FixedLine(blanks + std::string(title) + blanks, length, '\0');
    table += Rule(length) + line(codes.Caption(0), codes.Caption(1)) + Rule(length);
    for (const TestRow& row : codes.rows)
        table += line(row[0], row[1]);
    return table;
}

std::string FormatDataStreamReport(const ReportPrintJob& job, std::string_view dtcTable, std::string_view streamTitle)
{
    const ReportLabels& labels = job.m_labels;
    const std::string twoLineEnds = std::string(kLineEnd) + kLineEnd;

    // Without a title its line end goes too, so no blank line takes its place.
    std::string report = twoLineEnds + (labels.title.empty() ? "" : labels.title + kLineEnd) + Rule();
    for (const TestField field : {TEST_DEVICE, TEST_DEVICE_VERSION, TEST_SYSTEM, TEST_DATE})
        report += job.HeaderLine(field) + kLineEnd;

    report += twoLineEnds + labels.vehicleSection + ":" + kLineEnd + Rule();
    report += labels.vin + ":" + job.m_strVin + kLineEnd;
    for (int field = 0; field < VEHICLE_FIELD_COUNT; ++field)
        report += labels.vehicle[field] + ":" + job.m_vehicle[field] + kLineEnd;
    report.append(kLineEnd).append(dtcTable).append(twoLineEnds);

    const ReportListCopy& stream = job.m_streamTable;
    report += FixedLine(CenteringBlanks(streamTitle, kLineLength).append(streamTitle), kLineLength, ' ');
    report += Rule() + StreamLine(stream.Caption(0), stream.Caption(1), stream.Caption(2)) + Rule();
    for (const TestRow& row : stream.rows)
        report += StreamLine(ShortName(row[0]), row[1], row[2]);
    return report;
}
