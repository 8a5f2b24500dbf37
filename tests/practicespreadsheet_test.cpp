// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The practice results file as a spreadsheet reads it: LibreOffice, without
// a window, takes the file in as UTF-8 text and writes its cells out again;
// every cell reads back as the program wrote it, Turkish letters, commas
// and quotes in names included.
#include "effects/practiceresults.h"
#include "effects/practiceround.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The cells of a CSV text, quotes undone; one row a line.
std::vector<QStringList> cellsOf(const QString &text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            row << cell;
            cell.clear();
        } else if (ch == u'\n') {
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
        } else if (ch != u'\r') {
            cell += ch;
        }
    }
    return rows;
}

} // namespace

TEST(PracticeSpreadsheet, LibreOfficeReadsEveryCellAsWritten)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    PracticeRound round(workspace, PracticeRound::numberFor(PracticeLevel::PointEffect, 808, 3));
    round.name = "Şule Çağlar, \"İğdır\" ışık ÖÜ";
    round.pictureName = "güneşli dağ.jpg";
    round.takeHint();
    std::array<int, 3> wrong = round.question().answer;
    wrong[0] += 1;
    round.check(wrong);
    round.check(round.question().answer);
    round.next();
    round.next();
    round.check(round.question().answer);
    round.next();
    QTemporaryDir dir;
    ASSERT_EQ(appendPracticeResults(dir.path(), round, QDateTime(QDate(2027, 1, 3), QTime(10, 0, 0))).error, QString());
    const QString written = QDir(dir.path()).filePath(kPracticeResultsFile);

    // The file's cells by the program's own reading, the mark before the header dropped.
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<QStringList> expected = cellsOf(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(expected.size(), 4u);

    const QString out = QDir(dir.path()).filePath(QStringLiteral("okunan"));
    QProcess office;
    office.start(QStringLiteral(GORUNTU_SOFFICE),
                 {QStringLiteral("-env:UserInstallation=file://%1/profil").arg(dir.path()), QStringLiteral("--headless"),
                  QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--convert-to"),
                  QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true"), QStringLiteral("--outdir"), out, written});
    ASSERT_TRUE(office.waitForFinished(100000)) << "LibreOffice did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    QFile converted(QDir(out).filePath(QString::fromLatin1(kPracticeResultsFile)));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << office.readAllStandardError().toStdString();
    const std::vector<QStringList> read = cellsOf(QString::fromUtf8(converted.readAll()));
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t r = 0; r < read.size(); ++r) {
        ASSERT_EQ(read[r].size(), expected[r].size()) << "row " << r;
        for (qsizetype c = 0; c < read[r].size(); ++c)
            EXPECT_EQ(read[r][c], expected[r][c]) << "row " << r << ", " << expected[0][c].toStdString();
    }
    EXPECT_EQ(read[1][1], QString::fromStdString(round.name));
    EXPECT_EQ(read[1][10], QString::fromStdString(round.pictureName));
}
