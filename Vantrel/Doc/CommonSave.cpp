#include "Vantrel/Doc/CommonSave.h"

#include <memory>

#include "Util/BinaryFile.h"
#include "Util/Exception.h"
#include "Util/PathName.h"
#include "Vantrel/Doc/SaveFailed.h"

std::string CCommonSave::ChangedOnDiskText(const std::string& name)
{
    return name + " has changed on disk since it was opened. Overwrite it?";
}

bool CCommonSave::Save(const std::string& path, const Target& target)
{
    if (!target.HasFile || !target.Save)
        throw Velmo::Util::XUsage(NoFileText);
    if (!target.CanSave)
        throw Velmo::Util::XUsage(CannotSaveText);
    if (target.Ask && !target.KnownPath.empty() && path == target.KnownPath)
    {
        // A file gone since is no one's save: it is made again without a question.
        if (Velmo::Util::FileIdentity::Of(path).Exists() && !target.Known.IsUnchanged(path) &&
            !target.Ask(ChangedOnDiskText(Velmo::Util::PathName(path).GetFileName())))
            return false;
    }
    std::unique_ptr<Velmo::Util::BinaryFile> file;
    try
    {
        file.reset(Velmo::Util::BinaryFile::CreateAlways(path));
    }
    catch (const Velmo::Util::XFileOpen& refusal)
    {
        throw XSaveFailed(path, refusal);
    }
    // A write the system refuses (a full disk) is the save's refusal, said as every other one.
    try
    {
        target.Save(*file);
        file->Commit();
    }
    catch (const Velmo::Util::XFileWrite& refusal)
    {
        throw XSaveFailed(path, refusal);
    }
    file.reset();
    if (target.Saved)
        target.Saved(path);
    return true;
}
