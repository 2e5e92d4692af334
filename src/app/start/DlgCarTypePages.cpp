// The start screen's brand page and version page.
#include "app/main/VelmiraDlg.h"
#include "app/start/DlgCarType.h"

#include "foundation/library/TextLookup.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"
#include "res/dialogs/CarType.h"
#include "res/TextIds.h"
#include "ui/controls/FlashMovie.h"
#include "ui/dialogs/RedrawProxy.h"

#include <algorithm>

namespace {

constexpr ButtonPictures Pictures(int normal, int pressed, int hover)
{
    return {.normal = normal, .pressed = pressed, .hover = hover, .mask = IDB_START_MASK};
}

#define PICTURES(id) Pictures(id, id##_PRESSED, id##_HOVER)

struct BrandLook
{
    const wchar_t* background;
    ButtonPictures button;
    ButtonPictures back;
    ButtonPictures englishBack = back;
};

// In the order of kBrandNames.
constexpr BrandLook kBrandLooks[] = {
    {L"VSym", PICTURES(IDB_BRAND_SYM), PICTURES(IDB_BACK_SYM)},
    {L"VYamaha", PICTURES(IDB_BRAND_YAMAHA), PICTURES(IDB_BACK_YAMAHA)},
    {L"VKymco", PICTURES(IDB_BRAND_KYMCO), PICTURES(IDB_BACK_KYMCO)},
    {L"VSuzuki", PICTURES(IDB_BRAND_SUZUKI), PICTURES(IDB_BACK_SUZUKI)},
    {L"VPgo", PICTURES(IDB_BRAND_PGO), PICTURES(IDB_BACK_PGO), PICTURES(IDB_BACK_PGO_EN)},
    {L"VQuentara", PICTURES(IDB_BRAND_SYM), PICTURES(IDB_BACK_QUENTARA)},
};

// A button that carries its label in its picture; its text gives it only the click sound.
struct LabelledButton
{
    TextId text;
    ButtonPictures pictures;
    ButtonPictures traditionalChinese;

    void ApplyTo(CButtonEx& button) const
    {
        button.SetBitmaps(GetCurLanguage() == LANGUAGE_HK ? traditionalChinese : pictures, DrawMode::Stretch);
        button.m_clickSound.SetSound(GetSoundPart(GetTextFromLib(text).value_or("")));
    }
};

constexpr LabelledButton kVersionButton{IDT_START_DIAGNOSIS, PICTURES(IDB_VERSION), PICTURES(IDB_VERSION_HK)};
constexpr LabelledButton kDtcLookupButton{IDT_DTC_LOOKUP, PICTURES(IDB_DTC_LOOKUP), PICTURES(IDB_DTC_LOOKUP_HK)};
constexpr LabelledButton kConnectorButton{IDT_CONNECTOR_LOCATION, PICTURES(IDB_CONNECTOR), PICTURES(IDB_CONNECTOR_HK)};

#undef PICTURES

// Only brands that are in the table are ever listed.
const BrandLook& LookOf(const BrandFolder& brand)
{
    return kBrandLooks[GetBrandIndex(brand.name)];
}

Path BrandMoviePath(const BrandFolder& brand)
{
    const Path stem =
        GetConfigFolder() + L"c" + (IsSafeFileName(brand.displayName) ? ToWide(brand.displayName) : brand.name);
    const Path english = stem + L"_EN.swf";
    return GetCurLanguage() == LANGUAGE_EN && IsFile(english) ? english : stem + L".swf";
}

} // namespace

BrandFolder CDlgCarType::SelectedBrand() const
{
    const bool selected = m_choice.selected >= 0 && m_choice.selected < std::ssize(m_choice.brands);
    return selected ? m_choice.brands[m_choice.selected] : BrandFolder();
}

int CDlgCarType::ShownVersions() const
{
    return std::min(static_cast<int>(m_choice.versions.size()), kVersionButtons);
}

bool CDlgCarType::SelectEditionBrand()
{
    const auto edition = std::ranges::find(m_choice.brands, kBrandNames[kEditionBrand], &BrandFolder::name);
    if (edition == m_choice.brands.end())
        return false;
    SelectCarBrand(static_cast<int>(edition - m_choice.brands.begin()));
    m_btnBack.SetVisible(false); // there is no other brand to go back to
    return true;
}

void CDlgCarType::OnBrandButton(Command& command)
{
    SelectCarBrand(command.id - IDC_START_BRAND1);
}

void CDlgCarType::SelectCarBrand(int position)
{
    if (position >= std::ssize(m_choice.brands))
        return;
    m_btnBrands[position].m_clickSound.Play();

    m_choice.selected = position;
    m_choice.brandPath = GetMotorFolder() + SelectedBrand().name + L"\\";
    m_choice.versions = ScanVersionFolders(m_choice.brandPath);
    g_CarTypeSelection = m_choice;

    ShowCarVersions();
    SetVersionTitle(m_choice.brandPath);
    m_proclaim.Show(false);
    ArrangeControls();
}

