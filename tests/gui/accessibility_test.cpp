// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// What a screen reader and a keyboard meet: every control of every window
// and tab named, with a fitting role, read through Qt's accessibility
// interfaces as an assistive technology reads them.

#include "surface/qtpicture.h"
#include "guitest.h"

#include "../fixtures.h"
#include "effects/practice.h"
#include "effects/practiceround.h"
#include "effects/working.h"
#include "effects/workingwords.h"
#include "surface/qtpicture.h"
#include "ui/accessibility.h"
#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/classic.h"
#include "ui/errorwindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/helpwindow.h"
#include "ui/histogrampanel.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/photolayout.h"
#include "ui/picturebox.h"
#include "ui/practicepanel.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <functional>

namespace {

// A control a student can reach with Tab or work with the mouse.
bool reachable(const QWidget *widget)
{
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    // The parts of a composite control speak through it: a spin box's or a
    // combo box's own line, a tab bar's arrows.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up) || qobject_cast<const QTabBar *>(up))
            return false;
    // A widget whose focus goes to another (a tab widget's to its tab row) is no stop of its own.
    if (widget->focusProxy())
        return false;
    if (widget->focusPolicy() & Qt::TabFocus)
        return true;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

QString described(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
}

// What is wrong with `window` and its reachable controls, as a screen
// reader would meet them; empty when nothing is.
QStringList faultsOf(QWidget *window)
{
    QStringList faults;
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    if (!top)
        return {described(window) + QStringLiteral(": no accessible interface")};
    if (top->role() != QAccessible::Window && top->role() != QAccessible::Dialog)
        faults << described(window) + QStringLiteral(": window role %1").arg(int(top->role()));
    if (top->text(QAccessible::Name).trimmed().isEmpty())
        faults << described(window) + QStringLiteral(": window without a name");
    QHash<QString, const QWidget *> names;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !reachable(widget))
            continue;
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
        if (!control) {
            faults << described(widget) + QStringLiteral(": no accessible interface");
            continue;
        }
        const QString name = control->text(QAccessible::Name).trimmed();
        if (name.isEmpty())
            faults << described(widget) + QStringLiteral(": no name");
        if (control->role() == QAccessible::Client || control->role() == QAccessible::NoRole)
            faults << described(widget) + QStringLiteral(": role %1").arg(int(control->role()));
        // A combo box with no name of its own is read as its choice.
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !name.isEmpty() && name == combo->currentText())
            faults << described(widget) + QStringLiteral(": named after its choice \"%1\"").arg(name);
        // A name borrowed from the group the control stands in says nothing of the control.
        if (!qobject_cast<QGroupBox *>(widget))
            for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget())
                if (auto *group = qobject_cast<QGroupBox *>(up); group && !name.isEmpty() && name == group->title().remove(u'&').trimmed())
                    faults << described(widget) + QStringLiteral(": named after its group \"%1\"").arg(name);
        // Two controls of one kind under one name cannot be told apart.
        const QString key = QString::number(int(control->role())) + u'/' + name;
        if (!name.isEmpty()) {
            if (const QWidget *other = names.value(key))
                faults << described(widget) + QStringLiteral(": same name \"%1\" as %2").arg(name, described(other));
            names.insert(key, widget);
        }
    }
    return faults;
}

