# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The English of texts the windows and the batch renderer show, by their
# Turkish source. translations/goruntu_en.ts (source language tr_TR, language
# en_US) holds the English; a translator may edit it in Qt Linguist. This
# script only fills the entries lupdate has left unfinished, the new texts,
# from the dictionary below; a finished translation is never overwritten. The
# file is written in one style (lupdate's own writes quotes as entities),
# only when that changes a byte of it, so that lupdate's run alone leaves no
# difference behind; otherwise it is not touched at all:
#   /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none ui platform surface workspace effects batch -ts translations/goruntu_en.ts
#   python3 translations/english.py
# It fails when an unfinished text has no English here. A counted text (a
# source with %n, numerus="yes") has a pair here: its English for one and for
# many.
import sys
import xml.etree.ElementTree as ET

ENGLISH = {
    # the lesson stage: the laboratory's own grid, the legend, the lens's words
    "Kendi ızgaranız: ağırlıkları siz yazdınız; bölen boşsa ağırlıkların toplamıdır.":
        "Your own grid: you typed the weights; an empty divisor is the sum of the weights.",
    "üst: çalıştırmadan önce": "top: before the run",
    "alt: çizilen": "bottom: drawn",
    "bu geçişte yenilenmiş": "renewed in this pass",
    "Mercekte ve hesapta büyük yazı, projeksiyon için; yazı boyu adım adım: Ctrl + tekerlek, Ctrl + ve Ctrl −":
        "Large print in the lens and the working, for a projector; the text size step by step: Ctrl + wheel, Ctrl + and Ctrl −",
    # stopping an exercise run; a name already taken by a file or a link
    "Durduruldu: alıştırma sayfaları yazılmadı; yarım dosya kalmadı.": "Stopped: the exercise sheets were not written; no half-written file is left.",
    "bu adda bir dosya ya da bağlantı zaten var": "a file or a link of that name exists already",
    # the practice results file: its lock, a read-only file, lines that are no row
    "Klasör yok.": "The folder does not exist.",
    "Dosya başka bir pencerede yazılıyor; az sonra yeniden deneyin.": "Another window is writing the file; try again in a moment.",
    "Dosyanın kilidi alınamadı: klasöre yazılamıyor.": "The file could not be locked: the folder cannot be written to.",
    "Dosya salt okunur; değiştirilmedi.": "The file is read-only; it was not changed.",
    "Dosya okunamadı: %1": "The file could not be read: %1",
    "Dosyada satır olmayan %n satır vardı (ilki %1. satır); sonraki satırları bozmasınlar diye dosyadan çıkarıldı.":
        ("The file had %n line that was no row (line %1); it was taken out, so that it cannot break the rows after it.",
         "The file had %n lines that were no rows (the first is line %1); they were taken out, so that they cannot break the rows after them."),
    # the laboratory ("Deney"): its core, its working, its tab and its batch options
    "Izgaranın ağırlıkları verilmedi: 9 (3 × 3) ya da 25 (5 × 5) sayı, virgülle ayrılmış.":
        "The grid's weights are missing: 9 (3 × 3) or 25 (5 × 5) numbers, separated by commas.",
    '"%1" bir sayı değil (kesirli sayılar noktayla: 0.5).': '"%1" is not a number (fractions with a point: 0.5).',
    "%1 çok büyük: bir ağırlık en çok bir milyon olabilir.": "%1 is too large: a weight can be at most a million.",
    "%1 çok ince: bir ağırlık noktadan sonra en çok altı basamak alır.": "%1 is too fine: a weight takes at most six places after the point.",
    "Izgarada %1": "In the grid %1",
    "Izgaranın %1. ağırlığı boş: iki ayırıcının (, ; /) arasında, başta ya da sonda bir sayı eksik.":
        "Weight %1 of the grid is empty: a number is missing between two separators (, ; /), at the start or at the end.",
    "Izgara 9 (3 × 3) ya da 25 (5 × 5) ağırlık ister; %n ağırlık verildi.":
        ("A grid takes 9 (3 × 3) or 25 (5 × 5) weights; %n was given.", "A grid takes 9 (3 × 3) or 25 (5 × 5) weights; %n were given."),
    'Bölen "%1" bir sayı değil.': 'The divisor "%1" is not a number.',
    "Bölen %1 çok büyük: bölen en çok bir milyon olabilir.": "The divisor %1 is too large: it can be at most a million.",
    "Bölen %1 çok ince: bölen noktadan sonra en çok altı basamak alır.": "The divisor %1 is too fine: it takes at most six places after the point.",
    "Bölen 0 olamaz: hiçbir sayı 0'a bölünemez.": "The divisor cannot be 0: no number can be divided by 0.",
    'Eklenecek değer "%1" bir tam sayı değil.': 'The offset "%1" is not a whole number.',
    "Eklenecek değer %1 aralığın dışında: -100000 ile 100000 arasında olmalı.": "The offset %1 is out of range: it must lie between -100000 and 100000.",
    "İki ızgara aynı büyüklükte olmalı: ikisi de 3 × 3 ya da ikisi de 5 × 5.": "The two grids must be the same size: both 3 × 3 or both 5 × 5.",
    "Ortanca 3 × 3 ya da 5 × 5 olabilir.": "The median can be 3 × 3 or 5 × 5.",
    "Eşik kuralı verilmedi.": "No threshold rule was given.",
    "Eşik kuralı ortancayla birlikte uygulanmaz: resmin kendisine ya da bir ızgaranın sonucuna uygulanır.":
        "A threshold rule is not applied with the median: it applies to the picture itself or to a grid's result.",
    'Eşik kuralı "%1" kullanılamaz: %2': 'The threshold rule "%1" cannot be used: %2',
    "%1. koşulda %2, 0 … 255 aralığının dışında: kanallar ve gri 0 ile 255 arasındadır.":
        "in condition %1, %2 is outside 0 … 255: the channels and the grey lie between 0 and 255.",
    "%1 değil, tek %2: koşullar & (VE) ya da | (VEYA) ile bağlanır.": "not %1 but a single %2: the conditions are joined by & (AND) or | (OR).",
    'Eşik kuralı "%1" okunamadı: %2': 'The threshold rule "%1" cannot be read: %2',
    "Eşik kuralı boş: örneğin R>120&G<80|B>200.": "The threshold rule is empty: for example R>120&G<80|B>200.",
    "%1. koşul R, G, B ya da GRI ile başlamalı.": "condition %1 must begin with R, G, B or GREY.",
    "%1. koşulda < ya da > bekleniyordu.": "condition %1 needs < or >.",
    "%1. koşulda bir sayı bekleniyordu.": "condition %1 needs a number.",
    "koşulların arasında & (VE) ya da | (VEYA) bekleniyordu.": "the conditions must be joined by & (AND) or | (OR).",
    "en çok üç koşul olabilir.": "there can be at most three conditions.",
    "“%1” ne bir ağırlık listesi ne de hazır bir ızgara; hazır ızgaralar: %2.": "“%1” is neither a list of weights nor a preset; the presets: %2.",
    "%1 bu çalıştırmada etkisiz; yalnız %2 verilebilir.": "%1 has no effect in this run; it can be given only %2.",
    "resim yazarken (--sayfa ve --alistirma olmadan)": "when writing pictures (without --sheet and --exercises)",
    "bir efektle (deney kaydırıcıları ve kutuları kullanmaz)": "with an effect (the laboratory uses neither the sliders nor the boxes)",
    "resim ya da çalışma sayfası yazarken (--alistirma olmadan)": "when writing pictures or worksheets (without --exercises)",
    "resim yazarken ya da --alistirma ile (çalışma sayfaları dokuz efektin hepsini gösterir)":
        "when writing pictures or with --exercises (worksheets show all nine effects)",
    "resim ya da çalışma sayfası yazarken (alıştırmalar tek resimden yapılır)":
        "when writing pictures or worksheets (exercises are made from one picture)",
    "--alistirma ile": "with --exercises",
    "--alistirma ya da --gurultu ile": "with --exercises or --noise",
    "%1, %2 ile birlikte etkisiz: %2 yalnızca hataları yazar.": "%1 has no effect together with %2: %2 prints errors only.",
    "%1 bu çalıştırmada etkisiz: tek bir dosyanın biçimi adından gelir (“%2”); yalnız bir klasöre yazarken verilebilir.":
        "%1 has no effect in this run: a single file's format comes from its name (“%2”); it can be given only when writing into a folder.",
    "Birim": "Identity",
    "Ortadaki 1, gerisi 0: resim olduğu gibi kalır.": "1 in the middle, 0 elsewhere: the picture stays as it is.",
    "Ortalama 3 × 3": "Mean 3 × 3",
    "Dokuz pikselin ortalaması: resmi yumuşatır, gürültüyü azaltır.": "The mean of nine pixels: softens the picture, lessens noise.",
    "Ortalama 5 × 5": "Mean 5 × 5",
    "Yirmi beş pikselin ortalaması: daha çok yumuşatır.": "The mean of twenty-five pixels: softens more.",
    "Gauss 3 × 3": "Gaussian 3 × 3",
    "Ortaya yakın pikseller daha ağır: kenarları koruyarak yumuşatır.": "Pixels near the middle weigh more: softens while keeping edges.",
    "Gauss 5 × 5": "Gaussian 5 × 5",
    "Gauss yumuşatması, daha geniş: ağırlıklar 1 4 6 4 1 satırlarından.": "A wider Gaussian blur: weights from the rows 1 4 6 4 1.",
    "Keskinleştir": "Sharpen",
    "Piksel komşularından ayrılır: ayrıntılar belirginleşir.": "A pixel is set apart from its neighbours: details stand out.",
    "Laplace kenarları": "Laplacian edges",
    "Ağırlıkların toplamı 0: düz yerler siyah, kenarlar parlak.": "The weights add up to 0: flat areas black, edges bright.",
    "Sobel yatay": "Sobel horizontal",
    "Soldan sağa değişimi ölçer: dikey kenarları bulur.": "Measures the change from left to right: finds vertical edges.",
    "Sobel dikey": "Sobel vertical",
    "Yukarıdan aşağıya değişimi ölçer: yatay kenarları bulur.": "Measures the change from top to bottom: finds horizontal edges.",
    "Kabartma": "Emboss",
    "Işık sol üstten vuruyormuş gibi: resim kabartılmış görünür.": "As if lit from the upper left: the picture looks embossed.",
    "gri": "grey",
    "Çizilmez: (%1, %2) resmin dışında (sütunlar 1…%3, satırlar 1…%4). Kutu daha önce gösterdiğini gösterir.":
        "Not drawn: (%1, %2) lies outside the picture (columns 1…%3, rows 1…%4). The box shows what it showed before.",
    "Çizilmez: ızgara her yöne %1 piksel uzanır ve (%2, %3) için resmin kenarını aşardı (çizilen sütunlar %4…%5, satırlar %4…%6). Kutu daha önce gösterdiğini gösterir.":
        "Not drawn: the grid reaches %1 pixels each way and for (%2, %3) would pass the picture's edge (drawn columns %4…%5, rows %4…%6). The box shows what it showed before.",
    "Girdi gürültülü resimdir: yüzde %1 tuz-biber, sayı %2.": "The input is the noisy picture: %1 per cent salt and pepper, number %2.",
    "%1, ızgara: %2 = %3": "%1, grid: %2 = %3",
    "%1, ikinci ızgara: %2 = %3": "%1, second grid: %2 = %3",
    "%1: √(%2² + %3²) = %4": "%1: √(%2² + %3²) = %4",
    "%1: |%2| + |%3| = %4": "%1: |%2| + |%3| = %4",
    "%1 (ağırlıkların toplamı; 0 ise 1)": "%1 (the sum of the weights; 1 if that is 0)",
    "; 255'ten büyük, 255 olur": "; above 255, becomes 255",
    "; 0'dan küçük, 0 olur": "; below 0, becomes 0",
    "%1: %2 / %3 = %4, yuvarlanınca %5; %6 = %7%8 → %9": "%1: %2 / %3 = %4, rounded %5; %6 = %7%8 → %9",
    "%1, sıralı: %2 — ortadaki (%3.) %4": "%1, sorted: %2 — the middle one (no. %3) %4",
    " VE ": " AND ",
    " VEYA ": " OR ",
    "doğru": "true",
    "yanlış": "false",
    "Eşik, ızgaranın sonucunda": "Threshold, on the grid's result",
    "Eşik": "Threshold",
    "%1: R %2, G %3, B %4, gri %5. %6 — VE önce bağlar: %7": "%1: R %2, G %3, B %4, grey %5. %6 — AND binds first: %7",
    "uyar, beyaz": "matches, white",
    "uymaz, siyah": "does not match, black",
    "Çizilen renk: (%1, %2, %3) = %4": "Colour drawn: (%1, %2, %3) = %4",
    "%1: %2": "%1: %2",
    '<p>İşlenmiş fotoğrafı son olarak deney çizdi: bu pikselin hesabı "Deney" sayfasında, denetimlerin altında adım adım yazılır.</p>':
        '<p>The laboratory drew the processed photo last: this pixel\'s working is written step by step on the "Laboratory" page, under its controls.</p>',
    "    r, g, b = yuvarla(birleşik(Σ a × kanal, Σ b × kanal) / bölen) + ekle, 0…255": "    r, g, b = round(combined(Σ a × kanal, Σ b × kanal) / divisor) + offset, 0…255",
    "    r, g, b = yuvarla(Σ ağırlık × kanal / bölen) + ekle, 0…255": "    r, g, b = round(Σ weight × kanal / divisor) + offset, 0…255",
    "    r, g, b = her kanalda komşuların ortancası": "    r, g, b = the median of the neighbours in each channel",
    "    kural uyarsa beyaz, uymazsa siyah": "    white if the rule matches, black if not",
    "    ızgara resmin dışına taşmıyorsa:": "    if the grid stays within the picture:",
    "gürültü yüzde %1, sayı %2": "noise %1 per cent, number %2",
    "bölen %1, ekle %2": "divisor %1, offset %2",
    "mutlak değer": "absolute value",
    "ortanca %1 × %1": "median %1 × %1",
    "eşik %1": "threshold %1",
    "Her kanal: yuvarla(Σ ağırlık × değer / bölen) + ekle, 0…255 arasına; kenarda ızgara taşarsa çizilmez.":
        "Each channel: round(Σ weight × value / divisor) + offset, clamped to 0…255; at the edge, where the grid would pass it, not drawn.",
    "Her kanal: komşuluğun sıralanmış değerlerinin ortadakisi.": "Each channel: the middle one of the neighbourhood's sorted values.",
    "Kurala uyan piksel beyaz, uymayan siyah; VE önce bağlar.": "A pixel that matches the rule white, others black; AND binds first.",
    "Gürültülü": "Noisy",
    "yüzde %1 tuz-biber, sayı %2": "%1 per cent salt and pepper, number %2",
    "ağırlıkların toplamı %1": "the weights add up to %1",
    "İkinci ızgara": "Second grid",
    "Sonuç": "Result",
    "Deney": "Laboratory",
    "Izgara": "Grid",
    "Ortanca": "Median",
    "Eşik kuralı": "Threshold rule",
    "ağırlıkların toplamı (0 ise 1)": "the sum of the weights (1 if 0)",
    "Mutlak değer |toplam|": "Absolute value |sum|",
    "Bölen:": "Divisor:",
    "Ekle:": "Offset:",
    "İkinci ızgara:": "Second grid:",
    "√(a² + b²)": "√(a² + b²)",
    "|a| + |b|": "|a| + |b|",
    "Birleştir:": "Combine:",
    "Ortanca:": "Median:",
    "En çok üç koşul: R, G, B ya da GRI, < ya da > bir sayı; & (VE) önce bağlar, sonra | (VEYA).":
        "At most three conditions: R, G, B or GREY, < or > a number; & (AND) binds first, then | (OR).",
    "Eşik kuralı:": "Threshold rule:",
    "Izgaranın sonucuna da uygula": "Apply to the grid's result too",
    "Aynı sayı aynı gürültüyü verir: sınıfa söyleyin.": "The same number gives the same noise: tell it to the class.",
    "Yeni sayı": "New number",
    "Gürültü %": "Noise %",
    "sayı": "number",
    "Gürültü ekle": "Add noise",
    "Gürültüyü kaldır": "Remove noise",
    "Uygula": "Apply",
    "Uygulayın, sonra bir piksele tıklayın: hesabı burada adım adım görün.": "Apply, then click a pixel: see its working here step by step.",
    "Satır %1, sütun %2: %3": "Row %1, column %2: %3",
    "İkinci ızgara, satır %1, sütun %2: %3": "Second grid, row %1, column %2: %3",
    "Hazır bir ızgarayla ikinci ızgaranın kutularını doldurur.": "Fills the second grid's boxes with a ready grid.",
    "Ağır çekim bu pikseli henüz çizmedi: kutu şimdilik önceki rengini gösterir.": "Slow motion has not drawn this pixel yet: for now the box shows its earlier colour.",
    "gürültülü": "noisy",
    "Gürültü 0 ile 100 arasında bir yüzde olmalı.": "The noise must be a percentage from 0 to 100.",
    "Gürültünün sayısı 0 ile 4294967295 arasında bir tam sayı olmalı.": "The noise's number must be a whole number from 0 to 4294967295.",
    "ızgarayla birlikte verilemez; ya bir ızgara ya da ortanca.": "cannot be given with a grid; either a grid or the median.",
    "“%1” geçersiz; 3 ya da 5 olmalı.": "“%1” is not valid; it must be 3 or 5.",
    "bir --izgara, --medyan ya da --esik ister.": "needs a --grid, --median or --threshold.",
    "yalnız --izgara ile verilebilir.": "can only be given with --grid.",
    "iki ızgarayı birleştirir; --izgara2 de gerekli.": "combines two grids; --grid2 is needed too.",
    "“%1” geçersiz; kok ya da toplam olmalı.": "“%1” is not valid; it must be root or sum.",
    "gürültünün sayısıdır; --gurultu da gerekli.": "is the number of the noise; --noise is needed too.",
    "“%1” geçersiz; 0 ile 100 arasında bir yüzde olmalı.": "“%1” is not valid; it must be a percentage from 0 to 100.",
    "%1 ile birlikte verilemez: eşik kuralı resme ya da bir ızgaranın sonucuna uygulanır, ortancanınkine değil.":
        "cannot be given with %1: the threshold rule applies to the picture or to a grid's result, not to the median's.",
    "%1: deneyle birlikte verilemez; ya bir efekt ya da --izgara, --medyan, --esik.":
        "%1: cannot be given with the laboratory; either an effect or --grid, --median, --threshold.",
    # the main window
    "  Görüntü İşleme    (Varnesk, Temmuz 2002)": "  Image Processing    (Varnesk, July 2002)",
    "Orijinal fotoğraf :": "Original photo :",
    "İşlenmiş fotoğraf :": "Processed photo :",
    "  Efektler  ": "  Effects  ",
    "Pozitif": "Positive",
    "Negatif": "Negative",
    "Alt üst": "Upside down",
    "Ayna görüntüsü": "Mirror image",
    "Siyah / Beyaz": "Black and white",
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
    # each effect's rule in one line
    "Her kanal + parlaklık + kanalın filtresi; 255'ten büyüğü 255, 0'dan küçüğü 0.": "Each channel + brightness + the channel's filter; above 255 becomes 255, below 0 becomes 0.",
    "16.777.215 − renk: her kanal 255'ten çıkarılır.": "16,777,215 − colour: each channel is taken from 255.",
    "Ayarlanmış renkler; y satırı, yükseklik − y satırına çizilir.": "The adjusted colours; row y is drawn at row height − y.",
    "Ayarlanmış renkler; x sütunu, genişlik − x sütununa çizilir.": "The adjusted colours; column x is drawn at column width − x.",
    "Her a'ncı pikselde, merkezinin ayarlanmış rengiyle 3 × 3'lük bir nokta (a: mozaik).": "At every a-th pixel a 3 × 3 dot in the adjusted colour of its centre (a: mosaic).",
    "Bir kanalı alt ile üst sınır arasındaysa ayarlanmış renk, değilse beyaz.": "The adjusted colour if a channel lies between the lower and the upper bound, white otherwise.",
    "Ayarlanmış üç kanalın ortalaması, en yakın tam sayıya yuvarlanmış gri.": "The mean of the three adjusted channels, rounded to the nearest whole number, as grey.",
    "Her kanal: değer − sekiz komşunun toplamının dokuzda biri; üçünün ortalaması 75 ya da üstüyse siyah, değilse gri 250.": "Each channel: value − a ninth of the eight neighbours' sum; black if the mean of the three is 75 or more, grey 250 otherwise.",
    "k = 1 … derinlik: her iç piksel, k uzaklıktaki dört komşusunun ortalaması + ayarlar (yerinde).": "k = 1 … depth: each inner pixel becomes the mean of its four neighbours at distance k + the settings (in place).",
    # the run
    "Mozaik büyüklüğü 1...4 arasında olabilir.": "The mosaic size can be 1...4.",
    "Dikkat!": "Attention!",
    # the other windows
    "  Adresler ": "  Addresses ",
    "&Kapat": "&Close",
    "Siyah / Beyaz Görüntüler": "Black and White Images",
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
    "Örnek resimler": "Sample pictures",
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
    "Durduruldu: %n dosyadan %1 tanesi ele alındı; yarım dosya kalmadı.":
        ("Stopped: %1 of %n file was dealt with; no half-written file was left.",
         "Stopped: %1 of %n files were dealt with; no half-written file was left."),
    "-j %1: en çok %n iş birden (çekirdekler ve %2 MB bellek sınırı); %n iş çalışıyor.":
        ("-j %1: at most %n job at once (the cores and a memory bound of %2 MB); running %n job.",
         "-j %1: at most %n jobs at once (the cores and a memory bound of %2 MB); running %n jobs."),
    "%1: bir çıktı dosyası ya da klasörü adı gerekli.": "%1: the name of an output file or folder is needed.",
    "%1: çalışma sayfaları için bir klasör adı gerekli.": "%1: the name of a folder for the worksheets is needed.",
    "Bellek yetmedi: resimleri işlemek için gereken çalışma alanı ayrılamadı.": "Out of memory: the workspace needed to process the pictures could not be set aside.",
    "Resmi açmaya bellek yetmedi (%1 MB gerekiyor); daha az program açıkken yeniden deneyin.": "There was not enough memory to open the picture (%1 MB needed); try again with fewer programs open.",
    "Dosya adı bu klasör için çok uzun (%1 bayt; en çok %2).": "The file name is too long for this folder (%1 bytes; at most %2).",
    "Dosyanın bir adı olmalı; yalnızca bir uzantı ya da nokta yetmez.": "The file needs a name; an extension or a dot alone is not enough.",
    "Resim %1 olarak kaydedilemez; yalnızca BMP ya da PNG olarak kaydedilir.": "The picture cannot be saved as %1; it is saved as BMP or PNG only.",
    "“%1” zaten var; yenisi onun yerine yazılır.": "“%1” already exists; the new one is written in its place.",
    "“%1” olarak kaydedilsin mi?": "Save as “%1”?",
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
    "klasör silinmiş": "the folder has been removed",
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
    # the lesson panel: the lens and the histograms
    "Ders paneli": "Lesson panel",
    "Önce ve sonra: yan yana, işlenmiş fotoğrafta bölünmüş (çizgiyi sürükleyin) ya da farkları":
        "Before and after: side by side, split in the processed photo (drag the line) or their difference",
    "Yan yana": "Side by side",
    "Bölünmüş": "Split",
    "Fark": "Difference",
    "Bölme çizgisi: solunda orijinal, sağında işlenmiş": "The split line: the original on its left, the processed photo on its right",
    "Önce": "Before",
    "Sonra": "After",
    "Bir piksele tıklayın: nasıl hesaplandığını görün": "Click a pixel: see how it was worked out",
    "Mercek": "Lens",
    "Histogramlar": "Histograms",
    "Hücrelerde yazan değer": "The value written in the cells",
    "Bırak": "Release",
    "Sabitlenen pikseli bırak (Esc)": "Release the pinned pixel (Esc)",
    "Mercek: piksel (%1, %2)": "Lens: pixel (%1, %2)",
    "Merkez": "Centre",
    "Nasıl hesaplandı?": "How was it worked out?",
    " — son çalıştırma.": " — the last run.",
    '<p>Bu resim çalışma alanına henüz alınmadı: "Değiştir" penceresinde "Geri Dön" ile alın, sonra bir efekt seçip "İŞLE"ye basın.</p>':
        '<p>This picture is not in the workspace yet: import it with "Go Back" in the "Change" window, then pick an effect and press "RUN".</p>',
    '<p>Bu resimle henüz çalıştırılmadı: bir efekt seçip "İŞLE"ye basın; hesap burada adım adım görünür.</p>':
        '<p>Nothing has been run on this picture yet: pick an effect and press "RUN"; the working shows here step by step.</p>',
    "Hesabın okuduğu piksellerin bir kısmı merceğin dışında kalır.": "Some of the pixels the working reads lie outside the lens.",
    "<p>Bir fotoğrafta bir piksele tıklayın: merceğe sabitlenir, komşuları ve son çalıştırmanın o pikseli nasıl hesapladığı burada görünür. Başka bir piksele tıklamak merceği taşır, Esc bırakır.</p>":
        "<p>Click a pixel of a photo: it is pinned in the lens, and its neighbours and how the last run worked it out show here. A click on another pixel moves the lens; Esc releases it.</p>",
    "Her hücrenin üstü çalıştırmadan önce (hesabın okuduğu değer), altı sonra (kutunun gösterdiği); turuncu çerçeve hesabın okuduğu pikseller, kalın çerçeve sabitlenen piksel, taralı hücre resmin dışı ya da alınmamış.":
        "The top of each cell is before the run (the value the working reads), the bottom after it (what the box shows); an orange frame marks the pixels the working reads, the thick frame the pinned pixel, a hatched cell lies outside the picture or was never captured.",
    "K": "R",
    "Y": "G",
    "M": "B",
    "Histogramlar bir resim çalışma alanına alınınca görünür.": "The histograms show once a picture is imported into the workspace.",
    "%1 piksel.": "%1 pixels.",
    "Kanallara eklenen: kırmızı %1, yeşil %2, mavi %3 (parlaklık %4 ile filtreler); mor ok ortalamadan bu kaydırmayı gösterir.":
        "Added to the channels: red %1, green %2, blue %3 (brightness %4 and the filters); the purple arrow shows this shift from the mean.",
    "Turuncu: renk aralığı %1; en az bir kanalı burada olan piksel rengini korur. Orijinalde bant, ayarlardan sonra bu aralığa düşen değerlerin üzerindedir.":
        "Orange: the colour range %1; a pixel with at least one channel here keeps its colour. On the original the band lies over the values that fall in this range after the sliders.",
    "%1: %2 piksel": "%1: %2 pixels",
    "%1: fare bir değerin piksel sayısını gösterir; bir çubuğa tıklayınca o değerdeki pikseller fotoğrafta yanar.":
        "%1: the mouse shows how many pixels have a value; a click on a bar lights up the pixels of that value in the photo.",
    "%1: %2 piksel 255'te kesildi": "%1: %2 pixels cut at 255",
    "%1: %2 piksel 0'da kesildi": "%1: %2 pixels cut at 0",
    "Taralı uç çubuklar bu kesilen değerleri sayısıyla gösterir.": "The hatched end bars show these cut values with their counts.",
    "İşlenmiş: ortalama kutusunun bütün resim için çizdiği gri.": "Processed: the grey the mean box draws for the whole picture.",
    "Bir çubuğa tıklayın: o değerdeki pikseller fotoğrafta yanar.": "Click a bar: the pixels of that value light up in the photo.",
    'İşlenmiş fotoğrafın histogramı "İŞLE"den sonra görünür.': 'The processed photo\'s histogram shows after "RUN".',
    "ort. %1": "mean %1",
    # the lens's worked calculations
    "kırmızı filtre": "red filter",
    "yeşil filtre": "green filter",
    "mavi filtre": "blue filter",
    "%1 = %2 + 256 × %3 + %5 × %4": "%1 = %2 + 256 × %3 + %5 × %4",
    "%1: %2 + %3 (parlaklık) + %4 (%5) = %6": "%1: %2 + %3 (brightness) + %4 (%5) = %6",
    "; 255'i aşıyor, 255 olur.": "; above 255, it becomes 255.",
    "; 0'ın altında, 0 olur.": "; below 0, it becomes 0.",
    "Piksel (%1, %2): kayıtlı kanal değerleri %3.": "Pixel (%1, %2): stored channel values %3.",
    "Çizilmez: döngüler 1'den başlar, sütun 0 ile satır 0'a hiç uğramaz. Kutu önce yenilenir; piksel yenilemeden sonra gösterdiğini gösterir.":
        "Not drawn: the loops start at 1 and never visit column 0 or row 0. The box is refreshed first; the pixel shows what it shows after the refresh.",
    "Çizilmez: döngüler 1'den başlar, sütun 0 ile satır 0'a hiç uğramaz. Kutu burada çalıştırmadan önce gösterdiğini gösterir.":
        "Not drawn: the loops start at 1 and never visit column 0 or row 0. The box shows here what it showed before the run.",
    "Çizilmez: (%1, %2) resmin dışında kalır (son sütun %3, son satır %4).":
        "Not drawn: (%1, %2) lies outside the picture (last column %3, last row %4).",
    "Çizilen renk: %1.": "Colour drawn: %1.",
    "Çizilmez: buraya satır yukseklik − %1 = 0 gelirdi, ama döngü satır 1'den başlar; resmin en alt satırı boş kalır.":
        "Not drawn: row yukseklik − %1 = 0 would land here, but the loop starts at row 1; the picture's bottom row stays empty.",
    "Çizilmez: buraya sütun genislik − %1 = 0 gelirdi, ama döngü sütun 1'den başlar; resmin en sağ sütunu boş kalır.":
        "Not drawn: column genislik − %1 = 0 would land here, but the loop starts at column 1; the picture's right-hand column stays empty.",
    "Alt üst: buraya piksel (%1, %2) çizilir, çünkü yukseklik − %2 = %4 − %2 = %3 (yukseklik = %4, en alt satırın numarası).":
        "Upside down: pixel (%1, %2) is drawn here, since yukseklik − %2 = %4 − %2 = %3 (yukseklik = %4, the bottom row's number).",
    "Ayna: buraya piksel (%1, %2) çizilir, çünkü genislik − %1 = %4 − %1 = %3 (genislik = %4, en sağ sütunun numarası).":
        "Mirror: pixel (%1, %2) is drawn here, since genislik − %1 = %4 − %1 = %3 (genislik = %4, the right-hand column's number).",
    "Çizilen renk: %1 = siyah (0, 0, 0).": "Colour drawn: %1 = black (0, 0, 0).",
    "Çizilen renk: %1 = beyaz (255, 255, 255).": "Colour drawn: %1 = white (255, 255, 255).",
    "Piksel (%1, %2): renk = %3.": "Pixel (%1, %2): renk = %3.",
    "Negatif: %4 − %1 = %2; her kanal 255 eksi kendisi: %3. Sürgüler etkilemez.":
        "Negative: %4 − %1 = %2; each channel is 255 less itself: %3. The sliders play no part.",
    "%1 %2": "%1 %2",
    "Aralık %1: %2 aralıkta; piksel ayarlı rengini korur.": "Range %1: %2 within the range; the pixel keeps its adjusted colour.",
    ", ": ", ",
    "Aralık %1: alt sınır üst sınırdan büyük, hiçbir değer aralığa giremez; piksel beyaz olur.":
        "Range %1: the lower bound is above the upper one, no value can lie within; the pixel turns white.",
    "Aralık %1: %2, %3 ve %4 kanallarının hiçbiri aralıkta değil; piksel beyaz olur.":
        "Range %1: none of the channels %2, %3 and %4 lies within the range; the pixel turns white.",
    "Ortalama: (%1 + %2 + %3) / 3 = %4 / 3 = %5; en yakın tam sayı %6 (üçe bölünen bir tam sayı hiçbir zaman tam yarımda kalmaz).":
        "Mean: (%1 + %2 + %3) / 3 = %4 / 3 = %5; the nearest whole number is %6 (a whole number divided by three never ends at exactly one half).",
    "Kutular: orijinal %1, ortalama gri %2, kırmızı gri %3, yeşil gri %4, mavi gri %5.":
        "Boxes: original %1, mean grey %2, red grey %3, green grey %4, blue grey %5.",
    "Mozaik büyüklüğü %1: nokta merkezleri sütun %2, %3, … (en çok %4) ile satır %2, %3, … (en çok %5); her nokta %6 × %6 piksel.":
        "Mosaic size %1: dot centres at columns %2, %3, … (at most %4) and rows %2, %3, … (at most %5); each dot %6 × %6 pixels.",
    "Hiçbir nokta bu pikseli örtmez: kutu önce yenilenir, piksel yenilemeden sonra gösterdiğini gösterir.":
        "No dot covers this pixel: the box is refreshed first, the pixel shows what it shows after the refresh.",
    "Bu pikseli en son (%1, %2) merkezli nokta boyar; noktanın rengi merkez pikselin ayarlı rengidir, ortalama alınmaz.":
        "The last dot to paint this pixel is centred on (%1, %2); its colour is the centre pixel's adjusted colour, no mean is taken.",
    "%1: komşular %2 = %3; %4 − %3 / 9 = %5 → %6.": "%1: neighbours %2 = %3; %4 − %3 / 9 = %5 → %6.",
    "Güç: (%1 + %2 + %3) / 3 = %4 → %5.": "Strength: (%1 + %2 + %3) / 3 = %4 → %5.",
    "%1 ≥ 75: piksel siyah olur.": "%1 ≥ 75: the pixel turns black.",
    "%1 < 75: piksel açık gri (250, 250, 250) olur.": "%1 < 75: the pixel turns light grey (250, 250, 250).",
    "Resmin kenarındaki komşular çalışma alanındaki hücrelerdir: sütun ve satır 0 hep 0'dır, sağda ve altta daha önceki bir resmin değerleri kalmış olabilir.":
        "The neighbours at the picture's edge are the workspace's cells: column and row 0 are always 0, to the right and below an earlier picture's values may remain.",
    "Erozyon derinliği %1: 1'den küçük, hiç geçiş yapılmaz; kutu değişmez.":
        "Erosion depth %1: below 1, no pass is made; the box does not change.",
    "Erozyon derinliği %1: iç bölge boş (2 × %1 + 1 resimden büyük), hiçbir şey çizilmez.":
        "Erosion depth %1: the inner region is empty (2 × %1 + 1 is larger than the picture), nothing is drawn.",
    "Erozyon derinliği %1: %2 geçiş; iç bölge sütun %3…%4, satır %5…%6. Kenardaki %1 piksellik pay hiç çizilmez.":
        "Erosion depth %1: %2 passes; inner region columns %3…%4, rows %5…%6. The margin of %1 pixels at the edge is never drawn.",
    "Çizilmez: (%1, %2) iç bölgenin dışında, çalıştırmadan önceki rengini korur.":
        "Not drawn: (%1, %2) lies outside the inner region and keeps its colour from before the run.",
    "Her geçiş yerinde çalışır: soldaki ve üstteki komşu iç bölgedeyse bu geçişin yeni değerini, sağdaki ve alttaki bir önceki geçişin değerini taşır.":
        "Each pass works in place: the neighbours to the left and above, when inside the inner region, hold this pass's new values; those to the right and below hold the previous pass's.",
    "Geçiş %1: sağ (%2, %3), sol (%4, %3)%5, alt (%6, %7), üst (%6, %8)%9.":
        "Pass %1: right (%2, %3), left (%4, %3)%5, below (%6, %7), above (%6, %8)%9.",
    " bu geçişte yenilendi": " renewed in this pass",
    "%1: (%2 + %3 + %4 + %5) × %10 = %6 → %7; %7 + %8 = %9": "%1: (%2 + %3 + %4 + %5) × %10 = %6 → %7; %7 + %8 = %9",
    " → %1": " → %1",
    " (tam yarım: çift olana yuvarlanır)": " (exactly one half: rounded to even)",
    "Kutuda son geçişin değeri kalır.": "The box keeps the last pass's value.",
    # slow motion
    "Mercek (bir fotoğrafta bir piksele tıklayın, hesabı adım adım görün), histogramlar ve ağır çekim (F4)":
        "Lens (click a pixel of a photo to see its working step by step), histograms and slow motion (F4)",
    "<p><b>Resim alınıyor</b> — 1. geçiş, yakalama: sütunlar dışta, satırlar içte, 1'den başlayarak her pikselin kutudaki rengi çalışma alanına <i>renk</i> olarak yazılır. Bu piksel şimdi yakalandı; taralı hücreler henüz yakalanmadı.</p>":
        "<p><b>Importing the picture</b> — pass 1, the capture: columns outside, rows inside, from 1, each pixel's colour in the box is written into the workspace as <i>renk</i>. This pixel has just been captured; the hatched cells are not captured yet.</p>",
    "<p><b>Resim alınıyor</b> — 2. geçiş, ayırma: her <i>renk</i> <i>ondaniki</i> ile ikilik rakam dizisine çevrilir, dizi kesilip sekizer rakama tamamlanır ve her parça <i>ikidenon</i> ile okunur: yukarıdaki mavi, yeşil ve kırmızı parçalar bu pikselin <i>kanal</i> değerleridir.</p>":
        "<p><b>Importing the picture</b> — pass 2, the split: each <i>renk</i> becomes a base-2 digit string through <i>ondaniki</i>, the string is cut and padded to eight digits a part, and each part is read back through <i>ikidenon</i>: the blue, green and red parts above are this pixel's <i>kanal</i> values.</p>",
    "Ağır çekim": "Slow motion",
    "Bu çalıştırma ağır çekim için çok uzun (%1 adımdan fazla); her zamanki hızında çizildi.":
        "This run is too long for slow motion (more than %1 steps); it was drawn at the usual speed.",
    "Alım durduruldu: resim çalışma alanına alınmadı": "Import stopped: the picture was not imported into the workspace",
    'Alım durduruldu: çalışma alanı önceki haliyle kaldı; resmi almak için "Geri Dön"e yeniden basın.':
        'Import stopped: the workspace is as it was; press "Go Back" again to import the picture.',
    "Durduruldu: resim yarım kaldı": "Stopped: the picture is only half drawn",
    "Ağır çekim durduruldu: işlenmiş fotoğraf yarım kaldı.": "Slow motion stopped: the processed photo is only half drawn.",
    'Ağır çekim: "İŞLE" ve "Geri Dön" adım adım': 'Slow motion: "RUN" and "Go Back" step by step',
    'Açıkken "İŞLE" efekti, "Geri Dön" resmin alımını adım adım gösterir':
        'When on, "RUN" shows the effect and "Go Back" the picture\'s import step by step',
    "1 piksel": "1 pixel",
    "10 piksel": "10 pixels",
    "100 piksel": "100 pixels",
    "1 sütun": "1 column",
    "Her adımda:": "Each step:",
    "saniyede 2 adım": "2 steps a second",
    "saniyede 10 adım": "10 steps a second",
    "saniyede 50 adım": "50 steps a second",
    "Hız:": "Speed:",
    "Duraklat": "Pause",
    'Basılıyken "İŞLE" de duraklatılmış başlar': 'While it is down, "RUN" too starts paused',
    "Adım": "Step",
    "Durdur": "Stop",
    "Sıra programınkidir: x dışta, y içte; erozyon geçiş geçiş; alım önce bütün pikselleri yakalar, sonra ayırır. Çizilen piksel iki fotoğrafta turuncu kareyle işaretlenir, mercek onu izler. Sonuç normal çalıştırmayla aynıdır; alım çalışma alanına ancak sonuna kadar gidince yazılır.":
        "The order is the program's: x outside, y inside; erosion pass after pass; the import captures every pixel first, then splits them. The pixel being drawn is marked with an orange square on both photos and the lens follows it. The result is the same as a normal run's; an import is written into the workspace only once it has run to its end.",
    '"İŞLE"ye ya da "Değiştir" penceresinde "Geri Dön"e basın.': 'Press "RUN", or "Go Back" in the "Change" window.',
    'Kapalı: "İŞLE" ve "Geri Dön" her zamanki hızında çalışır.': 'Off: "RUN" and "Go Back" work at their usual speed.',
    "%1 / %2 piksel": "%1 / %2 pixels",
    ", 1. geçiş (yakalama), piksel (%1, %2)": ", pass 1 (capture), pixel (%1, %2)",
    ", 2. geçiş (ayırma), piksel (%1, %2)": ", pass 2 (split), pixel (%1, %2)",
    ", son çizilen (%1, %2)": ", last drawn (%1, %2)",
    "Çiziliyor: %1%2.": "Drawing: %1%2.",
    "Alınıyor: %1%2.": "Importing: %1%2.",
    'Duraklatıldı: %1%2. "Adım" bir adım ilerletir.': 'Paused: %1%2. "Step" goes one step on.',
    "Bitti: %1.": "Done: %1.",
    "Alındı: %1; resim çalışma alanında.": "Imported: %1; the picture is in the workspace.",
    "Alım durduruldu: %1%2. Resim çalışma alanına alınmadı.": "Import stopped: %1%2. The picture was not imported into the workspace.",
    "Durduruldu: %1%2. İşlenmiş fotoğraf yarım kaldı.": "Stopped: %1%2. The processed photo is only half drawn.",
    # goruntu-toplu, the batch renderer (its option names in English)
    "Bilinmeyen seçenek: %1; “goruntu-toplu --yardim” yardım verir.": "Unknown option: %1; “goruntu-toplu --help” gives help.",
    "“%1” seçeneğinin ardından bir değer gerekli.": "The option “%1” needs a value after it.",
    "“%1” seçeneği değer almaz.": "The option “%1” takes no value.",
    "%1: “%2” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı.": "%1: “%2” is not valid; it must be a whole number from 1 to 1024.",
    "%1: “%2” bilinmiyor; bir efektin adı ya da 1..9 olmalı.": "%1: “%2” is unknown; it must be an effect's name or 1..9.",
    "%1: “%2” geçersiz; -255 ile 255 arasında bir tam sayı olmalı.": "%1: “%2” is not valid; it must be a whole number from -255 to 255.",
    "“-” bir dosya ya da klasör adı değil (standart girdi ve çıktı kullanılmaz); kullanım: goruntu-toplu [seçenekler] GİRDİ... -o ÇIKTI":
        "“-” is not a file or folder name (standard input and output are not used); usage: goruntu-toplu [options] INPUT... -o OUTPUT",
    "Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir.": "An input and an output are needed; “goruntu-toplu --help” gives help.",
    "--cikti: çıktının adı geçerli UTF-8 olmalı.": "--output: the output's name must be valid UTF-8.",
    "--cikti: “%1” yazılamaz; tek dosya .bmp ya da .png olmalı, çok dosya için bir klasör verin.":
        "--output: “%1” cannot be written; a single file must be .bmp or .png, for many files give a folder.",
    "--cikti: “%1” tek bir dosya, ama %2 resim var; bir klasör verin.": "--output: “%1” is a single file, but there are %2 pictures; give a folder.",
    "--bicim: “%1” bilinmiyor; bmp ya da png olmalı.": "--format: “%1” is unknown; it must be bmp or png.",
    "Girdi gerekli; “goruntu-toplu --yardim” yardım verir.": "An input is needed; “goruntu-toplu --help” gives help.",
    "--sayfa: klasörün adı geçerli UTF-8 olmalı.": "--sheet: the folder's name must be valid UTF-8.",
    "%n resim: %1 yazıldı, %2 yazılamadı.": ("%n picture: %1 written, %2 not written.", "%n pictures: %1 written, %2 not written."),
    "%n resim: %1": ("%n picture: %1", "%n pictures: %1"),
    "%n sayfa yazıldı, %1 yazılamadı.": ("%n sheet written, %1 not written.", "%n sheets written, %1 not written."),
    "“%1”: %2": "“%1”: %2",
    "“%1”: %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.":
        "“%1”: %2 × %3 pixels; scaled down to %4 × %5 pixels to fit the workspace.",
    "Dikkat! Mozaik büyüklüğü 1...4 arasında olabilir. (“%1”: 2 ile devam)": "Attention! The mosaic size can be 1...4. (“%1”: going on with 2)",
    "çıktı “%1” bir girdinin kendisi; üzerine yazılmaz.": "the output “%1” is an input itself; it is not written over.",
    "“%1” klasörü oluşturulamadı (%2); hiçbir çıktı yazılmıyor.": "The folder “%1” could not be made (%2); no output is written.",
    "“%1” klasörü oluşturulamadı.": "The folder “%1” could not be made.",
    "“%1”: yarıda kesilmiş bir çalışmanın %n geçici dosyası silindi.":
        ("“%1”: %n temporary file of a run that was cut off was removed.",
         "“%1”: %n temporary files of a run that was cut off were removed."),
    "Bellek yetmedi; daha az iş birden (-j) ya da daha az program açıkken yeniden deneyin.":
        "Out of memory; try again with fewer jobs at once (-j) or fewer programs open.",
    "“%1”: yarıda kesilmiş bir çalışmanın bir kenara ayırdığı %n eski dosya yerine geri kondu.":
        ("“%1”: %n old file a run that was cut off had kept aside was put back in its place.",
         "“%1”: %n old files a run that was cut off had kept aside were put back in their places."),
    "Çalışma klasörü silinmiş; “%1” gibi göreli yollar bir yere varmaz. Var olan bir klasöre geçin ya da tam yollar verin.":
        "The working folder has been removed; relative paths such as “%1” lead nowhere. Change to a folder that exists or give full paths.",
    "“%1” yazılamadı: %2": "“%1” could not be written: %2",
    "“%1”: adı başka bir girdinin çıktısına ait; “%2” olarak yazıldı.": "“%1”: its name belongs to another input's output; written as “%2”.",
    "küçültüldü, asıl boyut %1 × %2": "scaled down, original size %1 × %2",
    "tam boyut": "full size",
    ", mozaik 2 ile": ", mosaic with 2",
    "%1 -> %2, %3 × %4, %5": "%1 -> %2, %3 × %4, %5",
    "%1 — Görüntü İşleme çalışma sayfası": "%1 — Image Processing worksheet",
    "bir çıktı bir girdinin kendisi; üzerine yazılmaz.": "an output is an input itself; it is not written over.",
    "“%1”: adı başka bir girdinin sayfasına ait; “%2” olarak yazıldı.": "“%1”: its name belongs to another input's sheet; written as “%2”.",
    "parlaklık %1, kırmızı %2, yeşil %3, mavi %4": "brightness %1, red %2, green %3, blue %4",
    "kaydırma çubukları etkisiz": "the sliders have no effect",
    "mozaik %1": "mosaic %1",
    "mozaik 2 (“%1” 1…4 dışında)": "mosaic 2 (“%1” outside 1…4)",
    "alt sınır %1, üst sınır %2": "lower bound %1, upper bound %2",
    "derinlik %1": "depth %1",
    "seçilen resim": "the chosen picture",
    "“%1”: bir girdinin kendisi; üzerine yazılmaz.": "“%1”: an input itself; it is not written over.",
    "Görüntü İşleme çalışma sayfaları": "Image Processing worksheets",
    "Her piksel ikilik rakam dizisiyle kırmızı, yeşil ve mavi kanala ayrılır.": "Each pixel is split into the red, green and blue channels through base-2 digit strings.",
    # the lesson, second round: the working at the edges and where a slow run stands
    "%1 (parlaklık)": "%1 (brightness)",
    "%1 (%2)": "%1 (%2)",
    "%1: %2; sürgüler bir şey eklemez.": "%1: %2; the sliders add nothing.",
    "%1: %2 = %3": "%1: %2 = %3",
    "Çizilmez: buraya satır yukseklik − %1 = 0 gelirdi, ama döngü satır 1'den başlar; resmin en alt satırı çizilmez, kutu orada çalıştırmadan önce gösterdiğini gösterir.":
        "Not drawn: row yukseklik − %1 = 0 would land here, but the loop starts at row 1; the picture's bottom row is not drawn, and the box shows there what it showed before the run.",
    "Çizilmez: buraya sütun genislik − %1 = 0 gelirdi, ama döngü sütun 1'den başlar; resmin en sağ sütunu çizilmez, kutu orada çalıştırmadan önce gösterdiğini gösterir.":
        "Not drawn: column genislik − %1 = 0 would land here, but the loop starts at column 1; the picture's right-hand column is not drawn, and the box shows there what it showed before the run.",
    ' "%1" yazıldı; program baştaki sayıyı okur: %2.': ' "%1" was typed; the program reads the number it starts with: %2.',
    "%1 komşu sütun ya da satır 0'da: alım oraya hiç yazmaz, 0 okunur":
        "%1 neighbours in column or row 0: the import never writes there, 0 is read",
    "%1 komşu çalışma alanının dışında (sütun ya da satır 501): 0 okunur":
        "%1 neighbours outside the workspace (column or row 501): 0 is read",
    "%1 komşu resmin dışında ama çalışma alanında: orada daha önce alınmış daha büyük bir resmin değerleri kalmış olabilir":
        "%1 neighbours outside the picture but inside the workspace: a larger picture imported earlier may have left its values there",
    "Resmin kenarı: %1.": "The picture's edge: %1.",
    "Çizilmez: (%1, %2) iç bölgenin sınırları içinde, ama derinlik tam sayı olmadığından sayaçlar buçuklu ilerler ve yuvarlanınca hiçbiri bu piksele düşmez (tam yarım çift olana); piksel çalıştırmadan önceki rengini korur.":
        "Not drawn: (%1, %2) lies within the inner region's bounds, but as the depth is not whole the counters go in halves and, rounded (an exact half to even), none lands on this pixel; it keeps its colour from before the run.",
    " (sayaçlar x = %1, y = %2 yuvarlanınca bu piksele düşer; bu geçişte %3 çizimden %4.)":
        " (the counters x = %1, y = %2 land on this pixel once rounded; draw %4 of %3 in this pass.)",
    " (tam yarım: çift olana yuvarlanır — 2,5 → 2, 3,5 → 4; okulda 2,5 → 3)":
        " (exactly one half: rounded to even — 2.5 → 2, 3.5 → 4; at school 2.5 → 3)",
    "Çizilmez: kutu %1 × %2 piksel, (%3, %4) onun dışında kalır; çizim kaybolur.":
        "Not drawn: the box is %1 × %2 pixels, (%3, %4) lies outside it; the draw is lost.",
    "Ağır çekim bu piksele gelmeden durduruldu: kutu yenilendi, piksel yenilemeden sonra gösterdiğini gösterir.":
        "Slow motion was stopped before it reached this pixel: the box was refreshed, the pixel shows what it shows after the refresh.",
    "Ağır çekim bu piksele henüz gelmedi: kutu yenilendi, piksel yenilemeden sonra gösterdiğini gösterir.":
        "Slow motion has not reached this pixel yet: the box was refreshed, the pixel shows what it shows after the refresh.",
    "Ağır çekim bu piksele gelmeden durduruldu: kutu burada çalıştırmadan önce gösterdiğini gösterir.":
        "Slow motion was stopped before it reached this pixel: the box shows here what it showed before the run.",
    "Ağır çekim bu piksele henüz gelmedi: kutu burada çalıştırmadan önce gösterdiğini gösterir.":
        "Slow motion has not reached this pixel yet: the box shows here what it showed before the run.",
    "Ağır çekim durduruldu; bu piksel bu çalıştırmada hiç çizilmez.": "Slow motion was stopped; this run never draws this pixel.",
    "Ağır çekim duraklatıldı; bu piksel bu çalıştırmada hiç çizilmez.": "Slow motion is paused; this run never draws this pixel.",
    "Ağır çekim durduruldu: bu piksele düşen %1 çizimden %2 tanesi yapıldı; hesap kutunun şimdi gösterdiğinde biter.":
        "Slow motion was stopped: %2 of the %1 draws that land on this pixel were made; the working ends at what the box shows now.",
    "Ağır çekim duraklatıldı: bu piksele düşen %1 çizimden %2 tanesi yapıldı; hesap kutunun şimdi gösterdiğinde biter.":
        "Slow motion is paused: %2 of the %1 draws that land on this pixel were made; the working ends at what the box shows now.",
    "büyük yazı": "large print",
    "Mercekte ve hesapta büyük yazı, projeksiyon için (Ctrl + tekerlek)": "Large print in the lens and the working, for a projector (Ctrl + wheel)",
    # slow motion beside the lens: its loop and where it stands
    "    r, g, b = kanal(x, y) + parlaklık + filtre, 0…255": "    r, g, b = kanal(x, y) + brightness + filter, 0…255",
    "For x = ilk merkez To genislik Step mozaik": "For x = first centre To genislik Step mosaic",
    "  For y = ilk merkez To yukseklik Step mozaik": "  For y = first centre To yukseklik Step mosaic",
    "    bir kanal [alt, üst] içinde: PSet RGB(r, g, b), değilse beyaz": "    a channel within [lower, upper]: PSet RGB(r, g, b), else white",
    "    o = (r + g + b) / 3, yuvarlanır": "    m = (r + g + b) / 3, rounded",
    "    beş kutuya PSet: renk, gri o, gri r, gri g, gri b": "    PSet in five boxes: renk, grey m, grey r, grey g, grey b",
    "    her kanal: d = kanal(x, y) − 8 komşunun toplamı / 9": "    each channel: d = kanal(x, y) − sum of the 8 neighbours / 9",
    "    güç = (d kırmızı + d yeşil + d mavi) / 3": "    strength = (d red + d green + d blue) / 3",
    "    PSet (x, y): güç ≥ 75 ise siyah, değilse açık gri": "    PSet (x, y): black if strength ≥ 75, else light grey",
    "For k = 1 To derinlik": "For k = 1 To depth",
    "  For x = derinlik + 1 To genislik − derinlik": "  For x = depth + 1 To genislik − depth",
    "    For y = derinlik + 1 To yukseklik − derinlik": "    For y = depth + 1 To yukseklik − depth",
    "      her kanal: (sağ + sol + alt + üst, k uzakta) × 0,25 + sürgüler": "      each channel: (right + left + below + above, k away) × 0.25 + sliders",
    "      PSet (x, y) ve ızgarada yerine yaz": "      PSet (x, y) and write it back into the grid",
    "  kanal(x, y) = ikidenon(ondaniki(renk) sekizer rakam)": "  kanal(x, y) = ikidenon(ondaniki(renk) eight digits at a time)",
    "Duraklat ya da sürdür (Boşluk)": "Pause or go on (Space)",
    "Bir adım ilerlet (→)": "One step on (→)",
    "Durdur (Esc)": "Stop (Esc)",
    "Geçiş %1/%2, x = %3, y = %4": "Pass %1/%2, x = %3, y = %4",
    "x = %1, y = %2": "x = %1, y = %2",
    '"İŞLE"ye basın: adım adım çizilir.': 'Press "RUN": it is drawn step by step.',
    "Duraklatıldı": "Paused",
    "Duraklatıldı: %1": "Paused: %1",
    "Bitti": "Done",
    "Durduruldu": "Stopped",
    "Durduruldu: %1": "Stopped: %1",
    # the mask on the lens's grid
    "Geçiş:": "Pass:",
    "Izgara bu geçişin okuduğu değerleri gösterir; yeşil komşular bu geçişte yenilenmiştir":
        "The grid shows the values this pass read; the green neighbours were renewed in this pass",
    "%1: %2 − %3 / 9 = %4 → %5": "%1: %2 − %3 / 9 = %4 → %5",
    "güç (%1 + %2 + %3) / 3 = %4: 75 ve üstü siyah": "strength (%1 + %2 + %3) / 3 = %4: 75 and above is black",
    "kaynak": "source",
    "okunan": "read",
    "Nokta 3 × 3 boyar (kesikli); yalnız merkezi (%1, %2) okunur.": "The dot paints 3 × 3 (dashed); only its centre (%1, %2) is read.",
    "(%1 + %2 + %3) / 3 = %4 → %5": "(%1 + %2 + %3) / 3 = %4 → %5",
    "Geçiş %1/%2": "Pass %1/%2",
    "Çizim ": "Draw ",
    "Geçiş %1/%2, çizim %3/%4": "Pass %1/%2, draw %3/%4",
    "%1, %2: (%3 + %4 + %5 + %6) × ¼ = %7 → %8": "%1, %2: (%3 + %4 + %5 + %6) × ¼ = %7 → %8",
    "Ayrıntı": "Details",
    "Bütün adımlar, merkezin ikilik gösterimi ve paketlenmiş rengi, tarama sırası":
        "Every step, the centre in base 2 and its packed colour, the scan order",
    "Geçiş ": "Pass ",
    'Her hücrenin üstü çalıştırmadan önce çalışma alanındaki değer, altı sonra kutunun gösterdiği; erozyonun geçişleri yerinde çalışır, bir geçişin okuduğu değerleri "Geçiş" seçicisi gösterir. Turuncu çerçeve hesabın okuduğu pikseller, yeşil bu geçişte yenilenmiş komşu, kesikli mavi buzlu camın noktası, mor çerçeve okunan ya da kaynak piksel, kalın çerçeve sabitlenen piksel, taralı hücre resmin dışı ya da alınmamış.':
        'The top of each cell is the workspace\'s value before the run, the bottom what the box shows after it; erosion\'s passes work in place, and the "Pass" selector shows the values one pass read. Orange frame: the pixels the working reads; green: a neighbour renewed in this pass; dashed blue: the frosted glass dot; purple frame: the pixel read or the source; thick frame: the pinned pixel; hatched: outside the picture or not imported.',
    # practice
    "1. Nokta efektinin bir kanalı": "1. One channel of a point effect",
    "2. Bütün bir nokta efekti": "2. A whole point effect",
    "3. Siyah / Beyaz, renk aralığı, buzlu cam": "3. Black and white, colour range, frosted glass",
    "4. Kenar çizgileri": "4. Edge lines",
    "5. Erozyon, derinlik 1": "5. Erosion, depth 1",
    "6. Erozyon, derinlik 2 ve üstü": "6. Erosion, depth 2 and more",
    "ayar yok": "no settings",
    "Geçiş yerindedir: soldaki ve yukarıdaki komşu bu geçişte yenilenmişse yeni değeri okunur.": "The pass works in place: a left or upper neighbour renewed in this pass is read with its new value.",
    "ilk denemede doğru": "right first time",
    "ipucuyla ya da yeniden denemeyle doğru": "right with hints or another try",
    "yanlış": "wrong",
    "kırmızı": "red",
    "yeşil": "green",
    "mavi": "blue",
    "“%1” okunamadı (%2); sonuçlar yazılmadı.": "“%1” could not be read (%2); the results were not written.",
    "Sonuçlar “%1” dosyasına yazılamadı: %2 Önceki turların sonuçları olduğu gibi duruyor.": "The results could not be written to “%1”: %2 The earlier rounds' results are as they were.",
    "bu geçişte yeni:": "new in this pass:",
    "sonuç: ?": "result: ?",
    "resmin dışı": "outside the picture",
    "%1 pikseline çizilen rengin %2 kanalı kaç?": "What is the %2 channel of the colour drawn at pixel %1?",
    "%1 pikseline çizilen rengin kırmızısı, yeşili ve mavisi kaç?": "What are the red, green and blue of the colour drawn at pixel %1?",
    "%1 pikselinin ortalamaya göre gri değeri kaç?": "What is the grey by the mean at pixel %1?",
    "%1 pikseline çalışma alanının hangi pikseli çizilir (genişlik %2, yükseklik %3)?": "Which pixel of the workspace is drawn at pixel %1 (width %2, height %3)?",
    "Alıştırma": "Practice",
    "Seviye": "Level",
    "Soru sayısı": "Questions",
    "isteğe bağlı": "optional",
    "Adınız": "Your name",
    "boş: yeni bir tur": "empty: a new round",
    "Alıştırma no": "Round no",
    "Başla": "Start",
    "Kontrol et": "Check",
    "İpucu": "Hint",
    "Sonraki": "Next",
    "Bu resimde bu seviyenin sorusu yok: önce daha büyük bir resim alın.": "This picture gives no question of this level: import a larger picture first.",
    "Bir seviye seçip “Başla”ya basın.": "Choose a level and press “Start”.",
    "Program, çalıştırmanın çizdiği bir piksel seçer; komşuluğun değerlerinden sonucu siz bulursunuz.": "The program picks a pixel the run draws; you work the result out from the values around it.",
    "Alıştırma no: %1 — soru %2 / %3": "Round no: %1 — question %2 / %3",
    "Gri": "Grey",
    "Doğru: %1.": "Right: %1.",
    "Yanlış: bu, soldaki ve yukarıdaki komşunun eski değerleriyle bulunan sonuç. Geçiş yerinde çalışır: o komşular bu geçişte yenilenmiştir, yeni değerlerini kullanın.": "Wrong: that is the result from the old values of the left and upper neighbours. The pass works in place: those neighbours were renewed in this pass; use their new values.",
    "Yanlış. Yeniden deneyin ya da bir ipucu alın.": "Wrong. Try again or take a hint.",
    "Bütün ipuçları verildi.": "Every hint has been given.",
    "İpucu %1:": "Hint %1:",
    "Önceki sorunun doğru cevabı: %1.": "The right answer to the last question: %1.",
    "Alıştırma no: %1 — tur bitti": "Round no: %1 — the round is over",
    "İlk denemede doğru: %1\nİpucuyla ya da yeniden denemeyle doğru: %2\nYanlış: %3\nKullanılan ipucu: %4": "Right first time: %1\nRight with hints or another try: %2\nWrong: %3\nHints used: %4",
    "Sonuçlar “%1” dosyasına eklendi.": "The results were added to “%1”.",
    "%1: “%2” geçersiz; %3 ile %4 arasında bir tam sayı olmalı.": "%1: “%2” is not valid; it must be a whole number from %3 to %4.",
    "%1: “%2” geçersiz; 0 ile 4294967295 arasında bir tam sayı olmalı.": "%1: “%2” is not valid; it must be a whole number from 0 to 4294967295.",
    "sayfa %1": "sheet %1",
    "Tohum %1, %2 soru": "Seed %1, %2 questions",
    "%1 — alıştırma sayfası": "%1 — exercise sheet",
    "Ad": "Name",
    "Her tabloda piksellerin çalıştırmadan önceki değerleri (erozyonda son geçişten önceki) vardır; sarı hücre sorulan piksel, turuncu hücreler kuralın okudukları.": "Each table holds the pixels' values before the run (for erosion before its last pass); the yellow cell is the pixel asked about, the orange cells those its rule reads.",
    "%1 — cevap anahtarı": "%1 — answer key",
    "Soru sayfası": "Question sheet",
    "Cevap": "Answer",
    "--alistirma bir resim ister: goruntu-toplu RESİM --alistirma N --sayfa KLASÖR": "--exercises takes one picture: goruntu-toplu PICTURE --exercises N --sheet FOLDER",
    "--alistirma: sayfaların klasörü --sayfa KLASÖR ile verilmeli.": "--exercises: the sheets' folder must be given with --sheet FOLDER.",
    "“%1”: bu resim istenen efektlerin hiçbirine soru vermiyor (çok küçük).": "“%1”: this picture gives no question for the effects asked for (too small).",
    "“%1”: bu resim %n soru verdi, %2 değil.": ("“%1”: this picture gave %n question, not %2.", "“%1”: this picture gave %n questions, not %2."),
    "%n alıştırma sayfası yazıldı (tohum %1).": ("%n exercise sheet written (seed %1).", "%n exercise sheets written (seed %1)."),
    "Ana penceredeki efekt ve ayarlarla": "With the main window's effect and settings",
    "Sorular, seviye yerine ana pencerede seçili efekt, sürgüler ve kutularla sorulur.": "The questions are asked with the effect, sliders and boxes chosen in the main window instead of a level.",
    # help inside the program: the guide (F1, "Yardım"), the About box and what each control does
    "Efekt": "Effect",
    "Bir piksele ne yapar": "What it does to a pixel",
    "Örnek resim": "Sample picture",
    "bu yardım (her pencerede)": "this help (in every window)",
    "ders panelini açar ya da kapatır": "opens or closes the lesson panel",
    "Alt+E": "Alt+R",
    "efekti çizer (İŞLE)": "draws the effect (RUN)",
    "Alt+D": "Alt+U",
    "sürgüleri ve mozaik kutusunu geri alır": "sets the sliders and the mosaic box back",
    "Alt+A": "Alt+A",
    "adres penceresi": "the address window",
    "Alt+K": "Alt+X",
    "programı bitirir": "ends the program",
    "işlenmiş fotoğrafı istediğiniz ad ve klasörle kaydeder": "saves the processed photo under a name and in a folder of your choice",
    "yakınlaştırır, uzaklaştırır, 1:1 gösterir": "zooms in, zooms out, shows 1:1",
    "oklar": "arrow keys",
    "mercekte sabitlenen pikseli taşır": "move the pixel pinned in the lens",
    "Boşluk, →": "Space, →",
    "ağır çekimi duraklatır, bir adım ilerletir": "pause slow motion, take one step",
    "sabitlenen pikseli bırakır; ikincil pencereleri kapatır": "releases the pinned pixel; closes the smaller windows",
    "Görüntü İşleme: kısa kılavuz": "Image Processing: a short guide",
    "Program bir resmin her pikselini yakalar, her rengi ikilik rakam dizileriyle kırmızı, yeşil ve mavi kanala ayırır ve bir efekti piksel piksel çizer.":
        "The program captures every pixel of a picture, splits each colour into its red, green and blue channels through base-2 digit strings and draws an effect pixel by pixel.",
    "1. Bir resimden bir efekte": "1. From a picture to an effect",
    "İlk pencere, %1, bir hata değildir: programın başlangıç penceresidir. %2 ana pencereyi açar.":
        "The first window, %1, is not an error: it is the program's start window. %2 opens the main window.",
    "%1 dosya seçimi penceresini açar. Sürücü listesinin son satırı %2, programla gelen öğretim resimlerinin klasörüdür. Bir dosyaya tıklayın: resim “Orijinal fotoğraf” kutusunda görünür.":
        "%1 opens the file selection window. The last line of the drive list, %2, is the folder of the teaching pictures that come with the program. Click a file: the picture shows in the “Original photo” box.",
    "%1 resmi çalışma alanına alır: her piksel yakalanır ve kanallarına ayrılır; ilerleme çubuğu sütun sütun ilerler.":
        "%1 imports the picture into the workspace: every pixel is captured and split into its channels; the progress bar moves on column by column.",
    "Ana pencerede bir efekt seçin; sürgüler parlaklığı ve her kanalın filtresini, kutular mozaik büyüklüğünü (1–4), renk aralığının iki sınırını ve erozyon derinliğini ayarlar.":
        "Choose an effect in the main window; the sliders set the brightness and each channel's filter, the boxes the mosaic size (1–4), the two bounds of the colour range and the erosion depth.",
    "%1 efekti işlenmiş fotoğrafa çizer. %2 onu “~~deneme.bmp” olarak çalışma klasörüne kaydeder.":
        "%1 draws the effect into the processed photo. %2 saves it as “~~deneme.bmp” in the working folder.",
    "2. Efektler ve örnek resimleri": "2. The effects and their sample pictures",
    "Her efekt en iyi kendi örnek resminde görünür; sonuç neredeyse tek renkse durum çubuğu o resmi önerir.":
        "Each effect shows best on its own sample picture; when a result is nearly one colour, the status bar suggests that picture.",
    "3. Bir pikseli anlamak: ders paneli": "3. Understanding a pixel: the lesson panel",
    "Bir fotoğrafta bir piksele tıklayın: %1 açılır (F4 ile de) ve %2 sayfası o pikselin komşuluğunu, değerlerini ve efektin hesabını adım adım gösterir. Oklar pikseli taşır, Esc bırakır.":
        "Click a pixel in either photo: the %1 opens (F4 opens it too) and its %2 page shows that pixel's neighbourhood, its values and the effect's working step by step. The arrow keys move the pixel, Esc releases it.",
    "%1 iki fotoğrafın kanallarını sayar; ağır çekim açıkken efekt ve resmin alımı adım adım çizilir (Boşluk duraklatır, → bir adım ilerletir).":
        "%1 counts the channels of both photos; with slow motion on, the effect and the import are drawn step by step (Space pauses, → takes one step).",
    "4. %1": "4. %1",
    "%1 sayfasında program bir piksel seçer, sonucu gizler ve öğrenciden hesaplamasını ister. %2 kuralı, formülü ve bütün hesabı sırayla verir; %3 cevabı dener. Biten her tur çalışma klasöründeki “alistirma-sonuclari.csv” dosyasına eklenir.":
        "On the %1 page the program picks a pixel, hides the result and asks the student to work it out. %2 gives the rule, the formula and the whole working in turn; %3 tries the answer. Every finished round is added to “alistirma-sonuclari.csv” in the working folder.",
    "5. %1": "5. %1",
    "%1 sayfasında kendi 3 × 3 ya da 5 × 5 ızgaranızı, ortanca süzgeci, eşik kuralını ve gürültüyü deneyin; hazır ızgaralar (ortalama, Gauss, Sobel …) bir satırla açıklanır; %2 deneyi işlenmiş fotoğrafa çizer.":
        "On the %1 page try a 3 × 3 or 5 × 5 grid of your own, the median filter, a threshold rule and noise; each ready-made grid (mean, Gauss, Sobel …) is explained in one line; %2 draws the experiment into the processed photo.",
    "6. Tuşlar": "6. Keys",
    "Örnek resimlerin klasörü bulunamadı.": "The sample pictures' folder was not found.",
    "Örnek resimler: %1": "Sample pictures: %1",
    "Görüntü İşleme": "Image Processing",
    "Temel sayısal görüntü işlemeyi öğretmek için küçük bir program.": "A small program for teaching elementary digital image processing.",
    "Lisans: GNU Genel Kamu Lisansı, sürüm 3 ya da (isterseniz) sonraki bir sürümü (GPL-3.0-or-later). Telif hakkı Görüntü İşleme geliştiricilerinindir.":
        "Licence: GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). Copyright the Görüntü İşleme developers.",
    "Yardım — Görüntü İşleme": "Help — Image Processing",
    "Kılavuz: bir resimden bir efekte, ders paneli, alıştırma, deney ve tuşlar": "Guide: from a picture to an effect, the lesson panel, practice, the laboratory and the keys",
    "Hakkında": "About",
    "Kılavuz": "Guide",
    "&Hakkında": "&About",
    "Hakkında: sürüm, lisans, örnek resimlerin yeri": "About: version, licence, where the sample pictures are",
    "Kapat": "Close",
    "Kapat: yardımı kapatır (Esc)": "Close: closes the help (Esc)",
    "Yardım": "Help",
    "Yardım: kısa kılavuz, tuşlar ve “Hakkında” (F1)": "Help: a short guide, the keys and “About” (F1)",
    "Kapat: ana pencereye döner (Esc)": "Close: back to the main window (Esc)",
    "Web adresi: seçip kopyalayabilirsiniz": "Web address: you can select and copy it",
    "Bu Pencereyi Kapat: ana pencereye döner (Esc)": "Close This Window: back to the main window (Esc)",
    "Orijinal görüntü: çalışma alanındaki resim": "Original image: the picture in the workspace",
    "Ortalama değere göre: ayarlanmış üç kanalın ortalaması, gri olarak": "By the mean: the mean of the three adjusted channels, as grey",
    "Kırmızı bazında: ayarlanmış kırmızı kanal, gri olarak": "By red: the adjusted red channel, as grey",
    "Yeşil bazında: ayarlanmış yeşil kanal, gri olarak": "By green: the adjusted green channel, as grey",
    "Mavi bazında: ayarlanmış mavi kanal, gri olarak": "By blue: the adjusted blue channel, as grey",
    "Kaydet: ortalamaya göre siyah / beyaz resmi “~~~siyahbeyaz.bmp” olarak kaydeder (başka bir adla: Ctrl+S)":
        "Save: saves the black and white picture by the mean as “~~~siyahbeyaz.bmp” (under another name: Ctrl+S)",
    "Ana Sayfaya Dön: programın ana penceresini açar (Enter); yardım için F1": "Back to Main Page: opens the program's main window (Enter); F1 for help",
    "Sürücü: bir disk ya da programla gelen “Örnek resimler”": "Drive: a disk, or the “Sample pictures” that come with the program",
    "Klasörler: bir klasörü çift tıklama ya da Enter açar": "Folders: a double click or Enter opens a folder",
    "Resimler (BMP, JPG, GIF): birine tıklayın, özgün fotoğrafta görünür": "Pictures (BMP, JPG, GIF): click one and it shows in the original photo",
    "Geri Dön: seçilen resmi içeri alır (her pikseli yakalar ve kanallara ayırır)": "Go Back: imports the picked picture into the workspace, and returns to the main window (captures every pixel and splits it into channels)",
    "Resmin alımı: sütun sütun ilerler": "The import: moves on column by column",
    "Ağırlık: %1. satır, %2. sütun (kesirli sayılar noktayla: 0.5)": "Weight: row %1, column %2 (fractions with a point: 0.5)",
    "İşlem: bir ızgara (ağırlıklı toplam), ortanca süzgeç ya da bir eşik kuralı": "Operation: a grid (a weighted sum), the median filter or a threshold rule",
    "Izgaranın büyüklüğü: 3 × 3 ya da 5 × 5": "The grid's size: 3 × 3 or 5 × 5",
    "Hazır ızgara: kutuları doldurur; altındaki satır ne yaptığını söyler": "Ready-made grid: fills the boxes; the line under it says what it does",
    "Bölen: ağırlıklı toplam buna bölünür; boşsa ağırlıkların toplamı (0 ise 1)": "Divisor: the weighted sum is divided by it; when empty, the sum of the weights (1 if that is 0)",
    "Ekle: bölümden sonra her kanala eklenen tam sayı": "Offset: a whole number added to each channel after the division",
    "Mutlak değer: toplamın işaretini atar (kenar ızgaralarının eksi yanları için)": "Absolute value: drops the sum's sign (for the negative sides of edge grids)",
    "İkinci ızgara: iki ızgaranın sonuçları a ve b “Birleştir” ile birleştirilir (Sobel)": "Second grid: the two grids' results a and b are joined by “Combine” (Sobel)",
    "Birleştir: iki ızgaranın sonuçlarını birleştirme kuralı": "Combine: the rule that joins the two grids' results",
    "Ortanca: komşuluğun değerleri sıralanır, ortadaki alınır; 3 × 3 ya da 5 × 5": "Median: the neighbourhood's values are sorted and the middle one taken; 3 × 3 or 5 × 5",
    "Eşik kuralı ızgaranın sonucuna da uygulanır": "The threshold rule is applied to the grid's result too",
    "Gürültü %: piksellerin yüzde kaçının tuz-biber (siyah ya da beyaz) olacağı": "Noise %: what percentage of the pixels become salt and pepper (black or white)",
    "Yeni sayı: başka bir gürültü için yeni bir sayı": "New number: a new number for other noise",
    "Gürültü ekle: deney tuz-biber gürültülü resmi okur (çalışma alanı değişmez)": "Add noise: the laboratory reads the picture with salt and pepper noise (the workspace does not change)",
    "Gürültüyü kaldır: deney yeniden resmin kendi değerlerini okur": "Remove noise: the laboratory reads the picture's own values again",
    "Uygula: deneyi işlenmiş fotoğrafa çizer": "Apply: draws the experiment into the processed photo",
    "İŞLE: seçili efekti işlenmiş fotoğrafa piksel piksel çizer (Alt+E)": "RUN: draws the chosen effect into the processed photo pixel by pixel (Alt+R)",
    "Çıkış: programı bitirir (Alt+K)": "Exit: ends the program (Alt+X)",
    "Adres: kartvizit penceresini açar (Alt+A)": "Address: opens the contact card window (Alt+A)",
    "Değerleri İptal Et: sürgüleri 0'a, mozaik büyüklüğünü 2'ye getirir ve Pozitif'i seçer (Alt+D)": "Undo Values resets: the sliders back to 0, the mosaic size to 2, and Positive chosen; nothing is undone step by step (Alt+U)",
    "Değiştir: bir resim seçin (dosya seçimi penceresini açar)": "Change: pick a picture (opens the file selection window)",
    "İlk Değerler: Pozitif'i seçer, mozaik büyüklüğünü 2'ye, renk aralığını 64 … 128'e getirir": "Start Values are the defaults: Positive chosen, the mosaic size 2 and the colour range 64 … 128",
    "Yeni Görüntüyü Kaydet: işlenmiş fotoğrafı “~~deneme.bmp” olarak kaydeder (başka bir adla: Ctrl+S)": "Save New Image: saves the processed photo as “~~deneme.bmp” (under another name: Ctrl+S)",
    "Sıfırla: parlaklığı ve üç filtreyi 0'a getirir": "Reset: sets the brightness and the three filters to 0",
    "Parlaklık: her kanala eklenir (−255 … 255; sola koyu, sağa açık)": "Brightness: added to every channel (−255 … 255; left dark, right light)",
    "Kırmızı filtre: kırmızı kanala eklenir (−255 … 255)": "Red filter: added to the red channel (−255 … 255)",
    "Yeşil filtre: yeşil kanala eklenir (−255 … 255)": "Green filter: added to the green channel (−255 … 255)",
    "Mavi filtre: mavi kanala eklenir (−255 … 255)": "Blue filter: added to the blue channel (−255 … 255)",
    "%1: %2 Örnek resim: %3": "%1: %2 Sample picture: %3",
    "Orijinal fotoğraf: bir piksele tıklayın, nasıl hesaplandığını görün": "Original photo: click a pixel and see how it is worked out",
    "İşlenmiş fotoğraf: bir piksele tıklayın, efektin onu nasıl çizdiğini görün": "Processed photo: click a pixel and see how the effect drew it",
    "Sonuç neredeyse tek renk (%%1'i aynı renk): %2 en iyi “%3” örnek resminde görünür (Değiştir → Örnek resimler).":
        "The result is nearly one colour (%1% of it one colour): %2 shows best on the sample picture “%3” (Change → Sample pictures).",
    "Seviye: hangi efektlerin sorulacağı, bir kanaldan derin erozyona": "Level: which effects are asked, from one channel to deep erosion",
    "Soru sayısı: bir turda kaç piksel sorulur": "Questions: how many pixels a round asks",
    "Adınız: sonuçlar dosyasında turun yanına yazılır": "Your name: written beside the round in the results file",
    "Alıştırma no: bir turun numarası aynı resimde aynı soruları yeniden sorar": "Round no: a round's number asks the same questions again on the same picture",
    "Başla: yeni bir tur (ya da numarası yazılan turu) başlatır": "Start: starts a new round (or the round whose number is typed)",
    "Cevabınız: yazın ya da oklarla değiştirin; “Kontrol et” dener": "Your answer: type it or change it with the arrows; “Check” tries it",
    "Kontrol et: cevabınızı dener; yanlışsa yeniden deneyebilirsiniz": "Check: tries your answer; if it is wrong you can try again",
    "İpucu: önce kural, sonra bu pikselin formülü, en son bütün hesap": "Hint: first the rule, then this pixel's formula, last the whole working",
    "Sonraki: bu soruyu bırakır, sıradakine geçer": "Next: leaves this question and goes to the next",
}

