// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "platform/systemreason.h"

#include <QCoreApplication>

#include <cerrno>
#include <filesystem>
#include <system_error>

// Turns the error number a failed call leaves into a short Turkish reason, and tells when the real
// cause is a removed folder. The save code copies errno before it asks about the working folder,
// since that question makes a system call of its own and may change errno. Nothing is kept between
// calls.
QString systemReason(int errorNumber, const QString &fallback)
{
    // std::errc has int beneath it, so a number with no case, 0 included, is still a valid value
    // and goes on to the checks below.
    switch (std::errc(errorNumber)) {
    case std::errc::no_space_on_device:
        return QCoreApplication::translate("SystemReason", "diskte yer kalmadı");
    case std::errc::file_too_large:
        return QCoreApplication::translate("SystemReason", "dosya izin verilen en büyük boyutu aşıyor");
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
        return QCoreApplication::translate("SystemReason", "izin yok");
    case std::errc::read_only_file_system:
        return QCoreApplication::translate("SystemReason", "dosya sistemi salt okunur");
    case std::errc::no_such_file_or_directory:
        return QCoreApplication::translate("SystemReason", "böyle bir dosya ya da klasör yok");
    case std::errc::is_a_directory:
        return QCoreApplication::translate("SystemReason", "bu bir klasör");
    case std::errc::file_exists:
        return QCoreApplication::translate("SystemReason", "bu adda bir dosya ya da bağlantı zaten var");
    case std::errc::not_a_directory:
        return QCoreApplication::translate("SystemReason", "yolun bir parçası klasör değil");
    case std::errc::io_error:
        return QCoreApplication::translate("SystemReason", "giriş/çıkış hatası");
    case std::errc::too_many_files_open:
    case std::errc::too_many_files_open_in_system:
        return QCoreApplication::translate("SystemReason", "çok fazla dosya açık");
    case std::errc::filename_too_long:
        return QCoreApplication::translate("SystemReason", "dosya adı çok uzun");
    case std::errc::too_many_symbolic_link_levels:
        return QCoreApplication::translate("SystemReason", "sembolik bağlantı zinciri çok uzun");
    case std::errc::device_or_resource_busy:
    case std::errc::text_file_busy:
        return QCoreApplication::translate("SystemReason", "dosya kullanımda");
    case std::errc::no_such_device_or_address:
        return QCoreApplication::translate("SystemReason", "karşı uçta okuyan yok");
    case std::errc::cross_device_link:
        return QCoreApplication::translate("SystemReason", "dosya başka bir diske taşınamaz");
    case std::errc::not_enough_memory:
        return QCoreApplication::translate("SystemReason", "bellek yetmedi");
    default:
        break;
    }
#ifdef EDQUOT
    // Quota errors have no name in std::errc and not every system defines the number, so it is
    // compared apart from the switch.
    if (errorNumber == EDQUOT)
        return QCoreApplication::translate("SystemReason", "disk kotası doldu");
#endif
    // A flush can fail with errno still 0; the caller's text then stands. Without one, the number
    // itself is shown: 0 gives "bilinmeyen bir hata (0)".
    return fallback.isEmpty() ? QCoreApplication::translate("SystemReason", "bilinmeyen bir hata (%1)").arg(errorNumber) : fallback;
}

QString removedFolderReason()
{
    return QCoreApplication::translate("SystemReason", "klasör silinmiş");
}

bool workingFolderRemoved()
{
    // With an error code passed in, a failed lookup is reported here instead of thrown; the path
    // itself is not needed.
    std::error_code error;
    [[maybe_unused]] const std::filesystem::path here = std::filesystem::current_path(error);
    // Other failures, such as a refused permission, count as not removed, so the caller keeps its
    // own reason.
    return error == std::errc::no_such_file_or_directory;
}
