// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "batch/options.h"
#include "surface/picturefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>
#include <vector>

// How a path is written in messages: bytes that are not UTF-8 (a name in
// another encoding) as \xHH, as `ls` shows them.
QString shown(const NativePath &path);

// The pictures named by the input words: files as given, folders by their
// BMP, JPG and GIF files (by name, without regard to case), each by the
// bytes of its name. With `listed`, for each whether it was found in its
// folder's listing (and so has the very name its folder lists).
std::vector<NativePath> picturesOf(const QStringList &inputs, std::vector<bool> *listed = nullptr);

// The input files themselves, to tell an output that would be one of them,
// whatever path reaches it: through a link, a second name or another
// spelling of its folder.
class InputFiles
{
public:
    InputFiles() = default;
    // `listed`, where given: the pictures found in their folders' listings,
    // whose names need not be looked for there again.
    explicit InputFiles(const std::vector<NativePath> &pictures, const std::vector<bool> &listed = {});
    bool contains(const QString &path) const;
    bool contains(const NativePath &path) const;

    struct Identity
    {
        std::uintmax_t device = 0, node = 0;
        bool operator==(const Identity &) const = default;
    };

private:
    std::vector<Identity> files_;
};

// The output files of one input: one, or the five of "Siyah / Beyaz".
struct PlannedOutput
{
    QStringList targets;           // as text, to be told apart without regard to case
    std::vector<NativePath> files; // the same, as written: the input's stem byte for byte
    bool renamed = false;          // its own stem was another input's
};

// The output files of every input, planned before anything is written: each
// input's names, in input order, are free of every earlier input's names
// (without regard to case); an input whose names are taken gets "-2",
// "-3" ... after its stem. Into `output` as the one file when `toFile`,
// otherwise into it as a folder, each file ending in `suffix`.
std::vector<PlannedOutput> planOutputs(const std::vector<NativePath> &pictures, const QString &output, bool toFile, const QString &suffix,
                                       bool blackWhite);

// A run of the effect over its pictures: which picture goes to which files.
struct PicturePlan
{
    std::vector<NativePath> pictures;
    QString output;                     // -o as given
    bool toFile = false;                // -o names the one picture file; otherwise a folder
    QByteArray format;                  // "bmp" or "png"
    std::vector<PlannedOutput> outputs; // one for each picture, in its order
    InputFiles inputFiles;
};

// The pictures and their outputs, or why the options name none: no input,
// no output, an output file that cannot be written or one file for several
// pictures, an unknown format.
std::variant<PicturePlan, UsageError> planPictures(const BatchOptions &options);

// Worksheets: each picture's page, "AD.html", in the sheet folder.
struct WorksheetPlan
{
    std::vector<NativePath> pictures;
    QString folder;
    std::vector<PlannedOutput> pages; // one for each picture, in its order
    InputFiles inputFiles;
};
std::variant<WorksheetPlan, UsageError> planWorksheets(const BatchOptions &options);
