/*
 * Turns the bytes of a request into ids and texts.
 */
#include "records/rows/StreamFrame.h"

#include "platform/Text.h"

namespace {

constexpr std::size_t kValueLimit = 127;

} // namespace

StreamFrame ParseStreamFrame(Bytes bytes)
{
    ByteReader in(bytes);
    StreamFrame frame;
    for (int count = in.U16BE(); count > 0; --count) {
        const TextId id = in.U32BE();
        // An id that is cut off is dropped, whatever the count promised.
        if (in.Overran())
            break;
        frame.push_back({id, CutText(in.Text(), kValueLimit)});
    }
    return frame;
}
