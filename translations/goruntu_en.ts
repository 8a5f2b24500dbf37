<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="tr_TR">
<context>
    <name>AddressWindow</name>
    <message>
        <source>  Adresler </source>
        <translation>  Addresses </translation>
    </message>
    <message>
        <source>&amp;Kapat</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Kapat: ana pencereye döner (Esc)</source>
        <translation>Close: back to the main window (Esc)</translation>
    </message>
    <message>
        <source>Web adresi: seçip kopyalayabilirsiniz</source>
        <translation>Web address: you can select and copy it</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>E-posta adresleri</source>
        <translation>E-mail addresses</translation>
    </message>
    <message>
        <source>Web adresi</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>Fotoğraf</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Adres kartı</source>
        <translation>Address card</translation>
    </message>
    <message>
        <source>E-posta</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1: sağa sola kaydır</source>
        <translation>%1: scroll across</translation>
    </message>
    <message>
        <source>%1: yukarı aşağı kaydır</source>
        <translation>%1: scroll up and down</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>Bilinmeyen seçenek: %1; “goruntu-toplu --yardim” yardım verir.</source>
        <translation>Unknown option: %1; “goruntu-toplu --help” gives help.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>“%1” ne bir ağırlık listesi ne de hazır bir ızgara; hazır ızgaralar: %2.</source>
        <translation>“%1” is neither a list of weights nor a preset; the presets: %2.</translation>
    </message>
    <message>
        <source>“%1” seçeneğinin ardından bir değer gerekli.</source>
        <translation>The option “%1” needs a value after it.</translation>
    </message>
    <message>
        <source>“%1” seçeneği değer almaz.</source>
        <translation>The option “%1” takes no value.</translation>
    </message>
    <message>
        <source>ızgarayla birlikte verilemez; ya bir ızgara ya da ortanca.</source>
        <translation>cannot be given with a grid; either a grid or the median.</translation>
    </message>
    <message>
        <source>%1 ile birlikte verilemez: eşik kuralı resme ya da bir ızgaranın sonucuna uygulanır, ortancanınkine değil.</source>
        <translation>cannot be given with %1: the threshold rule applies to the picture or to a grid's result, not to the median's.</translation>
    </message>
    <message>
        <source>“%1” geçersiz; 3 ya da 5 olmalı.</source>
        <translation>“%1” is not valid; it must be 3 or 5.</translation>
    </message>
    <message>
        <source>bir --izgara, --medyan ya da --esik ister.</source>
        <translation>needs a --grid, --median or --threshold.</translation>
    </message>
    <message>
        <source>yalnız --izgara ile verilebilir.</source>
        <translation>can only be given with --grid.</translation>
    </message>
    <message>
        <source>iki ızgarayı birleştirir; --izgara2 de gerekli.</source>
        <translation>combines two grids; --grid2 is needed too.</translation>
    </message>
    <message>
        <source>“%1” geçersiz; kok ya da toplam olmalı.</source>
        <translation>“%1” is not valid; it must be root or sum.</translation>
    </message>
    <message>
        <source>gürültünün sayısıdır; --gurultu da gerekli.</source>
        <translation>is the number of the noise; --noise is needed too.</translation>
    </message>
    <message>
        <source>“%1” geçersiz; 0 ile 100 arasında bir yüzde olmalı.</source>
        <translation>“%1” is not valid; it must be a percentage from 0 to 100.</translation>
    </message>
    <message>
        <source>resim yazarken (--sayfa ve --alistirma olmadan)</source>
        <translation>when writing pictures (without --sheet and --exercises)</translation>
    </message>
    <message>
        <source>bir efektle (deney kaydırıcıları ve kutuları kullanmaz)</source>
        <translation>with an effect (the laboratory uses neither the sliders nor the boxes)</translation>
    </message>
    <message>
        <source>%1 bu çalıştırmada etkisiz; yalnız %2 verilebilir.</source>
        <translation>%1 has no effect in this run; it can be given only %2.</translation>
    </message>
    <message>
        <source>resim ya da çalışma sayfası yazarken (--alistirma olmadan)</source>
        <translation>when writing pictures or worksheets (without --exercises)</translation>
    </message>
    <message>
        <source>resim ya da çalışma sayfası yazarken (alıştırmalar tek resimden yapılır)</source>
        <translation>when writing pictures or worksheets (exercises are made from one picture)</translation>
    </message>
    <message>
        <source>--alistirma ile</source>
        <translation>with --exercises</translation>
    </message>
    <message>
        <source>--alistirma ya da --gurultu ile</source>
        <translation>with --exercises or --noise</translation>
    </message>
    <message>
        <source>%1, %2 ile birlikte etkisiz: %2 yalnızca hataları yazar.</source>
        <translation>%1 has no effect together with %2: %2 prints errors only.</translation>
    </message>
    <message>
        <source>%1: “%2” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı.</source>
        <translation>%1: “%2” is not valid; it must be a whole number from 1 to 1024.</translation>
    </message>
    <message>
        <source>%1: “%2” geçersiz; %3 ile %4 arasında bir tam sayı olmalı.</source>
        <translation>%1: “%2” is not valid; it must be a whole number from %3 to %4.</translation>
    </message>
    <message>
        <source>%1: “%2” geçersiz; 0 ile 4294967295 arasında bir tam sayı olmalı.</source>
        <translation>%1: “%2” is not valid; it must be a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>%1: “%2” geçersiz; -255 ile 255 arasında bir tam sayı olmalı.</source>
        <translation>%1: “%2” is not valid; it must be a whole number from -255 to 255.</translation>
    </message>
    <message>
        <source>%1: deneyle birlikte verilemez; ya bir efekt ya da --izgara, --medyan, --esik.</source>
        <translation>%1: cannot be given with the laboratory; either an effect or --grid, --median, --threshold.</translation>
    </message>
    <message>
        <source>“-” bir dosya ya da klasör adı değil (standart girdi ve çıktı kullanılmaz); kullanım: goruntu-toplu [seçenekler] GİRDİ... -o ÇIKTI</source>
        <translation>“-” is not a file or folder name (standard input and output are not used); usage: goruntu-toplu [options] INPUT... -o OUTPUT</translation>
    </message>
    <message>
        <source>%1: bir çıktı dosyası ya da klasörü adı gerekli.</source>
        <translation>%1: the name of an output file or folder is needed.</translation>
    </message>
    <message>
        <source>%1: çalışma sayfaları için bir klasör adı gerekli.</source>
        <translation>%1: the name of a folder for the worksheets is needed.</translation>
    </message>
    <message>
        <source>Çalışma klasörü silinmiş; “%1” gibi göreli yollar bir yere varmaz. Var olan bir klasöre geçin ya da tam yollar verin.</source>
        <translation>The working folder has been removed; relative paths such as “%1” lead nowhere. Change to a folder that exists or give full paths.</translation>
    </message>
    <message>
        <source>Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir.</source>
        <translation>An input and an output are needed; “goruntu-toplu --help” gives help.</translation>
    </message>
    <message>
        <source>--cikti: çıktının adı geçerli UTF-8 olmalı.</source>
        <translation>--output: the output's name must be valid UTF-8.</translation>
    </message>
    <message>
        <source>--cikti: “%1” yazılamaz; tek dosya .bmp ya da .png olmalı, çok dosya için bir klasör verin.</source>
        <translation>--output: “%1” cannot be written; a single file must be .bmp or .png, for many files give a folder.</translation>
    </message>
    <message>
        <source>--cikti: “%1” tek bir dosya, ama %2 resim var; bir klasör verin.</source>
        <translation>--output: “%1” is a single file, but there are %2 pictures; give a folder.</translation>
    </message>
    <message>
        <source>%1 bu çalıştırmada etkisiz: tek bir dosyanın biçimi adından gelir (“%2”); yalnız bir klasöre yazarken verilebilir.</source>
        <translation>%1 has no effect in this run: a single file's format comes from its name (“%2”); it can be given only when writing into a folder.</translation>
    </message>
    <message>
        <source>--bicim: “%1” bilinmiyor; bmp ya da png olmalı.</source>
        <translation>--format: “%1” is unknown; it must be bmp or png.</translation>
    </message>
    <message>
        <source>Girdi gerekli; “goruntu-toplu --yardim” yardım verir.</source>
        <translation>An input is needed; “goruntu-toplu --help” gives help.</translation>
    </message>
    <message>
        <source>--sayfa: klasörün adı geçerli UTF-8 olmalı.</source>
        <translation>--sheet: the folder's name must be valid UTF-8.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>“%1” klasörü oluşturulamadı.</source>
        <translation>The folder “%1” could not be made.</translation>
    </message>
    <message numerus="yes">
        <source>Durduruldu: %n dosyadan %1 tanesi ele alındı; yarım dosya kalmadı.</source>
        <translation>
            <numerusform>Stopped: %1 of %n file was dealt with; no half-written file was left.</numerusform>
            <numerusform>Stopped: %1 of %n files were dealt with; no half-written file was left.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”: %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.</source>
        <translation>“%1”: %2 × %3 pixels; scaled down to %4 × %5 pixels to fit the workspace.</translation>
    </message>
    <message>
        <source>Dikkat! Mozaik büyüklüğü 1...4 arasında olabilir. (“%1”: 2 ile devam)</source>
        <translation>Attention! The mosaic size can be 1...4. (“%1”: going on with 2)</translation>
    </message>
    <message>
        <source>çıktı “%1” bir girdinin kendisi; üzerine yazılmaz.</source>
        <translation>the output “%1” is an input itself; it is not written over.</translation>
    </message>
    <message>
        <source>“%1” yazılamadı: %2</source>
        <translation>“%1” could not be written: %2</translation>
    </message>
    <message>
        <source>“%1”: adı başka bir girdinin çıktısına ait; “%2” olarak yazıldı.</source>
        <translation>“%1”: its name belongs to another input's output; written as “%2”.</translation>
    </message>
    <message>
        <source>küçültüldü, asıl boyut %1 × %2</source>
        <translation>scaled down, original size %1 × %2</translation>
    </message>
    <message>
        <source>tam boyut</source>
        <translation>full size</translation>
    </message>
    <message>
        <source>, mozaik 2 ile</source>
        <translation>, mosaic with 2</translation>
    </message>
    <message>
        <source>%1 -&gt; %2, %3 × %4, %5</source>
        <translation>%1 -&gt; %2, %3 × %4, %5</translation>
    </message>
    <message>
        <source>%1 — Görüntü İşleme çalışma sayfası</source>
        <translation>%1 — Image Processing worksheet</translation>
    </message>
    <message numerus="yes">
        <source>-j %1: en çok %n iş birden (çekirdekler ve %2 MB bellek sınırı); %n iş çalışıyor.</source>
        <translation>
            <numerusform>-j %1: at most %n job at once (the cores and a memory bound of %2 MB); running %n job.</numerusform>
            <numerusform>-j %1: at most %n jobs at once (the cores and a memory bound of %2 MB); running %n jobs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1”: yarıda kesilmiş bir çalışmanın %n geçici dosyası silindi.</source>
        <translation>
            <numerusform>“%1”: %n temporary file of a run that was cut off was removed.</numerusform>
            <numerusform>“%1”: %n temporary files of a run that was cut off were removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1”: yarıda kesilmiş bir çalışmanın bir kenara ayırdığı %n eski dosya yerine geri kondu.</source>
        <translation>
            <numerusform>“%1”: %n old file a run that was cut off had kept aside was put back in its place.</numerusform>
            <numerusform>“%1”: %n old files a run that was cut off had kept aside were put back in their places.</numerusform>
        </translation>
    </message>
    <message>
        <source>bir çıktı bir girdinin kendisi; üzerine yazılmaz.</source>
        <translation>an output is an input itself; it is not written over.</translation>
    </message>
    <message>
        <source>“%1” yazılamadı (%2).</source>
        <translation>“%1” could not be written (%2).</translation>
    </message>
    <message>
        <source>“%1”: adı başka bir girdinin sayfasına ait; “%2” olarak yazıldı.</source>
        <translation>“%1”: its name belongs to another input's sheet; written as “%2”.</translation>
    </message>
    <message>
        <source>“%1” klasörü oluşturulamadı (%2); hiçbir çıktı yazılmıyor.</source>
        <translation>The folder “%1” could not be made (%2); no output is written.</translation>
    </message>
    <message>
        <source>“%1”: bir girdinin kendisi; üzerine yazılmaz.</source>
        <translation>“%1”: an input itself; it is not written over.</translation>
    </message>
    <message>
        <source>parlaklık %1, kırmızı %2, yeşil %3, mavi %4</source>
        <translation>brightness %1, red %2, green %3, blue %4</translation>
    </message>
    <message>
        <source>kaydırma çubukları etkisiz</source>
        <translation>the sliders have no effect</translation>
    </message>
    <message>
        <source>mozaik %1</source>
        <translation>mosaic %1</translation>
    </message>
    <message>
        <source>mozaik 2 (“%1” 1…4 dışında)</source>
        <translation>mosaic 2 (“%1” outside 1…4)</translation>
    </message>
    <message>
        <source>alt sınır %1, üst sınır %2</source>
        <translation>lower bound %1, upper bound %2</translation>
    </message>
    <message>
        <source>derinlik %1</source>
        <translation>depth %1</translation>
    </message>
    <message>
        <source>gürültü yüzde %1, sayı %2</source>
        <translation>noise %1 per cent, number %2</translation>
    </message>
    <message>
        <source>bölen %1, ekle %2</source>
        <translation>divisor %1, offset %2</translation>
    </message>
    <message>
        <source>mutlak değer</source>
        <translation>absolute value</translation>
    </message>
    <message>
        <source>ortanca %1 × %1</source>
        <translation>median %1 × %1</translation>
    </message>
    <message>
        <source>eşik %1</source>
        <translation>threshold %1</translation>
    </message>
    <message>
        <source>Her kanal: yuvarla(Σ ağırlık × değer / bölen) + ekle, 0…255 arasına; kenarda ızgara taşarsa çizilmez.</source>
        <translation>Each channel: round(Σ weight × value / divisor) + offset, clamped to 0…255; at the edge, where the grid would pass it, not drawn.</translation>
    </message>
    <message>
        <source>Her kanal: komşuluğun sıralanmış değerlerinin ortadakisi.</source>
        <translation>Each channel: the middle one of the neighbourhood's sorted values.</translation>
    </message>
    <message>
        <source>Kurala uyan piksel beyaz, uymayan siyah; VE önce bağlar.</source>
        <translation>A pixel that matches the rule white, others black; AND binds first.</translation>
    </message>
    <message>
        <source>Orijinal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>seçilen resim</source>
        <translation>the chosen picture</translation>
    </message>
    <message>
        <source>Gürültülü</source>
        <translation>Noisy</translation>
    </message>
    <message>
        <source>yüzde %1 tuz-biber, sayı %2</source>
        <translation>%1 per cent salt and pepper, number %2</translation>
    </message>
    <message>
        <source>Izgara</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>ağırlıkların toplamı %1</source>
        <translation>the weights add up to %1</translation>
    </message>
    <message>
        <source>İkinci ızgara</source>
        <translation>Second grid</translation>
    </message>
    <message>
        <source>Sonuç</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Her piksel ikilik rakam dizisiyle kırmızı, yeşil ve mavi kanala ayrılır.</source>
        <translation>Each pixel is split into the red, green and blue channels through base-2 digit strings.</translation>
    </message>
    <message>
        <source>Görüntü İşleme çalışma sayfaları</source>
        <translation>Image Processing worksheets</translation>
    </message>
    <message>
        <source>Bellek yetmedi; daha az iş birden (-j) ya da daha az program açıkken yeniden deneyin.</source>
        <translation>Out of memory; try again with fewer jobs at once (-j) or fewer programs open.</translation>
    </message>
    <message>
        <source>Bellek yetmedi: resimleri işlemek için gereken çalışma alanı ayrılamadı.</source>
        <translation>Out of memory: the workspace needed to process the pictures could not be set aside.</translation>
    </message>
    <message numerus="yes">
        <source>%n resim: %1 yazıldı, %2 yazılamadı.</source>
        <translation>
            <numerusform>%n picture: %1 written, %2 not written.</numerusform>
            <numerusform>%n pictures: %1 written, %2 not written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resim: %1</source>
        <translation>
            <numerusform>%n picture: %1</numerusform>
            <numerusform>%n pictures: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sayfa yazıldı, %1 yazılamadı.</source>
        <translation>
            <numerusform>%n sheet written, %1 not written.</numerusform>
            <numerusform>%n sheets written, %1 not written.</numerusform>
        </translation>
    </message>
    <message>
        <source>
Efekt yerine deney (içe aktarılan resim üzerinde, kaydırıcılar uygulanmaz):
      --izgara A1,A2,...     kendi ızgaranız: satır satır 9 (3 x 3) ya da 25
                             (5 x 5) ağırlık, kesirler noktayla; ya da hazır
                             biri: birim, ortalama3, ortalama5, gauss3, gauss5,
                             keskin, laplace, sobel-yatay, sobel-dikey,
                             kabartma (İngilizce adları da geçer: identity,
                             mean3, ...). Her kanal: yuvarla(ağırlık x değer
                             toplamı / bölen) + ekle, 0..255 arasına; en
                             çok 6 ondalık basamak, en çok bir milyon
      --bolen B              bölen (ağırlıkların toplamı; 0 ise 1)
      --ekle E               bölmeden sonra eklenen tam sayı,
                             -100000..100000 (0)
      --mutlak               bölmeden önce toplamın mutlak değeri
      --izgara2 A1,A2,...    birinciyle birleştirilen ikinci ızgara
      --birlestir kok|toplam kök(a^2 + b^2) ya da |a| + |b|
      --medyan 3|5           her kanalda 3 x 3 ya da 5 x 5 ortanca
      --gurultu Y --tohum S  piksellerin yüzde Y'sine S sayısından
                             (0..4294967295; 1) tuz-biber, ızgaradan ya da
                             ortancadan önce
      --esik KURAL           KURAL uyan yer beyaz, gerisi siyah; örneğin
                             "R&gt;120&amp;G&lt;80|B&gt;200" (VE önce bağlar; R, G, B,
                             GRI; sayılar 0..255); ızgarayla, onun
                             sonucunda; --medyan ile değil
  goruntu-toplu kedi.jpg --izgara sobel-yatay --izgara2 sobel-dikey -o k.png
