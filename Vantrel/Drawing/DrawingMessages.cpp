/*
 * Builds the report's texts from fixed English wording, with node ids and counts written in
 * decimal. Each call builds a fresh string, so equal arguments give equal texts, and the report's
 * once-only check matches them.
 */
#include "Vantrel/Drawing/DrawingMessages.h"

#include "Util/Exception.h"

namespace DrawingMessages
{
std::string NotFinite(int nodeId)
{
    return "Node " + std::to_string(nodeId) + " has a coordinate or an angle that is not a finite number: it is not drawn";
}

std::string IndexBeyondVertices(int nodeId, std::size_t vertexCount)
{
    return "Node " + std::to_string(nodeId) + " has a vertex index beyond its " + std::to_string(vertexCount) +
           " vertices: it is not drawn";
}

std::string ShortTextureCoords(int nodeId)
{
    return "Node " + std::to_string(nodeId) +
           " has fewer texture coordinates than its vertices need: it is drawn untextured";
}

std::string NoScaledBitmaps()
{
    return "Scaled bitmaps are not drawn: this game has no scaled bitmap files";
}

std::string TooLarge()
{
    // This is also BudgetedVisitor's default cut notice, so WasCut compares against this exact
    // text.
    return "Drawn in part: the object is too large to show in full.";
}

std::string CheckedInPart()
{
    return "Checked in part: the object is too large to check in full.";
}

std::string ClipTestedInPart()
{
    return "Clip-tested in part: the object is too large to test in full.";
}

std::string PlanInSteps(int every)
{
    // 1st, 2nd, 3rd, 4th, ..., 11th, 12th, 13th, ..., 21st, ...
    const int lastTwo = every % 100, last = every % 10;
    // The teens take "th" whatever their last digit: 11 gives 11th and 112 gives 112th, while 21
    // gives 21st and 102 gives 102nd.
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return "Every " + std::to_string(every) + suffix + " point of the plan drawn: the track is too long to draw in full.";
}

std::string TexturesTooLarge()
{
    return "The object's textures are too large to show together: some are drawn untextured.";
}

std::string UnknownBlendCode()
{
    // The assertion is built only so that its text can be taken; it is never thrown.
    return Velmo::Util::XAssertion("false", ".\\ThreeDObject3DVisitor.cpp", 341).GetText();
}
} // namespace DrawingMessages
