// kavro-data: makes the data files that Kavro reads.
#include "foundation/cipher/Keys.h"
#include "foundation/ini/IniImage.h"
#include "foundation/language/LanguageTable.h"
#include "platform/Text.h"
#include "tools/data/LibraryWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

constexpr char kUsage[] = R"(usage: kavro-data <command> <output> <input>... [options]

  library   compiles one text source into a text library
  archive   packs files into a DAT.LIB; NAME.txt is compiled into the member NAME.DAT, in the
            language that its name ends in (TEXT_RU.txt), and any other file is stored as it is
  encipher  enciphers a whole file, or deciphers it again
  encode    converts a UTF-8 file to the language's code page, with CR LF line ends
  header    writes the named ids of text sources as C++ constants

  --language XX   the suffix of the language whose code page the texts get (EN)
  --format F      plain, wcx2 or wcx5 (plain)
  --same-ids FILE library: fail unless the ids are those of this English source
  --enciphered    archive: encipher the members that are compiled
  --keys FILE     a Config.ini whose section [Keys] overrides the built-in keys)";

struct Options
{
    std::vector<std::string> inputs;
    std::string language = "EN";
    LibraryFormat format = LibraryFormat::Plain;
    bool enciphered = false;
    std::string sameIds;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path))
        throw DataError("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, Bytes content)
{
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << AsText(content) << std::flush))
        throw DataError("cannot write " + path.string());
}

ByteVector ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

unsigned CodePageOf(std::string_view suffix)
{
    for (const LanguageInfo& language : g_languageTable) {
        if (EqualsNoCase(language.suffix, suffix))
            return language.codePage;
    }
    throw DataError("there is no language " + std::string(suffix));
}

std::vector<SourceText> ReadSource(const std::string& path, std::string_view language)
{
    return ParseTextSource(ReadFile(path), path, CodePageOf(language));
}

const std::string& OnlyInput(const Options& options)
{
    if (options.inputs.size() != 1)
        throw DataError(kUsage);
    return options.inputs.front();
}

ByteVector MakeLibrary(const Options& options)
{
    const std::vector<SourceText> texts = ReadSource(OnlyInput(options), options.language);
    if (!options.sameIds.empty())
        RequireSameIds(texts, OnlyInput(options), ReadSource(options.sameIds, "EN"));
    return WriteTextLibrary(texts, options.format, false);
}

ByteVector MakeArchive(const Options& options)
{
    std::vector<ArchiveMember> members;
    for (const std::filesystem::path input : options.inputs) {
        if (input.extension() != ".txt") {
            members.push_back({input.filename(), ToBytes(ReadFile(input))});
            continue;
        }
        const std::string stem = input.stem();
        const std::size_t joiner = stem.rfind('_');
        const auto texts = ReadSource(input, joiner == std::string::npos ? options.language : stem.substr(joiner + 1));
        members.push_back(
            {stem + ".DAT", WriteTextLibrary(texts, options.format, options.enciphered), options.enciphered});
    }
    return WriteArchive(members);
}

ByteVector Encipher(const Options& options)
{
    ByteVector content = ToBytes(ReadFile(OnlyInput(options)));
    Rc4CryptChunks(content, g_keys.file);
    return content;
}

ByteVector Encode(const Options& options)
{
    const unsigned codePage = CodePageOf(options.language);
    std::string content;
    int number = 0;
    for (const std::string& line : SplitLines(ReadFile(OnlyInput(options)))) {
        ++number;
        const auto encoded = FromUtf8(line, codePage);
        if (!encoded)
            throw DataError(Format("%s:%d: ", OnlyInput(options).c_str(), number) +
                            (IsUtf8(line) ? Format("the line has a character that code page %u lacks", codePage)
                                          : "the line is not UTF-8"));
        content += *encoded + "\r\n";
    }
    return ToBytes(content);
}

ByteVector MakeHeader(const Options& options)
{
    std::string header = "// Generated from the English text sources.\n#pragma once\n\n#include <cstdint>\n\n";
    for (const std::string& input : options.inputs) {
        for (const SourceText& text : ReadSource(input, options.language)) {
            if (!text.name.empty())
                header += Format("constexpr std::uint32_t %s = %u;\n", text.name.c_str(), text.id);
        }
    }
    return ToBytes(header);
}

template <class Value>
Value Choose(const std::map<std::string, Value>& choices, const std::string& word)
{
    const auto found = choices.find(word);
    if (found == choices.end())
        throw DataError(kUsage);
    return found->second;
}

void ApplyKeys(const std::string& path)
{
    for (const std::string& name : ReadKeys(IniImage(ReadFile(path)), g_keys))
        throw DataError(path + ": [Keys] " + name + " is not valid");
}

Options ParseOptions(std::span<const std::string> words)
{
    const std::map<std::string, LibraryFormat> formats = {
        {"plain", LibraryFormat::Plain}, {"wcx2", LibraryFormat::Wcx2}, {"wcx5", LibraryFormat::Wcx5}};

    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (!words[i].starts_with("--"))
            options.inputs.push_back(words[i]);
        else if (words[i] == "--enciphered")
            options.enciphered = true;
        else if (words[i] == "--language" && hasValue)
            options.language = words[++i];
        else if (words[i] == "--format" && hasValue)
            options.format = Choose(formats, words[++i]);
        else if (words[i] == "--same-ids" && hasValue)
            options.sameIds = words[++i];
        else if (words[i] == "--keys" && hasValue)
            ApplyKeys(words[++i]);
        else
            throw DataError(kUsage);
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const std::map<std::string, ByteVector (*)(const Options&)> commands = {
        {"library", MakeLibrary}, {"archive", MakeArchive}, {"encipher", Encipher},
        {"encode", Encode},       {"header", MakeHeader},
    };
    try {
        const std::vector<std::string> words(argv + 1, argv + argc);
        if (words.size() < 3)
            throw DataError(kUsage);
        WriteFile(words[1], Choose(commands, words[0])(ParseOptions(std::span(words).subspan(2))));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
