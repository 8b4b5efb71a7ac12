#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "BrokenSamples.h"
#include "CountingMake.h"
#include "DrawingSamples.h"
#include "Papy/Bitmap/MipFile.h"
#include "Papy/Bitmap/SrbFile.h"
#include "Papy/GPL/GPLTdoFile.h"
#include "Util/Exception.h"
#include "Vantrel/Drawing/ThreeDObjectCheckVisitor.h"
#include "Vantrel/Visitors/ThreeDObjectListVisitor.h"

namespace
{
using DrawingTest::CountingMake;
using DrawingTest::Samples;
using Velmo::Util::CountedPointer;
using namespace Velmo::Papy;

// A factory over the GPL sample folder that counts texture and object requests.
struct CountingFactory
{
    CountingFactory(bool scaledBitmaps = true)
    {
        const auto gpl = Samples::Get().Factory("gpl");
        Mip = new CountingMake<MakeMip>(gpl->GetFacet<MakeMip>());
        Tdo = new CountingMake<MakeTdo>(gpl->GetFacet<MakeTdo>());
        Factory->AddFacet<MakeMip>(Mip);
        Factory->AddFacet<MakeTdo>(Tdo);
        if (scaledBitmaps)
            Factory->AddFacet<MakeSrb>(new CountingMake<MakeSrb>(gpl->GetFacet<MakeSrb>()));
    }
    CountedPointer<FileFactory> Factory{new FileFactory};
    CountingMake<MakeMip>* Mip;
    CountingMake<MakeTdo>* Tdo;
};

std::string CheckText(const std::string& name, const CountedPointer<FileFactory>& factory)
{
    ThreeDObjectCheckVisitor visitor(factory);
    try
    {
        Samples::Root(Samples::Get().Gpl(name))->Accept(visitor);
    }
    catch (const Velmo::Util::Exception& e)
    {
        return e.GetText();
    }
    // Files passed over are the answer of a walk that ended.
    if (!visitor.GetReport().HasNoProblems())
        return visitor.GetReport().GetText();
    return "passed";
}
} // namespace

TEST(CheckVisitor, EachTextureIsOpenedOnceARun)
{
    CountingFactory counting;
    ThreeDObjectCheckVisitor visitor(counting.Factory);
    const auto root = Samples::Root(Samples::Get().Gpl("textured"));
    // 50 textured polygons over two textures.
    root->Accept(visitor);
    EXPECT_EQ(counting.Mip->Requests, (std::map<std::string, int>{{"tex0", 1}, {"tex1", 1}}));
    // The same run walked again opens nothing more; a new run opens them again, and so does a
    // run whose records were cleared.
    root->Accept(visitor);
    EXPECT_EQ(counting.Mip->Requests, (std::map<std::string, int>{{"tex0", 1}, {"tex1", 1}}));
    ThreeDObjectCheckVisitor next(counting.Factory);
    root->Accept(next);
    EXPECT_EQ(counting.Mip->Requests, (std::map<std::string, int>{{"tex0", 2}, {"tex1", 2}}));
    visitor.ClearRecords();
    root->Accept(visitor);
    EXPECT_EQ(counting.Mip->Requests, (std::map<std::string, int>{{"tex0", 3}, {"tex1", 3}}));
}

TEST(CheckVisitor, ValidTreesPassAndBrokenReferencesFailWithTheirMessages)
{
    const auto gpl = Samples::Get().Factory("gpl");
    for (const char* name : {"rotated", "fixed-kept", "state", "sprite", "textured", "deep"})
        EXPECT_EQ(CheckText(name, gpl), "passed") << name;
    // A missing external object: the factory's message, told after the walk.
    const std::string lost = CheckText("lost", gpl);
    EXPECT_EQ(lost.rfind("Couldn't open ", 0), 0u) << lost;
    EXPECT_NE(lost.find("nowhere"), std::string::npos) << lost;
    EXPECT_NE(lost.find("\nFile not found\n"), std::string::npos) << lost;
    // Cycles name their chain.
    EXPECT_EQ(CheckText("a", gpl),
              "A possible error was found in file b\nExternal object refers to itself: b -> a -> b\n");
    EXPECT_EQ(CheckText("self", gpl),
              "A possible error was found in file self\nExternal object refers to itself: self -> self\n");
    // A scaled bitmap where the folder's game has none.
    CountingFactory noScaledBitmaps(false);
    EXPECT_EQ(CheckText("sprite", noScaledBitmaps.Factory),
              "A possible error was found in file flag\nScaled bitmap in a folder without scaled bitmaps\n");
}

TEST(CheckVisitor, AnObjectThatFailedIsNotRecordedAsChecked)
{
    CountingFactory counting;
    ThreeDObjectCheckVisitor visitor(counting.Factory);
    // "self" fails; its failed name is not recorded, so a second walk fails again. A run asks
    // for it twice: to walk it, and to find the file it names on its own chain.
    for (int run = 0; run < 2; ++run)
        EXPECT_THROW(Samples::Root(Samples::Get().Gpl("self"))->Accept(visitor), Velmo::Util::XFileFormat);
    EXPECT_EQ(counting.Tdo->Requests["self"], 4);
}

