// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The teacher's results file: a round's rows in words and cells, and the
// file they are added to, read and written here alone.
#include "effects/practiceresults.h"

#include "effects/effectwords.h"

#include "surface/picturefile.h"
#include "surface/workingfiles.h"

#include "platform/filereplacement.h"
#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A field of the file, quoted when it holds a comma or a quote. A line
// break is a space, so that every row is one line; a text that a
// spreadsheet would take for a formula gets an apostrophe before it.
QByteArray field(const QString &text)
{
    QString cell = text;
    cell.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const bool formula = !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front());
    if (formula)
        cell.prepend(QLatin1Char('\''));
    QByteArray bytes = cell.toUtf8();
    if (formula || bytes.contains(',') || bytes.contains('"') || bytes.contains('\r')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

// The longest line read as a row; a longer one is no row of the file.
constexpr qint64 kLongestRow = qint64(1) << 20;

// The lines of a file, one after the other, each read into the same
// buffer: a file of any size takes no more memory than its longest row.
class LineReader
{
public:
    explicit LineReader(QFile &file) : file_(file), buffer_(kLongestRow + 2, Qt::Uninitialized) {}

    // The next line, its line end included, or empty at the file's end. Of
    // a line longer than kLongestRow only the start, and `tooLong` set.
    QByteArrayView next(bool &tooLong)
    {
        tooLong = false;
        const qint64 read = file_.readLine(buffer_.data(), buffer_.size());
        if (read <= 0)
            return {};
        const QByteArrayView line(buffer_.constData(), read);
        if (!line.endsWith('\n') && read == buffer_.size() - 1) {
            tooLong = true;
            char rest[4096];
            for (qint64 more = 0; (more = file_.readLine(rest, sizeof rest)) > 0 && rest[more - 1] != '\n';) {}
        }
        return line;
    }

private:
    QFile &file_;
    QByteArray buffer_;
};

// Whether a line is a row of the file: as many cells as the header has,
// each plain (no quote in it) or quoted whole, the quotes in it doubled.
bool isRow(QByteArrayView line, int cells)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    int found = 1;
    qsizetype i = 0;
    const qsizetype n = line.size();
    for (;;) {
        if (i < n && line[i] == '"') {
            for (++i;; ++i) {
                if (i >= n)
                    return false;
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
            }
            if (i < n && line[i] != ',')
                return false;
        } else {
            while (i < n && line[i] != ',')
                if (line[i++] == '"')
                    return false;
        }
        if (i >= n)
            break;
        ++i;
        ++found;
    }
    return found == cells;
}

QString outcomeText(PracticeOutcome outcome)
{
    switch (outcome) {
    case PracticeOutcome::RightFirstTime:
        return QCoreApplication::translate("Practice", "ilk denemede doğru");
    case PracticeOutcome::RightAfterHint:
        return QCoreApplication::translate("Practice", "ipucuyla doğru");
    case PracticeOutcome::RightAfterRetry:
        return QCoreApplication::translate("Practice", "yeniden denemeyle doğru");
    case PracticeOutcome::Skipped:
        return QCoreApplication::translate("Practice", "atlandı");
    case PracticeOutcome::Wrong:
        return QCoreApplication::translate("Practice", "yanlış");
    }
    return QString();
}

} // namespace

QByteArray practiceResultsHeader()
{
    // The byte order mark tells a spreadsheet the file is UTF-8: without it
    // many read "Şule" as "Åžule".
    return "\xEF\xBB\xBF"
           "tarih,ad,alistirma_no,efekt,ayarlar,piksel,verilen_cevap,dogru_cevap,ipucu,sonuc,"
           "resim,resim_ozeti,seviye,soru_sayisi,soru_no,denemeler,sonuc_kodu,yanilgi,cevap_gosterildi\n";
}

QByteArray olderPracticeResultsHeader()
{
    return "tarih,ad,alistirma_no,efekt,ayarlar,piksel,verilen_cevap,dogru_cevap,ipucu,sonuc\n";
}

const char *outcomeCode(PracticeOutcome outcome)
{
    static const char *const codes[] = {"ilk_denemede_dogru", "ipucuyla_dogru", "yeniden_denemeyle_dogru", "atlandi", "yanlis"};
    return codes[int(outcome)];
}

std::optional<PracticeOutcome> outcomeOfCode(QStringView code)
{
    for (int o = 0; o <= int(PracticeOutcome::Wrong); ++o)
        if (code == QLatin1String(outcomeCode(PracticeOutcome(o))))
            return PracticeOutcome(o);
    return std::nullopt;
}

