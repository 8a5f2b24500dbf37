// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// What a screen reader is told without the focus moving: practice's
// feedback, the pinned pixel and slow motion's pause, each a notification
// that shows with its line. Qt sends accessibility events only while a
// desktop accessibility bus listens, so this program runs on a display and
// a bus of its own (accessibility_bus_test.sh); the test's own backend
// takes the events before they reach the bus.

#include "guitest.h"

#include "../fixtures.h"
#include "effects/practice.h"
#include "effects/practiceround.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/practicepanel.h"
#include "ui/slowmotion.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// What the program told assistive technology while the test listened:
// each event with its object's role and name as they were when it was sent.
struct HeardEvent
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QPointer<QObject> object;
};
std::vector<HeardEvent> heard;
void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    heard.push_back(
        {event->type(), iface ? iface->role() : QAccessible::NoRole, iface ? iface->text(QAccessible::Name) : QString(), event->object()});
}
// The lines said since the last clear: a notification shown with its text.
QStringList announced()
{
    QStringList lines;
    for (const HeardEvent &event : heard)
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            lines << event.name;
    return lines;
}

} // namespace

class Announcements : public WindowTest
{
    Q_OBJECT

private:
    void start() override
    {
        WindowTest::start();
        // The bridge to the bus turns accessibility on once it has connected.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bus listens", 5000);
        QVERIFY(program->importPicture(makePicture(30, 22, variedColour)));
        heard.clear();
        QAccessible::installUpdateHandler(listen);
    }
    void finish() override { QAccessible::installUpdateHandler(nullptr); }

private slots:
    // After "Başla" the focus comes to the first answer box only once the
    // question stands: its text set and the boxes shown, so a screen reader
    // meets the box as the focus with its question, not as a change.
    void theFirstQuestionIsShownBeforeTheFocus()
    {
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        auto *practice = form1->findChild<PracticePanel *>(QStringLiteral("practicePanel"));
        QVERIFY(practice);
        form1->sidePanel->setCurrentWidget(practice);
        auto *start = practice->findChild<QPushButton *>(QStringLiteral("practiceStart"));
        auto *question = practice->findChild<QLabel *>(QStringLiteral("practiceQuestion"));
        auto *first = practice->findChild<QSpinBox *>(QStringLiteral("practiceAnswer0"));
        QVERIFY(start && question && first);
        QVERIFY(!first->isVisible());
        // No window manager under the bus's X server: the window is made the active one here.
        QApplication::setActiveWindow(form1);
        start->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(start));