void CDlgCarType::ShowCarVersions()
{
    const CRedrawProxy redraw(*this);
    for (std::size_t i = 0; i < m_btnBrands.size(); ++i) {
        m_btnBrands[i].SetVisible(false);
        m_flashBrands[i].SetVisible(false);
    }

    const BrandLook& look = LookOf(SelectedBrand());
    SetBackground(look.background, IDB_VERSION_PAGE_BACKGROUND);
    for (int i = 0; i < kVersionButtons; ++i) {
        m_btnVersions[i].SetVisible(i < ShownVersions());
        if (i < ShownVersions()) {
            kVersionButton.ApplyTo(m_btnVersions[i]);
            m_btnVersions[i].SetTooltipText(ToText(m_choice.versions[i])); // they all look alike
        }
    }

    kDtcLookupButton.ApplyTo(m_btnDtcLookup);
    kConnectorButton.ApplyTo(m_btnConnector);
    m_btnBack.SetBitmaps(GetCurLanguage() == LANGUAGE_EN ? look.englishBack : look.back, DrawMode::Stretch);
    SetButtonTextFromLib(m_btnBack, IDT_BACK);
    for (const CButtonEx* button : {&m_btnDtcLookup, &m_btnConnector, &m_btnBack})
        button->SetVisible(true);
}

void CDlgCarType::SelectCarVersion(Command& command)
{
    const int position = command.id - IDC_START_VERSION1;
    if (position >= ShownVersions())
        return;
    m_diagPath = m_choice.brandPath + m_choice.versions[position] + L"\\";
    EndDialog(IDOK);
}

// Without a folder, or without a name for it, the general title.
void CDlgCarType::SetVersionTitle(const Path& brandFolder)
{
    std::string name;
    for (const int language : {GetCurLanguage(), GetDefLanguage()}) {
        if (name.empty() && !brandFolder.empty())
            name = GetFolderDisplayName(language, brandFolder).value_or("");
    }
    const std::string title = name.empty() ? LoadText(IDT_START_TITLE) : name + LoadText(IDT_START_TITLE_SUFFIX);
    SetWindowText(title);
    if (const CVelmiraDlg* const mainWindow = GetMainDialog())
        mainWindow->SetWindowText(title);
}

void CDlgCarType::RescanBrands()
{
    SetBackground(L"cartype", IDB_BRAND_PAGE_BACKGROUND);
    m_choice = {.brands = ScanBrandFolders()};
    SetVersionTitle({});
    for (const CButtonEx& button : m_btnVersions)
        button.SetVisible(false);
    for (const CWindow* control : std::initializer_list<const CWindow*>{&m_btnDtcLookup, &m_btnConnector, &m_btnBack,
                                                                        &m_stPicture, &m_flashSpare})
        control->SetVisible(false);

    ArrangeControls();
    for (int i = 0; i < std::ssize(m_btnBrands); ++i) {
        const bool listed = i < std::ssize(m_choice.brands);
        m_btnBrands[i].SetVisible(listed);
        m_flashBrands[i].SetVisible(false);
        if (!listed)
            continue;
        m_btnBrands[i].SetBitmaps(LookOf(m_choice.brands[i]).button, DrawMode::Stretch);
        m_btnBrands[i].SetTextRatio(MAKELONG(118, 66));
        m_btnBrands[i].SetText(m_choice.brands[i].displayName);
        if (m_bFlashPictures)
            ShowBrandFlash(i);
    }
}

// Where there is a movie control, the movie takes the place of the brand's button.
void CDlgCarType::ShowBrandFlash(int position)
{
    CShockwaveFlash& flash = m_flashBrands[position];
    const CRect place = m_btnBrands[position].GetRectInParent();
    PlayFlashMovie(flash, *this, BrandMoviePath(m_choice.brands[position]), place, -1,
                   IDC_START_BRAND_MOVIE1 + position);
    if (!flash.HasWindow())
        return;
    flash.SetScaleMode(CShockwaveFlash::kExactFit);
    flash.SetWindowPos(nullptr, place, SWP_NOZORDER | SWP_SHOWWINDOW);
    m_btnBrands[position].SetVisible(false);
}

void CDlgCarType::ShowSocketPicture(const Path& file, bool repaint)
{
    CPaletteBitmap picture;
    const bool loaded = picture.LoadBmpFile(file.empty() ? m_choice.brandPath + L"SOCKET.bmp" : file);
    if (loaded) {
        CPaletteBitmap stretched;
        stretched.CopyBitmap(picture, {}, m_stPicture.GetClientRect());
        m_stPicture.SetBitmap(std::move(stretched));
    }
    m_stPicture.SetVisible(loaded);
    if (repaint)
        m_stPicture.UpdateWindow();
}

void CDlgCarType::ShowFlashInRect(const Path& movie)
{
    PlayFlashMovie(m_flashSpare, *this, movie, m_stPicture.GetRectInParent().Moved(230, 120));
    m_flashSpare.SetVisible(true);
}
