// A lookup in an open text library must grow with the logarithm of its size.
#include "foundation/library/TextLookup.h"
#include "tests/bench/Measure.h"
#include "tests/support/Installation.h"

namespace {

// Writes a library of equal entries: 5 bytes of header, 8 per id for the id and its offset, then
// 14 per text, its length field included. With 1,000 entries, id 2 starts at 5 + 8000 + 28 = 8033.
TextLibHandle OpenLibrary(const ScratchFolder& folder, std::uint32_t count)
{
    ByteWriter out;
    out.U32BE(count).U8(4);
    for (std::uint32_t id = 0; id < count; ++id)
        out.U32BE(id).U32BE(5 + count * 8 + id * 14);
    for (std::uint32_t id = 0; id < count; ++id)
        out.U16BE(14).Field("Engine speed", 12);
    return SearchIdOpenFile(folder.Write(L"TEXT" + std::to_wstring(count) + L"_EN.DAT", AsText(out.Data())));
}

double LookupSeconds(const TextLibHandle& stream, std::uint32_t count)
{
    return MedianSeconds(3, [&] {
        // 7919 shares no factor with either size, so the ids are spread over the whole table
        // instead of rising one by one.
        for (std::uint32_t i = 0; i < 10000; ++i)
            GetTextFromStream(i * 7919 % count, stream).value();
    });
}

} // namespace

int main()
{
    const ScratchFolder folder;
    const TextLibHandle large = OpenLibrary(folder, 100000), small = OpenLibrary(folder, 1000);
    // Logarithmic growth gives about 17 steps against 10, a ratio near 1.7; a linear scan would
    // come near 100.
    const double ratio = RatioInTurns(
        15, [&] { return LookupSeconds(large, 100000); }, [&] { return LookupSeconds(small, 1000); });
    return !Report("text lookup: 100,000 entries against 1,000", ratio, 3);
}