// Each file loads but holds one bad reference that only one kind's reads meet: the check walk
// reports it with the reader's message (an assertion's line number shown as N, the samples'
// folder as GPL).
TEST(CheckVisitor, EachKindsReadsAreChecked)
{
    const auto gpl = Samples::Get().Factory("gpl");
    const std::string vertex = "Assertion failure at .\\GPLTdoFile.cpp: N\nid < GetVertexCount()\n";
    const std::string plane = "Assertion failure at .\\GPLTdoFile.cpp: N\nid < Planes.size()\n";
    const std::string missing = "Couldn't open GPL/nothere.mip\nFile not found\n";
    const std::pair<const char*, std::string> cases[] = {
        {"check-polygon-vertex", vertex},
        {"check-polygon-normal", "Assertion failure at .\\GPLTdoFile.cpp: N\nid < Normals.size()\n"},
        {"check-line-vertex", vertex},
        {"check-distance-vertex", vertex},
        {"check-plane-order", plane},
        {"check-plane-cull", plane},
        {"check-plane-order7", plane},
        {"check-plane-order8", plane},
        {"check-plane-order9", plane},
        {"check-plane-order10", plane},
        {"check-locator-plane", plane},
        {"check-sprite-vertex", vertex},
        {"check-car-fixer", vertex},
        {"check-missing-texture", missing},
        {"check-missing-textures", missing},
        // A class texture's own file is not the check's: only its display class is read.
        {"check-missing-class-texture", "passed"},
    };
    const std::string folder = Samples::Get().Path("gpl");
    for (const auto& [name, message] : cases)
    {
        std::string text;
        try
        {
            text = CheckText(name, gpl);
        }
        catch (const Velmo::Util::Exception& e)
        {
            text = "load: " + e.GetText();
        }
        text = std::regex_replace(text, std::regex(": [0-9]+\n"), ": N\n");
        for (std::size_t at; (at = text.find(folder)) != std::string::npos;)
            text.replace(at, folder.size(), "GPL");
        EXPECT_EQ(text, message) << name;
    }
    // The N4 texture and trackside object kinds open their files; a missing one is passed over
    // and told.
    const auto n4 = Samples::Get().Factory("n4");
    for (const auto& [name, extension, message] :
         {std::tuple{"check-texture", "3do", "Couldn't open N4/nothere.mip\nFile not found\n"},
          std::tuple{"check-trackside", "ptf", "Couldn't open N4/nothere.3do\nFile not found\n"}})
    {
        std::string text = "passed";
        try
        {
            CountedPointer<TdoFile> file;
            if (std::string(extension) == "ptf")
                n4->GetFacet<MakePtf>()->Make(file, name, extension, false);
            else
                n4->GetFacet<MakeTdo>()->Make(file, name, extension, false);
            ThreeDObjectCheckVisitor visitor(n4);
            Samples::Root(file)->Accept(visitor);
            // A file that cannot be opened is passed over and told after the walk.
            if (!visitor.GetReport().HasNoProblems())
                text = visitor.GetReport().GetText();
        }
        catch (const Velmo::Util::Exception& e)
        {
            text = e.GetText();
        }
        const std::string n4Folder = Samples::Get().Path("n4");
        for (std::size_t at; (at = text.find(n4Folder)) != std::string::npos;)
            text.replace(at, n4Folder.size(), "N4");
        EXPECT_EQ(text, message) << name;
    }
}

