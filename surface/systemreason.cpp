/*
 * Turns an errno value into a short Turkish phrase that callers place inside their own messages.
 * Known conditions are matched first, then the disk quota, and only then does the caller's
 * fallback count. It does not read errno itself, so the caller must save the value before another
 * call overwrites it.
 */
#include "surface/systemreason.h"

#include <cerrno>
#include <system_error>

QString systemReason(int errorNumber, const QString &fallback)
{
    // The std::errc enumerators have the values of the errno macros, so the plain number can be
    // cast.
    switch (std::errc(errorNumber)) {
    case std::errc::no_space_on_device:
        return QStringLiteral("diskte yer kalmadı");
    case std::errc::file_too_large:
        return QStringLiteral("dosya izin verilen en büyük boyutu aşıyor");
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
        return QStringLiteral("izin yok");
    case std::errc::read_only_file_system:
        return QStringLiteral("dosya sistemi salt okunur");
    case std::errc::no_such_file_or_directory:
        return QStringLiteral("böyle bir dosya ya da klasör yok");
    case std::errc::is_a_directory:
        return QStringLiteral("bu bir klasör");
    case std::errc::not_a_directory:
        return QStringLiteral("yolun bir parçası klasör değil");
    case std::errc::io_error:
        return QStringLiteral("giriş/çıkış hatası");
    case std::errc::too_many_files_open:
    case std::errc::too_many_files_open_in_system:
        return QStringLiteral("çok fazla dosya açık");
    case std::errc::filename_too_long:
        return QStringLiteral("dosya adı çok uzun");
    case std::errc::too_many_symbolic_link_levels:
        return QStringLiteral("sembolik bağlantı zinciri çok uzun");
    case std::errc::device_or_resource_busy:
    case std::errc::text_file_busy:
        return QStringLiteral("dosya kullanımda");
    case std::errc::no_such_device_or_address:
        return QStringLiteral("karşı uçta okuyan yok");
    case std::errc::cross_device_link:
        return QStringLiteral("dosya başka bir diske taşınamaz");
    case std::errc::not_enough_memory:
        return QStringLiteral("bellek yetmedi");
    default:
        break;
    }
#ifdef EDQUOT
    // std::errc has no enumerator for EDQUOT, so it cannot be a case above.
    if (errorNumber == EDQUOT)
        return QStringLiteral("disk kotası doldu");
#endif
    // An unlisted number 200 with no fallback gives “bilinmeyen bir hata (200)”.
    return fallback.isEmpty() ? QStringLiteral("bilinmeyen bir hata (%1)").arg(errorNumber) : fallback;
}
