// goruntu-toplu: applies one effect of the windowed program to many pictures.

#include "batch/render.h"
#include "surface/picturefile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <cstdio>
#include <unistd.h>

namespace {

const char *const kHelp = R"(Kullanım: goruntu-toplu [seçenekler] GİRDİ... -o ÇIKTI

Her GİRDİ bir resim dosyası ya da bir klasördür (klasörün BMP, JPG ve GIF
dosyaları, büyük-küçük harf fark etmeden). Her resim, pencereli programdaki
gibi 501 x 501'e sığdırılır, ikilik rakam dizileriyle çalışma alanına alınır,
seçilen efektle bir kez işlenir ve yazılır.

  -e, --efekt AD|1..9        efekt: Pozitif, Negatif, "Alt üst", "Ayna görüntüsü",
                             "Buzlu cam", "Renk aralığı", "Siyah / Beyaz",
                             "Kenar çizgileri", Erozyon (varsayılan Pozitif)
      --parlaklik N          parlaklık, -255..255 (0)
      --kirmizi N, --yesil N, --mavi N
                             kanal filtreleri, -255..255 (0)
      --mozaik METİN         mozaik büyüklüğü (2); 1..4 dışı: ileti ve 2
      --alt-sinir METİN      renk aralığının alt sınırı (64)
      --ust-sinir METİN      renk aralığının üst sınırı (128)
      --erozyon METİN        erozyon derinliği (3)
  -o, --cikti YOL            tek girdi için .bmp ya da .png dosyası; yoksa klasör
      --bicim bmp|png        klasöre yazarken dosya biçimi (bmp)
  -h, --yardim               bu yardım

"Siyah / Beyaz" beş dosya yazar: AD-orijinal, -ortalama, -kirmizi, -yesil, -mavi.
Çıkış durumu: 0 hepsi yazıldı, 1 bir kısmı yazılamadı, 2 kullanım hatası.

Usage: goruntu-toplu [options] INPUT... -o OUTPUT
Applies one effect of the windowed program to pictures and folders of pictures.
English aliases: --effect, --brightness, --red, --green, --blue, --mosaic,
--lower, --upper, --erosion, --output, --format, --help. The processed photo
equals, pixel for pixel, the same area of the windowed program's processed photo.
)";

const char *const kEffects[] = {"Pozitif", "Negatif", "Alt üst", "Ayna görüntüsü", "Buzlu cam",
                                "Renk aralığı", "Siyah / Beyaz", "Kenar çizgileri", "Erozyon"};

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Lower case without Turkish letters, blanks, slashes or dashes: "Alt üst" and "alt-ust" meet.
QString folded(const QString &name)
{
    static const QString from = QStringLiteral("çğıİöşüÇĞÖŞÜI");
    static const QString to = QStringLiteral("cgiiosucgosui");
    QString out;
    for (QChar c : name) {
        const qsizetype at = from.indexOf(c);
        const QChar plain = at >= 0 ? to[at] : c.toLower();
        if (plain != u' ' && plain != u'/' && plain != u'-' && plain != u'_')
            out += plain;
    }
    return out;
}

int effectNumber(const QString &text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= 9 ? number : 0;
    for (int n = 0; n < 9; ++n)
        if (folded(text) == folded(QString::fromUtf8(kEffects[n])))
            return n + 1;
    return 0;
}

bool sliderValue(const QCommandLineParser &parser, const QString &name, int &value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    value = parser.value(name).toInt(&ok);
    if (ok && value >= -255 && value <= 255)
        return true;
    say(QStringLiteral("--%1: “%2” geçersiz; -255 ile 255 arasında bir tam sayı olmalı.").arg(name, parser.value(name)));
    return false;
}

