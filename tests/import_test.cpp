// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "fixtures.h"
#include "workspace/import.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs importPicture, and in the last test splitChannels alone, on small generated pictures and
// compares what reaches the workspace with the picture's own pixels. The fixture holds the
// workspace, the processed photo and two recorders that log progress and window calls as strings,
// so that order can be checked as well as content. Its run() empties the logs but keeps the
// workspace, so a second run in one test meets what the first one left. The working file lies in a
// temporary folder, where tests put a full file, a link, a pipe or a directory in its place
// beforehand.
class RecordingWindows : public ImportWindowSteps
{
public:
    void showMainWindow() override { calls.push_back("show Form1"); }
    void hideErrorWindow() override { calls.push_back("hide Form2"); }
    void hideBlackWhiteWindow() override { calls.push_back("hide Form4"); }
    void clearMainWindow() override { calls.push_back("Cls Form1"); }
    std::vector<std::string> calls;
};

// GoogleTest builds a new fixture for each TEST_F, so state passes only between runs inside one
// test.
class Import : public ::testing::Test
{
protected:
    // Clears both logs first, so expectations describe the latest import alone. The workspace and
    // picture2 are deliberately left as they are: the tests with two pictures check which old
    // cells survive.
    ImportOutcome run(const PictureSurface &picture1)
    {
        progress.calls.clear();
        windows.calls.clear();
        return importPicture(picture1, picture2, progress, workspace, windows, rgbler());
    }
    QString rgbler() const { return QDir(dir.path()).filePath(kRgblerFileName); }

    // Every cell of the extent holds the colour shown and its three bytes.
    void expectCaptured(const PictureSurface &picture1)
    {
        // Starts at 1 because column and row 0 are never captured; with an extent below 1 nothing
        // is compared. An ASSERT here leaves only this helper, and the calling test carries on.
        // The extent is not capped at 500, so pictures larger than the workspace need a loop of
        // their own.
        for (int x = 1; x <= workspace.genislik; ++x)
            for (int y = 1; y <= workspace.yukseklik; ++y) {
                const PackedColour colour = picture1.Point(x, y);
                ASSERT_EQ(workspace.renk(x, y), colour) << x << "," << y;
                ASSERT_EQ(workspace.kanal(x, y, kRed), colour & 255) << x << "," << y;
                ASSERT_EQ(workspace.kanal(x, y, kGreen), (colour >> 8) & 255) << x << "," << y;
                // No mask is needed as long as the top byte is zero: 0x00ABCDEF gives red 0xEF,
                // green 0xCD and blue 0xAB.
                ASSERT_EQ(workspace.kanal(x, y, kBlue), colour >> 16) << x << "," << y;
            }
    }

    // Deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dir;
    ImageWorkspace workspace;
    PictureSurface picture2 = makeProcessedPhoto();
    RecordingProgress progress;
    RecordingWindows windows;
};

TEST_F(Import, SplitsEveryPixelIntoItsThreeBytesAndLeavesColumnAndRowZero)
{
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(300, 200, variedColour));
    const ImportOutcome outcome = run(picture1);
    EXPECT_FALSE(outcome.stoppedEarly);
    EXPECT_TRUE(outcome.rgblerError.isEmpty());
    // The extent is the last pixel index, not the pixel count: 300 columns run from 0 to 299.
    EXPECT_EQ(workspace.genislik, 299.0f);
    EXPECT_EQ(workspace.yukseklik, 199.0f);
    expectCaptured(picture1);
    // Goes to 500, the last workspace index, and not just to the extent, so a stray write further
    // along column or row 0 shows up too.
    for (int k = 0; k <= 500; ++k) {
        EXPECT_EQ(workspace.renk(0, k), 0);
        EXPECT_EQ(workspace.renk(k, 0), 0);
        EXPECT_EQ(workspace.kanal(0, k, kRed), 0);
        EXPECT_EQ(workspace.kanal(k, 0, kBlue), 0);
    }
    // Nothing beyond the extent is touched.
    EXPECT_EQ(workspace.renk(300, 1), 0);
    EXPECT_EQ(workspace.renk(1, 200), 0);
}

