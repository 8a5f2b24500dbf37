// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// What the teacher's summary costs: 30 students of a class, 50 rows each,
// in one results file, read, counted and written as a page.

#include "batch/summary.h"
#include "effects/practiceresults.h"
#include "effects/practiceround.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

QByteArray classFile(int students, int rows)
{
    // Columns are found by name in the real header, trimmed so that its line end does not stick to
    // the last name. The five names looked up below must exist there: indexOf gives -1 for a
    // missing one, which is no valid index.
    const QStringList columns = QString::fromUtf8(practiceResultsHeader()).trimmed().split(QLatin1Char(','));
    const char *const effects[] = {"Pozitif", "Negatif", "Ayna görüntüsü", "Siyah / Beyaz", "Erozyon"};
    const char *const outcomes[] = {"ilk_denemede_dogru", "ipucuyla_dogru", "yeniden_denemeyle_dogru", "atlandi", "yanlis"};
    const char *const slips[] = {"", "okul_yuvarlamasi", "sinir_unutuldu", "eski_degerler surguler_unutuldu"};
    QByteArray bytes = practiceResultsHeader();
    for (int s = 0; s < students; ++s)
        for (int r = 0; r < rows; ++r) {
            QStringList cells(columns.size(), QStringLiteral("x"));
            cells[columns.indexOf(QStringLiteral("ad"))] = QStringLiteral("Öğrenci %1").arg(s);
            cells[columns.indexOf(QStringLiteral("efekt"))] = QString::fromUtf8(effects[(s + r) % 5]);
            cells[columns.indexOf(QStringLiteral("ipucu"))] = QString::number(r % 4);
            // Each student starts two outcomes further on: student 1, row 0 gives 7 % 5 = 2,
            // yeniden_denemeyle_dogru. Over 50 rows each outcome comes up ten times.
            cells[columns.indexOf(QStringLiteral("sonuc_kodu"))] = QString::fromLatin1(outcomes[(s * 7 + r) % 5]);
            cells[columns.indexOf(QStringLiteral("yanilgi"))] = QString::fromLatin1(slips[r % 4]);
            // Cells are joined without quoting, which works because none of the texts above
            // contains a comma.
            bytes += cells.join(QLatin1Char(',')).toUtf8() + '\n';
        }
    return bytes;
}

void summaryOfAClass(benchmark::State &state)
{
    // 30 x 50 = 1,500 rows, built once before the timed loop.
    const std::vector<ResultsFile> files = {{QStringLiteral("7-A/alistirma-sonuclari.csv"), QStringLiteral("7-A"), classFile(30, 50)}};
    for (auto _ : state) {
        const ResultsSummary summary = summariseResults(files);
        // front() needs at least one class in the summary.
        QString page = classSummaryPage(summary.classes.front());
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(summaryOfAClass)->Name("summary/30_students_x_50_rows")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Created before Initialize so that Qt takes its own options out of argv first, and kept alive
    // until the benchmarks have run.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