// Floats a file holds as infinities or NaN load, and the check tells each that its reads meet,
// by node and field, and goes on with the walk (node ids shown as N).
TEST(CheckVisitor, ValuesThatAreNotFiniteAreTold)
{
    const std::string lead = "Node N has a value that is not a finite number: ";
    const struct
    {
        const char* folder;
        std::vector<std::string> told;
    } cases[] = {
        {"gpl", {lead + "X Translation", lead + "Split Distance 0", lead + "Vertex 2"}},
        // The animated transform's state rotation is named by its row, below the row "State 0".
        {"n4", {lead + "Z Rotation", lead + "State 1", lead + "Y Rotation"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder);
        const auto factory = Samples::Get().Factory(c.folder);
        CountedPointer<TdoFile> file;
        factory->GetFacet<MakeTdo>()->Make(file, "check-not-finite", "3do", false);
        ThreeDObjectCheckVisitor visitor(factory);
        visitor.Walk(*Samples::Root(file));
        std::vector<std::string> told;
        for (const std::string& message : visitor.GetReport().GetMessages())
            told.push_back(std::regex_replace(message, std::regex("^Node [0-9]+ "), "Node N "));
        EXPECT_EQ(told, c.told);
    }
    EXPECT_EQ(ThreeDObjectCheckVisitor::NotFiniteMessage(12, "Scale"),
              "Node 12 has a value that is not a finite number: Scale");
}

namespace
{
// The nodes a walk from a root reaches, each once.
struct ReachedNodes : ThreeDObjectVisitor
{
    std::set<ThreeDObject*> Nodes;
    bool Enter(ThreeDObject& node) override { return Nodes.insert(&node).second; }
    void Visit(ThreeDObject& node) override { Nodes.insert(&node); }
};

// The rows of a listing whose value shows a number that is not finite, as the check names them.
struct NotFiniteRows : ThreeDObjectRowSink
{
    explicit NotFiniteRows(int id) : Id(id) {}
    void AddRow(const std::string& label, const std::string& value) override
    {
        static const std::regex shown("(^|[ (])-?(nan|inf)([ )\xB0]|$)");
        if ((value.find("nan") != std::string::npos || value.find("inf") != std::string::npos) &&
            std::regex_search(value, shown))
            Named.insert(ThreeDObjectCheckVisitor::NotFiniteMessage(Id, label));
    }
    int Id;
    std::set<std::string> Named;
};

// A sample over its bytes, from a GPL folder or an N4 one.
CountedPointer<TdoFile> LoadSample(const CountedPointer<FileFactory>& folder, const std::string& name,
                                   const VelmoTest::Bytes& bytes)
{
    const auto stream = DrawingTest::StreamOver(name, bytes);
    if (!folder->HasFacet<MakePtf>())
        return CountedPointer<TdoFile>(new GPLTdoFile(stream));
    return CountedPointer<TdoFile>(
        new N4TdoFile(stream, name.ends_with(".ptf") ? GetN4PtfArchivers() : GetN4TdoArchivers(), folder.Get()));
}

// The check's messages of values that are not finite, and the rows of the field panes of the
// nodes it reaches that show such a value, named as the check names them; false when the file
// does not load or the check fails on a read.
bool CheckMessages(const CountedPointer<FileFactory>& folder, const std::string& name, const VelmoTest::Bytes& bytes,
                   std::set<std::string>& told, std::set<std::string>& shown)
{
    try
    {
        const CountedPointer<TdoFile> file = LoadSample(folder, name, bytes);
        const auto root = Samples::Root(file);
        ThreeDObjectCheckVisitor check(folder);
        check.Walk(*root);
        for (const std::string& message : check.GetReport().GetMessages())
            if (message.starts_with("Node "))
                told.insert(message);
        ReachedNodes reached;
        root->Accept(reached);
        for (ThreeDObject* node : reached.Nodes)
        {
            NotFiniteRows rows(node->GetId());
            ThreeDObjectListVisitor listing(rows);
            node->Accept(listing);
            shown.insert(rows.Named.begin(), rows.Named.end());
        }
        return true;
    }
    catch (const Velmo::Util::Exception&)
    {
        return false;
    }
}
} // namespace

// Every float of every drawing sample, made NaN and then an infinity one at a time: at each word
// of a GPL object (single precision), at each byte of an N4 archive (single and double): the
// check names exactly the rows of the field panes of the nodes it reaches that show such a value,
// as the panes label them.
TEST(CheckVisitor, EveryValueThePaneShowsNotFiniteIsNamed)
{
    const auto asBytes = [](auto value) {
        VelmoTest::Bytes bytes(sizeof value);
        std::memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    };
    const VelmoTest::Bytes values[] = {
        asBytes(std::numeric_limits<float>::quiet_NaN()), asBytes(std::numeric_limits<float>::infinity()),
        asBytes(std::numeric_limits<double>::quiet_NaN()), asBytes(std::numeric_limits<double>::infinity())};
    for (const std::string folder : {"gpl", "n4"})
    {
        const auto factory = Samples::Get().Factory(folder);
        const bool gpl = folder == "gpl";
        int named = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Samples::Get().Path(folder)))
        {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".3do") && !name.ends_with(".ptf"))
                continue;
            const VelmoTest::Bytes bytes = DrawingTest::SampleBytes(folder + "/" + name);
            std::set<std::string> told, shown;
            // Files the check fails on (broken references, cycles) name nothing.
            if (!CheckMessages(factory, name, bytes, told, shown))
                continue;
            for (std::size_t at = 0; at < bytes.size(); at += gpl ? 4 : 1)
                for (const VelmoTest::Bytes& value : values)
                {
                    if ((gpl && value.size() != 4) || at + value.size() > bytes.size())
                        continue;
                    VelmoTest::Bytes mutated = bytes;
                    std::copy(value.begin(), value.end(), mutated.begin() + std::ptrdiff_t(at));
                    told.clear();
                    shown.clear();
                    if (!CheckMessages(factory, name, mutated, told, shown))
                        continue;
                    EXPECT_EQ(told, shown) << folder << "/" << name << " at " << at << ", " << value.size();
                    named += !shown.empty();
                }
        }
        EXPECT_GT(named, 1000) << folder;
    }
}
