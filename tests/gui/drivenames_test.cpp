// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The names of the drive list's entries: short, and never two alike.

#include "ui/filelists.h"

#include <QTest>

// Feeds lists of mounted roots, each a path and a label, to driveNames and compares the names it
// returns, one per root in the same order. The roots are made up, so the machine's own drives play
// no part.
Q_DECLARE_METATYPE(QList<DriveRoot>)

class DriveNames : public QObject
{
    Q_OBJECT

private slots:
    void eachEntryReadsOtherwise_data()
    {
        QTest::addColumn<QList<DriveRoot>>("roots");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("the root alone") << QList<DriveRoot>{{"/", ""}} << QStringList{"/"};
        // A label goes before the folder's name: KINGSTON reads "Ders".
        QTest::newRow("a volume by its folder, another by its label")
            << QList<DriveRoot>{{"/", ""}, {"/boot/efi", ""}, {"/media/ali/KINGSTON", "Ders"}} << QStringList{"/", "efi", "Ders"};
        // Both clashing entries get their parent folder, not just the later one; srv stays short.
        QTest::newRow("two folders of one name") << QList<DriveRoot>{{"/", ""}, {"/media/ali/usb", ""}, {"/mnt/usb", ""}, {"/srv", ""}}
                                                 << QStringList{"/", "usb (/media/ali)", "usb (/mnt)", "srv"};
        QTest::newRow("three alike, one by its label") << QList<DriveRoot>{{"/a/veri", ""}, {"/b/veri", ""}, {"/c/disk", "veri"}}
                                                       << QStringList{"veri (/a)", "veri (/b)", "veri (/c)"};
        // The parent folder would give "USB (/media/ali)" twice, so the full path is used instead.
        QTest::newRow("two labels alike in one folder")
            << QList<DriveRoot>{{"/media/ali/USB", "USB"}, {"/media/ali/USB1", "USB"}, {"/media/ali/foto", ""}}
            << QStringList{"USB (/media/ali/USB)", "USB (/media/ali/USB1)", "foto"};
        QTest::newRow("a volume named as the root's path is told apart")
            << QList<DriveRoot>{{"/", ""}, {"/mnt/kök", "/"}} << QStringList{"/ (/)", "/ (/mnt)"};
        // The comparison is case-sensitive, so these two do not clash.
        QTest::newRow("names differing in case stay as they are")
            << QList<DriveRoot>{{"/mnt/USB", ""}, {"/media/usb", ""}} << QStringList{"USB", "usb"};
    }

    void eachEntryReadsOtherwise()
    {
        QFETCH(QList<DriveRoot>, roots);
        QFETCH(QStringList, names);
        const QStringList named = driveNames(roots);
        QCOMPARE(named, names);
        // A set drops duplicates, so a smaller size means two names alike.
        QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), named.size());
    }
};

QTEST_GUILESS_MAIN(DriveNames)
#include "drivenames_test.moc"
