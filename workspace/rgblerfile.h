// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "workspace/import.h"

#include <QFile>
#include <QString>

// The window's "rgbler.txt" for an import: emptied as a plain file (never
// through a link, never a pipe), held until the split is done, and why it
// could not be, in the user's language (empty when it was).
class RgblerFile : public ImportFile
{
public:
    explicit RgblerFile(const QString &path) : file_(path) {}
    void empty() override;
    void close() override { file_.close(); }
    const QString &error() const { return error_; }

private:
    QFile file_;
    QString error_;
};
