/*
 * Keeps a report's messages and notices in two vectors, in the order each text was first added. A
 * text already present is refused by a linear search. Join merges texts into one string for
 * display.
 */
#include "Vantrel/Drawing/DrawingReport.h"

#include <algorithm>

namespace
{
// A text already kept answers false and leaves the order of first appearance as it was.
bool AddOnce(std::vector<std::string>& texts, const std::string& text)
{
    if (std::find(texts.begin(), texts.end(), text) != texts.end())
        return false;
    texts.push_back(text);
    return true;
}
} // namespace

bool DrawingReport::Add(const std::string& text)
{
    return AddOnce(m_messages, text);
}

bool DrawingReport::AddNotice(const std::string& text)
{
    return AddOnce(m_notices, text);
}

bool DrawingReport::HasNotice(const std::string& text) const
{
    return std::find(m_notices.begin(), m_notices.end(), text) != m_notices.end();
}

std::string DrawingReport::GetText() const
{
    return Join(m_messages);
}

std::string DrawingReport::Join(const std::vector<std::string>& all)
{
    // Empty texts are dropped first, so they neither take a line nor decide setApart.
    std::vector<std::string> texts;
    for (const std::string& text : all)
        if (!text.empty())
            texts.push_back(text);
    // A line feed before the end of the last text, or anywhere in one before it.
    bool setApart = false;
    for (std::size_t i = 0; i < texts.size() && !setApart; ++i)
    {
        const std::size_t feed = texts[i].find('\n');
        // A feed inside any text but the last, or before the final character of the last, sets
        // every text apart: {"a\n","b"} is set apart, {"a","b\n"} is not.
        setApart = feed != std::string::npos && (i + 1 < texts.size() || feed + 1 < texts[i].size());
    }
    std::string text;
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        std::string part = texts[i];
        if (i + 1 < texts.size() && setApart)
        {
            // Trailing feeds are stripped so that each boundary holds exactly one blank line; the
            // last text skips this branch and keeps its own ending.
            while (!part.empty() && part.back() == '\n')
                part.pop_back();
            part += "\n\n";
        }
        else if (i + 1 < texts.size())
            part += '\n';
        text += part;
    }
    return text;
}
