#include "upgrade/boxprogram/BoxProgramUpdate.h"

#include "box/link/SystemWire.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "res/TextIds.h"
#include "upgrade/boxprogram/IapFrames.h"

namespace {

struct FileGroup
{
    IapGroup group;
    const char* prefix;
    int count;
    TextId begins, file, written, failed, ends;
};

constexpr FileGroup kGroups[] = {
    {IAP_EXTERNAL_CODE, "MCU", 16, IDT_IAP_EXTERNAL_CODE, IDT_IAP_CODE_FILE, IDT_IAP_CODE_WRITTEN, IDT_IAP_CODE_FAILED,
     IDT_IAP_CODE_ENDS},
    {IAP_NUMBERED_FILES, "", 32, IDT_IAP_DATA_FILE, IDT_IAP_DATA_FILE, IDT_IAP_DATA_WRITTEN, IDT_IAP_DATA_FAILED,
     IDT_IAP_DATA_ENDS},
};

Path WorkingFolder(const BoxProgramFiles& files)
{
    if (!files.folder.empty())
        return AddBackslash(files.folder);
    return files.mainProgram.empty() ? ProgramPath(L"TEXT.BIN\\") : GetFolderPart(files.mainProgram);
}

bool WriteMainProgram(IapLoader& loader, const Path& file)
{
    if (!FileExists(file)) {
        loader.Log(IDT_IAP_NO_MAIN_PROGRAM);
        return true;
    }
    loader.Log(IDT_IAP_MAIN_PROGRAM, ToText(GetFileNamePart(file)));
    const bool written = loader.UpdataProcessForMotor(IAP_MAIN_PROGRAM, 0, file);
    loader.Log(written ? IDT_IAP_MAIN_WRITTEN : IDT_IAP_MAIN_FAILED);
    return written;
}

void WriteGroup(IapLoader& loader, const FileGroup& group, const Path& folder, int first)
{
    for (int index = first; index < group.count && !loader.IsStopped(); ++index) {
        const std::string name = Format("%s%d.bin", group.prefix, index + 1);
        loader.Log(group.file, Format("%d...", index + 1) + name);
        if (const Path file = folder + ToWide(name); FileExists(file))
            loader.Log(loader.UpdataProcessForMotor(group.group, index, file) ? group.written : group.failed,
                       Format("%d!", index + 1));
        else
            loader.Log(IDT_IAP_NO_SUCH_FILE);
        loader.Log("");
    }
}

} // namespace

void RunBoxUpgrade(IapLoader& loader, const BoxProgramFiles& files)
{
    const Path folder = WorkingFolder(files);
    loader.Log("");
    loader.Log(IDT_IAP_PORT, std::to_string(ConfiguredPortAddress().port));
    if ((files.parts & IAP_MAIN_PROGRAM) &&
        !WriteMainProgram(loader, files.mainProgram.empty() ? folder + L"MCU.BIN" : files.mainProgram))
        return;

    bool entered = false;
    for (const FileGroup& group : kGroups) {
        if (!(files.parts & group.group) || loader.IsStopped())
            continue;
        loader.Log(group.begins);
        entered = entered || loader.UpdataProcessForMotorEntry();
        if (entered)
            WriteGroup(loader, group, folder,
                       group.group == IAP_NUMBERED_FILES ? CountSkippedFiles(files.startAddress) : 0);
        loader.Log(group.ends);
        if (group.group == IAP_NUMBERED_FILES)
            loader.Log("");
    }
    if (entered)
        loader.ExitIap();
}