QString attemptsText(const PracticeRecord &record)
{
    QStringList attempts;
    for (const PracticeAttempt &attempt : record.attempts)
        attempts << QStringLiteral("%1 (%2 ipucu)").arg(answerText(record.question, attempt.given)).arg(attempt.hintsBefore);
    return attempts.join(QStringLiteral("; "));
}

QByteArray practiceResultLines(const PracticeRound &round, const QDateTime &when)
{
    QByteArray lines;
    const QString date = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (int n = 0; n < round.current() && n < int(round.records().size()); ++n) {
        const PracticeRecord &record = round.records()[std::size_t(n)];
        const PracticeQuestion &q = record.question;
        QString effect = effectCaption(q.effect());
        if (q.form == AnswerForm::Channel)
            effect += QStringLiteral(" (%1)").arg(QStringList{QCoreApplication::translate("Practice", "kırmızı"),
                                                              QCoreApplication::translate("Practice", "yeşil"),
                                                              QCoreApplication::translate("Practice", "mavi")}[q.channel]);
        // The slips named over all its answers, each once.
        QStringList slips;
        for (const PracticeAttempt &attempt : record.attempts)
            for (const PracticeSlip slip : attempt.slips)
                if (!slips.contains(QLatin1String(slipCode(slip))))
                    slips << QLatin1String(slipCode(slip));
        const QList<QString> fields = {date,
                                       QString::fromStdString(round.name),
                                       QString::number(round.number()),
                                       effect,
                                       practiceSettingsText(q.inputs),
                                       QStringLiteral("(%1, %2)").arg(q.pixel.x()).arg(q.pixel.y()),
                                       record.tries > 0 ? answerText(q, record.given) : QString(),
                                       answerText(q, q.answer),
                                       QString::number(record.hintsUsed),
                                       outcomeText(record.outcome()),
                                       QString::fromStdString(round.pictureName),
                                       QStringLiteral("%1").arg(round.pictureHash(), 8, 16, QLatin1Char('0')),
                                       QString::number(int(round.level()) + 1),
                                       QString::number(round.count()),
                                       QString::number(n + 1),
                                       attemptsText(record),
                                       QLatin1String(outcomeCode(record.outcome())),
                                       slips.join(QLatin1Char(' ')),
                                       record.answerShown() ? QStringLiteral("1") : QStringLiteral("0")};
        QByteArrayList line;
        for (const QString &text : fields)
            line << field(text);
        lines += line.join(',') + '\n';
    }
    return lines;
}

namespace {

// The results file read line by line: how many lines it has, which are no
// row, and whether its last line ends.
struct ResultsScan
{
    QString error;
    qint64 lines = 0;
    int broken = 0;
    qint64 firstBroken = 0;
    bool ended = true;
    // The file begins with the header of the results before they said
    // which picture and which attempts: its rows are carried over.
    bool older = false;
};

bool isHeader(QByteArrayView line, const QByteArray &header = practiceResultsHeader())
{
    return line == header || line == header.chopped(1) + "\r\n";
}

// The cells of an older file's row.
int olderCells()
{
    return int(olderPracticeResultsHeader().count(',')) + 1;
}

ResultsScan scanResults(QFile &file, int cells)
{
    ResultsScan scan;
    bool tooLong = false;
    LineReader lines(file);
    for (QByteArrayView line = lines.next(tooLong); !line.isEmpty(); line = lines.next(tooLong)) {
        ++scan.lines;
        scan.ended = line.endsWith('\n');
        if (scan.lines == 1 && isHeader(line, olderPracticeResultsHeader()))
            scan.older = true;
        const bool header = scan.lines == 1 && (isHeader(line) || scan.older);
        if (!header && (tooLong || !isRow(line, scan.older ? olderCells() : cells)) && scan.broken++ == 0)
            scan.firstBroken = scan.lines;
    }
    if (file.error() != QFileDevice::NoError)
        scan.error = file.errorString();
    return scan;
}

// The file written anew: the header, its rows without the lines that are
// none, and `added`.
QString rewriteResults(const QString &path, QFile &old, int cells, bool older, const QByteArray &added)
{
    FileReplacement replacement(nativePath(path));
    if (QString error = replacement.open(); !error.isEmpty())
        return error;
    QFileDevice &out = replacement.device();
    if (!old.seek(0))
        return old.errorString();
    bool ok = out.write(practiceResultsHeader()) >= 0;
    bool tooLong = false;
    qint64 number = 0;
    LineReader lines(old);
    for (QByteArrayView line = lines.next(tooLong); ok && !line.isEmpty(); line = lines.next(tooLong)) {
        if (++number == 1 && (isHeader(line) || older))
            continue;
        if (tooLong || !isRow(line, older ? olderCells() : cells))
            continue;
        if (older) {
            // An older row, its new cells left empty.
            QByteArrayView row = line;
            if (row.endsWith('\n'))
                row.chop(1);
            if (row.endsWith('\r'))
                row.chop(1);
            const QByteArray empty(cells - olderCells(), ',');
            ok = out.write(row.data(), row.size()) == row.size() && out.write(empty) == empty.size() && out.write("\n", 1) == 1;
            continue;
        }
        ok = out.write(line.data(), line.size()) == line.size() && (line.endsWith('\n') || out.write("\n", 1) == 1);
    }
    if (old.error() != QFileDevice::NoError)
        return old.errorString();
    if (!ok || out.write(added) != added.size())
        return out.errorString();
    return replacement.commit();
}

} // namespace

