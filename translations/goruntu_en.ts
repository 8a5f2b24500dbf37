<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressWindow</name>
    <message>
        <location filename="../ui/addresswindow.cpp" line="67" />
        <source>  Adresler </source>
        <translation>  Addresses </translation>
    </message>
    <message>
        <location filename="../ui/addresswindow.cpp" line="86" />
        <source>&amp;Kapat</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>BlackWhiteWindow</name>
    <message>
        <location filename="../ui/blackwhitewindow.cpp" line="53" />
        <source>Siyah / Beyaz Görüntüler</source>
        <translation>Black / White Images</translation>
    </message>
    <message>
        <location filename="../ui/blackwhitewindow.cpp" line="58" />
        <source>Orijinal görüntü :</source>
        <translation>Original image :</translation>
    </message>
    <message>
        <location filename="../ui/blackwhitewindow.cpp" line="60" />
        <source>Ortalama değere göre S / B :</source>
        <translation>B / W by the mean :</translation>
    </message>
    <message>
        <location filename="../ui/blackwhitewindow.cpp" line="62" />
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../ui/blackwhitewindow.cpp" line="63" />
        <source>Kırmızı bazında S / B :</source>
        <translation>B / W by red :</translation>
    </message>
    <message>
        <location filename="../ui/blackwhitewindow.cpp" line="65" />
        <source>Yeşil bazında S / B :</source>
        <translation>B / W by green :</translation>
    </message>
    <message>
        <location filename="../ui/blackwhitewindow.cpp" line="67" />
        <source>Mavi bazında S / B :</source>
        <translation>B / W by blue :</translation>
    </message>
    <message>
        <location filename="../ui/blackwhitewindow.cpp" line="69" />
        <source>Bu Pencereyi Kapat</source>
        <translation>Close This Window</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../ui/errorwindow.cpp" line="14" />
        <source>Hata Mesajı</source>
        <translation>Error Message</translation>
    </message>
    <message>
        <location filename="../ui/errorwindow.cpp" line="19" />
        <source>Ana Sayfaya Dön</source>
        <translation>Back to Main Page</translation>
    </message>
</context>
<context>
    <name>FileSelectionWindow</name>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="23" />
        <source>Dosya Seçimi</source>
        <translation>File Selection</translation>
    </message>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="38" />
        <source>Geri Dön</source>
        <translation>Go Back</translation>
    </message>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="79" />
        <source>Sürücü hazır değil</source>
        <translation>Drive not ready</translation>
    </message>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="80" />
        <source>“%1” sürücüsü hazır değil ya da okunamıyor.</source>
        <translation>The drive “%1” is not ready or cannot be read.</translation>
    </message>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="94" />
        <source>Klasör açılamadı</source>
        <translation>Folder could not be opened</translation>
    </message>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="95" />
        <source>“%1” klasörü açılamadı: silinmiş ya da okuma izni yok.</source>
        <translation>The folder “%1” could not be opened: it was removed or may not be read.</translation>
    </message>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="118" />
        <source>Resim açılamadı</source>
        <translation>Picture could not be opened</translation>
    </message>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="119" />
        <source>“%1” açılamadı.
%2</source>
        <translation>“%1” could not be opened.
