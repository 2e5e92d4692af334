// The trouble-code library, "Car\Motor\DTCLib\<brand>": the brand's vehicle categories, a help movie for each
// code and a picture for each connector. The codes' descriptions come from the brand's diagnosis versions.
#pragma once

#include "platform/File.h"
#include "records/dtc/DtcNames.h"

// Both end in a separator.
Path DtcLibraryFolder(const Path& brandFolder);
Path DtcLibraryFolderOfVersion(const Path& versionFolder);

struct DtcCategory
{
    std::wstring name; // the built-in ones are Chinese in every language
    DtcId id = 0;      // the category in its upper half
};

// For connectors there is one category at most.
std::vector<DtcCategory> LoadCarCategories(const Path& brandFolder, bool connectorMode);
// Nothing without a category file.
std::optional<std::vector<DtcEntry>> LoadConnectors(const Path& brandFolder);

struct DtcCode
{
    std::string code;
    std::string description;
};

// The codes of a category that have a movie, each once.
std::vector<DtcCode> ListDtcMovies(const Path& brandFolder, const std::string& category);

// From the newest version that has descriptions; empty when there is none.
std::string LookupDtcDescription(const Path& brandFolder, DtcId id);
std::string ReadDtcDescription(DtcId id, const Path& file);

// "<name>_<language suffix>.swf", else "<name>.swf". Empty when neither exists, or the name leads out of the folder.
Path FindLibraryMovie(const Path& libraryFolder, const std::string& name);
// The same for a code or a connector; a movie that exists in only one language is taken in any.
Path FindDtcMovie(const Path& libraryFolder, const std::string& category, const std::string& code);
