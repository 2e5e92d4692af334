/*
 * Gives its derived dialogs a common frame: background, title, close button and two fonts. A
 * derived OnInitDialog has to call this one first, because InitLabel and InitButton use the fonts
 * made here. The helpers attach a control, set its font and then its caption, so derived classes
 * need only pass IDs.
 */
#include "records/vehicles/VehicleForm.h"

#include "foundation/library/TextLookup.h"
#include "res/dialogs/Vehicle.h"
#include "res/TextIds.h"

namespace {

// In Windows a negative height means the height of the characters without internal leading, here
// 16 pixels.
constexpr int kFontHeight = -16;
// The top 26 rows of the picture are drawn as a title strip 28 rows high.
constexpr int kPictureStrip = 26;
constexpr int kTitleStrip = 28;

} // namespace

CVehicleForm::CVehicleForm(int templateId, const CWindow* parent) : CBaseDialog(templateId, parent)
{
    SetBackground(L"updatebg", IDB_FORM_BACKGROUND);
}

bool CVehicleForm::PreTranslateMessage(MSG& message)
{
    // True marks the message as handled, so the Escape key never reaches the dialog's usual
    // handling, which would turn it into Cancel.
    return (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) || CBaseDialog::PreTranslateMessage(message);
}

void CVehicleForm::DoDataExchange()
{
    m_stTitle.SubclassDlgItem(IDC_VEHICLE_TITLE, *this);
    m_btnTitle3.SubclassDlgItem(IDC_TITLE_CLOSE, *this);
}

bool CVehicleForm::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    m_fontText = CFont::Variant(GetFont(), kFontHeight, FW_NORMAL);
    m_fontHeavy = CFont::Variant(GetFont(), kFontHeight, FW_HEAVY);
    m_stTitle.SetFont(m_fontHeavy.Get());
    m_stTitle.SetTextColor(RGB(255, 255, 255));

    const CRect close = m_btnTitle3.GetRectInParent();
    // Moves the button to the right edge of the client area and keeps its height: with a right
    // edge of 300 in a client width of 400 it moves by 100.
    m_btnTitle3.MoveWindow(close.Moved(GetClientRect().right - close.right, 0));
    m_btnTitle3.SetBitmaps(kCloseButton, DrawMode::OwnSize);
    InitButton(m_btnOk, IDOK, IDT_OK);
    InitButton(m_btnBack, IDCANCEL, IDT_BACK);

    CenterWindow();
    SetForegroundWindow(m_hWnd);
    return true;
}

std::vector<SkinSlice> CVehicleForm::SliceBackground(CSize picture, CSize client) const
{
    // The second slice leaves out the picture's outer columns and its last two rows. A picture of
    // 100 by 200 gives a source at (1, 26) of 98 by 172, which ends at row 198.
    return {{.target = {0, 0, client.cx, kTitleStrip}, .source = {0, 0, picture.cx, kPictureStrip}},
            {.target = {0, kTitleStrip, client.cx, client.cy},
             .source = {{1, kPictureStrip}, CSize(picture.cx - 2, picture.cy - kTitleStrip)}}};
}

void CVehicleForm::SetTitle(TextId id)
{
    // The window's own text is set as well as the drawn title, since the task-bar button shows the
    // former.
    SetCaption(*this, id);
    SetCaption(m_stTitle, id);
}

void CVehicleForm::InitLabel(CLabelStatic& label, int id, TextId caption, std::string_view suffix)
{
    label.SubclassDlgItem(id, *this);
    label.SetFont(m_fontText.Get());
    SetCaption(label, caption, suffix);
}

void CVehicleForm::InitButton(CButtonEx& button, int id, TextId caption)
{
    button.SubclassDlgItem(id, *this);
    button.SetFont(m_fontHeavy.Get());
    button.SetBitmaps(kPushButton, DrawMode::Stretch);
    SetCaption(button, caption);
}

void CVehicleForm::SetCaption(const CWindow& control, TextId caption, std::string_view suffix)
{
    // Without a text in the library the control keeps the one it has, and no suffix is added to
    // it.
    if (std::optional<std::string> text = GetTextFromLibNoSound(caption))
        control.SetWindowText(text->append(suffix));
}