path = sys.argv[1] if len(sys.argv) > 1 else "translations/goruntu_en.ts"
tree = ET.parse(path)
root = tree.getroot()
changed = False
# The program's texts are written in Turkish; Linguist shows them as such.
for attribute, value in (("sourcelanguage", "tr_TR"), ("language", "en_US")):
    if root.get(attribute) != value:
        root.set(attribute, value)
        changed = True
missing = []
for message in root.iter("message"):
    translation = message.find("translation")
    if translation.get("type") != "unfinished":
        continue  # finished (perhaps in Linguist), or vanished from the sources
    source = message.find("source").text
    if source in ENGLISH:
        english = ENGLISH[source]
        if message.get("numerus") == "yes":
            # A counted text: its English for one and for many, the two
            # numerus forms of en_US.
            forms = translation.findall("numerusform")
            if not isinstance(english, tuple) or len(english) != len(forms):
                missing.append(source + " (one and many)")
                continue
            for form, text in zip(forms, english):
                form.text = text
        else:
            translation.text = english
        translation.attrib.pop("type", None)
        changed = True
    else:
        missing.append(source)
text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + ET.tostring(root, encoding="unicode") + "\n"
with open(path, encoding="utf-8") as current:
    changed = changed or current.read() != text
if changed:
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
if missing:
    sys.exit("no English for: " + ", ".join(repr(m) for m in missing))