// WCAG 2.1's contrast, worked out here on its own.
double luminance(const QColor &c)
{
    const auto linear = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Counts the mouse presses the application meets while it lives.
class MousePresses : public QObject
{
public:
    MousePresses() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
};

// Tab (or Shift+Tab) from the focused control until `target` has the focus; false after `limit` presses.
bool tabTo(QWidget *target, int limit = 60, bool back = false)
{
    for (int n = 0; n < limit; ++n) {
        if (QApplication::focusWidget() == target)
            return true;
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            return false;
        QTest::keyClick(focused, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return QApplication::focusWidget() == target;
}

} // namespace

class Accessibility : public WindowTest
{
    Q_OBJECT

private:
    QStringList faults;

    void walk(QWidget *window, const QString &state)
    {
        QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(state));
        for (const QString &fault : faultsOf(window))
            faults << state + QStringLiteral(": ") + fault;
    }

    void walkTabs(const QString &state)
    {
        for (int tab = 0; tab < form1->sidePanel->count(); ++tab) {
            form1->sidePanel->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            walk(form1, state + QStringLiteral(" / ") + form1->sidePanel->tabText(tab));
        }
    }

private slots:
    // Every window, every tab of the lesson panel, and the lens and
    // practice in use: no reachable control without a name or a role.
    void everyWindowAndTabNamesItsControls()
    {
        walk(form1, QStringLiteral("main window"));
        QVERIFY(program->pickPicture(makePicture(12, 9, variedColour)));
        walk(&windows().form3(), QStringLiteral("file window"));
        QTest::mouseClick(windows().form3().Command1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(form1));

        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QVERIFY(form1->sidePanel->isVisible());
        walkTabs(QStringLiteral("lesson, nothing pinned"));

        form1->Option5->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        form1->lesson().pinPixel(QPoint(4, 4));
        form1->sidePanel->setCurrentWidget(form1->lesson().lensPanel());
        QTest::mouseClick(form1->lesson().lensPanel()->detailsButton, Qt::LeftButton);
        walk(form1, QStringLiteral("lens on a pixel"));
        // Slow motion's controls, and the split view's line.
        auto *slow = form1->findChild<QCheckBox *>(QStringLiteral("lensSlowMotion"));
        QVERIFY(slow);
        slow->setChecked(true);
        form1->compareBox->setCurrentIndex(form1->compareBox->findData(int(PictureBox::Comparison::Split)));
        emit form1->compareBox->activated(form1->compareBox->currentIndex());
        QVERIFY(form1->splitSlider->isVisible());
        walk(form1, QStringLiteral("slow motion, split view"));
        slow->setChecked(false);

        auto *practice = form1->findChild<PracticePanel *>(QStringLiteral("practicePanel"));
        QVERIFY(practice);
        form1->sidePanel->setCurrentWidget(practice);
        QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("practiceStart")), Qt::LeftButton);
        QVERIFY(practice->round());
        walk(form1, QStringLiteral("practice, a question"));

        form1->Option7->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        walk(&windows().form4(), QStringLiteral("black and white window"));
        QTest::mouseClick(windows().form4().Command1, Qt::LeftButton);

        QTest::mouseClick(form1->Command3, Qt::LeftButton);
        walk(&windows().zuadres(), QStringLiteral("address window"));
        windows().zuadres().hide();

        windows().showHelp();
        walk(&windows().help(), QStringLiteral("guide"));
        windows().help().hide();

        windows().form2().show();
        walk(&windows().form2(), QStringLiteral("start window"));

        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(u'\n')));
    }

    // A photo is heard by its own name, not by the caption above it: no
    // label relation either way between the caption and the photo, whose
    // caption keeps its text.
    void aPhotoIsReadByItsOwnName()
    {
        struct Case
        {
            PictureBox *photo;
            QLabel *caption;
            QString name, captionText;
        };
        const std::vector<Case> cases = {
            {form1->Picture1, form1->Label1, QStringLiteral("Orijinal fotoğraf"), QStringLiteral("Orijinal fotoğraf :")},
            {form1->Picture2, form1->Label2, QStringLiteral("İşlenmiş fotoğraf"), QStringLiteral("İşlenmiş fotoğraf :")},
        };
        for (const Case &c : cases) {
            QCOMPARE(c.caption->text(), c.captionText);
            QAccessibleInterface *photo = QAccessible::queryAccessibleInterface(c.photo);
            QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(c.caption);
            QVERIFY(photo && caption);
            QCOMPARE(photo->text(QAccessible::Name), c.name);
            for (const auto &[other, relation] : photo->relations(QAccessible::AllRelations))
                QVERIFY2(!(relation & QAccessible::Label) || other->object() != c.caption, qPrintable(c.name));
            for (const auto &[other, relation] : caption->relations(QAccessible::AllRelations))
                QVERIFY2(!(relation & QAccessible::Labelled) || other->object() != c.photo, qPrintable(c.name));
        }
    }

    // The lens grid read cell by cell as a table: each cell's pixel, its
    // value before the run (the workspace) and after it (the processed
    // photo), and the weight and product the working gives it.
    void theLensGridReadsBackTheWorking()
    {
        QVERIFY(program->importPicture(makePicture(9, 8, variedColour)));
        form1->Option8->setChecked(true); // edge lines: a weight and a product in every cell
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        const QPoint pinned(4, 4);
        form1->lesson().pinPixel(pinned);
        LensGrid *grid = form1->lesson().lensPanel()->grid;
        QVERIFY(grid->isVisible());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QAccessibleTableInterface *table = iface->tableInterface();
        QVERIFY(table);
        const int side = 2 * grid->radius() + 1;
        QCOMPARE(table->rowCount(), side);
        QCOMPARE(table->columnCount(), side);
        QCOMPARE(iface->childCount(), side * side);

        const RunWorking *working = form1->lesson().lastRunWorking();
        QVERIFY(working);
        const std::optional<PixelWorking> pixel = working->at(pinned.x(), pinned.y());
        QVERIFY(pixel);
        const LensMask mask = lensMask(*pixel, 0);
        const ImageWorkspace &workspace = windows().workspace();
        int notes = 0;
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                QAccessibleInterface *cell = table->cellAt(row, column);
                QVERIFY(cell);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
                QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
                QCOMPARE(iface->indexOfChild(cell), row * side + column);
                const QPoint at = pinned + QPoint(column - grid->radius(), row - grid->radius());
                const QString text = cell->text(QAccessible::Name);
                QVERIFY2(text.startsWith(QStringLiteral("Piksel (%1, %2)").arg(at.x()).arg(at.y())), qPrintable(text));
                if (workspace.captured(at.x(), at.y()))
                    QVERIFY2(text.contains(QStringLiteral("önce %1").arg(redOf(workspace.renk(at.x(), at.y())))), qPrintable(text));
                QVERIFY2(text.contains(QStringLiteral("sonra %1").arg(redOf(form1->Picture2->surface().Point(at.x(), at.y())))),
                         qPrintable(text));
                for (const MaskCell &m : mask.cells)
                    if (toQPoint(m.at) == at && !m.note.isEmpty()) {
                        QVERIFY2(text.contains(QString(m.note).replace(u'\n', u' ')), qPrintable(text + " / " + m.note));
                        ++notes;
                    }
            }
        QVERIFY(notes >= 9); // the 3 x 3 of the edge rule at least

        // The keyboard walks the cells; the cell it stands on is the focused one.
        grid->setFocus(Qt::TabFocusReason);
        QCOMPARE(grid->current(), QPoint(grid->radius(), grid->radius()));
        QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->current(), QPoint(grid->radius() - 1, grid->radius() - 1));
        QAccessibleInterface *focused = iface->focusChild();
        QVERIFY(focused);
        QVERIFY(focused->text(QAccessible::Name).startsWith(QStringLiteral("Piksel (%1, %2)").arg(pinned.x() - 1).arg(pinned.y() - 1)));
        for (int n = 0; n < 10; ++n)
            QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->current().x(), side - 1);
    }

    // The lens's digits in black or white, whichever stands out more: every
    // one of 4,096 colours at least 4.5 : 1, the ones the brightness
    // threshold failed among them; and drawn so on the grid.
    void theLensInkStandsOutOnEveryColour()
    {
        double worst = 21;
        for (int r = 0; r < 256; r += 17)
            for (int g = 0; g < 256; g += 17)
                for (int b = 0; b < 256; b += 17)
                    worst = std::min(worst, contrast(QColor(r, g, b), inkOn(QColor(r, g, b))));
        QVERIFY2(worst >= 4.5, qPrintable(QString::number(worst)));
        const QColor once[] = {QColor(0, 240, 0), QColor(0, 200, 0), QColor(0, 160, 160), QColor(140, 140, 140), QColor(255, 0, 0)};
        for (const QColor &colour : once)
            QVERIFY2(contrast(colour, inkOn(colour)) >= 4.5, qPrintable(colour.name()));

        // On the grid: a green cell beside the centre is written in black.
        LensGrid grid;
        std::vector<LensCell> cells(9);
        for (LensCell &cell : cells) {
            cell.before = LensCell::Before::Captured;
            cell.beforeColour = packColour(0, 240, 0);
            cell.after = packColour(0, 240, 0);
        }
        grid.setCells(1, cells);
        grid.resize(300, grid.heightForWidth(300));
        const QImage shot = grid.grab().toImage();
        const QRect corner = grid.cellRect(-1, -1).adjusted(4, 4, -4, -4);
        int black = 0, white = 0;
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                black += c.lightness() < 40;
                white += c.red() > 230 && c.blue() > 230;
            }
        QVERIFY2(black > 20 && white == 0, qPrintable(QStringLiteral("black %1, white %2").arg(black).arg(white)));

        // The texts the lesson adds: a placeholder on its white box.
        const QPalette palette = classicPalette();
        QVERIFY(contrast(palette.color(QPalette::PlaceholderText), palette.color(QPalette::Base)) >= 4.5);
    }

    // The road of one picture by the keyboard alone: the start window, the
    // file window, the sample pictures' drive, a sample loaded with Enter,
    // "Geri Dön", an effect chosen with the arrows, "İŞL&E", a pixel pinned,
    // the lens read. No mouse.
    void theMainRoadNeedsNoMouse()
    {
        program.reset(); // the one init() opened, gone before this one starts
        program = std::make_unique<Program>();
        const MousePresses mouse;
        windows().start();
        ErrorWindow &form2 = windows().form2();
        QVERIFY(QTest::qWaitForWindowExposed(&form2));
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Ana Sayfaya Dön
        form1 = &windows().form1();
        QVERIFY(QTest::qWaitForWindowExposed(form1));
        QCOMPARE(QApplication::focusWidget(), form1->Command1);

        QVERIFY(tabTo(form1->Command5));
        QTest::keyClick(form1->Command5, Qt::Key_Space); // Değiştir
        FileSelectionWindow &form3 = windows().form3();
        QVERIFY(QTest::qWaitForWindowExposed(&form3));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &form3);
        // The last drive is the sample pictures' folder: End in the drive list.
        QVERIFY(tabTo(form3.Drive1));
        QTest::keyClick(form3.Drive1, Qt::Key_End);
        QCOMPARE(form3.Drive1->currentIndex(), form3.Drive1->count() - 1);
        QVERIFY(tabTo(form3.File1));
        QVERIFY(form3.File1->count() > 0);
        QVERIFY(!form1->hasPictureWaitingForImport());
        // The list's first picture, where the focus came in: Enter loads it,
        // with no move of the selection.
        QTest::keyClick(form3.File1, Qt::Key_Return);
        QVERIFY(form1->hasPictureWaitingForImport());
        const QImage sample(QDir(form3.File1->Path()).filePath(form3.File1->item(0)->text()));
        QVERIFY(!sample.isNull());
        QCOMPARE(form1->Picture1->surface().ScaleWidth(), double(sample.width()));
        QVERIFY(tabTo(form3.Command1));
        QTest::keyClick(form3.Command1, Qt::Key_Space); // Geri Dön
        QVERIFY(QTest::qWaitForWindowExposed(form1));
        QVERIFY(!form1->hasPictureWaitingForImport());
        // The focus is back on the button that opened the file window.
        QTRY_COMPARE(QApplication::focusWidget(), form1->Command5);

        // Tab stops at the checked option alone; the arrows choose.
        for (QRadioButton *unchecked : {form1->Option2, form1->Option3, form1->Option9})
            QVERIFY(!(unchecked->focusPolicy() & Qt::TabFocus));
        QVERIFY(tabTo(form1->Option1));
        QTest::keyClick(form1->Option1, Qt::Key_Down);
        QVERIFY(form1->Option2->isChecked());
        QCOMPARE(QApplication::focusWidget(), form1->Option2);
        QVERIFY(tabTo(form1->Command1));
        QTest::keyClick(form1->Command1, Qt::Key_Space); // İŞL&E: Negatif
        const PackedColour before = form1->Picture1->surface().Point(3, 3), after = form1->Picture2->surface().Point(3, 3);
        QCOMPARE(redOf(after), 255 - redOf(before));

        QVERIFY(tabTo(form1->Picture2));
        QTest::keyClick(form1->Picture2, Qt::Key_Return);
        QVERIFY(form1->lesson().pinnedPixel());
        QVERIFY(form1->sidePanel->isVisible());
        LensGrid *grid = form1->lesson().lensPanel()->grid;
        QVERIFY(tabTo(grid));
        QTest::keyClick(grid, Qt::Key_Right);
        QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(grid)->focusChild();
        QVERIFY(cell);
        const QPoint at = *form1->lesson().pinnedPixel() + QPoint(1, 0);
        QVERIFY2(
            cell->text(QAccessible::Name).contains(QStringLiteral("sonra %1").arg(redOf(form1->Picture2->surface().Point(at.x(), at.y())))),
            qPrintable(cell->text(QAccessible::Name)));
        // The working, read from its start.
        QPlainTextEdit *working = form1->lesson().lensPanel()->working;
        QVERIFY(tabTo(working));
        QTRY_COMPARE(working->textCursor().position(), 0); // once the focus has been told
        QTest::keyClick(working, Qt::Key_Down);
        QVERIFY(working->textCursor().position() > 0);
        QCOMPARE(mouse.count, 0);
    }

    // A window opened from a button gives the focus back to it when it
    // closes, by its button or Escape.
    void theFocusGoesBackToTheOpener()
    {
        QVERIFY(program->savePicture(makePicture(6, 5, variedColour)));
        struct Case
        {
            const char *name;
            std::function<QWidget *()> opener;    // focused, then pressed with Space
            std::function<QWidget *()> window;    // what it opens
            std::function<void(QWidget *)> close; // as the user closes it
        };
        const auto escape = [](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); };
        const std::vector<Case> cases = {
            {"Adres, then Escape", [&] { return form1->Command3; }, [&] { return &windows().zuadres(); }, escape},
            {"Adres, then Kapat", [&] { return form1->Command3; }, [&] { return &windows().zuadres(); },
             [&](QWidget *) { QTest::keyClick(windows().zuadres().Command1, Qt::Key_Space); }},
            {"Değiştir, then Geri Dön", [&] { return form1->Command5; }, [&] { return &windows().form3(); },
             [&](QWidget *) {
                 windows().form3().File1->setFocus();
                 QTest::keyClick(windows().form3().File1, Qt::Key_Home);
                 QTest::keyClick(windows().form3().Command1, Qt::Key_Space);
             }},
            {"İŞL&E of Siyah / Beyaz, then its close button",
             [&] {
                 form1->Option7->setChecked(true);
                 return form1->Command1;
             },
             [&] { return &windows().form4(); }, [&](QWidget *) { QTest::keyClick(windows().form4().Command1, Qt::Key_Space); }},
            {"F1 on a slider, then Escape", [&] { return form1->HScroll2; }, [&] { return &windows().help(); }, escape},
        };
        for (const Case &c : cases) {
            QWidget *opener = c.opener();
            opener->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), opener);
            if (qobject_cast<QAbstractButton *>(opener))
                QTest::keyClick(opener, Qt::Key_Space);
            else
                QTest::keyClick(opener, Qt::Key_F1);
            QWidget *window = c.window();
            QVERIFY2(QTest::qWaitForWindowExposed(window), c.name);
            QTRY_VERIFY2(QApplication::focusWidget() && QApplication::focusWidget()->window() == window, c.name);
            c.close(window);
            // Hidden, or (the file window after "Geri Dön") left open behind the main one.
            QTRY_VERIFY2(QApplication::activeWindow() != window, c.name);
            QTRY_VERIFY2(QApplication::focusWidget() == opener, c.name);
        }
    }

    // Scaled up, as a low-vision student sets the desktop: the lesson panel
    // goes under the controls where it cannot stand beside them, and the
    // window scrolls one way only, with the panel within the window's width.
    void aScaledWindowScrollsOneWayOnly_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("beside");
        QTest::newRow("1366 x 768 at 150 %") << QSize(1366, 768) << 1.5 << false;
        QTest::newRow("1920 x 1080 at 200 %") << QSize(1920, 1080) << 2.0 << false;
        QTest::newRow("1280 x 1024 at 125 %") << QSize(1280, 1024) << 1.25 << true;
        QTest::newRow("1024 x 768 at 100 %") << QSize(1024, 768) << 1.0 << true;
        QTest::newRow("2560 x 1440 at 200 %") << QSize(2560, 1440) << 2.0 << true;
    }
    void aScaledWindowScrollsOneWayOnly()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QFETCH(bool, beside);
        // The window's room in its own pixels: the screen less the title, the
        // pixel panel's line and the status bar.
        const QSize viewport(int(screen.width() / scale), int(screen.height() / scale) - 97);
        for (const QSize picture : {QSize(3, 2), QSize(100, 80), QSize(501, 501)}) {
            PhotoLayoutSizes sizes = PhotoLayoutSizes::design();
            sizes.viewport = viewport;
            sizes.scrollBarExtent = 16;
            sizes.original = sizes.processed = picture;
            sizes.zoomChoice = zoomForPicture(1.0, false, picture, photoRoom(viewport, 16, true)).value_or(1.0);
            sizes.sidePanelShown = true;
            const PhotoLayout layout = layOutPhotos(sizes);
            const QString where = QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height());
            QCOMPARE(sidePanelFitsBeside(viewport.width(), 16), beside);
            // No scrolling across: the canvas, and the upright bar beside it when
            // it is taller than the window, within the window's width.
            const int upright = layout.canvas.height() > viewport.height() ? 16 : 0;
            QVERIFY2(layout.canvas.width() + upright <= viewport.width(),
                     qPrintable(where + QStringLiteral(": canvas %1 wide in %2").arg(layout.canvas.width()).arg(viewport.width())));
            QVERIFY2(layout.sidePanel.left() >= 0 && layout.sidePanel.right() < viewport.width() - upright, qPrintable(where));
            QVERIFY(layout.sidePanel.width() >= sidePanelWidth(viewport.width()));
            const QRect below = sizes.belowPhotos.translated(0, layout.controlsDown);
            if (beside)
                QVERIFY2(layout.sidePanel.left() > layout.processedBox.right(), qPrintable(where));
            else
                QVERIFY2(layout.sidePanel.top() > below.bottom() && layout.sidePanel.top() > layout.processedBox.bottom(),
                         qPrintable(where));
        }
    }

    // The focused button, box or choice carries a frame 2 px wide in the
    // highlight colour, which goes with the focus.
    void theFocusMarkIsTwoPixelsWide()
    {
        const QColor mark = form1->palette().color(QPalette::Highlight);
        const auto markedColumns = [&](QWidget *control) {
            const QImage shot = control->grab().toImage();
            int columns = 0;
            for (int x = 0; x < 4; ++x)
                columns += shot.pixelColor(x, shot.height() / 2) == mark;
            return columns;
        };
        for (QWidget *control : std::initializer_list<QWidget *>{form1->Command4, form1->Command1, form1->Text2, form1->zoomBox,
                                                                 form1->Option1, form1->sidePanelButton}) {
            const QString name = control->objectName();
            form1->Command7->setFocus();
            control->window()->activateWindow();
            control->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY2(control->hasFocus(), qPrintable(name));
            QVERIFY2(markedColumns(control) >= 2, qPrintable(name));
            control->clearFocus();
            QVERIFY2(markedColumns(control) < 2, qPrintable(name));
        }
    }

    // A histogram read as text and walked bar by bar from the keyboard: its
    // summary counts the captured pixels and their mean, the bar under the
    // keys tells its count, and Enter chooses it as a click does.
    void aHistogramIsReadAndWalkedByTheKeyboard()
    {
        // Red 10 x + y: twelve captured pixels (x 1..4, y 1..3), each its own value.
        QVERIFY(program->importPicture(makePicture(5, 4, [](int x, int y) { return packColour(10 * x + y, 0, 0); })));
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        HistogramPanel &panel = *form1->lesson().histogramPanel();
        form1->sidePanel->setCurrentWidget(&panel);
        HistogramPlot *red = panel.original[0];
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(red);
        QCOMPARE(iface->role(), QAccessible::Chart);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Orijinal, Kırmızı"));
        double sum = 0;
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 3; ++y)
                sum += 10 * x + y;
        const QString summary = QStringLiteral("12 piksel, ortalama %1").arg(QLocale().toString(sum / 12, 'f', 1));
        QVERIFY2(iface->text(QAccessible::Value).startsWith(summary), qPrintable(iface->text(QAccessible::Value)));

        red->setFocus(Qt::TabFocusReason);
        QTest::keyClick(red, Qt::Key_Home);
        QCOMPARE(red->hoveredValue(), std::optional(0));
        QTest::keyClick(red, Qt::Key_End);
        QTest::keyClick(red, Qt::Key_Right); // no further than 255
        QCOMPARE(red->hoveredValue(), std::optional(255));
        QTest::keyClick(red, Qt::Key_PageDown);
        QCOMPARE(red->hoveredValue(), std::optional(239));
        QTest::keyClick(red, Qt::Key_Home);
        for (int n = 0; n < 21; ++n)
            QTest::keyClick(red, Qt::Key_Right);
        QVERIFY2(iface->text(QAccessible::Value).endsWith(QStringLiteral("çubuk 21: 1 piksel.")),
                 qPrintable(iface->text(QAccessible::Value)));
        QTest::keyClick(red, Qt::Key_Left);
        QVERIFY2(iface->text(QAccessible::Value).endsWith(QStringLiteral("çubuk 20: 0 piksel.")),
                 qPrintable(iface->text(QAccessible::Value)));
        QTest::keyClick(red, Qt::Key_Right);
        QTest::keyClick(red, Qt::Key_Return);
        QVERIFY(panel.choice());
        QCOMPARE(panel.choice()->processed, false);
        QCOMPARE(panel.choice()->channel, 0);
        QCOMPARE(panel.choice()->value, 21);
    }

    // Practice by the keyboard: "Başla" and "Sonraki" bring the focus to the
    // first answer box of the new question, its text selected for typing,
    // and the box is named by its label and described by the question.
    void eachQuestionTakesTheFocusToItsAnswer()
    {
        QVERIFY(program->importPicture(makePicture(30, 22, variedColour)));
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        auto *practice = form1->findChild<PracticePanel *>(QStringLiteral("practicePanel"));
        form1->sidePanel->setCurrentWidget(practice);
        auto *start = practice->findChild<QPushButton *>(QStringLiteral("practiceStart"));
        auto *next = practice->findChild<QPushButton *>(QStringLiteral("practiceNext"));
        auto *answer = practice->findChild<QSpinBox *>(QStringLiteral("practiceAnswer0"));
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Space);
        QVERIFY(practice->round());
        for (int question = 1; question <= 3; ++question) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(answer));
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(answer);
            QVERIFY(!iface->text(QAccessible::Name).isEmpty());
            QCOMPARE(iface->text(QAccessible::Description), practiceQuestionText(practice->round()->question()));
            // Typed at once: the box's 0 is replaced, not added to.
            QTest::keyClicks(answer, QStringLiteral("7"));
            QCOMPARE(answer->value(), 7);
            QVERIFY(tabTo(next));
            QTest::keyClick(next, Qt::Key_Space);
        }
    }
};

QTEST_MAIN(Accessibility)
#include "accessibility_test.moc"
