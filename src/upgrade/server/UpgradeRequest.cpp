#include "upgrade/server/UpgradeRequest.h"

#include <algorithm>

namespace {

constexpr std::string_view kTagMark = "pt:";
constexpr std::string_view kEdition = "quentara";
constexpr int kStateShift = 6;

void Put(const ByteWriter& bytes, MutableBytes target)
{
    std::ranges::copy(Slice(bytes.Data(), 0, target.size()), target.begin());
}

} // namespace

std::size_t TagLength(Bytes texts)
{
    ByteReader in(texts);
    in.Text();
    in.Text();
    return in.Position();
}

void CUpgradeRequest::WriteEditionTag()
{
    Put(ByteWriter().Text(kTagMark).Text(kEdition), m_result);
}

bool CUpgradeRequest::HasTag() const
{
    return FieldText(m_result) == kTagMark;
}

std::string CUpgradeRequest::GetPcPathKey() const
{
    return HasTag() ? "pcpath_" + FieldText(m_result.subspan(kTagMark.size() + 1)) : "pcpath";
}

std::size_t CUpgradeRequest::GetPayloadOffset() const
{
    return HasTag() ? TagLength(m_result) : 0;
}

RequestState CUpgradeRequest::GetState() const
{
    return static_cast<RequestState>(ByteReader(GetPayload()).U8() >> kStateShift);
}

void CUpgradeRequest::SetState(RequestState state)
{
    WriteEditionTag();
    GetPayload()[0] = static_cast<std::uint8_t>(state) << kStateShift;
}

void CUpgradeRequest::SetUrlQuery(std::string_view text)
{
    SetState(RequestState::UrlQuery);
    Put(ByteWriter().Text(text), GetPayload().subspan(kStateToText));
}

bool CUpgradeRequest::SetFileMapRequest(const std::function<bool(MutableBytes map)>& fillMap)
{
    SetState(RequestState::FileMap);
    return fillMap(GetPayload());
}