TEST_F(Import, PrimaryColoursLandInTheirPlanes)
{
    struct Case
    {
        PackedColour colour;
        int r, g, b;
    };
    // Besides full channels, 256 and 65536 set the lowest bit of green and of blue, which catches
    // a split that is off at a byte border.
    const Case cases[] = {
        {0, 0, 0, 0},   {16777215, 255, 255, 255}, {255, 255, 0, 0}, {65280, 0, 255, 0}, {16711680, 0, 0, 255},
        {256, 0, 1, 0}, {65536, 0, 0, 1},
    };
    // One column more than there are cases, and two rows, because column and row 0 are skipped:
    // the seven cases sit in columns 1 to 7 of row 1. Column 0 gets a grey that no case uses, so a
    // shifted column cannot pass.
    const PictureSurface picture1 = makeOriginalPhoto(
        makePicture(std::size(cases) + 1, 2, [&](int x, int) { return x == 0 ? 0x00777777 : cases[x - 1].colour; }));
    run(picture1);
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(cases[n].colour);
        const int x = int(n) + 1;
        EXPECT_EQ(workspace.renk(x, 1), cases[n].colour);
        EXPECT_EQ(workspace.kanal(x, 1, kRed), cases[n].r);
        EXPECT_EQ(workspace.kanal(x, 1, kGreen), cases[n].g);
        EXPECT_EQ(workspace.kanal(x, 1, kBlue), cases[n].b);
    }
}

TEST_F(Import, ASmallerSecondPictureReplacesTheExtentAndLeavesTheRestOfTheFirst)
{
    const PictureSurface first = makeOriginalPhoto(makePicture(300, 200, variedColour));
    run(first);
    const PictureSurface second = makeOriginalPhoto(makePicture(100, 100, [](int, int) { return 0x00ABCDEF; }));
    run(second);
    EXPECT_EQ(workspace.genislik, 99.0f);
    EXPECT_EQ(workspace.yukseklik, 99.0f);
    expectCaptured(second);
    // Each point lies outside the new 99 x 99 extent in at least one direction; (100, 1) and (99,
    // 100) are the first column and row past it.
    for (auto [x, y] : {std::pair{100, 1}, {299, 199}, {150, 150}, {1, 199}, {99, 100}}) {
        EXPECT_EQ(workspace.renk(x, y), variedColour(x, y)) << x << "," << y;
        EXPECT_EQ(workspace.kanal(x, y, kGreen), greenOf(variedColour(x, y))) << x << "," << y;
    }
    EXPECT_EQ(workspace.renk(0, 50), 0);
    EXPECT_EQ(workspace.renk(50, 0), 0);
}

TEST_F(Import, ThePictureOfTheLargestSizeFillsIndexFiveHundred)
{
    // 501 pixels a side have the indices 0 to 500, so the last one lands in the workspace's last
    // cell.
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(501, 501, variedColour));
    run(picture1);
    EXPECT_EQ(workspace.genislik, 500.0f);
    EXPECT_EQ(workspace.renk(500, 500), variedColour(500, 500));
    EXPECT_EQ(workspace.kanal(500, 500, kBlue), blueOf(variedColour(500, 500)));
    EXPECT_EQ(workspace.kanal(500, 1, kRed), redOf(variedColour(500, 1)));
}

// Colours of every digit-string length: a hash of the position, shortened
// by a varying shift on every fifth pixel.
PackedColour scatteredColour(int x, int y)
{
    const std::uint32_t hash = (std::uint32_t(x) * 2654435761u) ^ (std::uint32_t(y) * 40503u + 12345u);
    // Keeps 24 bits, so the top byte is zero and the tests can take blue as colour >> 16.
    const std::uint32_t colour = (hash >> 5) & 0xFFFFFF;
    // The shift runs from 0 to 24, and 24 leaves nothing: at (13, 12) the sum 25 divides by 5 and
    // 49 % 25 is 24, so the colour is 0.
    return PackedColour((x + y) % 5 == 0 ? colour >> ((x + 3 * y) % 25) : colour);
}

