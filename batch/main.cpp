// goruntu-toplu: applies one effect of the windowed program to many pictures.

#include "batch/render.h"
#include "batch/worksheet.h"
#include "surface/picturefile.h"
#include "platform/userlanguage.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <cstdio>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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
  -j, --is-sayisi N          aynı anda işlenen dosya sayısı (varsayılan: çekirdek sayısı)
      --sayfa KLASÖR         çalışma sayfaları: her resim için özgünü ve dokuz efekti
                             (ayarları ve kuralıyla) bir HTML sayfası ve bir PNG'de
  -q, --sessiz               yalnızca hataları yaz
  -v, --ayrintili            her dosya için bir satır: girdi, çıktı, boyut, not
      --surum                sürümü yaz
  -h, --yardim               bu yardım

"Siyah / Beyaz" beş dosya yazar: AD-orijinal, -ortalama, -kirmizi, -yesil, -mavi;
beşini birden ya da hiçbirini. Aynı adı taşıyan girdilerden (a.jpg ile a.gif,
ya da iki klasörde a.bmp) ilki AD'ı alır, sonrakiler sırayla AD-2, AD-3 ...
Bir girdinin kendisi (bağlantıyla ulaşılsa da) asla çıktı olmaz.
Çıkış durumu: 0 hepsi yazıldı, 1 bir kısmı yazılamadı, 2 kullanım hatası.
)";

const char *const kHelpEnglish = R"(Usage: goruntu-toplu [options] INPUT... -o OUTPUT

Each INPUT is a picture file or a folder (its BMP, JPG and GIF files, in any
case). Each picture is fitted to 501 x 501 as in the windowed program,
imported into the workspace through base-2 digit strings, processed once with
the chosen effect and written. The processed photo equals, pixel for pixel,
the same area of the windowed program's processed photo.

  -e, --effect NAME|1..9     effect: positive, negative, flip (upside down),
                             mirror, frosted-glass, colour-range, black-white,
                             edge-lines, erosion (the Turkish names work too;
                             default positive)
      --brightness N         brightness, -255..255 (0)
      --red N, --green N, --blue N
                             channel filters, -255..255 (0)
      --mosaic TEXT          mosaic size (2); outside 1..4: the message and 2
      --lower TEXT           lower bound of the colour range (64)
      --upper TEXT           upper bound of the colour range (128)
      --erosion TEXT         erosion depth (3)
  -o, --output PATH          a .bmp or .png file for one input; otherwise a folder
      --format bmp|png       file format when writing into a folder (bmp)
  -j, --jobs N               files processed at once (default: the number of cores)
      --sheet FOLDER         worksheets: for each picture the original and the nine
                             effects (with settings and rule) as HTML and one PNG
  -q, --quiet                print errors only
  -v, --verbose              a line per file: input, output, size, note
      --version              print the version
  -h, --help                 this help

"black-white" writes five files: NAME-orijinal, -ortalama, -kirmizi, -yesil,
-mavi, all five or none. Of inputs sharing a name (a.jpg and a.gif, or a.bmp in
two folders) the first gets NAME, the later ones NAME-2, NAME-3 ... in input
order. An input itself (even through a link) is never an output.
Exit status: 0 all written, 1 some could not be read or written, 2 usage error.
)";


// What a message is: a failure is always told; a note (a picture scaled,
// the mosaic message, a renamed output, the summary) is not with --sessiz.
enum class Message { Failure, Note };
bool quiet = false;

