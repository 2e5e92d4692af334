#include "screens/ItemReserved.h"

#include "app/main/VelmiraDlg.h"
#include "foundation/link/ShareMem.h"

void CItemReserved::EnterPage()
{
    CItemBase::EnterPage();
    m_pOwner->InitButtonInfo(this);
}

void CItemPicture::EnterPage()
{
    CItemReserved::EnterPage();
    ShareMemWrite(ByteVector{SPT_SHOW_PICTURE});
}
