// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/report.h"

#include "batch/plan.h"

#include <QCoreApplication>
#include <unistd.h>

namespace {

// The text with its control characters shown as \xHH: a file's name may hold
// an escape sequence or a line break, which would colour, erase or fake
// lines on the terminal.
QByteArray printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown.toLocal8Bit();
}

} // namespace

BatchReport::BatchReport(std::FILE *stream, bool quiet, bool progressLine) : stream_(stream), quiet_(quiet), progressLine_(progressLine) {}

BatchReport BatchReport::onStandardError(const BatchOptions &options)
{
    const bool terminal = isatty(fileno(stderr)) && !options.quiet && !options.verbose;
    return BatchReport(stderr, options.quiet, terminal);
}

void BatchReport::say(const QString &text, Message kind) const
{
    if (quiet_ && kind == Message::Note)
        return;
    std::fprintf(stream_, "goruntu-toplu: %s\n", printable(text).constData());
}

int BatchReport::refuse(const UsageError &error) const
{
    say(error.message);
    return error.exitStatus;
}

void BatchReport::fileStarts(std::size_t n, std::size_t count, const NativePath &picture) const
{
    if (progressLine_)
        std::fprintf(stream_, "\r[%zu/%zu] %3zu%% %s\033[K", n + 1, count, 100 * n / count,
                     printable(shown(picture.filename())).constData());
}

void BatchReport::fileTold(const FileOutcome &outcome)
{
    for (const auto &[kind, line] : outcome.lines) {
        // Every line told on a line of its own: the progress line is cleared
        // for it, and drawn again below it by the next file.
        if (progressLine_ && !(quiet_ && kind == Message::Note))
            std::fputs("\r\033[K", stream_);
        say(line, kind);
    }
    outcome.written ? ++written_ : ++failed_;
}

int BatchReport::picturesSummary(std::size_t count) const
{
    return summary(
        QCoreApplication::translate("Batch", "%n resim: %1 yazıldı, %2 yazılamadı.", nullptr, int(count)).arg(written_).arg(failed_));
}

int BatchReport::worksheetsSummary(std::size_t count) const
{
    // Two counts, each with its own noun: the pictures, then the sheets written.
    return summary(QCoreApplication::translate("Batch", "%n resim: %1", nullptr, int(count))
                       .arg(QCoreApplication::translate("Batch", "%n sayfa yazıldı, %1 yazılamadı.", nullptr, written_).arg(failed_)));
}

int BatchReport::summary(const QString &text) const
{
    // The counter's last state, every file done, stays above the summary.
    if (progressLine_)
        std::fprintf(stream_, "\r[%d/%d] 100%%\033[K\n", written_ + failed_, written_ + failed_);
    say(text, failed_ ? Message::Failure : Message::Note);
    return failed_ == 0 ? 0 : 1;
}
