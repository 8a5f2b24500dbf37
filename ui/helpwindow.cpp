// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/helpwindow.h"

#include "effects/effect.h"
#include "effects/effectwords.h"
#include "ui/filelists.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A caption as the windows show it, in quotation marks, without its "&".
QString caption(const char *context, const char *text)
{
    // The lookup must use the source text with its "&", so the mark is removed only after
    // translating: "İŞL&E" is found under that key and shown as “İŞLE”. The result is not
    // HTML-escaped.
    return QStringLiteral("“%1”").arg(QCoreApplication::translate(context, text).remove(u'&'));
}

// Both arguments go into the page as they are, so a caller passes finished HTML and escapes
// anything that could hold "<" or "&" beforehand.
QString section(const QString &heading, const QString &body)
{
    return QStringLiteral("<h2>%1</h2>%2").arg(heading, body);
}

// Each effect: its caption, what it does to a pixel, the sample picture made for it.
QString effectsTable()
{
    // Caption and rule are plain text and are escaped here. The sample picture's name is not, and
    // it is read as Latin-1, so it must stay a simple file name.
    QString rows;
    // The rows follow the order of effectTable(), so an effect added there gets its row without a
    // change here.
    for (const EffectDescription &description : effectTable())
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td><tt>%3</tt></td></tr>")
                    .arg(effectCaption(description.effect).toHtmlEscaped(), effectRule(description.effect).toHtmlEscaped(),
                         QLatin1String(description.samplePicture));
    // The four values go in with one arg() call, which replaces the markers in a single pass. A
    // "%1" that happened to stand in the rows would stay text, whereas chained calls would fill
    // it.
    return QStringLiteral("<table cellpadding=\"3\"><tr><th align=\"left\">%1</th><th align=\"left\">%2</th>"
                          "<th align=\"left\">%3</th></tr>%4</table>")
        .arg(HelpWindow::tr("Efekt"), HelpWindow::tr("Bir piksele ne yapar"), HelpWindow::tr("Örnek resim"), rows);
}

QString keysTable()
{
    // The array holds source texts only: QT_TRANSLATE_NOOP marks a text for the translation tools
    // and hands it back unchanged. The translating happens in the loop below, on each call, so the
    // table follows a change of language. The context must stay "HelpWindow", since
    // HelpWindow::tr() looks there. Entries without the macro, such as "F1", go through tr() too
    // and come back as they are when no translation exists.
    const std::pair<const char *, const char *> keys[] = {
        {"F1", QT_TRANSLATE_NOOP("HelpWindow", "bu yardım (her pencerede)")},
        {"F4", QT_TRANSLATE_NOOP("HelpWindow", "ders panelini açar ya da kapatır")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Alt+E"), QT_TRANSLATE_NOOP("HelpWindow", "efekti çizer (İŞLE)")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Alt+D"), QT_TRANSLATE_NOOP("HelpWindow", "sürgüleri ve mozaik kutusunu geri alır")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Alt+A"), QT_TRANSLATE_NOOP("HelpWindow", "adres penceresi")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Alt+K"), QT_TRANSLATE_NOOP("HelpWindow", "programı bitirir")},
        {"Ctrl+S", QT_TRANSLATE_NOOP("HelpWindow", "işlenmiş fotoğrafı istediğiniz ad ve klasörle kaydeder")},
        {"Ctrl++, Ctrl+−, Ctrl+0", QT_TRANSLATE_NOOP("HelpWindow", "yakınlaştırır, uzaklaştırır, 1:1 gösterir")},
        {QT_TRANSLATE_NOOP("HelpWindow", "oklar"), QT_TRANSLATE_NOOP("HelpWindow", "mercekte sabitlenen pikseli taşır")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Boşluk, →"), QT_TRANSLATE_NOOP("HelpWindow", "ağır çekimi duraklatır, bir adım ilerletir")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Enter, Boşluk"), QT_TRANSLATE_NOOP("HelpWindow", "dosya penceresinde seçili resmi yükler")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Tab, oklar"),
         QT_TRANSLATE_NOOP("HelpWindow", "Tab seçili efekte gelir, oklar başka bir efekt seçer; mercek ızgarasında ve "
                                         "histogramlarda hücreden hücreye, çubuktan çubuğa gider")},
        {"Esc", QT_TRANSLATE_NOOP("HelpWindow", "sabitlenen pikseli bırakır; ikincil pencereleri kapatır")},
    };
    // Keys and descriptions are escaped after translation, so a translator writes plain text and
    // not HTML.
    QString rows;
    for (const auto &[key, what] : keys)
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(HelpWindow::tr(key).toHtmlEscaped(), HelpWindow::tr(what).toHtmlEscaped());
    return QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(rows);
}

} // namespace

