// The texts that travel inside requests instead of by id, in the front end's language and code page.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class Phrases
{
public:
    // Reads "Phrases_EN.txt" or "Phrases_RU.txt" of the version folder.
    explicit Phrases(const std::filesystem::path& folder);

    // Each "{}" of the phrase takes the next argument.
    std::string operator()(const std::string& name, const std::vector<std::string>& arguments = {}) const;

private:
    std::map<std::string, std::string> m_texts;
};

std::string Decimal(double value, int places);
