# The English of every text the windows show, by its Turkish source. Fills
# translations/goruntu_en.ts after lupdate has brought it up to date:
#   /usr/lib/qt6/bin/lupdate ui surface workspace effects -ts translations/goruntu_en.ts
#   python3 translations/english.py
import sys
import xml.etree.ElementTree as ET

ENGLISH = {
    # the main window
    "  Görüntü İşleme    (Varnesk, Temmuz 2002)": "  Image Processing    (Varnesk, July 2002)",
    "Orijinal fotoğraf :": "Original photo :",
    "İşlenmiş fotoğraf :": "Processed photo :",
    "  Efektler  ": "  Effects  ",
    "Pozitif": "Positive",
    "Negatif": "Negative",
    "Alt üst": "Upside down",
    "Ayna görüntüsü": "Mirror image",
    "Siyah / Beyaz": "Black / White",
    "Erozyon": "Erosion",
    # (the option buttons' design width leaves room for a short word only)
    "Buzlu cam": "Mosaic",
    "Renk aralığı": "Range",
    "Kenar çizgileri": "Edge lines",
    "İlk Değerler": "Start Values",
    "Mozaik büyüklüğü (1–4)": "Mosaic size (1–4)",
    "Renk aralığı: alt sınır": "Colour range: lower bound",
    "Renk aralığı: üst sınır": "Colour range: upper bound",
    "Erozyon derinliği": "Erosion depth",
    "Koyu": "Dark",
    "Açık ": "Light ",
    "Filtreler :": "Filters :",
    "Kırmızı ": "Red ",
    "Yeşil ": "Green",
    "Mavi": "Blue",
    "Değiştir": "Change",
    "Yeni Görüntüyü Kaydet": "Save New Image",
    "S\nı\nf\nı\nr\nl\na": "R\ne\ns\ne\nt",
    "Sıfırla": "Reset",
    "İŞL&E": "&RUN",
    "&Değerleri İptal Et": "&Undo Values",
    "&Adres": "&Address",
    "Çı&kış": "E&xit",
    "Yakınlaştırma (Ctrl++, Ctrl+−, Ctrl+0; Ctrl ile fare tekerleği)": "Zoom (Ctrl++, Ctrl+−, Ctrl+0; the mouse wheel with Ctrl)",
    "Sığdır": "Fit",
    "16× ve üstünde piksellerin içinde yazan değer": "The value written inside the pixels from 16× on",
    "Kırmızı": "Red",
    "Yeşil": "Green",
    "Renk (onaltılık)": "Colour (hexadecimal)",
    "Yakınlaştırma:": "Zoom:",
    # the pixel panel
    "çalışma alanından": "from the workspace",
    "kutudan; çalışma alanına alınmamış": "from the box; not in the workspace",
    "işlenmiş fotoğraftan": "from the processed photo",
    "<b>%1</b> (%2, %3), %4: ": "<b>%1</b> (%2, %3), %4: ",
    "piksel yok": "no pixel",
    "renk %1 = 0x%2 · ikilik %3 → ": "colour %1 = 0x%2 · base 2 %3 → ",
    " → Kırmızı %1, Yeşil %2, Mavi %3": " → Red %1, Green %2, Blue %3",
    "Orijinal": "Original",
    "İşlenmiş": "Processed",
    # the run
    "Mozaik büyüklüğü 1...4 arasında olabilir.": "The mosaic size can be 1...4.",
    "Dikkat!": "Attention!",
    # the other windows
    "  Adresler ": "  Addresses ",
    "&Kapat": "&Close",
    "Siyah / Beyaz Görüntüler": "Black / White Images",
    "Orijinal görüntü :": "Original image :",
    "Ortalama değere göre S / B :": "B / W by the mean :",
    "Kaydet": "Save",
    "Kırmızı bazında S / B :": "B / W by red :",
    "Yeşil bazında S / B :": "B / W by green :",
    "Mavi bazında S / B :": "B / W by blue :",
    "Bu Pencereyi Kapat": "Close This Window",
    "Hata Mesajı": "Error Message",
    "Ana Sayfaya Dön": "Back to Main Page",
    "Dosya Seçimi": "File Selection",
    "Geri Dön": "Go Back",
    "Sürücü hazır değil": "Drive not ready",
    "“%1” sürücüsü hazır değil ya da okunamıyor.": "The drive “%1” is not ready or cannot be read.",
    "Klasör açılamadı": "Folder could not be opened",
    "“%1” klasörü açılamadı: silinmiş ya da okuma izni yok.": "The folder “%1” could not be opened: it was removed or may not be read.",
    "Resim açılamadı": "Picture could not be opened",
    "“%1” açılamadı.\n%2": "“%1” could not be opened.\n%2",
    "“%1” %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.":
        "“%1” is %2 × %3 pixels; it was made %4 × %5 pixels to fit the workspace.",
    "“%1” kaydedilemedi.\n%2": "“%1” could not be saved.\n%2",
    "\nÖnceki dosya olduğu gibi duruyor.": "\nThe earlier file is kept as it was.",
    "Kaydedilemedi": "Could not save",
    "BMP resmi (*.bmp)": "BMP picture (*.bmp)",
    "PNG resmi (*.png)": "PNG picture (*.png)",
    "Resmi farklı kaydet": "Save the picture as",
    # picture files
    "Dosya BMP, JPEG ya da GIF resmi olarak okunamadı.": "The file could not be read as a BMP, JPEG or GIF picture.",
    "Resim dosyası eksik: piksellerinin bir kısmı dosyada yok.": "The picture file is incomplete: some of its pixels are not in the file.",
    "Resim çok büyük (%1 × %2 piksel); açmak için gereken bellek sınırı aşılıyor.":
        "The picture is too large (%1 × %2 pixels); opening it would take more memory than the limit.",
    "JPEG dosyası bozuk: %1'den fazla tarama geçişi var.": "The JPEG file is damaged: it has more than %1 scans.",
    "Dosya bulunamadı.": "File not found.",
    "Dosyayı okuma izni yok.": "No permission to read the file.",
    "Dosya açılamadı (%1).": "The file could not be opened (%1).",
    "Bu bir klasör; resim dosyası değil.": "This is a folder, not a picture file.",
    "Bu sıradan bir dosya değil; resim dosyası olarak okunmaz.": "This is not a regular file; it is not read as a picture.",
    "Dosya açılamadı.": "The file could not be opened.",
    "Dosya boş.": "The file is empty.",
    "Dosya çok büyük (%1 MB); en çok %2 MB'lık resim dosyaları açılır.": "The file is too large (%1 MB); picture files up to %2 MB are opened.",
    "Resmin boyutları geçersiz; dosya bozuk.": "The picture's dimensions are invalid; the file is damaged.",
    "GIF dosyası bozuk: resmi, dosyanın kendi ekran alanının dışına taşıyor.": "The GIF file is damaged: its picture reaches outside the file's own screen.",
    "Resim bozuk ya da eksik; okunamadı.": "The picture is damaged or incomplete; it could not be read.",
    "Dosya yazmak için açılamadı (%1).": "The file could not be opened for writing (%1).",
    "Resim yazılamadı (%1).": "The picture could not be written (%1).",
    "Resim diske yazılamadı (%1).": "The picture could not be written to the disk (%1).",
    "Bu adda bir klasör var; dosya yazılamaz.": "A folder has this name; the file cannot be written.",
    "Kaydedilecek resim boş.": "The picture to save is empty.",
    "Dosya kaydedilemedi (%1).": "The file could not be saved (%1).",
    # working files
    "“%1” sıradan bir dosya değil (%2); dokunulmadı.": "“%1” is not a regular file (%2); it was left alone.",
    "sembolik bağlantı": "symbolic link",
    "adlandırılmış boru": "named pipe",
    "soket": "socket",
    "aygıt dosyası": "device file",
    "özel dosya": "special file",
    "bağlantı": "link",
    "“%1” yazılamadı (%2).": "“%1” could not be written (%2).",
    "“%1” boşaltılamadı (%2).": "“%1” could not be emptied (%2).",
    # system reasons
    "diskte yer kalmadı": "no space left on the disk",
    "dosya izin verilen en büyük boyutu aşıyor": "the file exceeds the largest size allowed",
    "izin yok": "permission denied",
    "dosya sistemi salt okunur": "read-only file system",
    "böyle bir dosya ya da klasör yok": "no such file or folder",
    "bu bir klasör": "this is a folder",
    "yolun bir parçası klasör değil": "a part of the path is not a folder",
    "giriş/çıkış hatası": "input/output error",
    "çok fazla dosya açık": "too many files open",
    "dosya adı çok uzun": "file name too long",
    "sembolik bağlantı zinciri çok uzun": "too many levels of symbolic links",
    "dosya kullanımda": "the file is busy",
    "karşı uçta okuyan yok": "no reader at the other end",
    "dosya başka bir diske taşınamaz": "the file cannot be moved to another disk",
    "bellek yetmedi": "not enough memory",
    "disk kotası doldu": "disk quota exceeded",
    "bilinmeyen bir hata (%1)": "an unknown error (%1)",
}

path = sys.argv[1] if len(sys.argv) > 1 else "translations/goruntu_en.ts"
tree = ET.parse(path)
missing = []
for message in tree.getroot().iter("message"):
    source = message.find("source").text
    translation = message.find("translation")
    if source in ENGLISH:
        translation.text = ENGLISH[source]
        translation.attrib.pop("type", None)
    else:
        missing.append(source)
with open(path, "w", encoding="utf-8") as out:
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    out.write(ET.tostring(tree.getroot(), encoding="unicode"))
    out.write("\n")
if missing:
    sys.exit("no English for: " + ", ".join(repr(m) for m in missing))
