#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// Reading and writing picture files. Errors come back as data with a Turkish
// reason; the windows decide how to show them.

struct LoadedPicture
{
    QImage picture;     // null when the file was refused
    QSize originalSize; // size the file declares, before any scaling
    QString error;      // why the file was refused; empty on success

    bool ok() const { return error.isEmpty(); }
    bool scaled() const { return ok() && picture.size() != originalSize; }
};

// Memory the image reader may take for one picture, in megabytes. Set by the
// program itself so that a hostile header cannot make it allocate more.
constexpr int kPictureAllocationLimitMB = 256;

// Reads a BMP, JPEG or GIF file (the first frame of a GIF). A picture larger
// than `largest` in either direction is scaled down to fit, keeping its aspect
// ratio; JPEG is then decoded directly at the smaller size.
LoadedPicture loadPicture(const QString &path, QSize largest);

// Writes `image` as a 24-bit Windows BMP (or in another format Qt writes,
// such as "png"), replacing any file at `path` only once the new one is
// complete. Returns an empty text on success, otherwise the reason, in Turkish.
QString savePicture(const QImage &image, const QString &path, const char *format = "bmp");

struct PictureToSave
{
    QImage image;
    QString path;
};

// Writes every picture or none: each goes to a temporary file first, and the
// files take their names only once all of them are complete on the disk.
QString savePictures(const std::vector<PictureToSave> &pictures, const char *format = "bmp");
