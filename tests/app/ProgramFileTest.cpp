// What the program file tells Windows about itself: its manifest, and how much memory a 32-bit build may use.
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds the path once, on the first call, and both tests share it. The product must already be
// staged.
const Path& ProgramFile()
{
    static const Path program = BuildPath(L"stage\\product\\Kavro.exe");
    return program;
}

TEST(ProgramFile, ItsManifestNamesTheWindowsItWasMadeFor)
{
    // Loading as a data file runs none of the program's code. Resource 1 is where Windows looks
    // for the manifest of an executable.
    const HMODULE module = LoadLibraryExW(ProgramFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(resource, nullptr);
    // The text is copied because the resource memory goes away with FreeLibrary.
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(module, resource))),
                               SizeofResource(module, resource));
    FreeLibrary(module);

    for (const char* id : {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
                           "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
                           "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
                           "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) // 10 and 11
        EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + id + "\"/>"), std::string::npos) << id;
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
}

TEST(ProgramFile, ItMayUseTheWholeAddressSpace)
{
    const std::optional<std::string> file = ReadWholeFile(ProgramFile());
    // 0x40 is the size of the DOS header copied below.
    ASSERT_TRUE(file && file->size() > 0x40);
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, file->data(), sizeof dos);
    IMAGE_FILE_HEADER header;
    ASSERT_LT(dos.e_lfanew + 4 + sizeof header, file->size());
    // e_lfanew gives the offset of the four-byte PE signature, and the file header follows it,
    // hence the 4.
    std::memcpy(&header, file->data() + dos.e_lfanew + 4, sizeof header);
    EXPECT_EQ(header.Machine, sizeof(void*) == 4 ? IMAGE_FILE_MACHINE_I386 : IMAGE_FILE_MACHINE_AMD64);
    // This flag lets a 32-bit process use addresses above 2 GB.
    EXPECT_TRUE(header.Characteristics & IMAGE_FILE_LARGE_ADDRESS_AWARE);
}

} // namespace