        heard.clear();
        QTest::keyClick(start, Qt::Key_Space);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(first));
        QCoreApplication::processEvents();
        QVERIFY(practice->round());

        QStringList order;
        for (const HeardEvent &h : heard)
            order << QStringLiteral("%1 %2").arg(int(h.type), 0, 16).arg(h.object ? h.object->objectName() : QStringLiteral("-"));
        const auto at = [&](QAccessible::Event type, const QObject *object) {
            for (std::size_t i = 0; i < heard.size(); ++i)
                if (heard[i].type == type && heard[i].object == object)
                    return int(i);
            return -1;
        };
        const int focus = at(QAccessible::Focus, first);
        QVERIFY2(focus >= 0, qPrintable(order.join(u'\n')));
        // No other focus on the way: the button pressed hands it to the box.
        for (int i = 0; i < focus; ++i)
            QVERIFY2(heard[std::size_t(i)].type != QAccessible::Focus, qPrintable(order.mid(i).join(u'\n')));
        // The question's text and every box's showing before the focus.
        const int text = at(QAccessible::NameChanged, question);
        QVERIFY2(text >= 0 && text < focus, qPrintable(order.join(u'\n')));
        for (int c = 0; c < 3; ++c) {
            auto *box = practice->findChild<QSpinBox *>(QStringLiteral("practiceAnswer%1").arg(c));
            if (!box->isVisible())
                continue;
            const int shown = at(QAccessible::ObjectShow, box);
            QVERIFY2(shown >= 0 && shown < focus, qPrintable(order.mid(std::max(0, shown)).join(u'\n')));
        }
        // The box's 0 selected for typing over, told after the focus, never before it.
        int selected = -1;
        for (int i = 0; i < int(heard.size()); ++i)
            if (heard[std::size_t(i)].type == QAccessible::TextSelectionChanged && heard[std::size_t(i)].object
                && (heard[std::size_t(i)].object == first || heard[std::size_t(i)].object->parent() == first)) {
                QVERIFY2(i > focus, qPrintable(order.mid(i).join(u'\n')));
                selected = i;
            }
        QVERIFY2(selected > focus, qPrintable(order.mid(focus).join(u'\n')));
        auto *edit = first->findChild<QLineEdit *>();
        QVERIFY(edit && edit->selectedText() == edit->text());
        // The box the focus comes to reads as the question.
        QCOMPARE(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Description),
                 practiceQuestionText(practice->round()->question()));
    }

    void practiceFeedbackIsSaid()
    {
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        auto *practice = form1->findChild<PracticePanel *>(QStringLiteral("practicePanel"));
        QVERIFY(practice);
        form1->sidePanel->setCurrentWidget(practice);
        heard.clear();
        QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("practiceStart")), Qt::LeftButton);
        QVERIFY(practice->round());
        // The first question, its title and its text.
        const QStringList first = announced();
        QCOMPARE(first.size(), 1);
        QVERIFY2(first[0].contains(QStringLiteral("soru 1 /")) && first[0].endsWith(practiceQuestionText(practice->round()->question())),
                 qPrintable(first[0]));
        // A wrong answer: every box one more than the answer.
        const PracticeQuestion &q = practice->round()->question();
        for (int c = 0; c < 3; ++c) {
            auto *box = practice->findChild<QSpinBox *>(QStringLiteral("practiceAnswer%1").arg(c));
            box->setValue(q.answer[std::size_t(q.form == AnswerForm::Channel ? q.channel : c)] + 1);
        }
        heard.clear();
        QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("practiceCheck")), Qt::LeftButton);
        // What the feedback line shows is said, as it is: wrong, and why.
        auto *feedback = practice->findChild<QLabel *>(QStringLiteral("practiceFeedback"));
        QVERIFY(feedback);
        QVERIFY2(feedback->text().startsWith(QStringLiteral("Yanlış.")), qPrintable(feedback->text()));
        QCOMPARE(announced(), QStringList{feedback->text()});
        // "Sonraki": the right answer of the question left, then the new one's title.
        heard.clear();
        QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("practiceNext")), Qt::LeftButton);
        const QStringList next = announced();
        QCOMPARE(next.size(), 1);
        QVERIFY2(next[0].contains(QStringLiteral("soru 2 /")), qPrintable(next[0]));
    }

    void thePinAndItsMovesAreSaid()
    {
        QTest::mouseClick(form1->Command1, Qt::LeftButton); // Pozitif: the lens tells its colour
        heard.clear();
        form1->Picture2->setFocus();
        QTest::keyClick(form1->Picture2, Qt::Key_Return);
        const std::optional<QPoint> middle = form1->lesson().pinnedPixel();
        QVERIFY(middle);
        QTest::keyClick(form1->Picture2, Qt::Key_Right);
        const QStringList lines = announced();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Piksel (%1, %2) sabitlendi, Pozitif").arg(middle->x()).arg(middle->y())),
                 qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("Piksel (%1, %2)").arg(middle->x() + 1).arg(middle->y())), qPrintable(lines[1]));
        // With the colour the processed photo shows there.
        const PackedColour shown = form1->Picture2->surface().Point(middle->x() + 1, middle->y());
        QVERIFY2(
            lines[1].contains(QStringLiteral("kırmızı %1, yeşil %2, mavi %3").arg(redOf(shown)).arg(greenOf(shown)).arg(blueOf(shown))),
            qPrintable(lines[1]));
    }

    void aSlowRunsPauseIsSaidOnce()
    {
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        SlowMotionBar *bar = form1->lesson().slowMotionBar();
        bar->enabled->setChecked(true);
        bar->pauseButton->setChecked(false);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Running);
        heard.clear();
        bar->pauseButton->click();
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Paused);
        const QStringList lines = announced();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Duraklatıldı")), qPrintable(lines[0]));
        QCOMPARE(lines[0], bar->status->text());
    }

    // From outside, as an assistive technology: another process walks the
    // program's tree on the accessibility bus and finds the main window as
    // a frame with its controls named, the photos as pictures.
    void theBusShowsTheNamedControlsFromOutside()
    {
        QProcess walk;
        // The walk is this test's tool, not the program: where the build
        // checks for leaks, the objects Qt's D-Bus keeps to the end of a
        // process are not held against it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0") : sanitizer + QStringLiteral(":detect_leaks=0"));
        walk.setProcessEnvironment(environment);
        walk.start(QStringLiteral(GORUNTU_ATSPI_WALK), {QCoreApplication::applicationName()});
        // The program answers the walk's questions while the test waits.
        QTRY_VERIFY_WITH_TIMEOUT(walk.state() == QProcess::NotRunning, 25000);
        QVERIFY2(walk.exitStatus() == QProcess::NormalExit && walk.exitCode() == 0, walk.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(walk.readAllStandardOutput()).split(u'\n');
        const QString frame = QStringLiteral("frame\t") + form1->windowTitle();
        const QStringList expected = {frame,
                                      QStringLiteral("push button\tİŞLE"),
                                      QStringLiteral("push button\tDeğiştir"),
                                      QStringLiteral("scroll bar\tParlaklık (koyu – açık)"),
                                      QStringLiteral("scroll bar\tKırmızı filtre"),
                                      QStringLiteral("graphic\tOrijinal fotoğraf"),
                                      QStringLiteral("graphic\tİşlenmiş fotoğraf"),
                                      QStringLiteral("radio button\tErozyon"),
                                      QStringLiteral("text\tMozaik büyüklüğü (1–4)")};
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" not among\n") + lines.join(u'\n')));
        // No scroll bar left without a name, the inner ones of texts and lists included.
        QVERIFY2(!lines.contains(QStringLiteral("scroll bar\t")), qPrintable(lines.join(u'\n')));
    }
};

QTEST_MAIN(Announcements)
#include "announcements_test.moc"
