// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/addresswindow.h"

#include "ui/classic.h"
#include "ui/mainwindow.h"
#include "ui/windows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSettings>
#include <QTextBlockFormat>
#include <QTextCursor>

// The card's texts and pictures are compiled into the ui library; a static
// library must register them itself.
static void registerCardResources()
{
    // Stands at global scope because Q_INIT_RESOURCE does not work inside a namespace. Its
    // argument is the base name of the resource collection, so renaming that collection means
    // changing this line too.
    Q_INIT_RESOURCE(adres);
}

namespace {

// A locked text box: the text can be selected and copied, not changed.
QTextEdit *cardText(QWidget *parent, const char *name, const QString &text, const QRect &geometry, const QFont &font)
{
    auto *control = new QTextEdit(parent);
    control->setAcceptRichText(false);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->setFont(font);
    control->setPlainText(text);
    control->setReadOnly(true);
    // Comes after setReadOnly(), which resets the interaction flags and would drop selection by
    // keyboard.
    control->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    control->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A cursor of its own on the document, so the box itself shows no selection. The text has to
    // be in place first: each line is a separate block, and the alignment is merged only into
    // blocks that exist at this point.
    QTextCursor all(control->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    return control;
}

QLabel *icon(QWidget *parent, const char *name, const QString &resource, const QRect &geometry)
{
    auto *control = new QLabel(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->setPixmap(QPixmap(resource));
    control->setAlignment(Qt::AlignCenter);
    return control;
}

} // namespace

// Builds the whole card once; every control is a child of the window, so Qt deletes them with it.
// Only a reference to `windows` is kept, so that object must outlive this one.
AddressWindow::AddressWindow(Windows &windows) : windows_(windows)
{
    // Escape closes the window, as its close box does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // Must run before the first ":/adres/" path is read; otherwise the pictures would be null and
    // the card's lines empty.
    registerCardResources();
    setObjectName(QStringLiteral("zuadres"));
    setWindowTitle(tr("  Adresler "));
    const QIcon windowIcon(QStringLiteral(":/adres/pencere.png"));
    setWindowIcon(windowIcon);
    setFont(windowFont());
    setWindowColour(this, bgrColour(0x00FFFFC0));
    setGeometry(twipRect(2340, 1440, 7485, 4305));
    // Follows setGeometry(), whose size it freezes. The controls stand at fixed rectangles with no
    // layout, so they could not follow a resize.
    setFixedSize(size());

    const QSettings card(QStringLiteral(":/adres/kart.ini"), QSettings::IniFormat);
    // Reads one entry of the [kart] section: line("ad") looks up "kart/ad". A missing key gives an
    // empty string. A value containing a comma has to be quoted in the INI file, as QSettings
    // otherwise reads it as a list, which toString() turns into an empty string.
    auto line = [&](const char *key) { return card.value(QStringLiteral("kart/") + QLatin1String(key)).toString(); };

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipRect(4440, 360, 2775, 3615));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    // Stretches the photograph to the frame without keeping its proportions, so a replacement
    // looks right only if its shape is close to 2775 : 3615.
    Picture1->setScaledContents(true);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/adres/foto.jpg")));

    Command1 = new QPushButton(windowIcon, tr("&Kapat"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipRect(1800, 3360, 1335, 615));
    Command1->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Command1->setIconSize(QSize(16, 16));
    Command1->setAutoDefault(false);
    setColours(Command1, bgrColour(0x00C0C000));
    Command1->setToolTip(tr("Kapat: ana pencereye döner (Esc)"));
    connect(Command1, &QPushButton::clicked, this, &AddressWindow::command1Click);

    // Five entries, each ended by a newline, so the box gets five lines and an empty sixth. A
    // missing entry leaves its line blank and the others stay where they are.
    const QString lines = line("ad") + u'\n' + line("kurum") + u'\n' + line("bolum") + u'\n' + line("unvan") + u'\n' + line("adres")
                          + u'\n';
    Text1 = cardText(this, "Text1", lines, twipRect(840, 360, 3375, 1215), classicFont(QStringLiteral("Arial"), 9, true));
    setColours(Text1, bgrColour(0x00C0E0FF), bgrColour(0x00C00000));
    Text2 = cardText(this, "Text2", line("eposta1") + u'\n' + line("eposta2") + u'\n', twipRect(840, 1935, 3383, 495),
                     classicFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setColours(Text2, systemColour(24));
    Text3 = new QLineEdit(line("web"), this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(twipRect(840, 2775, 3368, 310));
    Text3->setFont(classicFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Text3->setAlignment(Qt::AlignCenter);
    Text3->setReadOnly(true);
    Text3->setToolTip(tr("Web adresi: seçip kopyalayabilirsiniz"));
    setColours(Text3, bgrColour(0x00C0FFC0));

    Image3 = icon(this, "Image3", QStringLiteral(":/adres/kart.png"), twipRect(180, 720, 480, 480));
    Image1 = icon(this, "Image1", QStringLiteral(":/adres/eposta.png"), twipRect(195, 1905, 480, 480));
    Image2 = icon(this, "Image2", QStringLiteral(":/adres/web.png"), twipRect(195, 2655, 480, 480));

    // What a screen reader says of the card's texts and pictures.
    Text1->setAccessibleName(tr("Adres"));
    Text2->setAccessibleName(tr("E-posta adresleri"));
    Text3->setAccessibleName(tr("Web adresi"));
    Picture1->setAccessibleName(tr("Fotoğraf"));
    Image3->setAccessibleName(tr("Adres kartı"));
    Image1->setAccessibleName(tr("E-posta"));
    Image2->setAccessibleName(tr("Web"));

    // Each call puts its second control right after its first, so the pairs must be given in chain
    // order: Command1, Text1, Text2, Text3.
    QWidget::setTabOrder(Command1, Text1);
    QWidget::setTabOrder(Text1, Text2);
    QWidget::setTabOrder(Text2, Text3);
}

void AddressWindow::command1Click()
{
    // Hides rather than closes, since closeEvent() itself calls this method. The window and its
    // contents stay alive and can be shown again.
    hide();
    windows_.form1().show();
}

void AddressWindow::closeEvent(QCloseEvent *event)
{
    // Refusing the event keeps Qt from closing the window itself; command1Click() then hides it
    // and brings back the main one. The caller of close() therefore gets false although the window
    // has left the screen.
    event->ignore();
    command1Click();
}