// Every message on standard error, after the program's name.
void say(const QString &text, Message kind = Message::Failure)
{
    if (quiet && kind == Message::Note)
        return;
    std::fprintf(stderr, "goruntu-toplu: %s\n", text.toLocal8Bit().constData());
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

// English words taken for an effect beside its Turkish caption and its
// English name.
const struct
{
    Effect effect;
    const char *words[2];
} kOtherEnglishWords[] = {
    {Effect::UpsideDown, {"flip", ""}},   {Effect::Mirror, {"mirror", "flop"}},     {Effect::ColourRange, {"color-range", "range"}},
    {Effect::BlackWhite, {"black-white", "grey"}}, {Effect::EdgeLines, {"edges", "edge"}},
};

// The effect a text names: its option number, its caption, its English name
// or one of the other English words, without regard to case, blanks and dashes.
std::optional<Effect> effectNamed(const QString &text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return effectOfOption(number);
    const QString name = folded(text);
    for (const EffectDescription &effect : effectTable())
        if (name == folded(QString::fromUtf8(effect.caption)) || name == folded(QString::fromLatin1(effect.englishName)))
            return effect.effect;
    for (const auto &other : kOtherEnglishWords)
        for (const char *english : other.words)
            if (*english && name == folded(QString::fromLatin1(english)))
                return other.effect;
    return std::nullopt;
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

// Command-line words that are not valid UTF-8 (a file name in another
// encoding) cannot pass through a QString unchanged. Such a word travels
// through the parser as a marker and its bytes in hexadecimal, and becomes
// its own bytes again where it names a file.
constexpr char16_t kRawWord = u'\uFDD0';

QStringList wordsOf(int argc, char *argv[])
{
    QStringList words;
    for (int n = 0; n < argc; ++n) {
        const QByteArray bytes(argv[n]);
        const QString text = QFile::decodeName(bytes);
        words << (QFile::encodeName(text) == bytes ? text : QChar(kRawWord) + QString::fromLatin1(bytes.toHex()));
    }
    return words;
}

bool isRawWord(const QString &word)
{
    return word.startsWith(QChar(kRawWord));
}

NativePath pathOfWord(const QString &word)
{
    if (isRawWord(word))
        return NativePath(QByteArray::fromHex(word.mid(1).toLatin1()).toStdString());
    return nativePath(word);
}

// How a path is written in messages.
QString shown(const NativePath &path)
{
    return displayName(path);
}

// The parser's complaints, in the program's language.
QString parserError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Bilinmeyen seçenek: %1; “goruntu-toplu --yardim” yardım verir.")
            .arg(unknown.join(QStringLiteral(", ")));
    const QString text = parser.errorText();
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto match = missing.match(text); match.hasMatch())
        return QStringLiteral("“%1” seçeneğinin ardından bir değer gerekli.").arg(match.captured(1));
    if (const auto match = unexpected.match(text); match.hasMatch())
        return QStringLiteral("“%1” seçeneği değer almaz.").arg(match.captured(1));
    return text;
}

bool isPictureName(const NativePath &name)
{
    const QString extension = QString::fromStdString(name.extension().string()).toLower();
    return extension == u".bmp" || extension == u".jpg" || extension == u".gif";
}

// The pictures named on the command line: files as given, folders by their
// pictures (by name, without regard to case), each by the bytes of its name.
std::vector<NativePath> picturesOf(const QStringList &inputs)
{
    std::vector<NativePath> pictures;
    for (const QString &input : inputs) {
        const NativePath path = pathOfWord(input);
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            pictures.push_back(path);
            continue;
        }
        std::vector<NativePath> found;
        for (const auto &entry : std::filesystem::directory_iterator(path, error))
            if (isPictureName(entry.path().filename()) && entry.is_regular_file(error))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end(), [](const NativePath &a, const NativePath &b) {
            return shown(a.filename()).compare(shown(b.filename()), Qt::CaseInsensitive) < 0;
        });
        pictures.insert(pictures.end(), found.begin(), found.end());
    }
    return pictures;
}

// A file itself, whatever path reaches it: through a link, a second name or
// another spelling of its folder.
struct FileIdentity
{
    std::uintmax_t device = 0, node = 0;
    bool operator==(const FileIdentity &) const = default;
};

std::optional<FileIdentity> identityOf(const NativePath &path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{std::uintmax_t(status.st_dev), std::uintmax_t(status.st_ino)};
#else
    std::error_code error;
    const NativePath canonical = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return FileIdentity{std::hash<std::wstring>()(canonical.native()), 0};
#endif
}

// The input files themselves, to tell an output that would be one of them.
class InputFiles
{
public:
    explicit InputFiles(const std::vector<NativePath> &pictures)
    {
        for (const NativePath &picture : pictures)
            if (const auto identity = identityOf(picture))
                files_.push_back(*identity);
    }
    bool contains(const QString &path) const
    {
        const auto identity = identityOf(nativePath(path));
        return identity && std::find(files_.begin(), files_.end(), *identity) != files_.end();
    }

private:
    std::vector<FileIdentity> files_;
};

