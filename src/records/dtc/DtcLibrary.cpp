#include "records/dtc/DtcLibrary.h"

#include "foundation/ini/ProfileText.h"
#include "foundation/language/LanguageFiles.h"
#include "foundation/library/LanguageLibraries.h"
#include "foundation/library/TextLookup.h"
#include "foundation/library/VehicleFolders.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"

#include <algorithm>

namespace {

constexpr int kMostEntries = 0x1000;       // a count in the file is not taken on trust
constexpr std::size_t kLongestValue = 511; // what is read of an entry

// For the one brand that may do without a category file.
constexpr std::pair<DtcId, const wchar_t*> kSymCategories[] = {
    {0x6000, L"SYM RV 250"},          {0x6010, L"SYM RX 110"},      {0x6011, L"SYM 悍将125"},
    {0x6012, L"SYM 大眼悍150-H5D"},   {0x6013, L"SYM 悍将F1"},      {0x6014, L"SYM 大眼悍150-H5H"},
    {0x6015, L"SYM 悍将150"},         {0x6016, L"SYM RV 180"},      {0x6017, L"SYM R1-125"},
    {0x6018, L"SYM Fighter 150 VIP"}, {0x6019, L"SYM Fighter 125"}, {0x601A, L"SYM 警车"},
};

Path BrandName(const Path& brandFolder)
{
    return GetFileNamePart(StripBackslash(brandFolder));
}

// The file of the current language, else the default one's, which may be written in another code page. Its own
// bytes are read and converted once: the system's profile calls would read them in the system's code page, which
// on a Chinese Windows loses the letters of a 1252 or 1251 file before they could be converted. A byte-order mark
// is taken before that, as those calls take it, so that it cannot hide the first section.
std::optional<ProfileText> ReadCategoryFile(const Path& brandFolder)
{
    for (const int language : {GetCurLanguage(), GetDefLanguage()}) {
        if (const Path path = ComposeLangPath(DtcLibraryFolder(brandFolder), L"DTC", L".INI", language); IsFile(path))
            return ProfileText(ToText(WidenFileText(ReadWholeFile(path).value_or(""), GetLangCodePage(language))));
    }
    return std::nullopt;
}

std::vector<DtcEntry> ReadEntries(const ProfileText& file, std::string_view name, int firstKey, int count)
{
    const ProfileSection section = file.Section(name, kLongestValue);
    std::vector<DtcEntry> entries;
    for (int i = 0; i < std::min(count, kMostEntries); ++i) {
        if (const auto entry = ParseDtcEntry(section.GetString(std::to_string(firstKey + i))))
            entries.push_back(*entry);
    }
    return entries;
}

// The names of a category's movies, in the file system's order.
std::vector<std::string> MoviesOf(const Path& libraryFolder, const std::string& category)
{
    std::vector<std::string> names;
    for (const FolderEntry& entry : FindFiles(libraryFolder + ToWide(category) + L"*.swf")) {
        if (!entry.isFolder && UpperCase(ToText(entry.name)).starts_with(UpperCase(category)))
            names.push_back(ToText(entry.name));
    }
    return names;
}

Path NewestDescriptionFile(const Path& brandFolder)
{
    Path newest;
    double newestNumber = 0;
    for (const Path& version : ListVehicleFolders(brandFolder)) {
        const Path file = ComposeLibPath(AddBackslash(brandFolder) + version, L"TCODE", L".DAT", GetCurLanguage());
        const double number = ParseDouble(ToText(version.substr(1))); // "V12.5"
        if ((newest.empty() || number > newestNumber) && LibFileExists(file)) {
            newest = file;
            newestNumber = number;
        }
    }
    return newest;
}

std::string DescriptionOf(DtcId id, const TextLibHandle& library)
{
    return GetTextPairFromStream(id, library).value_or(TextPair{}).second;
}

} // namespace

Path DtcLibraryFolder(const Path& brandFolder)
{
    return GetFolderPart(StripBackslash(brandFolder)) + L"DTCLib\\" + BrandName(brandFolder) + L"\\";
}

Path DtcLibraryFolderOfVersion(const Path& versionFolder)
{
    return DtcLibraryFolder(GetFolderPart(StripBackslash(versionFolder)));
}

std::vector<DtcCategory> LoadCarCategories(const Path& brandFolder, bool connectorMode)
{
    std::vector<DtcCategory> categories;
    if (const auto file = ReadCategoryFile(brandFolder)) {
        const int count = file->Section(kSettings).GetCount("CarCatNum");
        for (const DtcEntry& entry :
             ReadEntries(*file, kSettings, connectorMode ? 0 : 1, connectorMode ? std::min(count, 1) : count))
            categories.push_back({ToWide(entry.name), entry.id << 16});
    } else if (EqualsNoCase(BrandName(brandFolder), L"SYM")) {
        for (const auto& [id, name] : kSymCategories)
            categories.push_back({name, id << 16});
    }
    return categories;
}

std::optional<std::vector<DtcEntry>> LoadConnectors(const Path& brandFolder)
{
    constexpr std::string_view kSection = "DiagAdp";
    const auto file = ReadCategoryFile(brandFolder);
    if (!file)
        return std::nullopt;
    return ReadEntries(*file, kSection, 0, file->Section(kSection).GetCount("Count"));
}

std::vector<DtcCode> ListDtcMovies(const Path& brandFolder, const std::string& category)
{
    const bool decimal = EqualsNoCase(BrandName(brandFolder), L"YAMAHA");
    const TextLibHandle descriptions = SearchIdOpenFile(NewestDescriptionFile(brandFolder));

    std::vector<DtcCode> codes;
    for (const std::string& code : CodesOfMovies(MoviesOf(DtcLibraryFolder(brandFolder), category)))
        codes.push_back({code, TrimText(DescriptionOf(PackDtcId(category, code, decimal), descriptions))});
    return codes;
}

std::string LookupDtcDescription(const Path& brandFolder, DtcId id)
{
    return ReadDtcDescription(id, NewestDescriptionFile(brandFolder));
}

std::string ReadDtcDescription(DtcId id, const Path& file)
{
    return DescriptionOf(id, SearchIdOpenFile(file));
}

Path FindLibraryMovie(const Path& libraryFolder, const std::string& name)
{
    if (!IsSafeRelativePath(name + ".swf"))
        return {};
    for (const Path& movie : {ComposeLangPath(libraryFolder, ToWide(name), L".swf", GetCurLanguage()),
                              libraryFolder + ToWide(name) + L".swf"}) {
        if (IsFile(movie))
            return movie;
    }
    return {};
}

Path FindDtcMovie(const Path& libraryFolder, const std::string& category, const std::string& code)
{
    std::vector<std::string> movies = MoviesOf(libraryFolder, category);
    std::erase_if(movies, [&](const std::string& name) { return !EqualsNoCase(CodeOfMovie(name), code); });
    if (movies.size() == 1)
        return libraryFolder + ToWide(movies.front());
    return FindLibraryMovie(libraryFolder, category + "-" + code);
}
