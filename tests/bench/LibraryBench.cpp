// A lookup in an open text library must grow with the logarithm of its size.
#include "foundation/library/TextLookup.h"
#include "tests/bench/Measure.h"
#include "tests/support/Installation.h"

namespace {

double LookupSeconds(std::uint32_t count)
{
    ByteWriter out;
    out.U32BE(count).U8(4);
    for (std::uint32_t id = 0; id < count; ++id)
        out.U32BE(id).U32BE(5 + count * 8 + id * 14);
    for (std::uint32_t id = 0; id < count; ++id)
        out.U16BE(14).Field("Engine speed", 12);

    const ScratchFolder folder;
    const TextLibHandle stream = SearchIdOpenFile(folder.Write(L"TEXT_EN.DAT", AsText(out.Data())));
    return MedianSeconds(15, [&] {
        for (std::uint32_t i = 0; i < 10000; ++i)
            GetTextFromStream(i * 7919 % count, stream).value();
    });
}

} // namespace

int main()
{
    return !Report("text lookup: 100,000 entries against 1,000", LookupSeconds(100000) / LookupSeconds(1000), 3);
}