// The output files of every input, planned before anything is written: each
// input's names, in input order, are free of every earlier input's names;
// an input whose names are taken gets "-2", "-3" ... after its stem.
struct PlannedOutput
{
    QStringList targets;
    bool renamed = false; // its own stem was another input's
};

std::vector<PlannedOutput> planOutputs(const std::vector<NativePath> &pictures, const QString &output, bool toFile,
                                     const QString &suffix, bool blackWhite)
{
    std::vector<PlannedOutput> plan;
    QSet<QString> taken;
    for (const NativePath &picture : pictures) {
        const QString stem = toFile ? QFileInfo(output).completeBaseName() : QFileInfo(shown(picture.filename())).completeBaseName();
        const QString folder = toFile ? QFileInfo(output).absolutePath() : QDir(output).absolutePath();
        for (int n = 1;; ++n) {
            const QString name = n == 1 ? stem : stem + u'-' + QString::number(n);
            QStringList targets;
            if (blackWhite)
                for (const char *part : kBlackWhiteNames)
                    targets << QDir(folder).filePath(name + u'-' + QLatin1String(part) + suffix);
            else
                targets << (toFile ? output : QDir(folder).filePath(name + suffix));
            const bool free = std::none_of(targets.begin(), targets.end(),
                                           [&](const QString &target) { return taken.contains(target.toLower()); });
            if (free) {
                for (const QString &target : targets)
                    taken.insert(target.toLower());
                plan.push_back({targets, n > 1});
                break;
            }
        }
    }
    return plan;
}

// "--sayfa": for each picture a printable page of the original and the nine
// effects, as pictures beside an HTML page and as one contact sheet.
int writeWorksheets(const std::vector<NativePath> &pictures, const RunInputs &inputs, const QString &folder)
{
    if (isRawWord(folder)) {
        say(QStringLiteral("--sayfa: klasörün adı geçerli UTF-8 olmalı."));
        return 2;
    }
    const InputFiles inputFiles(pictures);
    const std::vector<PlannedOutput> plan = planOutputs(pictures, folder, false, QStringLiteral(".html"), false);
    int written = 0, failed = 0;
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const QString path = shown(pictures[n]);
        auto problem = [&](const QString &reason) {
            say(QStringLiteral("“%1”: %2").arg(path, reason));
            ++failed;
        };
        const LoadedPicture loaded = loadPicture(pictures[n], ImageWorkspace::kLargestPicture);
        if (!loaded.ok()) {
            problem(loaded.error);
            continue;
        }
        const QString page = plan[n].targets.first();
        const QString base = page.left(page.size() - 5); // without ".html"
        const std::vector<SheetPicture> sheet = sheetPictures(loaded.picture, inputs);
        const QString title = QStringLiteral("%1 — Görüntü İşleme çalışma sayfası").arg(shown(pictures[n].filename()));
        std::vector<PictureToSave> files;
        QStringList names;
        for (std::size_t k = 0; k < sheet.size(); ++k) {
            const QString file = base + QStringLiteral("-%1-%2.png").arg(k, 2, 10, QLatin1Char('0')).arg(sheet[k].fileWord);
            files.push_back({sheet[k].picture, file});
            names << QFileInfo(file).fileName();
        }
        files.push_back({contactSheet(sheet, title), base + QStringLiteral("-sayfa.png")});
        const bool onAnInput = std::any_of(files.begin(), files.end(),
                                           [&](const PictureToSave &file) { return inputFiles.contains(file.path); });
        if (onAnInput) {
            problem(QStringLiteral("bir çıktı bir girdinin kendisi; üzerine yazılmaz."));
            continue;
        }
        if (!QDir().mkpath(folder)) {
            problem(QStringLiteral("“%1” klasörü oluşturulamadı.").arg(folder));
            continue;
        }
        QString error = savePictures(files, "png");
        if (error.isEmpty()) {
            QSaveFile html(page);
            if (!html.open(QIODevice::WriteOnly) || html.write(sheetPage(sheet, title, names).toUtf8()) < 0 || !html.commit())
                error = QStringLiteral("“%1” yazılamadı (%2).").arg(page, html.errorString());
        }
        if (!error.isEmpty()) {
            problem(error);
            continue;
        }
        if (plan[n].renamed)
            say(QStringLiteral("“%1”: adı başka bir girdinin sayfasına ait; “%2” olarak yazıldı.").arg(path, QFileInfo(page).fileName()),
                Message::Note);
        ++written;
    }
    say(QStringLiteral("%1 resim: %2 sayfa yazıldı, %3 yazılamadı.").arg(qsizetype(pictures.size())).arg(written).arg(failed),
        failed ? Message::Failure : Message::Note);
    return failed == 0 ? 0 : 1;
}