%2</translation>
    </message>
    <message>
        <location filename="../ui/fileselectionwindow.cpp" line="123" />
        <source>“%1” %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.</source>
        <translation>“%1” is %2 × %3 pixels; it was made %4 × %5 pixels to fit the workspace.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/mainwindow.cpp" line="99" />
        <source>  Görüntü İşleme    (Varnesk, Temmuz 2002)</source>
        <translation>  Image Processing    (Varnesk, July 2002)</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="161" />
        <source>Orijinal fotoğraf :</source>
        <translation>Original photo :</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="166" />
        <source>İşlenmiş fotoğraf :</source>
        <translation>Processed photo :</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="176" />
        <source>  Efektler  </source>
        <translation>  Effects  </translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="180" />
        <source>Pozitif</source>
        <translation>Positive</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="181" />
        <source>Negatif</source>
        <translation>Negative</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="182" />
        <source>Alt üst</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="183" />
        <source>Ayna görüntüsü</source>
        <translation>Mirror image</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="184" />
        <source>Siyah / Beyaz</source>
        <translation>Black / White</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="185" />
        <source>Erozyon</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="187" />
        <source>Buzlu cam</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="190" />
        <source>Renk aralığı</source>
        <translation>Range</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="193" />
        <source>Kenar çizgileri</source>
        <translation>Edge lines</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="194" />
        <source>İlk Değerler</source>
        <translation>Start Values</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="203" />
        <source>Mozaik büyüklüğü (1–4)</source>
        <translation>Mosaic size (1–4)</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="204" />
        <source>Renk aralığı: alt sınır</source>
        <translation>Colour range: lower bound</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="205" />
        <source>Renk aralığı: üst sınır</source>
        <translation>Colour range: upper bound</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="206" />
        <source>Erozyon derinliği</source>
        <translation>Erosion depth</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="211" />
        <source>Koyu</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="212" />
        <source>Açık </source>
        <translation>Light </translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="218" />
        <source>Filtreler :</source>
        <translation>Filters :</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="220" />
        <source>Kırmızı </source>
        <translation>Red </translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="221" />
        <source>Yeşil </source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="222" />
        <location filename="../ui/mainwindow.cpp" line="300" />
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="246" />
        <source>Değiştir</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="248" />
        <source>Yeni Görüntüyü Kaydet</source>
        <translation>Save New Image</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="252" />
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
        <location filename="../ui/mainwindow.cpp" line="254" />
        <source>Sıfırla</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="255" />
        <source>İŞL&amp;E</source>
        <translation>&amp;RUN</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="257" />
        <source>&amp;Değerleri İptal Et</source>
        <translation>&amp;Undo Values</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="259" />
        <source>&amp;Adres</source>
        <translation>&amp;Address</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="261" />
        <source>Çı&amp;kış</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="287" />
        <source>Yakınlaştırma (Ctrl++, Ctrl+−, Ctrl+0; Ctrl ile fare tekerleği)</source>
        <translation>Zoom (Ctrl++, Ctrl+−, Ctrl+0; the mouse wheel with Ctrl)</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="289" />
        <source>Sığdır</source>
        <translation>Fit</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="297" />
        <source>16× ve üstünde piksellerin içinde yazan değer</source>
        <translation>The value written inside the pixels from 16× on</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="298" />
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="299" />
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="301" />
        <source>Renk (onaltılık)</source>
        <translation>Colour (hexadecimal)</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="306" />
        <source>Yakınlaştırma:</source>
        <translation>Zoom:</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <location filename="../surface/picturefile.cpp" line="36" />
        <source>Dosya BMP, JPEG ya da GIF resmi olarak okunamadı.</source>
        <translation>The file could not be read as a BMP, JPEG or GIF picture.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="169" />
        <source>Resim dosyası eksik: piksellerinin bir kısmı dosyada yok.</source>
        <translation>The picture file is incomplete: some of its pixels are not in the file.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="244" />
        <source>Resim çok büyük (%1 × %2 piksel); açmak için gereken bellek sınırı aşılıyor.</source>
        <translation>The picture is too large (%1 × %2 pixels); opening it would take more memory than the limit.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="265" />
        <source>JPEG dosyası bozuk: %1'den fazla tarama geçişi var.</source>
        <translation>The JPEG file is damaged: it has more than %1 scans.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="332" />
        <location filename="../surface/picturefile.cpp" line="353" />
        <source>Dosya bulunamadı.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="334" />
        <location filename="../surface/picturefile.cpp" line="358" />
        <source>Dosyayı okuma izni yok.</source>
        <translation>No permission to read the file.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="335" />
        <source>Dosya açılamadı (%1).</source>
        <translation>The file could not be opened (%1).</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="341" />
        <location filename="../surface/picturefile.cpp" line="355" />
        <source>Bu bir klasör; resim dosyası değil.</source>
        <translation>This is a folder, not a picture file.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="342" />
        <source>Bu sıradan bir dosya değil; resim dosyası olarak okunmaz.</source>
        <translation>This is not a regular file; it is not read as a picture.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="346" />
        <location filename="../surface/picturefile.cpp" line="358" />
        <source>Dosya açılamadı.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="395" />
        <source>Dosya boş.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="397" />
        <source>Dosya çok büyük (%1 MB); en çok %2 MB'lık resim dosyaları açılır.</source>
        <translation>The file is too large (%1 MB); picture files up to %2 MB are opened.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="419" />
        <source>Resmin boyutları geçersiz; dosya bozuk.</source>
        <translation>The picture's dimensions are invalid; the file is damaged.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="442" />
        <source>GIF dosyası bozuk: resmi, dosyanın kendi ekran alanının dışına taşıyor.</source>
        <translation>The GIF file is damaged: its picture reaches outside the file's own screen.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="451" />
        <source>Resim bozuk ya da eksik; okunamadı.</source>
        <translation>The picture is damaged or incomplete; it could not be read.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="471" />
        <source>Dosya yazmak için açılamadı (%1).</source>
        <translation>The file could not be opened for writing (%1).</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="478" />
        <location filename="../surface/picturefile.cpp" line="482" />
        <source>Resim yazılamadı (%1).</source>
        <translation>The picture could not be written (%1).</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="486" />
        <source>Resim diske yazılamadı (%1).</source>
        <translation>The picture could not be written to the disk (%1).</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="503" />
        <source>Bu adda bir klasör var; dosya yazılamaz.</source>
        <translation>A folder has this name; the file cannot be written.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="505" />
        <source>Kaydedilecek resim boş.</source>
        <translation>The picture to save is empty.</translation>
    </message>
    <message>
        <location filename="../surface/picturefile.cpp" line="517" />
        <source>Dosya kaydedilemedi (%1).</source>
        <translation>The file could not be saved (%1).</translation>
    </message>
