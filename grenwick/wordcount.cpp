// WordCount's answers: none.
#include "grenwick/wordcount.h"

namespace quorvane::grenwick {

com::HINSTANCE CWordCount::GetResourceInstance() noexcept
{
    return nullptr;
}

com::UINT CWordCount::GetMenuTextId() noexcept
{
    return snapin::kNoResource;
}

com::UINT CWordCount::GetPromptId() noexcept
{
    return snapin::kNoResource;
}

com::UINT CWordCount::GetBitmapId(com::UINT) noexcept
{
    return snapin::kNoResource;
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