// The guide quotes captions through caption(), from the contexts named here, instead of spelling
// them out again in its sentences. Context and text must match the translated source strings
// letter for letter. Otherwise translate() returns the source text, and the guide names a button
// in Turkish while the window shows it in another language.
QString guidePage()
{
    const QString start = caption("ErrorWindow", "Ana Sayfaya Dön");
    const QString change = caption("MainWindow", "Değiştir");
    const QString back = caption("FileSelectionWindow", "Geri Dön");
    // The "&" inside the word belongs to the lookup key and must stay, although the guide shows
    // the caption without it.
    const QString run = caption("MainWindow", "İŞL&E");
    const QString samples = caption("DriveList", "Örnek resimler");
    const QString panel = caption("MainWindow", "Ders paneli");
    const QString practice = caption("MainWindow", "Alıştırma");
    const QString laboratory = caption("MainWindow", "Deney");
    QString page = QStringLiteral("<h1>%1</h1><p>%2</p>")
                       .arg(HelpWindow::tr("Görüntü İşleme: kısa kılavuz"),
                            HelpWindow::tr("Program bir resmin her pikselini yakalar, her rengi ikilik rakam dizileriyle kırmızı, "
                                           "yeşil ve mavi kanala ayırır ve bir efekti piksel piksel çizer."));
    // Two levels of markers are at work. Each sentence fills its own %1 and %2 with captions
    // first, and the finished sentences then fill the five list items in one pass. A translation
    // may therefore swap %1 and %2 within its sentence without disturbing the list.
    page += section(HelpWindow::tr("1. Bir resimden bir efekte"),
                    QStringLiteral("<ol><li>%1</li><li>%2</li><li>%3</li><li>%4</li><li>%5</li></ol>")
                        .arg(HelpWindow::tr("İlk pencere, %1, bir hata değildir: programın başlangıç penceresidir. "
                                            "%2 ana pencereyi açar.")
                                 .arg(caption("ErrorWindow", "Hata Mesajı"), start),
                             HelpWindow::tr("%1 dosya seçimi penceresini açar. Sürücü listesinin son satırı %2, programla gelen "
                                            "öğretim resimlerinin klasörüdür. Bir dosyaya tıklayın: resim “Orijinal fotoğraf” "
                                            "kutusunda görünür.")
                                 .arg(change, samples),
                             HelpWindow::tr("%1 resmi çalışma alanına alır: her piksel yakalanır ve kanallarına ayrılır; ilerleme "
                                            "çubuğu sütun sütun ilerler.")
                                 .arg(back),
                             HelpWindow::tr("Ana pencerede bir efekt seçin; sürgüler parlaklığı ve her kanalın filtresini, kutular "
                                            "mozaik büyüklüğünü (1–4), renk aralığının iki sınırını ve erozyon derinliğini "
                                            "ayarlar."),
                             HelpWindow::tr("%1 efekti işlenmiş fotoğrafa çizer. %2 onu “~~deneme.bmp” olarak çalışma "
                                            "klasörüne kaydeder.")
                                 .arg(run, caption("MainWindow", "Yeni Görüntüyü Kaydet"))));
    // The table stands after the paragraph, not inside it, because a table is a block of its own
    // in HTML.
    page += section(HelpWindow::tr("2. Efektler ve örnek resimleri"),
                    QStringLiteral("<p>%1</p>%2")
                        .arg(HelpWindow::tr("Her efekt en iyi kendi örnek resminde görünür; sonuç neredeyse tek renkse durum "
                                            "çubuğu o resmi önerir."),
                             effectsTable()));
    page += section(HelpWindow::tr("3. Bir pikseli anlamak: ders paneli"),
                    QStringLiteral("<p>%1</p><p>%2</p>")
                        .arg(HelpWindow::tr("Bir fotoğrafta bir piksele tıklayın: %1 açılır (F4 ile de) ve %2 sayfası o "
                                            "pikselin komşuluğunu, değerlerini ve efektin hesabını adım adım gösterir. Oklar "
                                            "pikseli taşır, Esc bırakır.")
                                 .arg(panel, caption("MainWindow", "Mercek")),
                             HelpWindow::tr("%1 iki fotoğrafın kanallarını sayar; ağır çekim açıkken efekt ve resmin alımı adım "
                                            "adım çizilir (Boşluk duraklatır, → bir adım ilerletir).")
                                 .arg(caption("MainWindow", "Histogramlar"))));
    // The heading's number is part of the translated text, and the caption is put in afterwards
    // with its quotation marks. In the sentence below, %1 is the page, %2 the hint button and %3
    // the check button, so a translation has to keep these three meanings.
    page += section(HelpWindow::tr("4. %1").arg(practice),
                    QStringLiteral("<p>%1</p>")
                        .arg(HelpWindow::tr("%1 sayfasında program bir piksel seçer, sonucu gizler ve öğrenciden hesaplamasını "
                                            "ister. %2 kuralı, formülü ve bütün hesabı sırayla verir; %3 cevabı dener. Biten her "
                                            "tur çalışma klasöründeki “alistirma-sonuclari.csv” dosyasına eklenir.")
                                 .arg(practice, caption("PracticePanel", "İpucu"), caption("PracticePanel", "Kontrol et"))));
    page += section(HelpWindow::tr("5. %1").arg(laboratory),
                    QStringLiteral("<p>%1</p>")
                        .arg(HelpWindow::tr("%1 sayfasında kendi 3 × 3 ya da 5 × 5 ızgaranızı, ortanca süzgeci, eşik kuralını ve "
                                            "gürültüyü deneyin; hazır ızgaralar (ortalama, Gauss, Sobel …) bir satırla açıklanır; "
                                            "%2 deneyi işlenmiş fotoğrafa çizer.")
                                 .arg(laboratory, caption("LaboratoryPanel", "Uygula"))));
    page += section(HelpWindow::tr("6. Tuşlar"), keysTable());
    return page;
}