</source>
        <translation>
The laboratory, instead of an effect (on the picture as imported, the
sliders not applied):
      --grid W1,W2,...       your own grid: 9 (3 x 3) or 25 (5 x 5) weights,
                             row by row, fractions with a point; or a preset:
                             identity, mean3, mean5, gaussian3, gaussian5,
                             sharpen, laplacian, sobel-horizontal,
                             sobel-vertical, emboss (or by its Turkish name:
                             birim, ortalama3, ortalama5, gauss3, gauss5,
                             keskin, laplace, sobel-yatay, sobel-dikey,
                             kabartma). Per channel: round(sum of weight x
                             value / divisor) + offset, clamped to 0..255;
                             at most 6 places, a million at most
      --divisor D            the divisor (the sum of the weights; 1 if 0)
      --offset O             added after the division, -100000..100000 (0)
      --absolute             the sum's absolute value before the division
      --grid2 W1,W2,...      a second grid, combined with the first
      --combine root|sum     sqrt(a^2 + b^2) (root) or |a| + |b| (sum)
      --median 3|5           the median of 3 x 3 or 5 x 5 per channel
      --noise P --seed S     salt and pepper on P per cent of the pixels from
                             the number S, 0..4294967295 (1), before the grid
                             or the median
      --threshold RULE       white where RULE holds, black elsewhere, e.g.
                             "R&gt;120&amp;G&lt;80|B&gt;200" (AND binds first; R, G, B,
                             GREY; numbers 0..255); after a grid, on its
                             result; not with --median
  goruntu-toplu cat.jpg --grid sobel-horizontal --grid2 sobel-vertical -o e.png
</translation>
    </message>
    <message>
        <source>  -e, --efekt AD|%1</source>
        <translation>  -e, --effect NAME|%1</translation>
    </message>
    <message>
        <source>efekt: %1 (varsayılan %2)</source>
        <translation>effect: %1 (the Turkish names work too; default %2)</translation>
    </message>
    <message>
        <source>%1: “%2” bilinmiyor; bir efektin adı ya da %3 olmalı.</source>
        <translation>%1: “%2” is unknown; it must be an effect's name or %3.</translation>
    </message>
    <message>
        <source>resim yazarken ya da --alistirma ile (çalışma sayfaları %1 efektin hepsini gösterir)</source>
        <translation>when writing pictures or with --exercises (worksheets show all %1 effects)</translation>
    </message>
    <message>
        <source>Kullanım: goruntu-toplu [seçenekler] GİRDİ... -o ÇIKTI

Her GİRDİ bir resim dosyası ya da bir klasördür (klasörün okunabilen bütün
resimleri: BMP, JPEG, GIF, PNG..., büyük-küçük harf fark etmeden). Her resim,
pencereli programdaki gibi 501 x 501'e sığdırılır, ikilik rakam dizileriyle
çalışma alanına alınır, seçilen efektle bir kez işlenir ve yazılır.

%1
      --parlaklik N          parlaklık, -255..255 (0)
      --kirmizi N, --yesil N, --mavi N
                             kanal filtreleri, -255..255 (0)
      --mozaik METİN         mozaik büyüklüğü (2); 1..4 dışı: ileti ve 2
      --alt-sinir METİN      renk aralığının alt sınırı (64)
      --ust-sinir METİN      renk aralığının üst sınırı (128)
      --erozyon METİN        erozyon derinliği (3)
  -o, --cikti YOL            tek girdi için .bmp ya da .png dosyası; yoksa
                             klasör ("-" değil)
      --bicim bmp|png        klasöre yazarken dosya biçimi (bmp)
  -j, --is-sayisi N          aynı anda işlenen dosya sayısı (varsayılan ve
                             en çok: çekirdek sayısı; bütün çalıştırma
                             300 MB bellekte kalır)
      --sayfa KLASÖR         çalışma sayfaları: her resim için özgünü ve
                             %2 efekti (ayarları ve kuralıyla) bir HTML
                             sayfası ve bir PNG'de
      --alistirma N          --sayfa ile: RESİM için N soruluk alıştırma
                             sayfası, cevap anahtarı (HTML) ve CSV; -e
                             birkaç kez verilebilir, verilmezse %3 karışık
      --tohum S              alıştırmaların tohumu: aynı S aynı sayfalar
      --ogrenci N            N öğrenciye ayrı sorulu, numaralı sayfalar
      --sonuclar             --sayfa ile: GİRDİ olarak verilen alıştırma
                             sonuçları dosyalarından her sınıfa (dosyanın
                             klasörü) bir özet sayfası
  -q, --sessiz               yalnızca hataları yaz
  -v, --ayrintili            her dosya için bir satır: girdi, çıktı, boyut, not
      --surum                sürümü yaz
  -h, --yardim               bu yardım

"Siyah / Beyaz" beş dosya yazar: AD-orijinal, -ortalama, -kirmizi, -yesil,
-mavi; beşini birden ya da hiçbirini. Aynı adı taşıyan girdilerden (a.jpg ile
a.gif, ya da iki klasörde a.bmp) ilki AD'ı alır, sonrakiler sırayla AD-2,
AD-3 ...
Bir girdinin kendisi (bağlantıyla ulaşılsa da) asla çıktı olmaz.
Bir seçenek birden çok kez verilirse son verilen değer geçerlidir.
Çıkış durumu: 0 hepsi yazıldı, 1 bir kısmı yazılamadı, 2 kullanım hatası.
Ortam: GORUNTU_DIL=tr|en dili seçer; yoksa LANGUAGE, LC_ALL, LC_MESSAGES, LANG.

