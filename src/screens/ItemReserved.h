// The display items with nothing of their own to show: the reserved ones, and the picture request's.
#pragma once

#include "screens/ItemBase.h"

// An empty list and the fixed button.
class CItemReserved : public CItemBase
{
public:
    using CItemBase::CItemBase;

    void EnterPage() override;
};

// Shows no picture, and lets the diagnosis program go on at once.
class CItemPicture : public CItemReserved
{
public:
    using CItemReserved::CItemReserved;

    void EnterPage() override;
};