QString aboutText(const QString &samples)
{
    // The box shows rich text, so the path is escaped: a folder "A&B" must arrive as "A&amp;B".
    // Separators are changed to the platform's own first. An empty `samples` gives the sentence
    // that no folder was found instead of an empty path.
    const QString where = samples.isEmpty() ? HelpWindow::tr("Örnek resimlerin klasörü bulunamadı.")
                                            : HelpWindow::tr("Örnek resimler: %1").arg(QDir::toNativeSeparators(samples).toHtmlEscaped());
    // GORUNTU_VERSION must expand to a string literal, since QStringLiteral accepts nothing else.
    // The single arg() call also keeps a "%" followed by a digit in the folder's path from being
    // taken for a marker.
    return QStringLiteral("<p><b>%1</b> %2</p><p>%3</p><p>%4</p><p>%5</p>")
        .arg(HelpWindow::tr("Görüntü İşleme"), QStringLiteral(GORUNTU_VERSION),
             HelpWindow::tr("Temel sayısal görüntü işlemeyi öğretmek için küçük bir program."),
             HelpWindow::tr("Lisans: GNU Genel Kamu Lisansı, sürüm 3 ya da (isterseniz) sonraki bir sürümü (GPL-3.0-or-later). "
                            "Telif hakkı Görüntü İşleme geliştiricilerinindir."),
             where);
}

// Builds the widgets and their connections but leaves the guide empty; the page comes with
// showGuide(). The widgets are children of the window and are deleted with it.
HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Yardım — Görüntü İşleme"));
    guide = new QTextBrowser(this);
    guide->setObjectName(QStringLiteral("guide"));
    // A click on a link must not make the browser load another document in place of the guide.
    guide->setOpenLinks(false);
    guide->setAccessibleName(tr("Kılavuz"));
    guide->setToolTip(tr("Kılavuz: bir resimden bir efekte, ders paneli, alıştırma, deney ve tuşlar"));
    aboutButton = new QPushButton(tr("&Hakkında"), this);
    aboutButton->setObjectName(QStringLiteral("aboutButton"));
    aboutButton->setToolTip(tr("Hakkında: sürüm, lisans, örnek resimlerin yeri"));
    closeButton = new QPushButton(tr("Kapat"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setToolTip(tr("Kapat: yardımı kapatır (Esc)"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(aboutButton);
    // The stretch takes the spare width and so pushes the two buttons to opposite ends of the row.
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(guide);
    layout->addLayout(buttons);
    connect(aboutButton, &QPushButton::clicked, this, &HelpWindow::showAbout);
    // close() hides the window, and no delete-on-close attribute is set here, so the same object
    // can be shown again with its About box.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Esc as a QDialog does, so the key needs its own shortcut.
    // It works while this window is the active one.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(720, 640);
}

// Title and button texts are set again along with the page because the constructor wrote them in
// the language of its own time. The method fills the window but does not show it, which is left to
// the caller.
void HelpWindow::showGuide()
{
    setWindowTitle(tr("Yardım — Görüntü İşleme"));
    aboutButton->setText(tr("&Hakkında"));
    closeButton->setText(tr("Kapat"));
    guide->setHtml(guidePage());
}

void HelpWindow::showAbout()
{
    // The box is made on the first call and kept as a child of the window. Only what cannot change
    // is set in this block; title and text are renewed below on each call.
    if (!aboutBox) {
        aboutBox = new QMessageBox(this);
        aboutBox->setObjectName(QStringLiteral("aboutBox"));
        aboutBox->setIconPixmap(QPixmap(QStringLiteral(":/icons/goruntu-isleme-64.png")));
        // The format is fixed so that Qt does not have to guess whether the text is HTML.
        aboutBox->setTextFormat(Qt::RichText);
        aboutBox->setStandardButtons(QMessageBox::Ok);
    }
    aboutBox->setWindowTitle(tr("Hakkında"));
    // The folder is searched for anew at each opening, starting from the program's own folder and
    // not from the current working directory.
    aboutBox->setText(aboutText(samplePicturesFolder(QCoreApplication::applicationDirPath())));
    // Window-modal over the guide, and the call returns at once.
    aboutBox->open();
}