// The pictures named on the command line: files as given, folders by their pictures.
QStringList picturesOf(const QStringList &inputs)
{
    QStringList pictures;
    for (const QString &input : inputs) {
        const QFileInfo info(input);
        if (info.isDir()) {
            const QStringList names = QDir(input).entryList({"*.BMP", "*.JPG", "*.GIF"}, QDir::Files | QDir::Hidden,
                                                           QDir::Name | QDir::IgnoreCase);
            for (const QString &name : names)
                pictures << QDir(input).filePath(name);
        } else {
            pictures << input;
        }
    }
    return pictures;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({
        {{"e", "efekt", "effect"}, "", "ad"},
        {{"parlaklik", "brightness"}, "", "n"},
        {{"kirmizi", "red"}, "", "n"},
        {{"yesil", "green"}, "", "n"},
        {{"mavi", "blue"}, "", "n"},
        {{"mozaik", "mosaic"}, "", "metin"},
        {{"alt-sinir", "lower"}, "", "metin"},
        {{"ust-sinir", "upper"}, "", "metin"},
        {{"erozyon", "erosion"}, "", "metin"},
        {{"o", "cikti", "output"}, "", "yol"},
        {{"bicim", "format"}, "", "bicim"},
        {{"h", "yardim", "help"}, ""},
    });
    if (!parser.parse(app.arguments())) {
        say(parser.errorText());
        return 2;
    }
    if (parser.isSet("yardim")) {
        std::fputs(kHelp, stdout);
        return 0;
    }

    RunInputs inputs;
    if (parser.isSet("efekt") && !(inputs.selectedOption = effectNumber(parser.value("efekt")))) {
        say(QStringLiteral("--efekt: “%1” bilinmiyor; bir efektin adı ya da 1..9 olmalı.").arg(parser.value("efekt")));
        return 2;
    }
    if (!sliderValue(parser, "parlaklik", inputs.brightness) || !sliderValue(parser, "kirmizi", inputs.redFilter)
        || !sliderValue(parser, "yesil", inputs.greenFilter) || !sliderValue(parser, "mavi", inputs.blueFilter))
        return 2;
    if (parser.isSet("mozaik"))
        inputs.mosaicText = parser.value("mozaik");
    if (parser.isSet("alt-sinir"))
        inputs.lowerText = parser.value("alt-sinir");
    if (parser.isSet("ust-sinir"))
        inputs.upperText = parser.value("ust-sinir");
    if (parser.isSet("erozyon"))
        inputs.erosionText = parser.value("erozyon");

    const QStringList pictures = picturesOf(parser.positionalArguments());
    if (pictures.isEmpty() || !parser.isSet("cikti")) {
        say(QStringLiteral("Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir."));
        return 2;
    }
    const QString output = parser.value("cikti");
    const QString outputSuffix = QFileInfo(output).suffix().toLower();
    const bool toFile = pictures.size() == 1 && (outputSuffix == u"bmp" || outputSuffix == u"png")
                        && !QFileInfo(output).isDir();
    QByteArray format = toFile ? outputSuffix.toLatin1() : parser.value("bicim").toLower().toLatin1();
    if (format.isEmpty())
        format = "bmp";
    if (format != "bmp" && format != "png") {
        say(QStringLiteral("--bicim: “%1” bilinmiyor; bmp ya da png olmalı.").arg(QString::fromLatin1(format)));
        return 2;
    }
    if (!toFile && !QDir().mkpath(output)) {
        say(QStringLiteral("“%1” klasörü oluşturulamadı.").arg(output));
        return 2;
    }

    QSet<QString> inputPaths;
    for (const QString &picture : pictures)
        inputPaths.insert(QFileInfo(picture).absoluteFilePath());

    const bool terminal = isatty(fileno(stderr));
    int written = 0, failed = 0;
    for (qsizetype n = 0; n < pictures.size(); ++n) {
        const QString &path = pictures[n];
        const QString name = QFileInfo(path).fileName();
        if (terminal)
            std::fprintf(stderr, "\r[%lld/%lld] %3lld%% %s\033[K", (long long)n + 1, (long long)pictures.size(),
                         (long long)(100 * n / pictures.size()), name.toLocal8Bit().constData());
        auto problem = [&](const QString &reason) {
            if (terminal)
                std::fputs("\n", stderr);
            say(QStringLiteral("“%1”: %2").arg(path, reason));
            ++failed;
        };

        const LoadedPicture loaded = loadPicture(path, ImageWorkspace::kLargestPicture);
        if (!loaded.ok()) {
            problem(loaded.error);
            continue;
        }
        if (loaded.scaled())
            say(QStringLiteral("“%1”: %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.")
                    .arg(path).arg(loaded.originalSize.width()).arg(loaded.originalSize.height())
                    .arg(loaded.picture.width()).arg(loaded.picture.height()));

        const Rendering rendering = renderPicture(loaded.picture, inputs);
        if (rendering.mosaicMessage)
            say(QStringLiteral("Dikkat! Mozaik büyüklüğü 1...4 arasında olabilir. (“%1”: 2 ile devam)").arg(name));

        const QString base = toFile ? QFileInfo(output).absolutePath() + u'/' + QFileInfo(output).completeBaseName()
                                    : QDir(output).filePath(QFileInfo(path).completeBaseName());
        bool ok = true;
        for (std::size_t k = 0; k < rendering.images.size() && ok; ++k) {
            QString target = rendering.images.size() == 1 ? base : base + u'-' + QLatin1String(kBlackWhiteNames[k]);
            target += u'.' + QString::fromLatin1(format);
            if (toFile && rendering.images.size() == 1)
                target = output;
            if (inputPaths.contains(QFileInfo(target).absoluteFilePath())) {
                problem(QStringLiteral("çıktı “%1” bir girdinin yerine yazılmaz.").arg(target));
                ok = false;
                break;
            }
            const QString error = savePicture(rendering.images[k], target, format.constData());
            if (!error.isEmpty()) {
                problem(QStringLiteral("“%1” yazılamadı: %2").arg(target, error));
                ok = false;
            }
        }
        if (ok)
            ++written;
    }
    if (terminal)
        std::fputs("\r\033[K", stderr);
    say(QStringLiteral("%1 resim: %2 yazıldı, %3 yazılamadı.").arg(pictures.size()).arg(written).arg(failed));
    return failed == 0 ? 0 : 1;
}
