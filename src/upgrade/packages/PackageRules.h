// What a package says about itself, and what may be installed from it.
#pragma once

#include "platform/ZipReader.h"

// The first entry of exactly that name, or null.
const ZipEntry* FindZipEntry(const ZipReader& archive, std::string_view name);

// "packet.txt". A file is stored under its bare name, and listed with its place in the program folder.
struct PacketList
{
    int expected = 0; // the files of the whole upgrade
    std::vector<std::string> paths;
};

std::optional<PacketList> ExtractPacketList(const ZipReader& archive);

// A program for Windows, not a library, with all of its sections.
bool IsWindowsProgram(Bytes image);

// "V1.25" is 1.25, so it ranks above "V1.100". A name with a letter behind its first character is -1.
float GetVersionNumber(std::string_view folderName);
