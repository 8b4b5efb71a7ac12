/*
 * Builds the sentences that refuse an entry a folder cannot open: the entry as given, followed by
 * a reason.
 */
#include "Papy/FacetSets/SubRefusedMake.h"

namespace Velmo::Papy
{
namespace
{
std::string RefusedText(const std::string& entry, const char* reason)
{
    const std::string::size_type folder = entry.find_last_of("\\/");
    const std::string file = folder == std::string::npos ? entry : entry.substr(folder + 1);
    const std::string::size_type dot = file.rfind('.');
    // Only the last path part counts, and a dot must have a character after it: "art.d\readme" and
    // "art\readme." both read as having no extension.
    const bool extension = dot != std::string::npos && dot + 1 < file.size();
    return entry + " can't be opened: " + (extension ? reason : "it has no extension");
}
} // namespace

std::string SubRefusedText(const std::string& entry)
{
    return RefusedText(entry, "its folder holds no files of that kind");
}

std::string SubUnknownGameText(const std::string& entry)
{
    return RefusedText(entry, "its folder's game is not known");
}
} // namespace Velmo::Papy