</context>
<context>
    <name>PixelPanel</name>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="28" />
        <source>çalışma alanından</source>
        <translation>from the workspace</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="29" />
        <source>kutudan; çalışma alanına alınmamış</source>
        <translation>from the box; not in the workspace</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="30" />
        <source>işlenmiş fotoğraftan</source>
        <translation>from the processed photo</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="40" />
        <source>&lt;b&gt;%1&lt;/b&gt; (%2, %3), %4: </source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2, %3), %4: </translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="44" />
        <source>piksel yok</source>
        <translation>no pixel</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="46" />
        <source>renk %1 = 0x%2 · ikilik %3 → </source>
        <translation>colour %1 = 0x%2 · base 2 %3 → </translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="51" />
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="52" />
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="53" />
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="55" />
        <source> → Kırmızı %1, Yeşil %2, Mavi %3</source>
        <translation> → Red %1, Green %2, Blue %3</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="78" />
        <location filename="../ui/pixelpanel.cpp" line="82" />
        <source>Orijinal</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../ui/pixelpanel.cpp" line="86" />
        <source>İşlenmiş</source>
        <translation>Processed</translation>
    </message>
</context>
<context>
    <name>ProcessingRun</name>
    <message>
        <location filename="../effects/effects.h" line="58" />
        <source>Mozaik büyüklüğü 1...4 arasında olabilir.</source>
        <translation>The mosaic size can be 1...4.</translation>
    </message>
    <message>
        <location filename="../effects/effects.h" line="59" />
        <source>Dikkat!</source>
        <translation>Attention!</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../surface/systemreason.cpp" line="12" />
        <source>diskte yer kalmadı</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="14" />
        <source>dosya izin verilen en büyük boyutu aşıyor</source>
        <translation>the file exceeds the largest size allowed</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="17" />
        <source>izin yok</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="19" />
        <source>dosya sistemi salt okunur</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="21" />
        <source>böyle bir dosya ya da klasör yok</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="23" />
        <source>bu bir klasör</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="25" />
        <source>yolun bir parçası klasör değil</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="27" />
        <source>giriş/çıkış hatası</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="30" />
        <source>çok fazla dosya açık</source>
        <translation>too many files open</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="32" />
        <source>dosya adı çok uzun</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="34" />
        <source>sembolik bağlantı zinciri çok uzun</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="37" />
        <source>dosya kullanımda</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="39" />
        <source>karşı uçta okuyan yok</source>
        <translation>no reader at the other end</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="41" />
        <source>dosya başka bir diske taşınamaz</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="43" />
        <source>bellek yetmedi</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="49" />
        <source>disk kotası doldu</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <location filename="../surface/systemreason.cpp" line="51" />
        <source>bilinmeyen bir hata (%1)</source>
        <translation>an unknown error (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <location filename="../ui/windows.cpp" line="78" />
        <source>“%1” kaydedilemedi.
%2</source>
        <translation>“%1” could not be saved.
%2</translation>
    </message>
    <message>
        <location filename="../ui/windows.cpp" line="80" />
        <source>
Önceki dosya olduğu gibi duruyor.</source>
        <translation>
The earlier file is kept as it was.</translation>
    </message>
    <message>
        <location filename="../ui/windows.cpp" line="81" />
        <source>Kaydedilemedi</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <location filename="../ui/windows.cpp" line="86" />
        <source>BMP resmi (*.bmp)</source>
        <translation>BMP picture (*.bmp)</translation>
    </message>
    <message>
        <location filename="../ui/windows.cpp" line="87" />
        <source>PNG resmi (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <location filename="../ui/windows.cpp" line="88" />
        <source>Resmi farklı kaydet</source>
        <translation>Save the picture as</translation>
    </message>
</context>
<context>
    <name>WorkingFiles</name>
    <message>
        <location filename="../surface/workingfiles.cpp" line="20" />
        <source>“%1” sıradan bir dosya değil (%2); dokunulmadı.</source>
        <translation>“%1” is not a regular file (%2); it was left alone.</translation>
    </message>
    <message>
        <location filename="../surface/workingfiles.cpp" line="27" />
        <source>sembolik bağlantı</source>
        <translation>symbolic link</translation>
    </message>
    <message>
        <location filename="../surface/workingfiles.cpp" line="29" />
        <source>adlandırılmış boru</source>
        <translation>named pipe</translation>
    </message>
    <message>
        <location filename="../surface/workingfiles.cpp" line="31" />
        <source>soket</source>
        <translation>socket</translation>
    </message>
    <message>
        <location filename="../surface/workingfiles.cpp" line="33" />
        <source>aygıt dosyası</source>
        <translation>device file</translation>
    </message>
    <message>
        <location filename="../surface/workingfiles.cpp" line="34" />
        <source>özel dosya</source>
        <translation>special file</translation>
    </message>
    <message>
        <location filename="../surface/workingfiles.cpp" line="50" />
        <source>bağlantı</source>
        <translation>link</translation>
    </message>
    <message>
        <location filename="../surface/workingfiles.cpp" line="67" />
        <location filename="../surface/workingfiles.cpp" line="81" />
        <location filename="../surface/workingfiles.cpp" line="90" />
        <source>“%1” yazılamadı (%2).</source>
        <translation>“%1” could not be written (%2).</translation>
    </message>
    <message>
        <location filename="../surface/workingfiles.cpp" line="77" />
        <source>“%1” boşaltılamadı (%2).</source>
        <translation>“%1” could not be emptied (%2).</translation>
    </message>
</context>
</TS>
