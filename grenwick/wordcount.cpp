// WordCount's answers: none.
#include "grenwick/wordcount.h"

namespace quorvane::grenwick {

namespace {
constexpr ToolResources kNone{snapin::kNoResource, snapin::kNoResource, snapin::kNoResource, snapin::kNoResource};
}

CWordCount::CWordCount(com::IUnknown *outer) : CSnapInObject(outer, kNone)
{
}

com::BOOL CWordCount::IsEnabled(com::IUnknown *) noexcept
{
    return 0;
}

void CWordCount::OnDocChange(com::IUnknown *) noexcept
{
}

void CWordCount::Invoke(com::IUnknown *) noexcept
{
}

} // namespace quorvane::grenwick