TEST_F(Import, EveryShapeOfPictureGivesTheSplitOfEveryPixelInsideTheWorkspace)
{
    // Whole columns fit the workspace, up to 501 x 501; the wider and taller
    // pictures reach beyond it and keep only what lies inside.
    const QSize sizes[] = {{1, 1}, {2, 3}, {17, 500}, {500, 17}, {501, 501}, {540, 30}, {30, 540}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const PictureSurface picture1 = makeOriginalPhoto(makePicture(size.width(), size.height(), scatteredColour));
        ASSERT_FALSE(run(picture1).stoppedEarly);
        ASSERT_EQ(workspace.genislik, float(size.width() - 1));
        ASSERT_EQ(workspace.yukseklik, float(size.height() - 1));
        // The extent still reports the whole picture, but cells exist only up to 500: a 540 x 30
        // picture has the extent 539 and is compared up to column 500.
        const int lastX = std::min(size.width() - 1, 500), lastY = std::min(size.height() - 1, 500);
        for (int x = 1; x <= lastX; ++x)
            for (int y = 1; y <= lastY; ++y) {
                const PackedColour colour = scatteredColour(x, y);
                ASSERT_EQ(workspace.renk(x, y), colour) << x << "," << y;
                ASSERT_EQ(workspace.kanal(x, y, kRed), colour & 255) << x << "," << y;
                ASSERT_EQ(workspace.kanal(x, y, kGreen), (colour >> 8) & 255) << x << "," << y;
                ASSERT_EQ(workspace.kanal(x, y, kBlue), colour >> 16) << x << "," << y;
            }
    }
}

TEST_F(Import, ProgressRunsColumnByColumnWhileTheSplitRunsOnly)
{
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(4, 3, variedColour));
    run(picture1);
    // Four columns give the extent 3, hence Max=3 and one Value for each captured column, not for
    // each of the six pixels.
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"Refresh", "Visible=1", "Min=1", "Max=3", "Value=1", "Value=2", "Value=3", "Visible=0"}));
}

TEST_F(Import, EndsWithTheWindowStepsInOrderAndABlankProcessedPhoto)
{
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(30, 20, variedColour));
    // Hidden and marked with a dot beforehand, so the checks below fail unless the import itself
    // shows and wipes the box.
    picture2.setVisible(false);
    picture2.PSet(5, 5, 123);
    run(picture1);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"show Form1", "hide Form2", "hide Form4", "Cls Form1"}));
    EXPECT_TRUE(picture2.Visible());
    EXPECT_EQ(picture2.Width(), picture1.Width());
    EXPECT_EQ(picture2.Height(), picture1.Height());
    // picture1 has a border and picture2 none: picture2's inner area is 34 x 24.
    EXPECT_EQ(picture2.ScaleWidth(), 34.0f);
    for (int x = 0; x < 34; ++x)
        for (int y = 0; y < 24; ++y)
            ASSERT_EQ(picture2.Point(x, y), picture2.BackColor()) << x << "," << y;
}

TEST_F(Import, EmptiesRgblerEveryTime)
{
    {
        QFile file(rgbler());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file needs some content for the emptying to be visible; the enclosing block closes
        // it, and so flushes it, before the import runs.
        file.write("eski içerik");
    }
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(5, 5, variedColour));
    run(picture1);
    EXPECT_TRUE(QFileInfo::exists(rgbler()));
    EXPECT_EQ(QFileInfo(rgbler()).size(), 0);
    EXPECT_TRUE(run(picture1).rgblerError.isEmpty());
    EXPECT_EQ(QFileInfo(rgbler()).size(), 0);
}

TEST_F(Import, WithoutAWorkingFileTheImportTouchesNoFile)
{
    // The batch renderer's import: run from inside the folder, so that a
    // relative "rgbler.txt" or any other file it made would land there.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(5, 4, variedColour));
    // Called directly because run() always passes the path of the working file.
    const ImportOutcome outcome = importPicture(picture1, picture2, progress, workspace, windows, QString());
    // Restored before the checks, since the current directory belongs to the whole process and
    // this folder is deleted with the fixture.
    QDir::setCurrent(before);
    EXPECT_TRUE(outcome.rgblerError.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    expectCaptured(picture1);
}

TEST_F(Import, ALinkOrAPipeNamedRgblerIsLeftAloneAndReported)
{
    // A link must not empty the file it points to; a pipe without a reader
    // must not hold the import at its open.
    const QString elsewhere = QDir(dir.path()).filePath("baska.txt");
    {
        QFile file(elsewhere);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("başka bir dosyanın içeriği");
    }
    struct Case
    {
        const char *name;
        std::function<bool()> make;
        const char *kind;
    };
    const Case cases[] = {
        {"link to a file", [&] { return QFile::link(elsewhere, rgbler()); }, "sembolik bağlantı"},
        {"dangling link", [&] { return QFile::link(QDir(dir.path()).filePath("yok.txt"), rgbler()); }, "sembolik bağlantı"},
        {"named pipe", [&] { return mkfifo(QFile::encodeName(rgbler()).constData(), 0644) == 0; }, "adlandırılmış boru"},
    };
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(6, 4, variedColour));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the entry of the previous case, or creating the next would fail. Removing a link
        // leaves its target in place. The result is ignored because the first case has nothing to
        // remove.
        QFile::remove(rgbler());
        ASSERT_TRUE(c.make());
        const ImportOutcome outcome = run(picture1);
        EXPECT_TRUE(outcome.rgblerError.contains(QString::fromUtf8(c.kind))) << outcome.rgblerError.toStdString();
        EXPECT_TRUE(outcome.rgblerError.contains(kRgblerFileName));
        expectCaptured(picture1);
        EXPECT_EQ(workspace.genislik, 5.0f);
        // Compares bytes, not characters, since the Turkish letters take more than one byte in
        // UTF-8.
        EXPECT_EQ(QFileInfo(elsewhere).size(), QByteArray("başka bir dosyanın içeriği").size());
        // Opening the dangling link for writing would have created its target.
        EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath("yok.txt")));
    }
}

