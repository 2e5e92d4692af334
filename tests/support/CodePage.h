// Another text code page, for the length of a scope.
#pragma once

#include "platform/Text.h"

class ScopedCodePage
{
public:
    explicit ScopedCodePage(unsigned codePage) { SetTextCodePage(codePage); }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;
    ~ScopedCodePage() { SetTextCodePage(m_previous); }

private:
    unsigned m_previous = TextCodePage();
};