// What one file's road told, and whether its outputs were written.
struct FileOutcome
{
    std::vector<std::pair<Message, QString>> lines;
    bool written = false;
};

} // namespace

int main(int argc, char *argv[])
{
    // Image reading and writing need no display, fonts or platform plugin:
    // a core application is all the job starts. A worksheet writes texts on
    // its contact sheet, which needs the fonts of a GUI application; it runs
    // on the offscreen platform, with a runtime folder of its own if the
    // session has none (Qt would warn about it otherwise).
    const QStringList words = wordsOf(argc, argv);
    const bool sheetMode = std::any_of(words.begin(), words.end(), [](const QString &word) {
        return word == u"--sayfa" || word == u"--sheet" || word.startsWith(u"--sayfa=") || word.startsWith(u"--sheet=");
    });
    std::unique_ptr<QTemporaryDir> runtimeFolder;
    std::unique_ptr<QCoreApplication> application;
    if (sheetMode) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtimeFolder = std::make_unique<QTemporaryDir>();
            QFile::setPermissions(runtimeFolder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
        }
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("goruntu-toplu"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GORUNTU_VERSION));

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
        {{"j", "is-sayisi", "jobs"}, "", "n"},
        {{"sayfa", "sheet"}, "", "klasor"},
        {{"q", "sessiz", "quiet"}, ""},
        {{"v", "ayrintili", "verbose"}, ""},
        {{"surum", "version"}, ""},
        {{"h", "yardim", "help"}, ""},
    });
    if (!parser.parse(words)) {
        say(parserError(parser));
        return 2;
    }
    if (parser.isSet("yardim")) {
        std::fputs(userLanguageIsEnglish() ? kHelpEnglish : kHelp, stdout);
        return 0;
    }
    if (parser.isSet("surum")) {
        std::printf("goruntu-toplu %s\n", GORUNTU_VERSION);
        return 0;
    }
    quiet = parser.isSet("sessiz");
    // Files at once: as many as the machine has cores, unless told.
    int jobs = std::max(1, QThread::idealThreadCount());
    if (parser.isSet("is-sayisi")) {
        bool ok = false;
        jobs = parser.value("is-sayisi").toInt(&ok);
        if (!ok || jobs < 1 || jobs > 1024) {
            say(QStringLiteral("--is-sayisi: “%1” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı.").arg(parser.value("is-sayisi")));
            return 2;
        }
    }
    const bool verbose = parser.isSet("ayrintili") && !quiet;

    RunInputs inputs;
    if (parser.isSet("efekt")) {
        const std::optional<Effect> effect = effectNamed(parser.value("efekt"));
        if (!effect) {
            say(QStringLiteral("--efekt: “%1” bilinmiyor; bir efektin adı ya da 1..9 olmalı.").arg(parser.value("efekt")));
            return 2;
        }
        inputs.effect = *effect;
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

    const std::vector<NativePath> pictures = picturesOf(parser.positionalArguments());
    if (sheetMode) {
        if (pictures.empty()) {
            say(QStringLiteral("Girdi gerekli; “goruntu-toplu --yardim” yardım verir."));
            return 2;
        }
        return writeWorksheets(pictures, inputs, parser.value("sayfa"));
    }
    if (pictures.empty() || !parser.isSet("cikti")) {
        say(QStringLiteral("Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir."));
        return 2;
    }
    const QString output = parser.value("cikti");
    if (isRawWord(output)) {
        say(QStringLiteral("--cikti: çıktının adı geçerli UTF-8 olmalı."));
        return 2;
    }
    // An output that names a picture file is that file; any other name is a folder.
    const QString outputSuffix = QFileInfo(output).suffix().toLower();
    static const QStringList pictureSuffixes{"bmp", "png", "gif", "jpg", "jpeg", "jpe", "tif", "tiff", "webp",
                                             "ppm", "pgm", "pbm", "xpm", "xbm", "ico", "svg", "heic", "avif"};
    const bool namesAFile = pictureSuffixes.contains(outputSuffix) && !QFileInfo(output).isDir();
    if (namesAFile && outputSuffix != u"bmp" && outputSuffix != u"png") {
        say(QStringLiteral("--cikti: “%1” yazılamaz; tek dosya .bmp ya da .png olmalı, çok dosya için bir klasör verin.").arg(output));
        return 2;
    }
    if (namesAFile && pictures.size() > 1) {
        say(QStringLiteral("--cikti: “%1” tek bir dosya, ama %2 resim var; bir klasör verin.").arg(output).arg(pictures.size()));
        return 2;
    }
    const bool toFile = namesAFile;
    QByteArray format = toFile ? outputSuffix.toLatin1() : parser.value("bicim").toLower().toLatin1();
    if (format.isEmpty())
        format = "bmp";
    if (format != "bmp" && format != "png") {
        say(QStringLiteral("--bicim: “%1” bilinmiyor; bmp ya da png olmalı.").arg(QString::fromLatin1(format)));
        return 2;
    }

    const InputFiles inputFiles(pictures);
    auto isAnInput = [&](const QString &target) { return inputFiles.contains(target); };
    const std::vector<PlannedOutput> plan =
        planOutputs(pictures, output, toFile, u'.' + QString::fromLatin1(format), describe(inputs.effect).drawsOnBlackWhiteWindow);

    const bool terminal = isatty(fileno(stderr)) && !quiet && !verbose;
    // The output folder is made before the first write, once, by whichever file comes first.
    std::mutex folderLock;
    bool folderMade = toFile;

    // One file's whole road: read, import, one run, write. Its messages are
    // kept, to be told in input order whatever order the files finish in.
    auto processFile = [&](std::size_t n, FreshWorkspace &workspace) {
        FileOutcome outcome;
        const QString path = shown(pictures[n]);
        const QString name = shown(pictures[n].filename());
        auto problem = [&](const QString &reason) {
            outcome.lines.push_back({Message::Failure, QStringLiteral("“%1”: %2").arg(path, reason)});
            outcome.written = false;
        };

        LoadedPicture loaded = loadPicture(pictures[n], ImageWorkspace::kLargestPicture);
        if (!loaded.ok()) {
            problem(loaded.error);
            return outcome;
        }
        if (loaded.scaled())
            outcome.lines.push_back({Message::Note, QStringLiteral("“%1”: %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.")
                                                        .arg(path).arg(loaded.originalSize.width()).arg(loaded.originalSize.height())
                                                        .arg(loaded.picture.width()).arg(loaded.picture.height())});

        const QSize shownSize = loaded.picture.size();
        const bool scaled = loaded.scaled();
        const Rendering rendering = renderPicture(std::move(loaded.picture), inputs, workspace);
        if (rendering.mosaicMessage)
            outcome.lines.push_back({Message::Note, QStringLiteral("Dikkat! Mozaik büyüklüğü 1...4 arasında olabilir. (“%1”: 2 ile devam)").arg(name)});

        const QStringList &targets = plan[n].targets;
        const auto onAnInput = std::find_if(targets.begin(), targets.end(), isAnInput);
        if (onAnInput != targets.end()) {
            problem(QStringLiteral("çıktı “%1” bir girdinin kendisi; üzerine yazılmaz.").arg(*onAnInput));
            return outcome;
        }
        {
            const std::lock_guard<std::mutex> once(folderLock);
            if (!folderMade && !(folderMade = QDir().mkpath(output))) {
                problem(QStringLiteral("“%1” klasörü oluşturulamadı.").arg(output));
                return outcome;
            }
        }
        std::vector<PictureToSave> files;
        for (std::size_t k = 0; k < rendering.images.size() && k < std::size_t(targets.size()); ++k)
            files.push_back({rendering.images[k], targets[k]});
        const QString error = savePictures(files, format.constData());
        if (!error.isEmpty()) {
            problem(QStringLiteral("“%1” yazılamadı: %2").arg(targets.join(QStringLiteral("”, “")), error));
            return outcome;
        }
        if (plan[n].renamed)
            outcome.lines.push_back({Message::Note, QStringLiteral("“%1”: adı başka bir girdinin çıktısına ait; “%2” olarak yazıldı.")
                                                        .arg(path, QFileInfo(targets.first()).fileName())});
        if (verbose) {
            QString note = scaled ? QStringLiteral("küçültüldü, asıl boyut %1 × %2")
                                                 .arg(loaded.originalSize.width())
                                                 .arg(loaded.originalSize.height())
                                           : QStringLiteral("tam boyut");
            if (rendering.mosaicMessage)
                note += QStringLiteral(", mozaik 2 ile");
            outcome.lines.push_back({Message::Note, QStringLiteral("%1 -> %2, %3 × %4, %5")
                                                        .arg(path, targets.join(QStringLiteral(", ")))
                                                        .arg(shownSize.width())
                                                        .arg(shownSize.height())
                                                        .arg(note)});
        }
        outcome.written = true;
        return outcome;
    };

    // Every file on a worker of its own, as many at once as asked; the
    // outcomes are told in input order as soon as each one's turn comes.
    std::vector<std::optional<FileOutcome>> outcomes(pictures.size());
    std::mutex outcomesLock;
    std::condition_variable outcomeReady;
    std::atomic<std::size_t> nextFile{0};
    // One at a time, the files are processed here, without a worker: a
    // thread would bring a memory arena of its own, fresh pages to fault in.
    const std::size_t workerCount = std::min<std::size_t>(std::size_t(jobs), pictures.size());
    const bool oneAtATime = workerCount <= 1;
    // One workspace a worker (or one here), fresh for every file. Made before
    // the allocator is told to keep memory below: each comes as pages that
    // are zero already and are touched only where pictures reach.
    std::vector<FreshWorkspace> workspaces(std::max<std::size_t>(workerCount, 1));
#if defined(__GLIBC__)
    // Every picture takes boxes of some megabytes and frees them when it is
    // written; the next one wants as much again. Kept in the process, that
    // memory is reused as it is, instead of going back to the system after
    // each file and being faulted in, page by page, for the next. A single
    // picture has no next one and keeps the smaller peak.
    if (pictures.size() > 1) {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    }
#endif
    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < workerCount && !oneAtATime; ++w)
        workers.emplace_back([&, w] {
            for (std::size_t n = nextFile++; n < pictures.size(); n = nextFile++) {
                FileOutcome outcome = processFile(n, workspaces[w]);
                const std::lock_guard<std::mutex> hold(outcomesLock);
                outcomes[n] = std::move(outcome);
                outcomeReady.notify_one();
            }
        });

    int written = 0, failed = 0;
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        if (terminal)
            std::fprintf(stderr, "\r[%zu/%zu] %3zu%% %s\033[K", n + 1, pictures.size(), 100 * n / pictures.size(),
                         shown(pictures[n].filename()).toLocal8Bit().constData());
        FileOutcome outcome;
        if (oneAtATime) {
            outcome = processFile(n, workspaces.front());
        } else {
            std::unique_lock<std::mutex> hold(outcomesLock);
            outcomeReady.wait(hold, [&] { return outcomes[n].has_value(); });
            outcome = std::move(*outcomes[n]);
            outcomes[n].reset();
        }
        for (const auto &[kind, line] : outcome.lines) {
            if (terminal && kind == Message::Failure)
                std::fputs("\n", stderr);
            say(line, kind);
        }
        outcome.written ? ++written : ++failed;
    }
    for (std::thread &worker : workers)
        worker.join();
    if (terminal)
        std::fputs("\r\033[K", stderr);
    say(QStringLiteral("%1 resim: %2 yazıldı, %3 yazılamadı.").arg(qsizetype(pictures.size())).arg(written).arg(failed),
        failed ? Message::Failure : Message::Note);
    return failed == 0 ? 0 : 1;
}