PracticeResultsSave appendPracticeResults(const QString &folder, const PracticeRound &round, const QDateTime &when)
{
    PracticeResultsSave saved;
    const QString path = QDir(folder).filePath(QString::fromLatin1(kPracticeResultsFile));
    const auto notWritten = [&](QString reason) {
        if (!reason.endsWith(QLatin1Char('.')))
            reason += QLatin1Char('.');
        saved.error = QCoreApplication::translate("Practice",
                                                  "Sonuçlar “%1” dosyasına yazılamadı: %2 Önceki turların sonuçları olduğu gibi duruyor.")
                          .arg(QString::fromLatin1(kPracticeResultsFile), reason);
        return saved;
    };
    if (const QString special = notAPlainFile(path); !special.isEmpty()) {
        saved.error = special;
        return saved;
    }
    if (!QFileInfo(folder).isDir())
        return notWritten(QCoreApplication::translate("Practice", "Klasör yok."));
    // One window at a time: the others wait their turn. The lock of a
    // window that was killed goes with its process.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(30000))
        return notWritten(lock.error() == QLockFile::LockFailedError
                              ? QCoreApplication::translate("Practice", "Dosya başka bir pencerede yazılıyor; az sonra yeniden deneyin.")
                              : QCoreApplication::translate("Practice", "Dosyanın kilidi alınamadı: klasöre yazılamıyor."));
    const QFileInfo info(path);
    if (info.exists()) {
        const QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!(info.permissions() & anyWrite) || !info.isWritable())
            return notWritten(QCoreApplication::translate("Practice", "Dosya salt okunur; değiştirilmedi."));
    }
    QFile file(path);
#ifdef Q_OS_UNIX
    // O_NOFOLLOW refuses a link put under the name meanwhile, O_NONBLOCK a
    // pipe without a reader; fstat tells what was opened.
    const bool created = !info.exists();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return notWritten(systemReason(errno));
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        saved.error = notAPlainFile(path);
        return saved.error.isEmpty() ? notWritten(systemReason(errno)) : saved;
    }
    if (!file.open(fd, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return notWritten(file.errorString());
    }
#else
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return notWritten(file.errorString());
#endif
    const int cells = int(practiceResultsHeader().count(',')) + 1;
    // Read through a buffer from its start; whatever is written goes on at its end.
    QFile reader;
    if (!reader.open(file.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) || !reader.seek(0))
        return notWritten(reader.errorString());
    const ResultsScan scan = scanResults(reader, cells);
    if (!scan.error.isEmpty())
        return notWritten(QCoreApplication::translate("Practice", "Dosya okunamadı: %1").arg(scan.error));
    const QByteArray rows = practiceResultLines(round, when);
    if (scan.broken > 0 || scan.older) {
        const QString error = rewriteResults(path, reader, cells, scan.older, rows);
        if (!error.isEmpty())
            return notWritten(error);
        saved.leftOut = scan.broken;
        saved.firstLeftOut = scan.firstBroken;
        return saved;
    }
    // The lines at the end, in one write, and on the disk before the save is told.
    QByteArray added = scan.lines == 0 ? practiceResultsHeader() : scan.ended ? QByteArray() : QByteArray("\n");
    added += rows;
    if (file.write(added) != added.size())
        return notWritten(file.errorString());
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return notWritten(systemReason(errno));
    // A new file's name on the disk too.
    if (created) {
        const int parent = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (parent >= 0) {
            ::fsync(parent);
            ::close(parent);
        }
    }
#endif
    return saved;
}
