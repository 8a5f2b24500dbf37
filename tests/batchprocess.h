// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// goruntu-toplu run as a process by the batch tests, in its own language (or English),
// and the core's import of a picture as the renderer makes it.
#include "fixtures.h"
#include "workspace/import.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

struct BatchRun
{
    int exitCode = -1;
    QString errors;
};

// `fileSizeLimit`, when given, is a full disk for the program: its files may
// not grow past it. `language` is GORUNTU_DIL's value: the program's own
// Turkish unless told. `program` is the batch program as it is, or built
// again with the test build's effects (GORUNTU_TOPLU_DENEME).
inline BatchRun runBatch(const QStringList &arguments, rlim_t fileSizeLimit = 0, const char *language = "tr",
                         const char *program = GORUNTU_TOPLU)
{
    QProcess process;
    if (fileSizeLimit)
        process.setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    // The language asked for, whatever the machine's: by default the messages looked for are its Turkish.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GORUNTU_DIL"), QString::fromLatin1(language));
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromLocal8Bit(process.readAllStandardError())};
}

// The batch program with the test build's effects, which every effect's
// test runs: the same program but for the effects it has.
inline BatchRun runBatchWithEveryEffect(const QStringList &arguments)
{
    return runBatch(arguments, 0, "tr", GORUNTU_TOPLU_DENEME);
}

// A picture imported as the batch renderer imports it: the processed photo a
// box without border that the import sizes, "rgbler.txt" in a folder of its own.
struct RendererImport
{
    explicit RendererImport(const QImage &picture)
        : picture1(makeOriginalPhoto(picture)),
          picture2(1, 1, {false, false, PictureSurface::Border::None}),
          workspace(std::make_unique<ImageWorkspace>())
    {
        RecordingProgress progress;
        NoImportWindows windows;
        importPicture(picture1, picture2, progress, *workspace, windows, QDir(scratch.path()).filePath("rgbler.txt"));
    }
    QTemporaryDir scratch;
    PictureSurface picture1;
    PictureSurface picture2;
    std::unique_ptr<ImageWorkspace> workspace;
};
