/*
 * GUI tests of the hex dump canvas: each test opens a file through the application, reads the
 * canvas's visible lines and compares them with lines from an independent Python formatter,
 * counted from the canvas's current top line. Key presses, menu commands, wheel and scroll-bar
 * events move the canvas's scroll model, and the tests check its top line and bar position against
 * what each input should give. Other cases cover reloading with F5, sparse files of one and five
 * gigabytes, a stream whose every read fails, and screenshots of the painted lines. Every test
 * ends with CloseAll so the next one starts with no documents open.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include <wx/uiaction.h>

#include "GuiKit.h"
#include "Support/TempFolder.h"
#include "Unit/PythonLines.h"
#include "Util/Exception.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/Doc/DocumentSource.h"
#include "Vantrel/Doc/SubDoc.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/View/BinCanvas.h"

using namespace GuiTest;
using Velmo::U64;

namespace
{
// Byte i is (i * 7 + 3) & 0xFF, so the bytes change from one offset to the next and repeat every
// 256 bytes; for example, byte 0 is 3, byte 1 is 10 and byte 37 is 262 & 0xFF = 6.
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

// A sparse file of the given size whose last 64 bytes hold a pattern.
std::string SparseFile(const VelmoTest::TempFolder& folder, const std::string& name, U64 size)
{
    const std::string path = folder.Path(name);
    // ftruncate sets the size without writing the bytes before the tail, so a file of gigabytes
    // takes little disk; the EXPECTs let the test go on and fail later rather than stop here.
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, off_t(size)), 0);
    const std::string tail = Pattern(64);
    // The tail goes at size - 64; for 1 GiB that is offset 0x3FFFFFC0, so the last four dump lines
    // hold the pattern.
    EXPECT_EQ(pwrite(fd, tail.data(), tail.size(), off_t(size - tail.size())), ssize_t(tail.size()));
    close(fd);
    return path;
}

std::vector<std::string> Expected(const std::string& path, const CBinCanvas& canvas, std::size_t lines)
{
    // The formatter starts at the model's top line, so the expected lines follow the canvas
    // wherever it has scrolled.
    return VelmoTest::PythonHexLines(path, canvas.GetModel().GetTop(), (long long)lines);
}
} // namespace

TEST(Hex, SeventeenBytesShowTwoLines)
{
    VelmoTest::TempFolder folder;
    const std::string path = folder.Write("seventeen.bin", "ABCDEFGHIJKLMNOP\x7f");
    const wxImage empty = ScreenShot("hex-before-seventeen");
    CVantrelDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    CBinCanvas* canvas = CanvasOf(document);
    ASSERT_NE(canvas, nullptr);
    const std::vector<std::string> lines = canvas->GetVisibleLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "00000000  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP");
    // One byte at offset 0x10: "7F" plus 47 spaces fills the rest of the 47-character hex column
    // and its two-space gap, 0x7F is shown as '.', and 15 spaces pad the text column.
    EXPECT_EQ(lines[1], "00000010  7F" + std::string(47, ' ') + "." + std::string(15, ' '));
    EXPECT_EQ(lines, VelmoTest::PythonHexLines(path));

    EXPECT_TRUE(PumpUntil([canvas] { return canvas->GetPaintCount() > 0; }));
    const wxImage shot = ScreenShot("hex-seventeen");
    // The first two line heights must be inked; the area one line lower, three lines tall, must
    // stay blank because the file has only two lines.
    const wxRect lineArea(canvas->GetScreenPosition(), wxSize(canvas->GetSize().GetWidth(), 2 * canvas->GetLineHeight()));
    const wxRect below(lineArea.GetBottomLeft() + wxPoint(0, canvas->GetLineHeight()),
                       wxSize(lineArea.GetWidth(), 3 * canvas->GetLineHeight()));
    EXPECT_GT(DarkPixels(shot, lineArea), 200);
    EXPECT_EQ(DarkPixels(shot, below), 0);
    // Comparing with the shot taken before opening shows the ink comes from the dump and not from
    // the window behind it.
    EXPECT_GT(DifferentPixels(shot, empty, lineArea), 200);
    CloseAll();
}

TEST(Hex, LinesAgreeWithIndependentFormatter)
{
    VelmoTest::TempFolder folder;
    // 0, 1, 15 and 16 bytes test the edges of a line; 4099 is 256 full lines plus 3 bytes, so the
    // last line starts at 0x1000.
    for (std::size_t size : {0u, 1u, 15u, 16u, 4099u})
    {
        const std::string path = folder.Write("f" + std::to_string(size) + ".bin", Pattern(size));
        CVantrelDoc* document = Open(path);
        ASSERT_NE(document, nullptr);
        CBinCanvas* canvas = CanvasOf(document);
        ASSERT_NE(canvas, nullptr);
        const std::vector<std::string> lines = canvas->GetVisibleLines();
        EXPECT_EQ(lines, Expected(path, *canvas, lines.size())) << size;
        EXPECT_EQ(lines.empty(), size == 0);
        if (size == 4099)
        {
            canvas->End();
            const std::vector<std::string> last = canvas->GetVisibleLines();
            EXPECT_EQ(last, Expected(path, *canvas, last.size()));
            EXPECT_EQ(last.back().substr(0, 8), "00001000");
        }
    }
    CloseAll();
}

TEST(Hex, KeysOnALargeFile)
{
    VelmoTest::TempFolder folder;
    // 2^30 bytes make 2^26 lines of 16, the last at 0x3FFFFFF0.
    const U64 size = U64(1) << 30;
    const std::string path = SparseFile(folder, "large.bin", size);
    CVantrelDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    CBinCanvas* canvas = CanvasOf(document);
    ASSERT_NE(canvas, nullptr);
    canvas->SetFocus();
    EXPECT_TRUE(PumpUntil([canvas] { return canvas->HasFocus(); }));
    const CHexScrollModel& model = canvas->GetModel();
    ASSERT_EQ(model.GetLines(), size / 16);
    const U64 page = model.GetPageLines();
    ASSERT_GT(page, 5u);

    wxUIActionSimulator keys;
    // Each key, then its effect (the keys arrive through the display server).
    const auto key = [&](int code, const std::function<U64()>& top) {
        keys.Char(code);
        EXPECT_TRUE(PumpUntil([&] { return model.GetTop() == top(); })) << code << ": " << model.GetTop();
    };
    key(WXK_END, [&] { return model.GetMaxTop(); });
    const std::vector<std::string> last = canvas->GetVisibleLines();
    EXPECT_EQ(last, Expected(path, *canvas, last.size()));
    // After End a full page is shown, so its last line, index page - 1, is the file's last line.
    EXPECT_EQ(last[page - 1].substr(0, 8), "3FFFFFF0");
    Shot(canvas, "hex-large-end");

    // PageUp from the bottom goes back exactly one page; PageDown and Down then move by a page and
    // by one line from the top.
    key(WXK_PAGEUP, [&] { return model.GetMaxTop() - page; });
    key(WXK_HOME, [] { return U64(0); });
    key(WXK_PAGEDOWN, [&] { return page; });
    key(WXK_DOWN, [&] { return page + 1; });
    key(WXK_UP, [&] { return page; });

    // The commands of the dump's accelerators, as menu events.
    Command(ID_HEX_END);
    EXPECT_EQ(model.GetTop(), model.GetMaxTop());
    Command(ID_HEX_HOME);
    EXPECT_EQ(model.GetTop(), 0u);
    CloseAll();
}

// F5 shows a dump written over in place (as long, longer, shorter) as it is now, at both ends.
TEST(Hex, F5ReadsTheFileAsItIsNow)
{
    // The file is overwritten in place with a new content of the same length, a longer one and a
    // shorter one.
    for (const std::size_t size : {300000u, 300017u, 100u})
    {
        VelmoTest::TempFolder folder;
        const std::string path = folder.Write("dump.bin", std::string(300000, '\x11'));
        CBinCanvas* canvas = CanvasOf(Open(path));
        ASSERT_NE(canvas, nullptr);
        canvas->SetFocus();
        EXPECT_TRUE(PumpUntil([canvas] { return canvas->HasFocus() && canvas->GetPaintCount() > 0; }));
        const std::size_t shown = canvas->GetVisibleLines().size();
        // Opening in and out does not truncate, so for 100 bytes the old 0x11 bytes stay after
        // them until resize_file cuts the file.
        std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << std::string(size, '\x22');
        std::filesystem::resize_file(path, size);
        // The expected lines are taken at the top the canvas holds before F5, so the reload must
        // keep that top.
        const std::vector<std::string> start = Expected(path, *canvas, shown);
        wxUIActionSimulator().Char(WXK_F5);
        EXPECT_TRUE(PumpUntil([&] { return canvas->GetVisibleLines() == start; })) << size;
        // Rounding up: 300017 bytes give 300032 / 16 = 18752 lines, 100 bytes give 7.
        EXPECT_EQ(canvas->GetModel().GetLines(), (size + 15) / 16);
        canvas->End();
        EXPECT_EQ(canvas->GetVisibleLines(), Expected(path, *canvas, shown)) << size;
        CloseAll();
    }
}

TEST(Hex, FiveGigabytesShowTheirLastOffset)
{
    VelmoTest::TempFolder folder;
    // 5 GiB is 0x140000000 bytes, so the last line's offset 0x13FFFFFF0 has nine hex digits and
    // the offset column grows past eight; the check takes the two spaces after it too.
    const U64 size = U64(5) << 30;
    const std::string path = SparseFile(folder, "huge.bin", size);
    CVantrelDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    CBinCanvas* canvas = CanvasOf(document);
    canvas->End();
    const std::vector<std::string> last = canvas->GetVisibleLines();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().substr(0, 11), "13FFFFFF0  ");
    EXPECT_EQ(last, Expected(path, *canvas, last.size()));
    CloseAll();
}

TEST(Hex, PaintErrorIsReportedOnceAfterThePaint)
{
    class Broken : public Velmo::Util::BinaryStream
    {
    public:
        // Size reports 1000 bytes while every Read throws, so the document opens but each paint
        // fails.
        void Read(Velmo::U32, void*) override { throw Velmo::Util::XFileRead("broken.bin"); }
        void Write(Velmo::U32, const void*) override {}
        U64 Tell() const override { return 0; }
        void Seek(U64) override {}
        U64 Size() const override { return 1000; }
        bool AtEnd() const override { return false; }
        std::string GetName() const override { return "broken.bin"; }
    };
    Messages messages;
    // The maker is restored right after Open so later opens do not get the broken stream.
    auto previous = CDocumentSource::SetUnknownMaker(
        [](const std::string&) { return CDocumentSource::Stream(new Broken); });
    VelmoTest::TempFolder folder;
    CVantrelDoc* document = Open(folder.Write("broken.bin", ""));
    CDocumentSource::SetUnknownMaker(previous);
    ASSERT_NE(document, nullptr);
    CBinCanvas* canvas = CanvasOf(document);
    // Three repaints fail, yet the messages hold one text: the error is reported once.
    for (int i = 1; i <= 3; ++i)
    {
        canvas->Refresh();
        EXPECT_TRUE(PumpUntil([canvas, i] { return canvas->GetFailedPaintCount() >= i; }));
    }
    EXPECT_EQ(messages.Texts, (std::vector<std::string>{"Couldn't read from broken.bin\n"}));
    CloseAll();
}

TEST(Hex, WheelScrollBarsAndColumns)
{
    VelmoTest::TempFolder folder;
    const std::string path = folder.Write("many.bin", Pattern(16 * 1000));
    CVantrelDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    CBinCanvas* canvas = CanvasOf(document);
    ASSERT_NE(canvas, nullptr);
    const CHexScrollModel& model = canvas->GetModel();

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // A rotation of -240 with a delta of 120 is two notches down at 3 lines each, so top 6; one
    // notch up then gives 3.
    wheel.m_wheelRotation = -2 * 120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    canvas->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(model.GetTop(), 6u);
    wheel.m_wheelRotation = 120;
    canvas->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(model.GetTop(), 3u);

    const struct
    {
        wxEventType type;
        int position;
        U64 top;
    } steps[] = {
        {wxEVT_SCROLLWIN_THUMBTRACK, 500, 500},
        {wxEVT_SCROLLWIN_LINEDOWN, 0, 501},
        {wxEVT_SCROLLWIN_LINEUP, 0, 500},
        {wxEVT_SCROLLWIN_PAGEDOWN, 0, 500 + model.GetPageLines()},
        {wxEVT_SCROLLWIN_PAGEUP, 0, 500},
        {wxEVT_SCROLLWIN_BOTTOM, 0, model.GetMaxTop()},
        {wxEVT_SCROLLWIN_TOP, 0, 0},
        {wxEVT_SCROLLWIN_THUMBRELEASE, 100000, model.GetMaxTop()},
    };
    for (const auto& step : steps)
    {
        wxScrollWinEvent event(step.type, step.position, wxVERTICAL);
        canvas->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(model.GetTop(), step.top) << step.position;
        // While the thumb is dragged the bar stays where the user holds it.
        if (step.type != wxEVT_SCROLLWIN_THUMBTRACK)
        {
            EXPECT_EQ(canvas->GetScrollPos(wxVERTICAL), model.GetBarPosition());
        }
    }
    const std::vector<std::string> last = canvas->GetVisibleLines();
    EXPECT_EQ(last, Expected(path, *canvas, last.size()));

    // Across: a narrow window scrolls the line by characters, never past its end.
    const wxSize size = Frame().GetSize();
    Frame().SetSize(Frame().GetMinSize().GetWidth(), size.GetHeight());
    // A dump line is 75 characters (8 offset, 2, 47 hex, 2, 16 text); the window is narrowed until
    // fewer than that fit.
    ASSERT_TRUE(PumpUntil([canvas] { return canvas->GetClientSize().GetWidth() < 75 * canvas->GetColumnWidth(); }));
    wxScrollWinEvent right(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
    canvas->GetEventHandler()->ProcessEvent(right);
    EXPECT_EQ(canvas->GetColumn(), 1);
    // A large scroll to the right is clamped so that the line's last character sits at the right
    // edge: column 75 - columns.
    canvas->ScrollColumns(1000);
    const int columns = canvas->GetClientSize().GetWidth() / canvas->GetColumnWidth();
    EXPECT_GT(75, columns);
    EXPECT_EQ(canvas->GetColumn(), 75 - columns);
    Frame().SetSize(size);
    // At the old width the whole line fits again, so the column falls back to 0.
    EXPECT_TRUE(PumpUntil([canvas] { return canvas->GetColumn() == 0; }));
    CloseAll();
}