TEST_F(Import, AnRgblerThatCannotBeOpenedIsReportedAndTheImportStillCompletes)
{
    // A directory under the file's name cannot be opened for writing, whatever rights the user
    // running the tests has.
    QDir(dir.path()).mkdir(kRgblerFileName);
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(6, 4, variedColour));
    const ImportOutcome outcome = run(picture1);
    EXPECT_FALSE(outcome.rgblerError.isEmpty());
    EXPECT_TRUE(outcome.rgblerError.contains(kRgblerFileName));
    expectCaptured(picture1);
    EXPECT_EQ(windows.calls.size(), 4u);
    EXPECT_FALSE(progress.visible);
}

TEST_F(Import, AnExtentBelowOneCapturesNothingAndKeepsTheBarHidden)
{
    // Puts a known colour into cell (1, 1), so the check after the second import can tell an
    // untouched cell from a cleared one.
    run(makeOriginalPhoto(makePicture(5, 5, [](int, int) { return 0x00010203; })));
    const PictureSurface tiny = makeOriginalPhoto(makePicture(1, 1, [](int, int) { return kWhite; }));
    const ImportOutcome outcome = run(tiny);
    EXPECT_FALSE(outcome.stoppedEarly);
    EXPECT_EQ(workspace.genislik, 0.0f);
    EXPECT_EQ(workspace.yukseklik, 0.0f);
    EXPECT_EQ(workspace.renk(1, 1), 0x00010203);
    // Only the final hiding is logged: with the extent 0 the bar is neither shown nor given a
    // range.
    EXPECT_EQ(progress.calls, std::vector<std::string>{"Visible=0"});
    EXPECT_EQ(windows.calls.size(), 4u);
}

TEST_F(Import, WithNoPictureTheBoxBackgroundIsCaptured)
{
    const PictureSurface picture1 = makeOriginalPhoto();
    run(picture1);
    // Without a picture the extent comes from the box's inner width, again less one.
    EXPECT_EQ(workspace.genislik, picture1.ScaleWidth() - 1);
    const PackedColour back = picture1.BackColor();
    EXPECT_EQ(workspace.renk(1, 1), back);
    EXPECT_EQ(workspace.kanal(int(workspace.genislik), int(workspace.yukseklik), kBlue), blueOf(back));
}

TEST_F(Import, AColourOfMinusOneStopsTheSplitAndLeavesLaterPixelsAlone)
{
    // Fills the workspace by hand and calls splitChannels directly, to place a -1 at a chosen
    // cell.
    workspace.genislik = 3;
    workspace.yukseklik = 2;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y) {
            workspace.setRenk(x, y, 0x00030201);
            // 77 marks a cell as not yet split, since the colour 0x00030201 splits into 1, 2 and
            // 3.
            for (int c = 1; c <= 3; ++c)
                workspace.setKanal(x, y, c, 77);
        }
    workspace.setRenk(2, 2, -1);
    EXPECT_FALSE(splitChannels(workspace, progress));
    // Column 1 and (2, 1) are split; (2, 2) and all of column 3 keep the old values.
    EXPECT_EQ(workspace.kanal(1, 2, kRed), 1);
    EXPECT_EQ(workspace.kanal(2, 1, kBlue), 3);
    EXPECT_EQ(workspace.kanal(2, 2, kRed), 77);
    EXPECT_EQ(workspace.kanal(3, 1, kGreen), 77);
    // A column is reported only once it is complete: column 2 stops at its second row, so Value=2
    // never appears.
    EXPECT_EQ(progress.calls, std::vector<std::string>{"Value=1"});
}

} // namespace