Örnekler:
  goruntu-toplu -e negatif resimler/ -o negatifler/
  goruntu-toplu -e "Buzlu cam" --mozaik 3 --parlaklik 20 kedi.jpg -o kedi.png
  goruntu-toplu -j 4 --bicim png -e 8 sinif/*.jpg -o kenarlar/
  goruntu-toplu --sayfa sayfalar/ ornekler/
  goruntu-toplu kedi.jpg --alistirma 8 --tohum 4711 --sayfa sinif/
  goruntu-toplu --sonuclar 7-A/alistirma-sonuclari.csv --sayfa ozet/
</source>
        <translation>Usage: goruntu-toplu [options] INPUT... -o OUTPUT

Each INPUT is a picture file or a folder (every picture in it that can be
read: BMP, JPEG, GIF, PNG..., in any case). Each picture is fitted to
501 x 501 as in the windowed program, imported into the workspace through
base-2 digit strings, processed once with the chosen effect and written. The
processed photo equals, pixel for pixel, the same area of the windowed
program's processed photo.

%1
      --brightness N         brightness, -255..255 (0)
      --red N, --green N, --blue N
                             channel filters, -255..255 (0)
      --mosaic TEXT          mosaic size (2); outside 1..4: the message and 2
      --lower TEXT           lower bound of the colour range (64)
      --upper TEXT           upper bound of the colour range (128)
      --erosion TEXT         erosion depth (3)
  -o, --output PATH          a .bmp or .png file for one input; otherwise a
                             folder (not "-")
      --format bmp|png       file format when writing into a folder (bmp)
  -j, --jobs N               files processed at once (default and most: the
                             number of cores; the whole run stays within
                             300 MB of memory)
      --sheet FOLDER         worksheets: for each picture the original and the
                             %2 effects (with settings and rule) as HTML
                             and one PNG
      --exercises N          with --sheet: an exercise sheet of N questions
                             on PICTURE, its answer key (HTML) and CSV; -e
                             may be repeated, left out for all %3 mixed
      --seed S               the exercises' seed: the same S, the same sheets
      --students N           N numbered sheets with other questions each
      --results              with --sheet: a summary page for each class (the
                             file's folder) from the practice results files
                             given as INPUT
  -q, --quiet                print errors only
  -v, --verbose              a line per file: input, output, size, note
      --version              print the version
  -h, --help                 this help

"black-and-white" writes five files: NAME-orijinal, -ortalama, -kirmizi,
-yesil, -mavi, all five or none. Of inputs sharing a name (a.jpg and a.gif, or
a.bmp in two folders) the first gets NAME, the later ones NAME-2, NAME-3 ... in
input order. An input itself (even through a link) is never an output.
An option given more than once takes the last value given.
Exit status: 0 all written, 1 some could not be read or written, 2 usage error.
Environment: GORUNTU_DIL=tr|en chooses the language; otherwise LANGUAGE,
LC_ALL, LC_MESSAGES, LANG.

Examples:
  goruntu-toplu -e negative pictures/ -o negatives/
  goruntu-toplu -e frosted-glass --mosaic 3 --brightness 20 cat.jpg -o cat.png
  goruntu-toplu -j 4 --format png -e 8 class/*.jpg -o edges/
  goruntu-toplu --sheet sheets/ samples/
  goruntu-toplu cat.jpg --exercises 8 --seed 4711 --sheet class/
  goruntu-toplu --results 7-A/alistirma-sonuclari.csv --sheet summary/
</translation>
    </message>
    <message>
        <source>--sonuclar olmadan</source>
        <translation>without --results</translation>
    </message>
    <message>
        <source>%1 ile %2 birlikte verilemez.</source>
        <translation>%1 cannot be given with %2.</translation>
    </message>
</context>
<context>
    <name>BlackWhiteWindow</name>
    <message>
        <source>Siyah / Beyaz Görüntüler</source>
        <translation>Black and White Images</translation>
    </message>
    <message>
        <source>Orijinal görüntü :</source>
        <translation>Original image :</translation>
    </message>
    <message>
        <source>Ortalama değere göre S / B :</source>
        <translation>B / W by the mean :</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Kırmızı bazında S / B :</source>
        <translation>B / W by red :</translation>
    </message>
    <message>
        <source>Yeşil bazında S / B :</source>
        <translation>B / W by green :</translation>
    </message>
    <message>
        <source>Mavi bazında S / B :</source>
        <translation>B / W by blue :</translation>
    </message>
    <message>
        <source>Bu Pencereyi Kapat</source>
        <translation>Close This Window</translation>
    </message>
    <message>
        <source>Bu Pencereyi Kapat: ana pencereye döner (Esc)</source>
        <translation>Close This Window: back to the main window (Esc)</translation>
    </message>
    <message>
        <source>Orijinal görüntü: çalışma alanındaki resim</source>
        <translation>Original image: the picture in the workspace</translation>
    </message>
    <message>
        <source>Ortalama değere göre: ayarlanmış üç kanalın ortalaması, gri olarak</source>
        <translation>By the mean: the mean of the three adjusted channels, as grey</translation>
    </message>
    <message>
        <source>Kırmızı bazında: ayarlanmış kırmızı kanal, gri olarak</source>
        <translation>By red: the adjusted red channel, as grey</translation>
    </message>
    <message>
        <source>Yeşil bazında: ayarlanmış yeşil kanal, gri olarak</source>
        <translation>By green: the adjusted green channel, as grey</translation>
    </message>
    <message>
        <source>Mavi bazında: ayarlanmış mavi kanal, gri olarak</source>
        <translation>By blue: the adjusted blue channel, as grey</translation>
    </message>
    <message>
        <source>Kaydet: ortalamaya göre siyah / beyaz resmi “~~~siyahbeyaz.bmp” olarak kaydeder (başka bir adla: Ctrl+S)</source>
        <translation>Save: saves the black and white picture by the mean as “~~~siyahbeyaz.bmp” (under another name: Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>Örnek resimler</source>
        <translation>Sample pictures</translation>
    </message>
    <message>
        <source>Sürücü</source>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>Effect</name>
    <message>
        <source>Pozitif</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Her kanal + parlaklık + kanalın filtresi; 255'ten büyüğü 255, 0'dan küçüğü 0.</source>
        <translation>Each channel + brightness + the channel's filter; above 255 becomes 255, below 0 becomes 0.</translation>
    </message>
    <message>
        <source>Negatif</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>16.777.215 − renk: her kanal 255'ten çıkarılır.</source>
        <translation>16,777,215 − colour: each channel is taken from 255.</translation>
    </message>
    <message>
        <source>Alt üst</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <source>Ayarlanmış renkler; y satırı, yükseklik − y satırına çizilir.</source>
        <translation>The adjusted colours; row y is drawn at row height − y.</translation>
    </message>
    <message>
        <source>Ayna görüntüsü</source>
        <translation>Mirror image</translation>
    </message>
    <message>
        <source>Ayarlanmış renkler; x sütunu, genişlik − x sütununa çizilir.</source>
        <translation>The adjusted colours; column x is drawn at column width − x.</translation>
    </message>
    <message>
        <source>Buzlu cam</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>Her a'ncı pikselde, merkezinin ayarlanmış rengiyle 3 × 3'lük bir nokta (a: mozaik).</source>
        <translation>At every a-th pixel a 3 × 3 dot in the adjusted colour of its centre (a: mosaic).</translation>
    </message>
    <message>
        <source>Renk aralığı</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Bir kanalı alt ile üst sınır arasındaysa ayarlanmış renk, değilse beyaz.</source>
        <translation>The adjusted colour if a channel lies between the lower and the upper bound, white otherwise.</translation>
    </message>
    <message>
        <source>Siyah / Beyaz</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Ayarlanmış üç kanalın ortalaması, en yakın tam sayıya yuvarlanmış gri.</source>
        <translation>The mean of the three adjusted channels, rounded to the nearest whole number, as grey.</translation>
    </message>
    <message>
        <source>Kenar çizgileri</source>
        <translation>Edge lines</translation>
    </message>
    <message>
        <source>Her kanal: değer − sekiz komşunun toplamının dokuzda biri; üçünün ortalaması 75 ya da üstüyse siyah, değilse gri 250.</source>
        <translation>Each channel: value − a ninth of the eight neighbours' sum; black if the mean of the three is 75 or more, grey 250 otherwise.</translation>
    </message>
    <message>
        <source>Erozyon</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>k = 1 … derinlik: her iç piksel, k uzaklıktaki dört komşusunun ortalaması + ayarlar (yerinde).</source>
        <translation>k = 1 … depth: each inner pixel becomes the mean of its four neighbours at distance k + the settings (in place).</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Hata Mesajı</source>
        <translation>Error Message</translation>
    </message>
    <message>
        <source>Ana Sayfaya Dön</source>
        <translation>Back to Main Page</translation>
    </message>
    <message>
        <source>Ana Sayfaya Dön: programın ana penceresini açar (Enter); yardım için F1</source>
        <translation>Back to Main Page: opens the program's main window (Enter); F1 for help</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>sayfa %1</source>
        <translation>sheet %1</translation>
    </message>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Gri</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>%1 — alıştırma sayfası</source>
        <translation>%1 — exercise sheet</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Her tabloda piksellerin çalıştırmadan önceki değerleri (erozyonda son geçişten önceki) vardır; sarı hücre sorulan piksel, turuncu hücreler kuralın okudukları.</source>
        <translation>Each table holds the pixels' values before the run (for erosion before its last pass); the yellow cell is the pixel asked about, the orange cells those its rule reads.</translation>
    </message>
    <message>
        <source>%1 — cevap anahtarı</source>
        <translation>%1 — answer key</translation>
    </message>
    <message>
        <source>Soru sayfası</source>
        <translation>Question sheet</translation>
    </message>
    <message>
        <source>Cevap</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>--alistirma bir resim ister: goruntu-toplu RESİM --alistirma N --sayfa KLASÖR</source>
        <translation>--exercises takes one picture: goruntu-toplu PICTURE --exercises N --sheet FOLDER</translation>
    </message>
    <message>
        <source>--alistirma: sayfaların klasörü --sayfa KLASÖR ile verilmeli.</source>
        <translation>--exercises: the sheets' folder must be given with --sheet FOLDER.</translation>
    </message>
    <message>
        <source>Durduruldu: alıştırma sayfaları yazılmadı; yarım dosya kalmadı.</source>
        <translation>Stopped: the exercise sheets were not written; no half-written file is left.</translation>
    </message>
    <message>
        <source>“%1”: bu resim istenen efektlerin hiçbirine soru vermiyor (çok küçük).</source>
        <translation>“%1”: this picture gives no question for the effects asked for (too small).</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: bu resim %n soru verdi, %2 değil.</source>
        <translation>
            <numerusform>“%1”: this picture gave %n question, not %2.</numerusform>
            <numerusform>“%1”: this picture gave %n questions, not %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n alıştırma sayfası yazıldı (tohum %1).</source>
        <translation>
            <numerusform>%n exercise sheet written (seed %1).</numerusform>
            <numerusform>%n exercise sheets written (seed %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Sayfa kodu %1, %2 soru</source>
        <translation>Sheet code %1, %2 questions</translation>
    </message>
    <message>
        <source>Sayfa kodu %1 (tohum %2), %3 soru</source>
        <translation>Sheet code %1 (seed %2), %3 questions</translation>
    </message>
</context>
<context>
    <name>FileSelectionWindow</name>
    <message>
        <source>Dosya Seçimi</source>
        <translation>File Selection</translation>
    </message>
    <message>
        <source>Geri Dön</source>
        <translation>Go Back</translation>
    </message>
    <message>
        <source>Sürücü: bir disk ya da programla gelen “Örnek resimler”</source>
        <translation>Drive: a disk, or the “Sample pictures” that come with the program</translation>
    </message>
    <message>
        <source>Klasörler: bir klasörü çift tıklama ya da Enter açar</source>
        <translation>Folders: a double click or Enter opens a folder</translation>
    </message>
    <message>
        <source>Resimler (BMP, JPG, GIF): birine tıklayın, özgün fotoğrafta görünür</source>
        <translation>Pictures (BMP, JPG, GIF): click one and it shows in the original photo</translation>
    </message>
    <message>
        <source>Geri Dön: seçilen resmi içeri alır (her pikseli yakalar ve kanallara ayırır)</source>
        <translation>Go Back: imports the picked picture into the workspace, and returns to the main window (captures every pixel and splits it into channels)</translation>
    </message>
    <message>
        <source>Resmin alımı: sütun sütun ilerler</source>
        <translation>The import: moves on column by column</translation>
    </message>
    <message>
        <source>Sürücü hazır değil</source>
        <translation>Drive not ready</translation>
    </message>
    <message>
        <source>“%1” sürücüsü hazır değil ya da okunamıyor.</source>
        <translation>The drive “%1” is not ready or cannot be read.</translation>
    </message>
    <message>
        <source>Klasör açılamadı</source>
        <translation>Folder could not be opened</translation>
    </message>
    <message>
        <source>“%1” klasörü açılamadı: silinmiş ya da okuma izni yok.</source>
        <translation>The folder “%1” could not be opened: it was removed or may not be read.</translation>
    </message>
    <message>
        <source>Resim açılamadı</source>
        <translation>Picture could not be opened</translation>
    </message>
    <message>
        <source>“%1” açılamadı.
%2</source>
        <translation>“%1” could not be opened.
%2</translation>
    </message>
    <message>
        <source>“%1” %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.</source>
        <translation>“%1” is %2 × %3 pixels; it was made %4 × %5 pixels to fit the workspace.</translation>
    </message>
    <message>
        <source>Klasörler</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Resmin alımı</source>
        <translation>Importing the picture</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Efekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Bir piksele ne yapar</source>
        <translation>What it does to a pixel</translation>
    </message>
    <message>
        <source>Örnek resim</source>
        <translation>Sample picture</translation>
    </message>
    <message>
        <source>bu yardım (her pencerede)</source>
        <translation>this help (in every window)</translation>
    </message>
    <message>
        <source>ders panelini açar ya da kapatır</source>
        <translation>opens or closes the lesson panel</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>efekti çizer (İŞLE)</source>
        <translation>draws the effect (RUN)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>sürgüleri ve mozaik kutusunu geri alır</source>
        <translation>sets the sliders and the mosaic box back</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>adres penceresi</source>
        <translation>the address window</translation>
    </message>
    <message>
        <source>Alt+K</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>programı bitirir</source>
        <translation>ends the program</translation>
    </message>
    <message>
        <source>işlenmiş fotoğrafı istediğiniz ad ve klasörle kaydeder</source>
        <translation>saves the processed photo under a name and in a folder of your choice</translation>
    </message>
    <message>
        <source>yakınlaştırır, uzaklaştırır, 1:1 gösterir</source>
        <translation>zooms in, zooms out, shows 1:1</translation>
    </message>
    <message>
        <source>oklar</source>
        <translation>arrow keys</translation>
    </message>
    <message>
        <source>mercekte sabitlenen pikseli taşır</source>
        <translation>move the pixel pinned in the lens</translation>
    </message>
    <message>
        <source>Boşluk, →</source>
        <translation>Space, →</translation>
    </message>
    <message>
        <source>ağır çekimi duraklatır, bir adım ilerletir</source>
        <translation>pause slow motion, take one step</translation>
    </message>
    <message>
        <source>sabitlenen pikseli bırakır; ikincil pencereleri kapatır</source>
        <translation>releases the pinned pixel; closes the smaller windows</translation>
    </message>
    <message>
        <source>Görüntü İşleme: kısa kılavuz</source>
        <translation>Image Processing: a short guide</translation>
    </message>
    <message>
        <source>Program bir resmin her pikselini yakalar, her rengi ikilik rakam dizileriyle kırmızı, yeşil ve mavi kanala ayırır ve bir efekti piksel piksel çizer.</source>
        <translation>The program captures every pixel of a picture, splits each colour into its red, green and blue channels through base-2 digit strings and draws an effect pixel by pixel.</translation>
    </message>
    <message>
        <source>1. Bir resimden bir efekte</source>
        <translation>1. From a picture to an effect</translation>
    </message>
    <message>
        <source>İlk pencere, %1, bir hata değildir: programın başlangıç penceresidir. %2 ana pencereyi açar.</source>
        <translation>The first window, %1, is not an error: it is the program's start window. %2 opens the main window.</translation>
    </message>
    <message>
        <source>%1 dosya seçimi penceresini açar. Sürücü listesinin son satırı %2, programla gelen öğretim resimlerinin klasörüdür. Bir dosyaya tıklayın: resim “Orijinal fotoğraf” kutusunda görünür.</source>
        <translation>%1 opens the file selection window. The last line of the drive list, %2, is the folder of the teaching pictures that come with the program. Click a file: the picture shows in the “Original photo” box.</translation>
    </message>
    <message>
        <source>%1 resmi çalışma alanına alır: her piksel yakalanır ve kanallarına ayrılır; ilerleme çubuğu sütun sütun ilerler.</source>
        <translation>%1 imports the picture into the workspace: every pixel is captured and split into its channels; the progress bar moves on column by column.</translation>
    </message>
    <message>
        <source>Ana pencerede bir efekt seçin; sürgüler parlaklığı ve her kanalın filtresini, kutular mozaik büyüklüğünü (1–4), renk aralığının iki sınırını ve erozyon derinliğini ayarlar.</source>
        <translation>Choose an effect in the main window; the sliders set the brightness and each channel's filter, the boxes the mosaic size (1–4), the two bounds of the colour range and the erosion depth.</translation>
    </message>
    <message>
        <source>%1 efekti işlenmiş fotoğrafa çizer. %2 onu “~~deneme.bmp” olarak çalışma klasörüne kaydeder.</source>
        <translation>%1 draws the effect into the processed photo. %2 saves it as “~~deneme.bmp” in the working folder.</translation>
    </message>
    <message>
        <source>2. Efektler ve örnek resimleri</source>
        <translation>2. The effects and their sample pictures</translation>
    </message>
    <message>
        <source>Her efekt en iyi kendi örnek resminde görünür; sonuç neredeyse tek renkse durum çubuğu o resmi önerir.</source>
        <translation>Each effect shows best on its own sample picture; when a result is nearly one colour, the status bar suggests that picture.</translation>
    </message>
    <message>
        <source>3. Bir pikseli anlamak: ders paneli</source>
        <translation>3. Understanding a pixel: the lesson panel</translation>
    </message>
    <message>
        <source>Bir fotoğrafta bir piksele tıklayın: %1 açılır (F4 ile de) ve %2 sayfası o pikselin komşuluğunu, değerlerini ve efektin hesabını adım adım gösterir. Oklar pikseli taşır, Esc bırakır.</source>
        <translation>Click a pixel in either photo: the %1 opens (F4 opens it too) and its %2 page shows that pixel's neighbourhood, its values and the effect's working step by step. The arrow keys move the pixel, Esc releases it.</translation>
    </message>
    <message>
        <source>%1 iki fotoğrafın kanallarını sayar; ağır çekim açıkken efekt ve resmin alımı adım adım çizilir (Boşluk duraklatır, → bir adım ilerletir).</source>
        <translation>%1 counts the channels of both photos; with slow motion on, the effect and the import are drawn step by step (Space pauses, → takes one step).</translation>
    </message>
    <message>
        <source>4. %1</source>
        <translation>4. %1</translation>
    </message>
    <message>
        <source>%1 sayfasında program bir piksel seçer, sonucu gizler ve öğrenciden hesaplamasını ister. %2 kuralı, formülü ve bütün hesabı sırayla verir; %3 cevabı dener. Biten her tur çalışma klasöründeki “alistirma-sonuclari.csv” dosyasına eklenir.</source>
        <translation>On the %1 page the program picks a pixel, hides the result and asks the student to work it out. %2 gives the rule, the formula and the whole working in turn; %3 tries the answer. Every finished round is added to “alistirma-sonuclari.csv” in the working folder.</translation>
    </message>
    <message>
        <source>5. %1</source>
        <translation>5. %1</translation>
    </message>
    <message>
        <source>%1 sayfasında kendi 3 × 3 ya da 5 × 5 ızgaranızı, ortanca süzgeci, eşik kuralını ve gürültüyü deneyin; hazır ızgaralar (ortalama, Gauss, Sobel …) bir satırla açıklanır; %2 deneyi işlenmiş fotoğrafa çizer.</source>
        <translation>On the %1 page try a 3 × 3 or 5 × 5 grid of your own, the median filter, a threshold rule and noise; each ready-made grid (mean, Gauss, Sobel …) is explained in one line; %2 draws the experiment into the processed photo.</translation>
    </message>
    <message>
        <source>6. Tuşlar</source>
        <translation>6. Keys</translation>
    </message>
    <message>
        <source>Örnek resimlerin klasörü bulunamadı.</source>
        <translation>The sample pictures' folder was not found.</translation>
    </message>
    <message>
        <source>Örnek resimler: %1</source>
        <translation>Sample pictures: %1</translation>
    </message>
    <message>
        <source>Görüntü İşleme</source>
        <translation>Image Processing</translation>
    </message>
    <message>
        <source>Temel sayısal görüntü işlemeyi öğretmek için küçük bir program.</source>
        <translation>A small program for teaching elementary digital image processing.</translation>
    </message>
    <message>
        <source>Lisans: GNU Genel Kamu Lisansı, sürüm 3 ya da (isterseniz) sonraki bir sürümü (GPL-3.0-or-later). Telif hakkı Görüntü İşleme geliştiricilerinindir.</source>
        <translation>Licence: GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). Copyright the Görüntü İşleme developers.</translation>
    </message>
    <message>
        <source>Yardım — Görüntü İşleme</source>
        <translation>Help — Image Processing</translation>
    </message>
    <message>
        <source>Kılavuz: bir resimden bir efekte, ders paneli, alıştırma, deney ve tuşlar</source>
        <translation>Guide: from a picture to an effect, the lesson panel, practice, the laboratory and the keys</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Hakkında: sürüm, lisans, örnek resimlerin yeri</source>
        <translation>About: version, licence, where the sample pictures are</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kapat: yardımı kapatır (Esc)</source>
        <translation>Close: closes the help (Esc)</translation>
    </message>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kılavuz</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Enter, Boşluk</source>
        <translation>Enter, Space</translation>
    </message>
    <message>
        <source>dosya penceresinde seçili resmi yükler</source>
        <translation>loads the picture selected in the file window</translation>
    </message>
    <message>
        <source>Tab, oklar</source>
        <translation>Tab, arrows</translation>
    </message>
    <message>
        <source>Tab seçili efekte gelir, oklar başka bir efekt seçer; mercek ızgarasında ve histogramlarda hücreden hücreye, çubuktan çubuğa gider</source>
        <translation>Tab comes to the chosen effect, the arrows choose another; in the lens grid and the histograms they go from cell to cell, bar to bar</translation>
    </message>
</context>
<context>
    <name>HistogramPanel</name>
    <message>
        <source>Orijinal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>İşlenmiş</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>K</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>G</translation>
    </message>
    <message>
        <source>M</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>%1: fare bir değerin piksel sayısını gösterir; bir çubuğa tıklayınca o değerdeki pikseller fotoğrafta yanar.</source>
        <translation>%1: the mouse shows how many pixels have a value; a click on a bar lights up the pixels of that value in the photo.</translation>
    </message>
    <message>
        <source>Histogramlar bir resim çalışma alanına alınınca görünür.</source>
        <translation>The histograms show once a picture is imported into the workspace.</translation>
    </message>
    <message>
        <source>%1 piksel.</source>
        <translation>%1 pixels.</translation>
    </message>
    <message>
        <source>Kanallara eklenen: kırmızı %1, yeşil %2, mavi %3 (parlaklık %4 ile filtreler); mor ok ortalamadan bu kaydırmayı gösterir.</source>
        <translation>Added to the channels: red %1, green %2, blue %3 (brightness %4 and the filters); the purple arrow shows this shift from the mean.</translation>
    </message>
    <message>
        <source>%1: %2 piksel 255'te kesildi</source>
        <translation>%1: %2 pixels cut at 255</translation>
    </message>
    <message>
        <source>%1: %2 piksel 0'da kesildi</source>
        <translation>%1: %2 pixels cut at 0</translation>
    </message>
    <message>
        <source>Taralı uç çubuklar bu kesilen değerleri sayısıyla gösterir.</source>
        <translation>The hatched end bars show these cut values with their counts.</translation>
    </message>
    <message>
        <source>Turuncu: renk aralığı %1; en az bir kanalı burada olan piksel rengini korur. Orijinalde bant, ayarlardan sonra bu aralığa düşen değerlerin üzerindedir.</source>
        <translation>Orange: the colour range %1; a pixel with at least one channel here keeps its colour. On the original the band lies over the values that fall in this range after the sliders.</translation>
    </message>
    <message>
        <source>İşlenmiş: ortalama kutusunun bütün resim için çizdiği gri.</source>
        <translation>Processed: the grey the mean box draws for the whole picture.</translation>
    </message>
    <message>
        <source>Bir çubuğa tıklayın: o değerdeki pikseller fotoğrafta yanar.</source>
        <translation>Click a bar: the pixels of that value light up in the photo.</translation>
    </message>
    <message>
        <source>İşlenmiş fotoğrafın histogramı "İŞLE"den sonra görünür.</source>
        <translation>The processed photo's histogram shows after "RUN".</translation>
    </message>
    <message>
        <source>Orijinal, %1</source>
        <translation>Original, %1</translation>
    </message>
    <message>
        <source>İşlenmiş, %1</source>
        <translation>Processed, %1</translation>
    </message>
</context>
<context>
    <name>HistogramPlot</name>
    <message>
        <source>%1: %2 piksel</source>
        <translation>%1: %2 pixels</translation>
    </message>
    <message>
        <source>ort. %1</source>
        <translation>mean %1</translation>
    </message>
    <message>
        <source>Histogram yok.</source>
        <translation>No histogram.</translation>
    </message>
    <message>
        <source>%1 piksel, ortalama %2</source>
        <translation>%1 pixels, mean %2</translation>
    </message>
    <message>
        <source>, 0'da kesilen %1, 255'te kesilen %2</source>
        <translation>, %1 cut at 0, %2 cut at 255</translation>
    </message>
    <message>
        <source>; çubuk %1</source>
        <translation>; bar %1</translation>
    </message>
</context>
<context>
    <name>Laboratory</name>
    <message>
        <source>Izgaranın ağırlıkları verilmedi: 9 (3 × 3) ya da 25 (5 × 5) sayı, virgülle ayrılmış.</source>
        <translation>The grid's weights are missing: 9 (3 × 3) or 25 (5 × 5) numbers, separated by commas.</translation>
    </message>
    <message>
        <source>"%1" bir sayı değil (kesirli sayılar noktayla: 0.5).</source>
        <translation>"%1" is not a number (fractions with a point: 0.5).</translation>
    </message>
    <message>
        <source>%1 çok büyük: bir ağırlık en çok bir milyon olabilir.</source>
        <translation>%1 is too large: a weight can be at most a million.</translation>
    </message>
    <message>
        <source>%1 çok ince: bir ağırlık noktadan sonra en çok altı basamak alır.</source>
        <translation>%1 is too fine: a weight takes at most six places after the point.</translation>
    </message>
    <message numerus="yes">
        <source>Izgara 9 (3 × 3) ya da 25 (5 × 5) ağırlık ister; %n ağırlık verildi.</source>
        <translation>
            <numerusform>A grid takes 9 (3 × 3) or 25 (5 × 5) weights; %n was given.</numerusform>
            <numerusform>A grid takes 9 (3 × 3) or 25 (5 × 5) weights; %n were given.</numerusform>
        </translation>
    </message>
    <message>
        <source>Izgaranın %1. ağırlığı boş: iki ayırıcının (, ; /) arasında, başta ya da sonda bir sayı eksik.</source>
        <translation>Weight %1 of the grid is empty: a number is missing between two separators (, ; /), at the start or at the end.</translation>
    </message>
    <message>
        <source>Izgarada %1</source>
        <translation>In the grid %1</translation>
    </message>
    <message>
        <source>Bölen "%1" bir sayı değil.</source>
        <translation>The divisor "%1" is not a number.</translation>
    </message>
    <message>
        <source>Bölen %1 çok büyük: bölen en çok bir milyon olabilir.</source>
        <translation>The divisor %1 is too large: it can be at most a million.</translation>
    </message>
    <message>
        <source>Bölen %1 çok ince: bölen noktadan sonra en çok altı basamak alır.</source>
        <translation>The divisor %1 is too fine: it takes at most six places after the point.</translation>
    </message>
    <message>
        <source>Bölen 0 olamaz: hiçbir sayı 0'a bölünemez.</source>
        <translation>The divisor cannot be 0: no number can be divided by 0.</translation>
    </message>
    <message>
        <source>Eklenecek değer "%1" bir tam sayı değil.</source>
        <translation>The offset "%1" is not a whole number.</translation>
    </message>
    <message>
        <source>Eklenecek değer %1 aralığın dışında: -100000 ile 100000 arasında olmalı.</source>
        <translation>The offset %1 is out of range: it must lie between -100000 and 100000.</translation>
    </message>
    <message>
        <source>İki ızgara aynı büyüklükte olmalı: ikisi de 3 × 3 ya da ikisi de 5 × 5.</source>
        <translation>The two grids must be the same size: both 3 × 3 or both 5 × 5.</translation>
    </message>
    <message>
        <source>Ortanca 3 × 3 ya da 5 × 5 olabilir.</source>
        <translation>The median can be 3 × 3 or 5 × 5.</translation>
    </message>
    <message>
        <source>Eşik kuralı verilmedi.</source>
        <translation>No threshold rule was given.</translation>
    </message>
    <message>
        <source>Eşik kuralı ortancayla birlikte uygulanmaz: resmin kendisine ya da bir ızgaranın sonucuna uygulanır.</source>
        <translation>A threshold rule is not applied with the median: it applies to the picture itself or to a grid's result.</translation>
    </message>
    <message>
        <source>Eşik kuralı "%1" okunamadı: %2</source>
        <translation>The threshold rule "%1" cannot be read: %2</translation>
    </message>
    <message>
        <source>Eşik kuralı boş: örneğin R&gt;120&amp;G&lt;80|B&gt;200.</source>
        <translation>The threshold rule is empty: for example R&gt;120&amp;G&lt;80|B&gt;200.</translation>
    </message>
    <message>
        <source>%1. koşul R, G, B ya da GRI ile başlamalı.</source>
        <translation>condition %1 must begin with R, G, B or GREY.</translation>
    </message>
    <message>
        <source>%1. koşulda &lt; ya da &gt; bekleniyordu.</source>
        <translation>condition %1 needs &lt; or &gt;.</translation>
    </message>
    <message>
        <source>%1. koşulda bir sayı bekleniyordu.</source>
        <translation>condition %1 needs a number.</translation>
    </message>
    <message>
        <source>Eşik kuralı "%1" kullanılamaz: %2</source>
        <translation>The threshold rule "%1" cannot be used: %2</translation>
    </message>
    <message>
        <source>%1. koşulda %2, 0 … 255 aralığının dışında: kanallar ve gri 0 ile 255 arasındadır.</source>
        <translation>in condition %1, %2 is outside 0 … 255: the channels and the grey lie between 0 and 255.</translation>
    </message>
    <message>
        <source>%1 değil, tek %2: koşullar &amp; (VE) ya da | (VEYA) ile bağlanır.</source>
        <translation>not %1 but a single %2: the conditions are joined by &amp; (AND) or | (OR).</translation>
    </message>
    <message>
        <source>koşulların arasında &amp; (VE) ya da | (VEYA) bekleniyordu.</source>
        <translation>the conditions must be joined by &amp; (AND) or | (OR).</translation>
    </message>
    <message>
        <source>en çok üç koşul olabilir.</source>
        <translation>there can be at most three conditions.</translation>
    </message>
    <message>
        <source>Birim</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Ortadaki 1, gerisi 0: resim olduğu gibi kalır.</source>
        <translation>1 in the middle, 0 elsewhere: the picture stays as it is.</translation>
    </message>
    <message>
        <source>Ortalama 3 × 3</source>
        <translation>Mean 3 × 3</translation>
    </message>
    <message>
        <source>Dokuz pikselin ortalaması: resmi yumuşatır, gürültüyü azaltır.</source>
        <translation>The mean of nine pixels: softens the picture, lessens noise.</translation>
    </message>
    <message>
        <source>Ortalama 5 × 5</source>
        <translation>Mean 5 × 5</translation>
    </message>
    <message>
        <source>Yirmi beş pikselin ortalaması: daha çok yumuşatır.</source>
        <translation>The mean of twenty-five pixels: softens more.</translation>
    </message>
    <message>
        <source>Gauss 3 × 3</source>
        <translation>Gaussian 3 × 3</translation>
    </message>
    <message>
        <source>Ortaya yakın pikseller daha ağır: kenarları koruyarak yumuşatır.</source>
        <translation>Pixels near the middle weigh more: softens while keeping edges.</translation>
    </message>
    <message>
        <source>Gauss 5 × 5</source>
        <translation>Gaussian 5 × 5</translation>
    </message>
    <message>
        <source>Gauss yumuşatması, daha geniş: ağırlıklar 1 4 6 4 1 satırlarından.</source>
        <translation>A wider Gaussian blur: weights from the rows 1 4 6 4 1.</translation>
    </message>
    <message>
        <source>Keskinleştir</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Piksel komşularından ayrılır: ayrıntılar belirginleşir.</source>
        <translation>A pixel is set apart from its neighbours: details stand out.</translation>
    </message>
    <message>
        <source>Laplace kenarları</source>
        <translation>Laplacian edges</translation>
    </message>
    <message>
        <source>Ağırlıkların toplamı 0: düz yerler siyah, kenarlar parlak.</source>
        <translation>The weights add up to 0: flat areas black, edges bright.</translation>
    </message>
    <message>
        <source>Sobel yatay</source>
        <translation>Sobel horizontal</translation>
    </message>
    <message>
        <source>Soldan sağa değişimi ölçer: dikey kenarları bulur.</source>
        <translation>Measures the change from left to right: finds vertical edges.</translation>
    </message>
    <message>
        <source>Sobel dikey</source>
        <translation>Sobel vertical</translation>
    </message>
    <message>
        <source>Yukarıdan aşağıya değişimi ölçer: yatay kenarları bulur.</source>
        <translation>Measures the change from top to bottom: finds horizontal edges.</translation>
    </message>
    <message>
        <source>Kabartma</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>Işık sol üstten vuruyormuş gibi: resim kabartılmış görünür.</source>
        <translation>As if lit from the upper left: the picture looks embossed.</translation>
    </message>
</context>
<context>
    <name>LaboratoryPanel</name>
    <message>
        <source>Ağırlık: %1. satır, %2. sütun (kesirli sayılar noktayla: 0.5)</source>
        <translation>Weight: row %1, column %2 (fractions with a point: 0.5)</translation>
    </message>
    <message>
        <source>Izgara</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Ortanca</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Eşik kuralı</source>
        <translation>Threshold rule</translation>
    </message>
    <message>
        <source>İşlem: bir ızgara (ağırlıklı toplam), ortanca süzgeç ya da bir eşik kuralı</source>
        <translation>Operation: a grid (a weighted sum), the median filter or a threshold rule</translation>
    </message>
    <message>
        <source>Izgaranın büyüklüğü: 3 × 3 ya da 5 × 5</source>
        <translation>The grid's size: 3 × 3 or 5 × 5</translation>
    </message>
    <message>
        <source>Hazır ızgara: kutuları doldurur; altındaki satır ne yaptığını söyler</source>
        <translation>Ready-made grid: fills the boxes; the line under it says what it does</translation>
    </message>
    <message>
        <source>ağırlıkların toplamı (0 ise 1)</source>
        <translation>the sum of the weights (1 if 0)</translation>
    </message>
    <message>
        <source>Mutlak değer |toplam|</source>
        <translation>Absolute value |sum|</translation>
    </message>
    <message>
        <source>Bölen: ağırlıklı toplam buna bölünür; boşsa ağırlıkların toplamı (0 ise 1)</source>
        <translation>Divisor: the weighted sum is divided by it; when empty, the sum of the weights (1 if that is 0)</translation>
    </message>
    <message>
        <source>Ekle: bölümden sonra her kanala eklenen tam sayı</source>
        <translation>Offset: a whole number added to each channel after the division</translation>
    </message>
    <message>
        <source>Mutlak değer: toplamın işaretini atar (kenar ızgaralarının eksi yanları için)</source>
        <translation>Absolute value: drops the sum's sign (for the negative sides of edge grids)</translation>
    </message>
    <message>
        <source>Bölen:</source>
        <translation>Divisor:</translation>
    </message>
    <message>
        <source>Ekle:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>İkinci ızgara:</source>
        <translation>Second grid:</translation>
    </message>
    <message>
        <source>İkinci ızgara: iki ızgaranın sonuçları a ve b “Birleştir” ile birleştirilir (Sobel)</source>
        <translation>Second grid: the two grids' results a and b are joined by “Combine” (Sobel)</translation>
    </message>
    <message>
        <source>Hazır bir ızgarayla ikinci ızgaranın kutularını doldurur.</source>
        <translation>Fills the second grid's boxes with a ready grid.</translation>
    </message>
    <message>
        <source>√(a² + b²)</source>
        <translation>√(a² + b²)</translation>
    </message>
    <message>
        <source>|a| + |b|</source>
        <translation>|a| + |b|</translation>
    </message>
    <message>
        <source>Birleştir: iki ızgaranın sonuçlarını birleştirme kuralı</source>
        <translation>Combine: the rule that joins the two grids' results</translation>
    </message>
    <message>
        <source>Birleştir:</source>
        <translation>Combine:</translation>
    </message>
    <message>
        <source>Ortanca: komşuluğun değerleri sıralanır, ortadaki alınır; 3 × 3 ya da 5 × 5</source>
        <translation>Median: the neighbourhood's values are sorted and the middle one taken; 3 × 3 or 5 × 5</translation>
    </message>
    <message>
        <source>En çok üç koşul: R, G, B ya da GRI, &lt; ya da &gt; bir sayı; &amp; (VE) önce bağlar, sonra | (VEYA).</source>
        <translation>At most three conditions: R, G, B or GREY, &lt; or &gt; a number; &amp; (AND) binds first, then | (OR).</translation>
    </message>
    <message>
        <source>Eşik kuralı:</source>
        <translation>Threshold rule:</translation>
    </message>
    <message>
        <source>Izgaranın sonucuna da uygula</source>
        <translation>Apply to the grid's result too</translation>
    </message>
    <message>
        <source>Eşik kuralı ızgaranın sonucuna da uygulanır</source>
        <translation>The threshold rule is applied to the grid's result too</translation>
    </message>
    <message>
        <source>Gürültü %: piksellerin yüzde kaçının tuz-biber (siyah ya da beyaz) olacağı</source>
        <translation>Noise %: what percentage of the pixels become salt and pepper (black or white)</translation>
    </message>
    <message>
        <source>Aynı sayı aynı gürültüyü verir: sınıfa söyleyin.</source>
        <translation>The same number gives the same noise: tell it to the class.</translation>
    </message>
    <message>
        <source>Yeni sayı</source>
        <translation>New number</translation>
    </message>
    <message>
        <source>Yeni sayı: başka bir gürültü için yeni bir sayı</source>
        <translation>New number: a new number for other noise</translation>
    </message>
    <message>
        <source>Gürültü %</source>
        <translation>Noise %</translation>
    </message>
    <message>
        <source>sayı</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Gürültü ekle</source>
        <translation>Add noise</translation>
    </message>
    <message>
        <source>Gürültüyü kaldır</source>
        <translation>Remove noise</translation>
    </message>
    <message>
        <source>Gürültü ekle: deney tuz-biber gürültülü resmi okur (çalışma alanı değişmez)</source>
        <translation>Add noise: the laboratory reads the picture with salt and pepper noise (the workspace does not change)</translation>
    </message>
    <message>
        <source>Gürültüyü kaldır: deney yeniden resmin kendi değerlerini okur</source>
        <translation>Remove noise: the laboratory reads the picture's own values again</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Uygula: deneyi işlenmiş fotoğrafa çizer</source>
        <translation>Apply: draws the experiment into the processed photo</translation>
    </message>
    <message>
        <source>Uygulayın, sonra bir piksele tıklayın: hesabı burada adım adım görün.</source>
        <translation>Apply, then click a pixel: see its working here step by step.</translation>
    </message>
    <message>
        <source>Satır %1, sütun %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>İkinci ızgara, satır %1, sütun %2: %3</source>
        <translation>Second grid, row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Gürültünün sayısı 0 ile 4294967295 arasında bir tam sayı olmalı.</source>
        <translation>The noise's number must be a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>gürültülü</source>
        <translation>noisy</translation>
    </message>
    <message>
        <source>Gürültü 0 ile 100 arasında bir yüzde olmalı.</source>
        <translation>The noise must be a percentage from 0 to 100.</translation>
    </message>
    <message>
        <source>%1Ağırlık %2. satır, %3. sütun</source>
        <translation>%1Weight row %2, column %3</translation>
    </message>
    <message>
        <source>İkinci ızgara: </source>
        <translation>Second grid: </translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Izgaranın büyüklüğü</source>
        <translation>Grid size</translation>
    </message>
    <message>
        <source>Hazır ızgara</source>
        <translation>Ready-made grid</translation>
    </message>
    <message>
        <source>İkinci hazır ızgara</source>
        <translation>Second ready-made grid</translation>
    </message>
    <message>
        <source>Birleştir</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Gürültü sayısı</source>
        <translation>Noise number</translation>
    </message>
    <message>
        <source>Deneyin hesabı</source>
        <translation>The experiment's working</translation>
    </message>
    <message>
        <source>Kendi ızgaranız: ağırlıkları siz yazdınız; bölen boşsa ağırlıkların toplamıdır.</source>
        <translation>Your own grid: you typed the weights; an empty divisor is the sum of the weights.</translation>
    </message>
    <message>
        <source>Ortanca süzgecin büyüklüğü</source>
        <translation>Median filter size</translation>
    </message>
</context>
<context>
    <name>LaboratoryWorking</name>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>gri</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>Çizilmez: (%1, %2) resmin dışında (sütunlar 1…%3, satırlar 1…%4). Kutu daha önce gösterdiğini gösterir.</source>
        <translation>Not drawn: (%1, %2) lies outside the picture (columns 1…%3, rows 1…%4). The box shows what it showed before.</translation>
    </message>
    <message>
        <source>Çizilmez: ızgara her yöne %1 piksel uzanır ve (%2, %3) için resmin kenarını aşardı (çizilen sütunlar %4…%5, satırlar %4…%6). Kutu daha önce gösterdiğini gösterir.</source>
        <translation>Not drawn: the grid reaches %1 pixels each way and for (%2, %3) would pass the picture's edge (drawn columns %4…%5, rows %4…%6). The box shows what it showed before.</translation>
    </message>
    <message>
        <source>Girdi gürültülü resimdir: yüzde %1 tuz-biber, sayı %2.</source>
        <translation>The input is the noisy picture: %1 per cent salt and pepper, number %2.</translation>
    </message>
    <message>
        <source>%1, ızgara: %2 = %3</source>
        <translation>%1, grid: %2 = %3</translation>
    </message>
    <message>
        <source>%1, ikinci ızgara: %2 = %3</source>
        <translation>%1, second grid: %2 = %3</translation>
    </message>
    <message>
        <source>%1: √(%2² + %3²) = %4</source>
        <translation>%1: √(%2² + %3²) = %4</translation>
    </message>
    <message>
        <source>%1: |%2| + |%3| = %4</source>
        <translation>%1: |%2| + |%3| = %4</translation>
    </message>
    <message>
        <source>%1 (ağırlıkların toplamı; 0 ise 1)</source>
        <translation>%1 (the sum of the weights; 1 if that is 0)</translation>
    </message>
    <message>
        <source>; 255'ten büyük, 255 olur</source>
        <translation>; above 255, becomes 255</translation>
    </message>
    <message>
        <source>; 0'dan küçük, 0 olur</source>
        <translation>; below 0, becomes 0</translation>
    </message>
    <message>
        <source>%1, sıralı: %2 — ortadaki (%3.) %4</source>
        <translation>%1, sorted: %2 — the middle one (no. %3) %4</translation>
    </message>
    <message>
        <source> VE </source>
        <translation> AND </translation>
    </message>
    <message>
        <source> VEYA </source>
        <translation> OR </translation>
    </message>
    <message>
        <source>doğru</source>
        <translation>true</translation>
    </message>
    <message>
        <source>yanlış</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Eşik, ızgaranın sonucunda</source>
        <translation>Threshold, on the grid's result</translation>
    </message>
    <message>
        <source>Eşik</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>%1: R %2, G %3, B %4, gri %5. %6 — VE önce bağlar: %7</source>
        <translation>%1: R %2, G %3, B %4, grey %5. %6 — AND binds first: %7</translation>
    </message>
    <message>
        <source>uyar, beyaz</source>
        <translation>matches, white</translation>
    </message>
    <message>
        <source>uymaz, siyah</source>
        <translation>does not match, black</translation>
    </message>
    <message>
        <source>Çizilen renk: (%1, %2, %3) = %4</source>
        <translation>Colour drawn: (%1, %2, %3) = %4</translation>
    </message>
    <message>
        <source>    r, g, b = yuvarla(birleşik(Σ a × kanal, Σ b × kanal) / bölen) + ekle, 0…255</source>
        <translation>    r, g, b = round(combined(Σ a × kanal, Σ b × kanal) / divisor) + offset, 0…255</translation>
    </message>
    <message>
        <source>    r, g, b = yuvarla(Σ ağırlık × kanal / bölen) + ekle, 0…255</source>
        <translation>    r, g, b = round(Σ weight × kanal / divisor) + offset, 0…255</translation>
    </message>
    <message>
        <source>    r, g, b = her kanalda komşuların ortancası</source>
        <translation>    r, g, b = the median of the neighbours in each channel</translation>
    </message>
    <message>
        <source>    kural uyarsa beyaz, uymazsa siyah</source>
        <translation>    white if the rule matches, black if not</translation>
    </message>
    <message>
        <source>    ızgara resmin dışına taşmıyorsa:</source>
        <translation>    if the grid stays within the picture:</translation>
    </message>
    <message>
        <source> (tam yarım: çift olana yuvarlanır — 2,5 → 2, 3,5 → 4; okulda 2,5 → 3)</source>
        <translation> (exactly one half: rounded to even — 2.5 → 2, 3.5 → 4; at school 2.5 → 3)</translation>
    </message>
    <message>
        <source>%1: %2 / %3 = %4, yuvarlanınca %5; %6 = %7%8 → %9</source>
        <translation>%1: %2 / %3 = %4, rounded %5; %6 = %7%8 → %9</translation>
    </message>
</context>
<context>
    <name>LensGrid</name>
    <message>
        <source>Piksel (%1, %2)</source>
        <translation>Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>sabitlenen piksel</source>
        <translation>the pinned pixel</translation>
    </message>
    <message>
        <source>çalışma alanının dışında</source>
        <translation>outside the workspace</translation>
    </message>
    <message>
        <source>önce %1, resmin dışında</source>
        <translation>before %1, outside the picture</translation>
    </message>
    <message>
        <source>önce %1</source>
        <translation>before %1</translation>
    </message>
    <message>
        <source>sonra %1</source>
        <translation>after %1</translation>
    </message>
    <message>
        <source>sonra yok</source>
        <translation>nothing after</translation>
    </message>
    <message>
        <source>hesabın okuduğu piksel</source>
        <translation>read by the working</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>y %1</source>
        <translation>y %1</translation>
    </message>
    <message>
        <source>Piksel (%1, %2) sabitlendi</source>
        <translation>Pixel (%1, %2) pinned</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>: kırmızı %1, yeşil %2, mavi %3</source>
        <translation>: red %1, green %2, blue %3</translation>
    </message>
    <message>
        <source>Mercek ızgarası</source>
        <translation>Lens grid</translation>
    </message>
</context>
<context>
    <name>LensPanel</name>
    <message>
        <source>Hücrelerde yazan değer</source>
        <translation>The value written in the cells</translation>
    </message>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Renk (onaltılık)</source>
        <translation>Colour (hexadecimal)</translation>
    </message>
    <message>
        <source>Bırak</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Sabitlenen pikseli bırak (Esc)</source>
        <translation>Release the pinned pixel (Esc)</translation>
    </message>
    <message>
        <source>büyük yazı</source>
        <translation>large print</translation>
    </message>
    <message>
        <source>Geçiş </source>
        <translation>Pass </translation>
    </message>
    <message>
        <source>Izgara bu geçişin okuduğu değerleri gösterir; yeşil komşular bu geçişte yenilenmiştir</source>
        <translation>The grid shows the values this pass read; the green neighbours were renewed in this pass</translation>
    </message>
    <message>
        <source>Ayrıntı</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Bütün adımlar, merkezin ikilik gösterimi ve paketlenmiş rengi, tarama sırası</source>
        <translation>Every step, the centre in base 2 and its packed colour, the scan order</translation>
    </message>
    <message>
        <source>Mercek: piksel (%1, %2)</source>
        <translation>Lens: pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Deney</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <source>Ağır çekim bu pikseli henüz çizmedi: kutu şimdilik önceki rengini gösterir.</source>
        <translation>Slow motion has not drawn this pixel yet: for now the box shows its earlier colour.</translation>
    </message>
    <message>
        <source>Merkez</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>&lt;p&gt;İşlenmiş fotoğrafı son olarak deney çizdi: bu pikselin hesabı "Deney" sayfasında, denetimlerin altında adım adım yazılır.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The laboratory drew the processed photo last: this pixel's working is written step by step on the "Laboratory" page, under its controls.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Nasıl hesaplandı?</source>
        <translation>How was it worked out?</translation>
    </message>
    <message>
        <source> — son çalıştırma.</source>
        <translation> — the last run.</translation>
    </message>
    <message>
        <source>Hesabın okuduğu piksellerin bir kısmı merceğin dışında kalır.</source>
        <translation>Some of the pixels the working reads lie outside the lens.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Resim alınıyor&lt;/b&gt; — 1. geçiş, yakalama: sütunlar dışta, satırlar içte, 1'den başlayarak her pikselin kutudaki rengi çalışma alanına &lt;i&gt;renk&lt;/i&gt; olarak yazılır. Bu piksel şimdi yakalandı; taralı hücreler henüz yakalanmadı.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Importing the picture&lt;/b&gt; — pass 1, the capture: columns outside, rows inside, from 1, each pixel's colour in the box is written into the workspace as &lt;i&gt;renk&lt;/i&gt;. This pixel has just been captured; the hatched cells are not captured yet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Her hücrenin üstü çalıştırmadan önce çalışma alanındaki değer, altı sonra kutunun gösterdiği; erozyonun geçişleri yerinde çalışır, bir geçişin okuduğu değerleri "Geçiş" seçicisi gösterir. Turuncu çerçeve hesabın okuduğu pikseller, yeşil bu geçişte yenilenmiş komşu, kesikli mavi buzlu camın noktası, mor çerçeve okunan ya da kaynak piksel, kalın çerçeve sabitlenen piksel, taralı hücre resmin dışı ya da alınmamış.</source>
        <translation>The top of each cell is the workspace's value before the run, the bottom what the box shows after it; erosion's passes work in place, and the "Pass" selector shows the values one pass read. Orange frame: the pixels the working reads; green: a neighbour renewed in this pass; dashed blue: the frosted glass dot; purple frame: the pixel read or the source; thick frame: the pinned pixel; hatched: outside the picture or not imported.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Resim alınıyor&lt;/b&gt; — 2. geçiş, ayırma: her &lt;i&gt;renk&lt;/i&gt; &lt;i&gt;ondaniki&lt;/i&gt; ile ikilik rakam dizisine çevrilir, dizi kesilip sekizer rakama tamamlanır ve her parça &lt;i&gt;ikidenon&lt;/i&gt; ile okunur: yukarıdaki mavi, yeşil ve kırmızı parçalar bu pikselin &lt;i&gt;kanal&lt;/i&gt; değerleridir.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Importing the picture&lt;/b&gt; — pass 2, the split: each &lt;i&gt;renk&lt;/i&gt; becomes a base-2 digit string through &lt;i&gt;ondaniki&lt;/i&gt;, the string is cut and padded to eight digits a part, and each part is read back through &lt;i&gt;ikidenon&lt;/i&gt;: the blue, green and red parts above are this pixel's &lt;i&gt;kanal&lt;/i&gt; values.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bu resim çalışma alanına henüz alınmadı: "Değiştir" penceresinde "Geri Dön" ile alın, sonra bir efekt seçip "İŞLE"ye basın.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This picture is not in the workspace yet: import it with "Go Back" in the "Change" window, then pick an effect and press "RUN".&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bu resimle henüz çalıştırılmadı: bir efekt seçip "İŞLE"ye basın; hesap burada adım adım görünür.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nothing has been run on this picture yet: pick an effect and press "RUN"; the working shows here step by step.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Çizim </source>
        <translation>Draw </translation>
    </message>
    <message>
        <source>Mercek</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bir fotoğrafta bir piksele tıklayın: merceğe sabitlenir, komşuları ve son çalıştırmanın o pikseli nasıl hesapladığı burada görünür. Başka bir piksele tıklamak merceği taşır, Esc bırakır.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Click a pixel of a photo: it is pinned in the lens, and its neighbours and how the last run worked it out show here. A click on another pixel moves the lens; Esc releases it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Geçiş</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Hesap</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>üst: çalıştırmadan önce</source>
        <translation>top: before the run</translation>
    </message>
    <message>
        <source>alt: çizilen</source>
        <translation>bottom: drawn</translation>
    </message>
    <message>
        <source>okunan</source>
        <translation>read</translation>
    </message>
    <message>
        <source>bu geçişte yenilenmiş</source>
        <translation>renewed in this pass</translation>
    </message>
    <message>
        <source>Mercekte ve hesapta büyük yazı, projeksiyon için; yazı boyu adım adım: Ctrl + tekerlek, Ctrl + ve Ctrl −</source>
        <translation>Large print in the lens and the working, for a projector; the text size step by step: Ctrl + wheel, Ctrl + and Ctrl −</translation>
    </message>
    <message>
        <source>Sunum</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Sunum kipi: piksel ve hesabı tam ekranda, terim terim (F11; → / Boşluk, ←, Esc)</source>
        <translation>Presentation mode: the pixel and its working full screen, term by term (F11; → / Space, ←, Esc)</translation>
    </message>
    <message>
        <source>Merceği resim olarak kaydet</source>
        <translation>Save the lens as a picture</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Bu çalıştırma ağır çekim için çok uzun (%1 adımdan fazla); her zamanki hızında çizildi.</source>
        <translation>This run is too long for slow motion (more than %1 steps); it was drawn at the usual speed.</translation>
    </message>
    <message>
        <source>Alım durduruldu: resim çalışma alanına alınmadı</source>
        <translation>Import stopped: the picture was not imported into the workspace</translation>
    </message>
    <message>
        <source>Alım durduruldu: çalışma alanı önceki haliyle kaldı; resmi almak için "Geri Dön"e yeniden basın.</source>
        <translation>Import stopped: the workspace is as it was; press "Go Back" again to import the picture.</translation>
    </message>
    <message>
        <source>Durduruldu: resim yarım kaldı</source>
        <translation>Stopped: the picture is only half drawn</translation>
    </message>
    <message>
        <source>Ağır çekim durduruldu: işlenmiş fotoğraf yarım kaldı.</source>
        <translation>Slow motion stopped: the processed photo is only half drawn.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Görüntü İşleme    (Varnesk, Temmuz 2002)</source>
        <translation>  Image Processing    (Varnesk, July 2002)</translation>
    </message>
    <message>
        <source>Orijinal fotoğraf :</source>
        <translation>Original photo :</translation>
    </message>
    <message>
        <source>İşlenmiş fotoğraf :</source>
        <translation>Processed photo :</translation>
    </message>
    <message>
        <source>  Efektler  </source>
        <translation>  Effects  </translation>
    </message>
    <message>
        <source>İlk Değerler</source>
        <translation>Start Values</translation>
    </message>
    <message>
        <source>Mozaik büyüklüğü (1–4)</source>
        <translation>Mosaic size (1–4)</translation>
    </message>
    <message>
        <source>Renk aralığı: alt sınır</source>
        <translation>Colour range: lower bound</translation>
    </message>
    <message>
        <source>Renk aralığı: üst sınır</source>
        <translation>Colour range: upper bound</translation>
    </message>
    <message>
        <source>Erozyon derinliği</source>
        <translation>Erosion depth</translation>
    </message>
    <message>
        <source>Koyu</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Açık </source>
        <translation>Light </translation>
    </message>
    <message>
        <source>Filtreler :</source>
        <translation>Filters :</translation>
    </message>
    <message>
        <source>Kırmızı </source>
        <translation>Red </translation>
    </message>
    <message>
        <source>Yeşil </source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Değiştir</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Yeni Görüntüyü Kaydet</source>
        <translation>Save New Image</translation>
    </message>
    <message>
        <source>S
ı
f
ı
r
l
a</source>
        <translation>R
e
s
e
t</translation>
    </message>
    <message>
        <source>Sıfırla</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>İŞL&amp;E</source>
        <translation>&amp;RUN</translation>
    </message>
    <message>
        <source>&amp;Değerleri İptal Et</source>
        <translation>&amp;Undo Values</translation>
    </message>
    <message>
        <source>&amp;Adres</source>
        <translation>&amp;Address</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Yakınlaştırma (Ctrl++, Ctrl+−, Ctrl+0; Ctrl ile fare tekerleği)</source>
        <translation>Zoom (Ctrl++, Ctrl+−, Ctrl+0; the mouse wheel with Ctrl)</translation>
    </message>
    <message>
        <source>Sığdır</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>16× ve üstünde piksellerin içinde yazan değer</source>
        <translation>The value written inside the pixels from 16× on</translation>
    </message>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Renk (onaltılık)</source>
        <translation>Colour (hexadecimal)</translation>
    </message>
    <message>
        <source>Önce ve sonra: yan yana, işlenmiş fotoğrafta bölünmüş (çizgiyi sürükleyin) ya da farkları</source>
        <translation>Before and after: side by side, split in the processed photo (drag the line) or their difference</translation>
    </message>
    <message>
        <source>Yan yana</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>Bölünmüş</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Fark</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Bölme çizgisi: solunda orijinal, sağında işlenmiş</source>
        <translation>The split line: the original on its left, the processed photo on its right</translation>
    </message>
    <message>
        <source>Yakınlaştırma:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Mercek</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>Histogramlar</source>
        <translation>Histograms</translation>
    </message>
    <message>
        <source>Alıştırma</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Deney</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <source>Ders paneli</source>
        <translation>Lesson panel</translation>
    </message>
    <message>
        <source>Mercek (bir fotoğrafta bir piksele tıklayın, hesabı adım adım görün), histogramlar ve ağır çekim (F4)</source>
        <translation>Lens (click a pixel of a photo to see its working step by step), histograms and slow motion (F4)</translation>
    </message>
    <message>
        <source>Bir piksele tıklayın: nasıl hesaplandığını görün</source>
        <translation>Click a pixel: see how it was worked out</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Yardım: kısa kılavuz, tuşlar ve “Hakkında” (F1)</source>
        <translation>Help: a short guide, the keys and “About” (F1)</translation>
    </message>
    <message>
        <source>İŞLE: seçili efekti işlenmiş fotoğrafa piksel piksel çizer (Alt+E)</source>
        <translation>RUN: draws the chosen effect into the processed photo pixel by pixel (Alt+R)</translation>
    </message>
    <message>
        <source>Çıkış: programı bitirir (Alt+K)</source>
        <translation>Exit: ends the program (Alt+X)</translation>
    </message>
    <message>
        <source>Adres: kartvizit penceresini açar (Alt+A)</source>
        <translation>Address: opens the contact card window (Alt+A)</translation>
    </message>
    <message>
        <source>Değerleri İptal Et: sürgüleri 0'a, mozaik büyüklüğünü 2'ye getirir ve Pozitif'i seçer (Alt+D)</source>
        <translation>Undo Values resets: the sliders back to 0, the mosaic size to 2, and Positive chosen; nothing is undone step by step (Alt+U)</translation>
    </message>
    <message>
        <source>Değiştir: bir resim seçin (dosya seçimi penceresini açar)</source>
        <translation>Change: pick a picture (opens the file selection window)</translation>
    </message>
    <message>
        <source>İlk Değerler: Pozitif'i seçer, mozaik büyüklüğünü 2'ye, renk aralığını 64 … 128'e getirir</source>
        <translation>Start Values are the defaults: Positive chosen, the mosaic size 2 and the colour range 64 … 128</translation>
    </message>
    <message>
        <source>Yeni Görüntüyü Kaydet: işlenmiş fotoğrafı “~~deneme.bmp” olarak kaydeder (başka bir adla: Ctrl+S)</source>
        <translation>Save New Image: saves the processed photo as “~~deneme.bmp” (under another name: Ctrl+S)</translation>
    </message>
    <message>
        <source>Sıfırla: parlaklığı ve üç filtreyi 0'a getirir</source>
        <translation>Reset: sets the brightness and the three filters to 0</translation>
    </message>
    <message>
        <source>Parlaklık: her kanala eklenir (−255 … 255; sola koyu, sağa açık)</source>
        <translation>Brightness: added to every channel (−255 … 255; left dark, right light)</translation>
    </message>
    <message>
        <source>Kırmızı filtre: kırmızı kanala eklenir (−255 … 255)</source>
        <translation>Red filter: added to the red channel (−255 … 255)</translation>
    </message>
    <message>
        <source>Yeşil filtre: yeşil kanala eklenir (−255 … 255)</source>
        <translation>Green filter: added to the green channel (−255 … 255)</translation>
    </message>
    <message>
        <source>Mavi filtre: mavi kanala eklenir (−255 … 255)</source>
        <translation>Blue filter: added to the blue channel (−255 … 255)</translation>
    </message>
    <message>
        <source>%1: %2 Örnek resim: %3</source>
        <translation>%1: %2 Sample picture: %3</translation>
    </message>
    <message>
        <source>Orijinal fotoğraf: bir piksele tıklayın, nasıl hesaplandığını görün</source>
        <translation>Original photo: click a pixel and see how it is worked out</translation>
    </message>
    <message>
        <source>İşlenmiş fotoğraf: bir piksele tıklayın, efektin onu nasıl çizdiğini görün</source>
        <translation>Processed photo: click a pixel and see how the effect drew it</translation>
    </message>
    <message>
        <source>Sonuç neredeyse tek renk (%%1'i aynı renk): %2 en iyi “%3” örnek resminde görünür (Değiştir → Örnek resimler).</source>
        <translation>The result is nearly one colour (%1% of it one colour): %2 shows best on the sample picture “%3” (Change → Sample pictures).</translation>
    </message>
    <message>
        <source>Orijinal fotoğraf</source>
        <translation>Original photo</translation>
    </message>
    <message>
        <source>İşlenmiş fotoğraf</source>
        <translation>Processed photo</translation>
    </message>
    <message>
        <source>Parlaklık (koyu – açık)</source>
        <translation>Brightness (dark – light)</translation>
    </message>
    <message>
        <source>Kırmızı filtre</source>
        <translation>Red filter</translation>
    </message>
    <message>
        <source>Yeşil filtre</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>Mavi filtre</source>
        <translation>Blue filter</translation>
    </message>
    <message>
        <source>Fotoğrafları yatay kaydır</source>
        <translation>Scroll the photos across</translation>
    </message>
    <message>
        <source>Fotoğrafları dikey kaydır</source>
        <translation>Scroll the photos up and down</translation>
    </message>
    <message>
        <source>Bölme çizgisi</source>
        <translation>Split line</translation>
    </message>
    <message>
        <source>Yakınlaştırma</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Piksellerde yazan değer</source>
        <translation>Value written in the pixels</translation>
    </message>
    <message>
        <source>Önce ve sonra</source>
        <translation>Before and after</translation>
    </message>
    <message>
        <source>Enter ortadaki pikseli merceğe sabitler, oklar sabitlenen pikseli bir, Shift ile on piksel taşır, Esc bırakır.</source>
        <translation>Enter pins the middle pixel to the lens, the arrows move the pinned pixel by one, with Shift by ten, Escape lets it go.</translation>
    </message>
</context>
<context>
    <name>PictureBox</name>
    <message>
        <source>Önce</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>After</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Dosya BMP, JPEG ya da GIF resmi olarak okunamadı.</source>
        <translation>The file could not be read as a BMP, JPEG or GIF picture.</translation>
    </message>
    <message>
        <source>Resim dosyası eksik: piksellerinin bir kısmı dosyada yok.</source>
        <translation>The picture file is incomplete: some of its pixels are not in the file.</translation>
    </message>
    <message>
        <source>Resmi açmaya bellek yetmedi (%1 MB gerekiyor); daha az program açıkken yeniden deneyin.</source>
        <translation>There was not enough memory to open the picture (%1 MB needed); try again with fewer programs open.</translation>
    </message>
    <message>
        <source>Resim çok büyük (%1 × %2 piksel); açmak için gereken bellek sınırı aşılıyor.</source>
        <translation>The picture is too large (%1 × %2 pixels); opening it would take more memory than the limit.</translation>
    </message>
    <message>
        <source>JPEG dosyası bozuk: %1'den fazla tarama geçişi var.</source>
        <translation>The JPEG file is damaged: it has more than %1 scans.</translation>
    </message>
    <message>
        <source>Dosya bulunamadı.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>Dosyayı okuma izni yok.</source>
        <translation>No permission to read the file.</translation>
    </message>
    <message>
        <source>Dosya açılamadı (%1).</source>
        <translation>The file could not be opened (%1).</translation>
    </message>
    <message>
        <source>Bu bir klasör; resim dosyası değil.</source>
        <translation>This is a folder, not a picture file.</translation>
    </message>
    <message>
        <source>Bu sıradan bir dosya değil; resim dosyası olarak okunmaz.</source>
        <translation>This is not a regular file; it is not read as a picture.</translation>
    </message>
    <message>
        <source>Dosya açılamadı.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Dosya boş.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Dosya çok büyük (%1 MB); en çok %2 MB'lık resim dosyaları açılır.</source>
        <translation>The file is too large (%1 MB); picture files up to %2 MB are opened.</translation>
    </message>
    <message>
        <source>Resmin boyutları geçersiz; dosya bozuk.</source>
        <translation>The picture's dimensions are invalid; the file is damaged.</translation>
    </message>
    <message>
        <source>GIF dosyası bozuk: resmi, dosyanın kendi ekran alanının dışına taşıyor.</source>
        <translation>The GIF file is damaged: its picture reaches outside the file's own screen.</translation>
    </message>
    <message>
        <source>Resim bozuk ya da eksik; okunamadı.</source>
        <translation>The picture is damaged or incomplete; it could not be read.</translation>
    </message>
    <message>
        <source>Dosya yazmak için açılamadı (%1).</source>
        <translation>The file could not be opened for writing (%1).</translation>
    </message>
    <message>
        <source>Resim yazılamadı (%1).</source>
        <translation>The picture could not be written (%1).</translation>
    </message>
    <message>
        <source>Resim diske yazılamadı (%1).</source>
        <translation>The picture could not be written to the disk (%1).</translation>
    </message>
    <message>
        <source>Dosya adı bu klasör için çok uzun (%1 bayt; en çok %2).</source>
        <translation>The file name is too long for this folder (%1 bytes; at most %2).</translation>
    </message>
    <message>
        <source>Bu adda bir klasör var; dosya yazılamaz.</source>
        <translation>A folder has this name; the file cannot be written.</translation>
    </message>
    <message>
        <source>Kaydedilecek resim boş.</source>
        <translation>The picture to save is empty.</translation>
    </message>
    <message>
        <source>“%1” yazılamadı (%2).</source>
        <translation>“%1” could not be written (%2).</translation>
    </message>
    <message>
        <source>Dosya kaydedilemedi (%1).</source>
        <translation>The file could not be saved (%1).</translation>
    </message>
</context>
<context>
    <name>PixelPanel</name>
    <message>
        <source>çalışma alanından</source>
        <translation>from the workspace</translation>
    </message>
    <message>
        <source>kutudan; çalışma alanına alınmamış</source>
        <translation>from the box; not in the workspace</translation>
    </message>
    <message>
        <source>işlenmiş fotoğraftan</source>
        <translation>from the processed photo</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2, %3), %4: </source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2, %3), %4: </translation>
    </message>
    <message>
        <source>piksel yok</source>
        <translation>no pixel</translation>
    </message>
    <message>
        <source>renk %1 = 0x%2 · ikilik %3 → </source>
        <translation>colour %1 = 0x%2 · base 2 %3 → </translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source> → Kırmızı %1, Yeşil %2, Mavi %3</source>
        <translation> → Red %1, Green %2, Blue %3</translation>
    </message>
    <message>
        <source>Orijinal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>İşlenmiş</source>
        <translation>Processed</translation>
    </message>
</context>
<context>
    <name>PixelWorking</name>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>kırmızı filtre</source>
        <translation>red filter</translation>
    </message>
    <message>
        <source>yeşil filtre</source>
        <translation>green filter</translation>
    </message>
    <message>
        <source>mavi filtre</source>
        <translation>blue filter</translation>
    </message>
    <message>
        <source>%1 = %2 + 256 × %3 + %5 × %4</source>
        <translation>%1 = %2 + 256 × %3 + %5 × %4</translation>
    </message>
    <message>
        <source>; 255'i aşıyor, 255 olur.</source>
        <translation>; above 255, it becomes 255.</translation>
    </message>
    <message>
        <source>; 0'ın altında, 0 olur.</source>
        <translation>; below 0, it becomes 0.</translation>
    </message>
    <message>
        <source>Piksel (%1, %2): kayıtlı kanal değerleri %3.</source>
        <translation>Pixel (%1, %2): stored channel values %3.</translation>
    </message>
    <message>
        <source>Çizilmez: döngüler 1'den başlar, sütun 0 ile satır 0'a hiç uğramaz. Kutu önce yenilenir; piksel yenilemeden sonra gösterdiğini gösterir.</source>
        <translation>Not drawn: the loops start at 1 and never visit column 0 or row 0. The box is refreshed first; the pixel shows what it shows after the refresh.</translation>
    </message>
    <message>
        <source>Çizilmez: döngüler 1'den başlar, sütun 0 ile satır 0'a hiç uğramaz. Kutu burada çalıştırmadan önce gösterdiğini gösterir.</source>
        <translation>Not drawn: the loops start at 1 and never visit column 0 or row 0. The box shows here what it showed before the run.</translation>
    </message>
    <message>
        <source>Çizilmez: (%1, %2) resmin dışında kalır (son sütun %3, son satır %4).</source>
        <translation>Not drawn: (%1, %2) lies outside the picture (last column %3, last row %4).</translation>
    </message>
    <message>
        <source>%1 (parlaklık)</source>
        <translation>%1 (brightness)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2; sürgüler bir şey eklemez.</source>
        <translation>%1: %2; the sliders add nothing.</translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <translation>%1: %2 = %3</translation>
    </message>
    <message>
        <source>%1 komşu sütun ya da satır 0'da: alım oraya hiç yazmaz, 0 okunur</source>
        <translation>%1 neighbours in column or row 0: the import never writes there, 0 is read</translation>
    </message>
    <message>
        <source>%1 komşu çalışma alanının dışında (sütun ya da satır 501): 0 okunur</source>
        <translation>%1 neighbours outside the workspace (column or row 501): 0 is read</translation>
    </message>
    <message>
        <source>%1 komşu resmin dışında ama çalışma alanında: orada daha önce alınmış daha büyük bir resmin değerleri kalmış olabilir</source>
        <translation>%1 neighbours outside the picture but inside the workspace: a larger picture imported earlier may have left its values there</translation>
    </message>
    <message>
        <source>Resmin kenarı: %1.</source>
        <translation>The picture's edge: %1.</translation>
    </message>
    <message>
        <source>Çizilmez: (%1, %2) iç bölgenin sınırları içinde, ama derinlik tam sayı olmadığından sayaçlar buçuklu ilerler ve yuvarlanınca hiçbiri bu piksele düşmez (tam yarım çift olana); piksel çalıştırmadan önceki rengini korur.</source>
        <translation>Not drawn: (%1, %2) lies within the inner region's bounds, but as the depth is not whole the counters go in halves and, rounded (an exact half to even), none lands on this pixel; it keeps its colour from before the run.</translation>
    </message>
    <message>
        <source> (sayaçlar x = %1, y = %2 yuvarlanınca bu piksele düşer; bu geçişte %3 çizimden %4.)</source>
        <translation> (the counters x = %1, y = %2 land on this pixel once rounded; draw %4 of %3 in this pass.)</translation>
    </message>
    <message>
        <source>%1: (%2 + %3 + %4 + %5) × %10 = %6 → %7; %7 + %8 = %9</source>
        <translation>%1: (%2 + %3 + %4 + %5) × %10 = %6 → %7; %7 + %8 = %9</translation>
    </message>
    <message>
        <source> (tam yarım: çift olana yuvarlanır — 2,5 → 2, 3,5 → 4; okulda 2,5 → 3)</source>
        <translation> (exactly one half: rounded to even — 2.5 → 2, 3.5 → 4; at school 2.5 → 3)</translation>
    </message>
    <message>
        <source>Çizilen renk: %1.</source>
        <translation>Colour drawn: %1.</translation>
    </message>
    <message>
        <source>Çizilmez: buraya satır yukseklik − %1 = 0 gelirdi, ama döngü satır 1'den başlar; resmin en alt satırı çizilmez, kutu orada çalıştırmadan önce gösterdiğini gösterir.</source>
        <translation>Not drawn: row yukseklik − %1 = 0 would land here, but the loop starts at row 1; the picture's bottom row is not drawn, and the box shows there what it showed before the run.</translation>
    </message>
    <message>
        <source>Çizilmez: buraya sütun genislik − %1 = 0 gelirdi, ama döngü sütun 1'den başlar; resmin en sağ sütunu çizilmez, kutu orada çalıştırmadan önce gösterdiğini gösterir.</source>
        <translation>Not drawn: column genislik − %1 = 0 would land here, but the loop starts at column 1; the picture's right-hand column is not drawn, and the box shows there what it showed before the run.</translation>
    </message>
    <message>
        <source>Piksel (%1, %2): renk = %3.</source>
        <translation>Pixel (%1, %2): renk = %3.</translation>
    </message>
    <message>
        <source>Negatif: %4 − %1 = %2; her kanal 255 eksi kendisi: %3. Sürgüler etkilemez.</source>
        <translation>Negative: %4 − %1 = %2; each channel is 255 less itself: %3. The sliders play no part.</translation>
    </message>
    <message>
        <source> "%1" yazıldı; program baştaki sayıyı okur: %2.</source>
        <translation> "%1" was typed; the program reads the number it starts with: %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Aralık %1: %2 aralıkta; piksel ayarlı rengini korur.</source>
        <translation>Range %1: %2 within the range; the pixel keeps its adjusted colour.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Aralık %1: alt sınır üst sınırdan büyük, hiçbir değer aralığa giremez; piksel beyaz olur.</source>
        <translation>Range %1: the lower bound is above the upper one, no value can lie within; the pixel turns white.</translation>
    </message>
    <message>
        <source>Aralık %1: %2, %3 ve %4 kanallarının hiçbiri aralıkta değil; piksel beyaz olur.</source>
        <translation>Range %1: none of the channels %2, %3 and %4 lies within the range; the pixel turns white.</translation>
    </message>
    <message>
        <source>Ortalama: (%1 + %2 + %3) / 3 = %4 / 3 = %5; en yakın tam sayı %6 (üçe bölünen bir tam sayı hiçbir zaman tam yarımda kalmaz).</source>
        <translation>Mean: (%1 + %2 + %3) / 3 = %4 / 3 = %5; the nearest whole number is %6 (a whole number divided by three never ends at exactly one half).</translation>
    </message>
    <message>
        <source>Kutular: orijinal %1, ortalama gri %2, kırmızı gri %3, yeşil gri %4, mavi gri %5.</source>
        <translation>Boxes: original %1, mean grey %2, red grey %3, green grey %4, blue grey %5.</translation>
    </message>
    <message>
        <source>Mozaik büyüklüğü %1: nokta merkezleri sütun %2, %3, … (en çok %4) ile satır %2, %3, … (en çok %5); her nokta %6 × %6 piksel.</source>
        <translation>Mosaic size %1: dot centres at columns %2, %3, … (at most %4) and rows %2, %3, … (at most %5); each dot %6 × %6 pixels.</translation>
    </message>
    <message>
        <source>Hiçbir nokta bu pikseli örtmez: kutu önce yenilenir, piksel yenilemeden sonra gösterdiğini gösterir.</source>
        <translation>No dot covers this pixel: the box is refreshed first, the pixel shows what it shows after the refresh.</translation>
    </message>
    <message>
        <source>Bu pikseli en son (%1, %2) merkezli nokta boyar; noktanın rengi merkez pikselin ayarlı rengidir, ortalama alınmaz.</source>
        <translation>The last dot to paint this pixel is centred on (%1, %2); its colour is the centre pixel's adjusted colour, no mean is taken.</translation>
    </message>
    <message>
        <source>%1: komşular %2 = %3; %4 − %3 / 9 = %5 → %6.</source>
        <translation>%1: neighbours %2 = %3; %4 − %3 / 9 = %5 → %6.</translation>
    </message>
    <message>
        <source>Güç: (%1 + %2 + %3) / 3 = %4 → %5.</source>
        <translation>Strength: (%1 + %2 + %3) / 3 = %4 → %5.</translation>
    </message>
    <message>
        <source>%1 ≥ 75: piksel siyah olur.</source>
        <translation>%1 ≥ 75: the pixel turns black.</translation>
    </message>
    <message>
        <source>%1 &lt; 75: piksel açık gri (250, 250, 250) olur.</source>
        <translation>%1 &lt; 75: the pixel turns light grey (250, 250, 250).</translation>
    </message>
    <message>
        <source>Çizilmez: kutu %1 × %2 piksel, (%3, %4) onun dışında kalır; çizim kaybolur.</source>
        <translation>Not drawn: the box is %1 × %2 pixels, (%3, %4) lies outside it; the draw is lost.</translation>
    </message>
    <message>
        <source>Ağır çekim bu piksele gelmeden durduruldu: kutu yenilendi, piksel yenilemeden sonra gösterdiğini gösterir.</source>
        <translation>Slow motion was stopped before it reached this pixel: the box was refreshed, the pixel shows what it shows after the refresh.</translation>
    </message>
    <message>
        <source>Ağır çekim bu piksele henüz gelmedi: kutu yenilendi, piksel yenilemeden sonra gösterdiğini gösterir.</source>
        <translation>Slow motion has not reached this pixel yet: the box was refreshed, the pixel shows what it shows after the refresh.</translation>
    </message>
    <message>
        <source>Ağır çekim bu piksele gelmeden durduruldu: kutu burada çalıştırmadan önce gösterdiğini gösterir.</source>
        <translation>Slow motion was stopped before it reached this pixel: the box shows here what it showed before the run.</translation>
    </message>
    <message>
        <source>Ağır çekim bu piksele henüz gelmedi: kutu burada çalıştırmadan önce gösterdiğini gösterir.</source>
        <translation>Slow motion has not reached this pixel yet: the box shows here what it showed before the run.</translation>
    </message>
    <message>
        <source>Ağır çekim durduruldu; bu piksel bu çalıştırmada hiç çizilmez.</source>
        <translation>Slow motion was stopped; this run never draws this pixel.</translation>
    </message>
    <message>
        <source>Ağır çekim duraklatıldı; bu piksel bu çalıştırmada hiç çizilmez.</source>
        <translation>Slow motion is paused; this run never draws this pixel.</translation>
    </message>
    <message>
        <source>Ağır çekim durduruldu: bu piksele düşen %1 çizimden %2 tanesi yapıldı; hesap kutunun şimdi gösterdiğinde biter.</source>
        <translation>Slow motion was stopped: %2 of the %1 draws that land on this pixel were made; the working ends at what the box shows now.</translation>
    </message>
    <message>
        <source>Ağır çekim duraklatıldı: bu piksele düşen %1 çizimden %2 tanesi yapıldı; hesap kutunun şimdi gösterdiğinde biter.</source>
        <translation>Slow motion is paused: %2 of the %1 draws that land on this pixel were made; the working ends at what the box shows now.</translation>
    </message>
    <message>
        <source>    r, g, b = kanal(x, y) + parlaklık + filtre, 0…255</source>
        <translation>    r, g, b = kanal(x, y) + brightness + filter, 0…255</translation>
    </message>
    <message>
        <source>For x = ilk merkez To genislik Step mozaik</source>
        <translation>For x = first centre To genislik Step mosaic</translation>
    </message>
    <message>
        <source>  For y = ilk merkez To yukseklik Step mozaik</source>
        <translation>  For y = first centre To yukseklik Step mosaic</translation>
    </message>
    <message>
        <source>    bir kanal [alt, üst] içinde: PSet RGB(r, g, b), değilse beyaz</source>
        <translation>    a channel within [lower, upper]: PSet RGB(r, g, b), else white</translation>
    </message>
    <message>
        <source>    o = (r + g + b) / 3, yuvarlanır</source>
        <translation>    m = (r + g + b) / 3, rounded</translation>
    </message>
    <message>
        <source>    beş kutuya PSet: renk, gri o, gri r, gri g, gri b</source>
        <translation>    PSet in five boxes: renk, grey m, grey r, grey g, grey b</translation>
    </message>
    <message>
        <source>    her kanal: d = kanal(x, y) − 8 komşunun toplamı / 9</source>
        <translation>    each channel: d = kanal(x, y) − sum of the 8 neighbours / 9</translation>
    </message>
    <message>
        <source>    güç = (d kırmızı + d yeşil + d mavi) / 3</source>
        <translation>    strength = (d red + d green + d blue) / 3</translation>
    </message>
    <message>
        <source>    PSet (x, y): güç ≥ 75 ise siyah, değilse açık gri</source>
        <translation>    PSet (x, y): black if strength ≥ 75, else light grey</translation>
    </message>
    <message>
        <source>For k = 1 To derinlik</source>
        <translation>For k = 1 To depth</translation>
    </message>
    <message>
        <source>  For x = derinlik + 1 To genislik − derinlik</source>
        <translation>  For x = depth + 1 To genislik − depth</translation>
    </message>
    <message>
        <source>    For y = derinlik + 1 To yukseklik − derinlik</source>
        <translation>    For y = depth + 1 To yukseklik − depth</translation>
    </message>
    <message>
        <source>      her kanal: (sağ + sol + alt + üst, k uzakta) × 0,25 + sürgüler</source>
        <translation>      each channel: (right + left + below + above, k away) × 0.25 + sliders</translation>
    </message>
    <message>
        <source>      PSet (x, y) ve ızgarada yerine yaz</source>
        <translation>      PSet (x, y) and write it back into the grid</translation>
    </message>
    <message>
        <source>  kanal(x, y) = ikidenon(ondaniki(renk) sekizer rakam)</source>
        <translation>  kanal(x, y) = ikidenon(ondaniki(renk) eight digits at a time)</translation>
    </message>
    <message>
        <source>%1: %2 − %3 / 9 = %4 → %5</source>
        <translation>%1: %2 − %3 / 9 = %4 → %5</translation>
    </message>
    <message>
        <source>güç (%1 + %2 + %3) / 3 = %4: 75 ve üstü siyah</source>
        <translation>strength (%1 + %2 + %3) / 3 = %4: 75 and above is black</translation>
    </message>
    <message>
        <source>kaynak</source>
        <translation>source</translation>
    </message>
    <message>
        <source>okunan</source>
        <translation>read</translation>
    </message>
    <message>
        <source>Nokta 3 × 3 boyar (kesikli); yalnız merkezi (%1, %2) okunur.</source>
        <translation>The dot paints 3 × 3 (dashed); only its centre (%1, %2) is read.</translation>
    </message>
    <message>
        <source>(%1 + %2 + %3) / 3 = %4 → %5</source>
        <translation>(%1 + %2 + %3) / 3 = %4 → %5</translation>
    </message>
    <message>
        <source>Geçiş %1/%2, çizim %3/%4</source>
        <translation>Pass %1/%2, draw %3/%4</translation>
    </message>
    <message>
        <source>Geçiş %1/%2</source>
        <translation>Pass %1/%2</translation>
    </message>
    <message>
        <source>%1, %2: (%3 + %4 + %5 + %6) × ¼ = %7 → %8</source>
        <translation>%1, %2: (%3 + %4 + %5 + %6) × ¼ = %7 → %8</translation>
    </message>
    <message>
        <source>Erozyon derinliği %1: 1'den küçük, hiç geçiş yapılmaz; kutu değişmez.</source>
        <translation>Erosion depth %1: below 1, no pass is made; the box does not change.</translation>
    </message>
    <message>
        <source>Erozyon derinliği %1: iç bölge boş (2 × %1 + 1 resimden büyük), hiçbir şey çizilmez.</source>
        <translation>Erosion depth %1: the inner region is empty (2 × %1 + 1 is larger than the picture), nothing is drawn.</translation>
    </message>
    <message>
        <source>Erozyon derinliği %1: %2 geçiş; iç bölge sütun %3…%4, satır %5…%6. Kenardaki %1 piksellik pay hiç çizilmez.</source>
        <translation>Erosion depth %1: %2 passes; inner region columns %3…%4, rows %5…%6. The margin of %1 pixels at the edge is never drawn.</translation>
    </message>
    <message>
        <source>Çizilmez: (%1, %2) iç bölgenin dışında, çalıştırmadan önceki rengini korur.</source>
        <translation>Not drawn: (%1, %2) lies outside the inner region and keeps its colour from before the run.</translation>
    </message>
    <message>
        <source>Her geçiş yerinde çalışır: soldaki ve üstteki komşu iç bölgedeyse bu geçişin yeni değerini, sağdaki ve alttaki bir önceki geçişin değerini taşır.</source>
        <translation>Each pass works in place: the neighbours to the left and above, when inside the inner region, hold this pass's new values; those to the right and below hold the previous pass's.</translation>
    </message>
    <message>
        <source> bu geçişte yenilendi</source>
        <translation> renewed in this pass</translation>
    </message>
    <message>
        <source> → %1</source>
        <translation> → %1</translation>
    </message>
    <message>
        <source>Kutuda son geçişin değeri kalır.</source>
        <translation>The box keeps the last pass's value.</translation>
    </message>
    <message>
        <source>Alt üst: buraya piksel (%1, %2) çizilir, çünkü yukseklik − %2 = %4 − %2 = %3 (yukseklik = %4, en alt satırın numarası).</source>
        <translation>Upside down: pixel (%1, %2) is drawn here, since yukseklik − %2 = %4 − %2 = %3 (yukseklik = %4, the bottom row's number).</translation>
    </message>
    <message>
        <source>Ayna: buraya piksel (%1, %2) çizilir, çünkü genislik − %1 = %4 − %1 = %3 (genislik = %4, en sağ sütunun numarası).</source>
        <translation>Mirror: pixel (%1, %2) is drawn here, since genislik − %1 = %4 − %1 = %3 (genislik = %4, the right-hand column's number).</translation>
    </message>
    <message>
        <source>Çizilen renk: %1 = siyah (0, 0, 0).</source>
        <translation>Colour drawn: %1 = black (0, 0, 0).</translation>
    </message>
    <message>
        <source>Çizilen renk: %1 = beyaz (255, 255, 255).</source>
        <translation>Colour drawn: %1 = white (255, 255, 255).</translation>
    </message>
    <message>
        <source>Geçiş %1: sağ (%2, %3), sol (%4, %5)%6, alt (%7, %8), üst (%9, %10)%11.</source>
        <translation>Pass %1: right (%2, %3), left (%4, %5)%6, below (%7, %8), above (%9, %10)%11.</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>1. Nokta efektinin bir kanalı</source>
        <translation>1. One channel of a point effect</translation>
    </message>
    <message>
        <source>2. Bütün bir nokta efekti</source>
        <translation>2. A whole point effect</translation>
    </message>
    <message>
        <source>3. Siyah / Beyaz, renk aralığı, buzlu cam</source>
        <translation>3. Black and white, colour range, frosted glass</translation>
    </message>
    <message>
        <source>4. Kenar çizgileri</source>
        <translation>4. Edge lines</translation>
    </message>
    <message>
        <source>5. Erozyon, derinlik 1</source>
        <translation>5. Erosion, depth 1</translation>
    </message>
    <message>
        <source>6. Erozyon, derinlik 2 ve üstü</source>
        <translation>6. Erosion, depth 2 and more</translation>
    </message>
    <message>
        <source>mozaik %1</source>
        <translation>mosaic %1</translation>
    </message>
    <message>
        <source>alt sınır %1, üst sınır %2</source>
        <translation>lower bound %1, upper bound %2</translation>
    </message>
    <message>
        <source>derinlik %1</source>
        <translation>depth %1</translation>
    </message>
    <message>
        <source>parlaklık %1, kırmızı %2, yeşil %3, mavi %4</source>
        <translation>brightness %1, red %2, green %3, blue %4</translation>
    </message>
    <message>
        <source>ayar yok</source>
        <translation>no settings</translation>
    </message>
    <message>
        <source>Geçiş yerindedir: soldaki ve yukarıdaki komşu bu geçişte yenilenmişse yeni değeri okunur.</source>
        <translation>The pass works in place: a left or upper neighbour renewed in this pass is read with its new value.</translation>
    </message>
    <message>
        <source>bu geçişte yeni:</source>
        <translation>new in this pass:</translation>
    </message>
    <message>
        <source>sonuç: ?</source>
        <translation>result: ?</translation>
    </message>
    <message>
        <source>resmin dışı</source>
        <translation>outside the picture</translation>
    </message>
    <message>
        <source>kırmızı</source>
        <translation>red</translation>
    </message>
    <message>
        <source>yeşil</source>
        <translation>green</translation>
    </message>
    <message>
        <source>mavi</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>%1 pikseline çizilen rengin %2 kanalı kaç?</source>
        <translation>What is the %2 channel of the colour drawn at pixel %1?</translation>
    </message>
    <message>
        <source>%1 pikseline çizilen rengin kırmızısı, yeşili ve mavisi kaç?</source>
        <translation>What are the red, green and blue of the colour drawn at pixel %1?</translation>
    </message>
    <message>
        <source>%1 pikselinin ortalamaya göre gri değeri kaç?</source>
        <translation>What is the grey by the mean at pixel %1?</translation>
    </message>
    <message>
        <source>%1 pikseline çalışma alanının hangi pikseli çizilir (genişlik %2, yükseklik %3)?</source>
        <translation>Which pixel of the workspace is drawn at pixel %1 (width %2, height %3)?</translation>
    </message>
    <message>
        <source>ilk denemede doğru</source>
        <translation>right first time</translation>
    </message>
    <message>
        <source>yanlış</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Klasör yok.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Dosya başka bir pencerede yazılıyor; az sonra yeniden deneyin.</source>
        <translation>Another window is writing the file; try again in a moment.</translation>
    </message>
    <message>
        <source>Dosyanın kilidi alınamadı: klasöre yazılamıyor.</source>
        <translation>The file could not be locked: the folder cannot be written to.</translation>
    </message>
    <message>
        <source>Dosya salt okunur; değiştirilmedi.</source>
        <translation>The file is read-only; it was not changed.</translation>
    </message>
    <message>
        <source>Dosya okunamadı: %1</source>
        <translation>The file could not be read: %1</translation>
    </message>
    <message>
        <source>Sonuçlar “%1” dosyasına yazılamadı: %2 Önceki turların sonuçları olduğu gibi duruyor.</source>
        <translation>The results could not be written to “%1”: %2 The earlier rounds' results are as they were.</translation>
    </message>
    <message>
        <source>ipucuyla doğru</source>
        <translation>right after a hint</translation>
    </message>
    <message>
        <source>yeniden denemeyle doğru</source>
        <translation>right after a retry</translation>
    </message>
    <message>
        <source>atlandı</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>%1: %2%3 (parlaklık)%4 (filtre) = ?</source>
        <translation>%1: %2%3 (brightness)%4 (filter) = ?</translation>
    </message>
    <message>
        <source>%1: 255 − %2 = ?</source>
        <translation>%1: 255 − %2 = ?</translation>
    </message>
    <message>
        <source>Kaynak satır: yükseklik − y, yani %1 − %2 = ?; sütun aynı kalır: x = ?</source>
        <translation>Source row: height − y, that is %1 − %2 = ?; the column stays the same: x = ?</translation>
    </message>
    <message>
        <source>Kaynak sütun: genişlik − x, yani %1 − %2 = ?; satır aynı kalır: y = ?</source>
        <translation>Source column: width − x, that is %1 − %2 = ?; the row stays the same: y = ?</translation>
    </message>
    <message>
        <source>Aralık %1: her ayarlanmış kanal için alt ≤ kanal ≤ üst mü? Biri bile aralıktaysa ayarlanmış renk kalır, hiçbiri değilse beyaz olur: ?</source>
        <translation>Range %1: for each adjusted channel, is lower ≤ channel ≤ upper? If even one is inside, the adjusted colour stays; if none is, it turns white: ?</translation>
    </message>
    <message>
        <source>Ortalama: (kırmızı + yeşil + mavi) ÷ 3 = ?, en yakın tam sayıya yuvarlanır</source>
        <translation>Mean: (red + green + blue) ÷ 3 = ?, rounded to the nearest whole number</translation>
    </message>
    <message>
        <source>Nokta merkezleri: sütun %1, %2, … ve satır %1, %2, …; her nokta %3 × %3 piksel. Bu pikseli en son örten noktanın merkezi (?, ?)</source>
        <translation>Dot centres: column %1, %2, … and row %1, %2, …; each dot is %3 × %3 pixels. The centre of the last dot that covers this pixel is (?, ?)</translation>
    </message>
    <message>
        <source>%1: %2 − (%3) ÷ 9 = ?</source>
        <translation>%1: %2 − (%3) ÷ 9 = ?</translation>
    </message>
    <message>
        <source>Güç: (kırmızı + yeşil + mavi) ÷ 3 = ?; 75 ya da üstüyse siyah, değilse açık gri</source>
        <translation>Strength: (red + green + blue) ÷ 3 = ?; black at 75 or more, light grey below</translation>
    </message>
    <message>
        <source>Geçiş %1: sağ (%2, %3), sol (%4, %5), alt (%6, %7), üst (%8, %9); sol ve üst bu geçişte yenilendiyse yeni değerleri okunur</source>
        <translation>Pass %1: right (%2, %3), left (%4, %5), below (%6, %7), above (%8, %9); where the left and upper ones were renewed in this pass, their new values are read</translation>
    </message>
    <message>
        <source>%1: (%2 + %3 + %4 + %5) × 0,25 = ? (yarım çifte yuvarlanır); ?%6 = ?</source>
        <translation>%1: (%2 + %3 + %4 + %5) × 0.25 = ? (a half goes to the even number); ?%6 = ?</translation>
    </message>
    <message>
        <source>Tam yarımı yukarı yuvarlamışsınız. Bu kural tam yarımı çift olan komşuya yuvarlar: 230,5 → 230, ama 231,5 → 232.</source>
        <translation>You rounded the half up. This rule rounds an exact half to the even neighbour: 230.5 → 230, but 231.5 → 232.</translation>
    </message>
    <message>
        <source>Bir sütun ya da bir satır kaymış. Kaynak tam olarak genişlik − x (alt üstte yükseklik − y); 1 eklenmez, 1 çıkarılmaz.</source>
        <translation>You are one column or one row off. The source is exactly width − x (upside down: height − y); no 1 is added or taken away.</translation>
    </message>
    <message>
        <source>Sınırı unutmuşsunuz: 255'ten büyük çıkan değer 255, 0'dan küçük çıkan değer 0 olur.</source>
        <translation>You forgot the limits: a value above 255 becomes 255, a value below 0 becomes 0.</translation>
    </message>
    <message>
        <source>Sürgüleri unutmuşsunuz: parlaklığı ve kanalın filtresini de ekleyin.</source>
        <translation>You left out the sliders: add the brightness and the channel's filter too.</translation>
    </message>
    <message>
        <source>Bu, soldaki ve üstteki komşunun eski değerleriyle bulunan sonuç. Geçiş yerinde çalışır: o komşular bu geçişte yenilendi, yeni değerlerini kullanın.</source>
        <translation>This is the result from the old values of the left and upper neighbours. The pass works in place: those neighbours were renewed in this pass, so use their new values.</translation>
    </message>
    <message>
        <source>Komşuları %1 piksel uzaktan okumuşsunuz; bu geçişte komşular k = %2 piksel uzakta.</source>
        <translation>You read the neighbours %1 pixels away; in this pass the neighbours are k = %2 pixels away.</translation>
    </message>
    <message>
        <source>Üçün ortalaması yanlış yuvarlanmış: ne hep aşağı ne hep yukarı, en yakın tam sayıya yuvarlayın.</source>
        <translation>The mean of the three is rounded the wrong way: not always down, not always up, but to the nearest whole number.</translation>
    </message>
    <message>
        <source>Bu, pikselin kendi değeri: efektin kuralını uygulamayı unutmayın.</source>
        <translation>This is the pixel's own value: remember to apply the effect's rule.</translation>
    </message>
    <message>
        <source>okul yuvarlaması</source>
        <translation>school rounding</translation>
    </message>
    <message>
        <source>bir sütun ya da satır kayık</source>
        <translation>one column or row off</translation>
    </message>
    <message>
        <source>sınır unutuldu</source>
        <translation>limits forgotten</translation>
    </message>
    <message>
        <source>sürgüler unutuldu</source>
        <translation>sliders left out</translation>
    </message>
    <message>
        <source>eski değerler</source>
        <translation>old values</translation>
    </message>
    <message>
        <source>komşu uzaklığı</source>
        <translation>neighbour distance</translation>
    </message>
    <message>
        <source>ortalama yuvarlaması</source>
        <translation>mean rounding</translation>
    </message>
    <message>
        <source>efekt uygulanmadı</source>
        <translation>effect not applied</translation>
    </message>
    <message>
        <source>Yanlış.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>Gri %1</source>
        <translation>Grey %1</translation>
    </message>
    <message>
        <source>%1: doğru.</source>
        <translation>%1: right.</translation>
    </message>
    <message>
        <source>%1: yanlış — %2</source>
        <translation>%1: wrong — %2</translation>
    </message>
    <message>
        <source>%1: yanlış.</source>
        <translation>%1: wrong.</translation>
    </message>
    <message>
        <source>Yeniden deneyin ya da bir ipucu alın.</source>
        <translation>Try again or take a hint.</translation>
    </message>
    <message>
        <source>Harika, ilk denemede!</source>
        <translation>Great, first time!</translation>
    </message>
    <message>
        <source>Aferin, tam isabet!</source>
        <translation>Well done, spot on!</translation>
    </message>
    <message>
        <source>Çok iyi, kuralı doğru uyguladınız.</source>
        <translation>Very good, you used the rule just right.</translation>
    </message>
    <message>
        <source>Güzel, buldunuz!</source>
        <translation>Nice, you found it!</translation>
    </message>
    <message>
        <source>Aferin, vazgeçmediniz!</source>
        <translation>Well done, you kept at it!</translation>
    </message>
    <message>
        <source>İyi iş; bir dahakinde ipucusuz deneyin.</source>
        <translation>Good work; next time try it without a hint.</translation>
    </message>
    <message>
        <source>Doğru: %1. %2</source>
        <translation>Right: %1. %2</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <source>Seviye: hangi efektlerin sorulacağı, bir kanaldan derin erozyona</source>
        <translation>Level: which effects are asked, from one channel to deep erosion</translation>
    </message>
    <message>
        <source>Seviye</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Ana penceredeki efekt ve ayarlarla</source>
        <translation>With the main window's effect and settings</translation>
    </message>
    <message>
        <source>Sorular, seviye yerine ana pencerede seçili efekt, sürgüler ve kutularla sorulur.</source>
        <translation>The questions are asked with the effect, sliders and boxes chosen in the main window instead of a level.</translation>
    </message>
    <message>
        <source>Soru sayısı: bir turda kaç piksel sorulur</source>
        <translation>Questions: how many pixels a round asks</translation>
    </message>
    <message>
        <source>Soru sayısı</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>isteğe bağlı</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Adınız: sonuçlar dosyasında turun yanına yazılır</source>
        <translation>Your name: written beside the round in the results file</translation>
    </message>
    <message>
        <source>Adınız</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>boş: yeni bir tur</source>
        <translation>empty: a new round</translation>
    </message>
    <message>
        <source>Alıştırma no: bir turun numarası aynı resimde aynı soruları yeniden sorar</source>
        <translation>Round no: a round's number asks the same questions again on the same picture</translation>
    </message>
    <message>
        <source>Alıştırma no</source>
        <translation>Round no</translation>
    </message>
    <message>
        <source>Başla</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Başla: yeni bir tur (ya da numarası yazılan turu) başlatır</source>
        <translation>Start: starts a new round (or the round whose number is typed)</translation>
    </message>
    <message>
        <source>Cevabınız: yazın ya da oklarla değiştirin; “Kontrol et” dener</source>
        <translation>Your answer: type it or change it with the arrows; “Check” tries it</translation>
    </message>
    <message>
        <source>Kontrol et</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>İpucu</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Sonraki</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Kontrol et: cevabınızı dener; yanlışsa yeniden deneyebilirsiniz</source>
        <translation>Check: tries your answer; if it is wrong you can try again</translation>
    </message>
    <message>
        <source>İpucu: önce kural, sonra bu pikselin formülü, en son bütün hesap</source>
        <translation>Hint: first the rule, then this pixel's formula, last the whole working</translation>
    </message>
    <message>
        <source>Sonraki: bu soruyu bırakır, sıradakine geçer</source>
        <translation>Next: leaves this question and goes to the next</translation>
    </message>
    <message>
        <source>Bu resimde bu seviyenin sorusu yok: önce daha büyük bir resim alın.</source>
        <translation>This picture gives no question of this level: import a larger picture first.</translation>
    </message>
    <message>
        <source>Bir seviye seçip “Başla”ya basın.</source>
        <translation>Choose a level and press “Start”.</translation>
    </message>
    <message>
        <source>Program, çalıştırmanın çizdiği bir piksel seçer; komşuluğun değerlerinden sonucu siz bulursunuz.</source>
        <translation>The program picks a pixel the run draws; you work the result out from the values around it.</translation>
    </message>
    <message>
        <source>Alıştırma no: %1 — soru %2 / %3</source>
        <translation>Round no: %1 — question %2 / %3</translation>
    </message>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Gri</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Bütün ipuçları verildi.</source>
        <translation>Every hint has been given.</translation>
    </message>
    <message>
        <source>İpucu %1:</source>
        <translation>Hint %1:</translation>
    </message>
    <message>
        <source>Önceki sorunun doğru cevabı: %1.</source>
        <translation>The right answer to the last question: %1.</translation>
    </message>
    <message>
        <source>Alıştırma no: %1 — tur bitti</source>
        <translation>Round no: %1 — the round is over</translation>
    </message>
    <message>
        <source>ilk denemede doğru</source>
        <translation>right first time</translation>
    </message>
    <message>
        <source>yanlış</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Sonuçlar “%1” dosyasına eklendi.</source>
        <translation>The results were added to “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>Dosyada satır olmayan %n satır vardı (ilki %1. satır); sonraki satırları bozmasınlar diye dosyadan çıkarıldı.</source>
        <translation>
            <numerusform>The file had %n line that was no row (line %1); it was taken out, so that it cannot break the rows after it.</numerusform>
            <numerusform>The file had %n lines that were no rows (the first is line %1); they were taken out, so that they cannot break the rows after them.</numerusform>
        </translation>
    </message>
    <message>
        <source>İpuçları</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Derinlik %1 bu resim için çok büyük: %2 × %3 piksellik bir resimde erozyon derinliği en çok %4 olabilir. Derinliği küçültün ya da daha büyük bir resim alın.</source>
        <translation>Depth %1 is too large for this picture: on a picture of %2 × %3 pixels the erosion depth can be at most %4. Make the depth smaller or import a larger picture.</translation>
    </message>
    <message>
        <source>Bu resim erozyon için çok küçük: hiçbir derinlikte iç bölge kalmıyor.</source>
        <translation>This picture is too small for erosion: no depth leaves an inner region.</translation>
    </message>
    <message>
        <source>Hesap:</source>
        <translation>Working:</translation>
    </message>
    <message>
        <source>İpucu %1 — bütün hesap (cevap gösterildi):</source>
        <translation>Hint %1 — the whole working (answer shown):</translation>
    </message>
    <message>
        <source>İlk denemede doğru: %1
İpucuyla ya da yeniden denemeyle doğru: %2 (ipucuyla %3, yeniden denemeyle %4)
Yanlış: %5
Atlanan: %6
Kullanılan ipucu: %7</source>
        <translation>Right first time: %1
Right with a hint or a retry: %2 (after a hint %3, after a retry %4)
Wrong: %5
Skipped: %6
Hints used: %7</translation>
    </message>
    <message>
        <source>ipucuyla doğru</source>
        <translation>right after a hint</translation>
    </message>
    <message>
        <source>yeniden denemeyle doğru</source>
        <translation>right after a retry</translation>
    </message>
    <message>
        <source>atlandı</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>Alıştırma</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Bir alıştırma turu sürüyor. Yeni resim bu turu bitirir: sorular eski resmin pikselleriyle ilgili. Şimdiye kadarki cevaplar sonuçlar dosyasına yazılır.</source>
        <translation>A practice round is in progress. A new picture ends this round: its questions are about the old picture's pixels. The answers so far are written to the results file.</translation>
    </message>
    <message>
        <source>Turu bitir, yeni resmi al</source>
        <translation>End the round, take the new picture</translation>
    </message>
    <message>
        <source>Turda kal</source>
        <translation>Stay in the round</translation>
    </message>
    <message>
        <source>Yeni bir resim geldi; tur bitti.</source>
        <translation>A new picture came; the round is over.</translation>
    </message>
    <message>
        <source>Yeni bir resim alındı; tur bitti.</source>
        <translation>A new picture was imported; the round is over.</translation>
    </message>
    <message>
        <source>Yeni resimde bir tur için “Başla”ya basın.</source>
        <translation>Press “Start” for a round on the new picture.</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>toplam %1</source>
        <translation>total %1</translation>
    </message>
    <message>
        <source>kırmızı</source>
        <translation>red</translation>
    </message>
    <message>
        <source>yeşil</source>
        <translation>green</translation>
    </message>
    <message>
        <source>mavi</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>%1 — piksel (%2, %3), %4</source>
        <translation>%1 — pixel (%2, %3), %4</translation>
    </message>
    <message>
        <source>Deney — piksel (%1, %2), %3</source>
        <translation>Laboratory — pixel (%1, %2), %3</translation>
    </message>
    <message>
        <source>Piksel (%1, %2)</source>
        <translation>Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Bu piksel için henüz bir hesap yok: bir efekt seçip "İŞLE"ye basın.</source>
        <translation>There is no working for this pixel yet: choose an effect and press "RUN".</translation>
    </message>
</context>
<context>
    <name>PresentationMode</name>
    <message>
        <source>Sunum için önce bir fotoğrafta bir piksele tıklayın.</source>
        <translation>For a presentation, first click a pixel in a photo.</translation>
    </message>
    <message>
        <source>Kaydetmek için önce bir fotoğrafta bir piksele tıklayın.</source>
        <translation>To save the lens, first click a pixel in a photo.</translation>
    </message>
</context>
<context>
    <name>PresentationView</name>
    <message>
        <source>Sunum</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>→ / Boşluk: sonraki terim   ← : geri   Esc: çık   (%1/%2)</source>
        <translation>→ / Space: next term   ← : back   Esc: leave   (%1/%2)</translation>
    </message>
    <message>
        <source>Hesap adım adım: → ya da Boşluk</source>
        <translation>The working step by step: → or Space</translation>
    </message>
</context>
<context>
    <name>ProcessingRun</name>
    <message>
        <source>Mozaik büyüklüğü 1...4 arasında olabilir.</source>
        <translation>The mosaic size can be 1...4.</translation>
    </message>
    <message>
        <source>Dikkat!</source>
        <translation>Attention!</translation>
    </message>
</context>
<context>
    <name>SaveName</name>
    <message>
        <source>Dosyanın bir adı olmalı; yalnızca bir uzantı ya da nokta yetmez.</source>
        <translation>The file needs a name; an extension or a dot alone is not enough.</translation>
    </message>
</context>
<context>
    <name>SlowMotionBar</name>
    <message>
        <source>Ağır çekim</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <source>Duraklat</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Duraklat ya da sürdür (Boşluk)</source>
        <translation>Pause or go on (Space)</translation>
    </message>
    <message>
        <source>Basılıyken "İŞLE" de duraklatılmış başlar</source>
        <translation>While it is down, "RUN" too starts paused</translation>
    </message>
    <message>
        <source>Adım</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Bir adım ilerlet (→)</source>
        <translation>One step on (→)</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Durdur (Esc)</source>
        <translation>Stop (Esc)</translation>
    </message>
    <message>
        <source>Açıkken "İŞLE" efekti, "Geri Dön" resmin alımını adım adım gösterir</source>
        <translation>When on, "RUN" shows the effect and "Go Back" the picture's import step by step</translation>
    </message>
    <message>
        <source>Sıra programınkidir: x dışta, y içte; erozyon geçiş geçiş; alım önce bütün pikselleri yakalar, sonra ayırır. Çizilen piksel iki fotoğrafta turuncu kareyle işaretlenir, mercek onu izler. Sonuç normal çalıştırmayla aynıdır; alım çalışma alanına ancak sonuna kadar gidince yazılır.</source>
        <translation>The order is the program's: x outside, y inside; erosion pass after pass; the import captures every pixel first, then splits them. The pixel being drawn is marked with an orange square on both photos and the lens follows it. The result is the same as a normal run's; an import is written into the workspace only once it has run to its end.</translation>
    </message>
    <message>
        <source>1 piksel</source>
        <translation>1 pixel</translation>
    </message>
    <message>
        <source>10 piksel</source>
        <translation>10 pixels</translation>
    </message>
    <message>
        <source>100 piksel</source>
        <translation>100 pixels</translation>
    </message>
    <message>
        <source>1 sütun</source>
        <translation>1 column</translation>
    </message>
    <message>
        <source>saniyede 2 adım</source>
        <translation>2 steps a second</translation>
    </message>
    <message>
        <source>saniyede 10 adım</source>
        <translation>10 steps a second</translation>
    </message>
    <message>
        <source>saniyede 50 adım</source>
        <translation>50 steps a second</translation>
    </message>
    <message>
        <source>Her adımda:</source>
        <translation>Each step:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Geçiş %1/%2, x = %3, y = %4</source>
        <translation>Pass %1/%2, x = %3, y = %4</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1, y = %2</translation>
    </message>
    <message>
        <source>%1 / %2 piksel</source>
        <translation>%1 / %2 pixels</translation>
    </message>
    <message>
        <source>"İŞLE"ye ya da "Değiştir" penceresinde "Geri Dön"e basın.</source>
        <translation>Press "RUN", or "Go Back" in the "Change" window.</translation>
    </message>
    <message>
        <source>Alındı: %1; resim çalışma alanında.</source>
        <translation>Imported: %1; the picture is in the workspace.</translation>
    </message>
    <message>
        <source>Bitti: %1.</source>
        <translation>Done: %1.</translation>
    </message>
    <message>
        <source>Duraklatıldı</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Duraklatıldı: %1</source>
        <translation>Paused: %1</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Durduruldu: %1</source>
        <translation>Stopped: %1</translation>
    </message>
    <message>
        <source>Adım büyüklüğü</source>
        <translation>Step size</translation>
    </message>
    <message>
        <source>Hız</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1; satır sayılmadı</source>
        <translation>%1; the line was not counted</translation>
    </message>
    <message>
        <source>boş dosya; alıştırma sonuçları yok</source>
        <translation>an empty file; no practice results</translation>
    </message>
    <message>
        <source>bir alıştırma sonuçları dosyasının başlığı değil; dosya okunmadı</source>
        <translation>not the header of a practice results file; the file was not read</translation>
    </message>
    <message>
        <source>boş satır</source>
        <translation>an empty line</translation>
    </message>
    <message>
        <source>tırnakları kapanmıyor</source>
        <translation>its quotes do not close</translation>
    </message>
    <message>
        <source>%1 hücre var, başlıkta %2</source>
        <translation>%1 cells, the header has %2</translation>
    </message>
    <message>
        <source>sonuç “%1” bilinmiyor</source>
        <translation>the outcome “%1” is unknown</translation>
    </message>
    <message>
        <source>ipucu sayısı “%1” bir sayı değil</source>
        <translation>the number of hints “%1” is not a number</translation>
    </message>
    <message>
        <source>(adsız)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Alıştırma özeti: %1</source>
        <translation>Practice summary: %1</translation>
    </message>
    <message>
        <source>ilk denemede doğru</source>
        <translation>right first time</translation>
    </message>
    <message>
        <source>ipucuyla ya da yeniden denemeyle doğru</source>
        <translation>right with hints or another try</translation>
    </message>
    <message>
        <source>yanlış</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>atlandı</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>Öğrenci / efekt</source>
        <translation>Student / effect</translation>
    </message>
    <message>
        <source>Denenen soru</source>
        <translation>Questions tried</translation>
    </message>
    <message>
        <source>İlk denemede doğru</source>
        <translation>Right first time</translation>
    </message>
    <message>
        <source>Kullanılan ipucu</source>
        <translation>Hints used</translation>
    </message>
    <message>
        <source>En sık yanılgılar</source>
        <translation>Slips named most often</translation>
    </message>
    <message>
        <source>--sonuclar en az bir sonuçlar dosyası ister: goruntu-toplu --sonuclar DOSYA... --sayfa KLASÖR</source>
        <translation>--results needs at least one results file: goruntu-toplu --results FILE... --sheet FOLDER</translation>
    </message>
    <message>
        <source>--sonuclar: özet sayfalarının klasörü --sayfa KLASÖR ile verilmeli.</source>
        <translation>--results: the summary pages' folder must be given with --sheet FOLDER.</translation>
    </message>
    <message>
        <source>okunamadı</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>Sonuçlar dosyalarında sayılacak bir satır yok; özet yazılmadı.</source>
        <translation>The results files hold no line to count; no summary was written.</translation>
    </message>
    <message numerus="yes">
        <source>%n sınıf özeti yazıldı.</source>
        <translation>
            <numerusform>%n class summary written.</numerusform>
            <numerusform>%n class summaries written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>diskte yer kalmadı</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>dosya izin verilen en büyük boyutu aşıyor</source>
        <translation>the file exceeds the largest size allowed</translation>
    </message>
    <message>
        <source>izin yok</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>dosya sistemi salt okunur</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>böyle bir dosya ya da klasör yok</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>bu bir klasör</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>bu adda bir dosya ya da bağlantı zaten var</source>
        <translation>a file or a link of that name exists already</translation>
    </message>
    <message>
        <source>yolun bir parçası klasör değil</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>giriş/çıkış hatası</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>çok fazla dosya açık</source>
        <translation>too many files open</translation>
    </message>
    <message>
        <source>dosya adı çok uzun</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>sembolik bağlantı zinciri çok uzun</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>dosya kullanımda</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>karşı uçta okuyan yok</source>
        <translation>no reader at the other end</translation>
    </message>
    <message>
        <source>dosya başka bir diske taşınamaz</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <source>bellek yetmedi</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>disk kotası doldu</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>bilinmeyen bir hata (%1)</source>
        <translation>an unknown error (%1)</translation>
    </message>
    <message>
        <source>klasör silinmiş</source>
        <translation>the folder has been removed</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>“%1” kaydedilemedi.
%2</source>
        <translation>“%1” could not be saved.
%2</translation>
    </message>
    <message>
        <source>
Önceki dosya olduğu gibi duruyor.</source>
        <translation>
The earlier file is kept as it was.</translation>
    </message>
    <message>
        <source>Kaydedilemedi</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>BMP resmi (*.bmp)</source>
        <translation>BMP picture (*.bmp)</translation>
    </message>
    <message>
        <source>PNG resmi (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Resmi farklı kaydet</source>
        <translation>Save the picture as</translation>
    </message>
    <message>
        <source>Resim %1 olarak kaydedilemez; yalnızca BMP ya da PNG olarak kaydedilir.</source>
        <translation>The picture cannot be saved as %1; it is saved as BMP or PNG only.</translation>
    </message>
    <message>
        <source>“%1” zaten var; yenisi onun yerine yazılır.</source>
        <translation>“%1” already exists; the new one is written in its place.</translation>
    </message>
    <message>
        <source>“%1” olarak kaydedilsin mi?</source>
        <translation>Save as “%1”?</translation>
    </message>
</context>
<context>
    <name>WorkingFiles</name>
    <message>
        <source>“%1” sıradan bir dosya değil (%2); dokunulmadı.</source>
        <translation>“%1” is not a regular file (%2); it was left alone.</translation>
    </message>
    <message>
        <source>sembolik bağlantı</source>
        <translation>symbolic link</translation>
    </message>
    <message>
        <source>adlandırılmış boru</source>
        <translation>named pipe</translation>
    </message>
    <message>
        <source>soket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>aygıt dosyası</source>
        <translation>device file</translation>
    </message>
    <message>
        <source>özel dosya</source>
        <translation>special file</translation>
    </message>
    <message>
        <source>bağlantı</source>
        <translation>link</translation>
    </message>
    <message>
        <source>“%1” yazılamadı (%2).</source>
        <translation>“%1” could not be written (%2).</translation>
    </message>
    <message>
        <source>“%1” boşaltılamadı (%2).</source>
        <translation>“%1” could not be emptied (%2).</translation>
    </message>
</context>
</TS>
