<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ChannelListPrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>SAYFA %1</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Kanal Listesi</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>TV ve radyo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (.csv)</source>
        <translation>Elektronik tablolar için CSV (.csv)</translation>
    </message>
    <message>
        <source>VDR channels.conf (.conf)</source>
        <translation>VDR channels.conf (.conf)</translation>
    </message>
</context>
<context>
    <name>OrderLikeAnotherList</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>TV ve radyo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Keep at the end</source>
        <translation>Sonda Bırak</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Channels not in the list</source>
        <translation>Listede olmayan kanallar</translation>
    </message>
    <message>
        <source>Copy favourite groups</source>
        <translation>Favori gruplarını kopyala</translation>
    </message>
    <message>
        <source>Copy locks</source>
        <translation>Kilitleri kopyala</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>the file was cut short while it was written (is the disk full or a size limit set?)</source>
        <translation>dosya yazılırken yarıda kesildi (disk dolu mu, yoksa bir boyut sınırı mı var?)</translation>
    </message>
    <message>
        <source>the pages could not be printed</source>
        <translation>sayfalar yazdırılamadı</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>sayfalar çizilemedi</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: %2.</source>
        <translation>PDF dosyası %1 yazılmadı: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is unchanged. Free some space or choose another folder, then print again.</source>
        <translation>Aynı adı taşıyan önceki dosya değişmedi. Biraz yer açın veya başka bir klasör seçin, sonra yeniden yazdırın.</translation>
    </message>
    <message>
        <source>Printing failed: %1.</source>
        <translation>Yazdırma başarısız oldu: %1.</translation>
    </message>
    <message>
        <source>Check the printer, then print again.</source>
        <translation>Yazıcıyı denetleyin, sonra yeniden yazdırın.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReceiverCommands</name>
    <message>
        <source>
What the receiver held before is kept in %1.</source>
        <translation>
Alıcıda önceden bulunan liste %1 konumunda saklanıyor.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be read: %1</source>
        <translation>Alıcının listesi okunamadı: %1</translation>
    </message>
    <message>
        <source>The received list will replace %1. Save your changes to %1 first?</source>
        <translation>Alınan liste %1 yerine geçecek. Önce %1 üzerindeki değişiklikleriniz kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Alıcıdan Al</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was received, but no backup of it could be kept: %1
Save the list to keep it.</source>
        <translation>Alıcının listesi alındı, ancak yedeği saklanamadı: %1
Listeyi korumak için kaydedin.</translation>
    </message>
    <message>
        <source>Untitled (received from the receiver)</source>
        <translation>Adsız (alıcıdan alındı)</translation>
    </message>
    <message>
        <source>The received list was not opened; it is kept in %1.</source>
        <translation>Alınan liste açılmadı; %1 konumunda saklanıyor.</translation>
    </message>
    <message>
        <source>The received list is not a correct SDX database.</source>
        <translation>Alınan liste geçerli bir SDX veritabanı değil.</translation>
    </message>
    <message>
        <source>An empty list cannot be sent to the receiver: add satellites or channels first.</source>
        <translation>Boş bir liste alıcıya gönderilemez: önce uydu veya kanal ekleyin.</translation>
    </message>
    <message>
        <source>This list is larger than the receiver&apos;s 1 MiB buffer and cannot be sent: delete some channels first.</source>
        <translation>Bu liste alıcının 1 MiB&apos;lik arabelleğinden büyük olduğu için gönderilemez: önce bazı kanalları silin.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the receiver&apos;s list</source>
        <translation>Alıcıya Gönder: alıcının listesi okunuyor</translation>
    </message>
    <message>
        <source>Nothing was sent, because the receiver&apos;s list could not be kept as a backup: %1</source>
        <translation>Alıcının listesi yedek olarak saklanamadığı için hiçbir şey gönderilmedi: %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s list is not a correct SDX database, so it cannot be compared; it is kept in %1.
Send this list anyway?</source>
        <translation>Alıcının listesi geçerli bir SDX veritabanı olmadığından karşılaştırılamıyor; %1 konumunda saklanıyor.
Bu liste yine de gönderilsin mi?</translation>
    </message>
    <message>
        <source>What will change on the receiver</source>
        <translation>Alıcıda neler değişecek</translation>
    </message>
    <message>
        <source>Send to Receiver</source>
        <translation>Alıcıya Gönder</translation>
    </message>
    <message>
        <source>Sending was stopped: the receiver may now hold an incomplete list.</source>
        <translation>Gönderme durduruldu: alıcıda artık eksik bir liste olabilir.</translation>
    </message>
    <message>
        <source>The list could not be sent to the receiver: %1</source>
        <translation>Liste alıcıya gönderilemedi: %1</translation>
    </message>
    <message>
        <source>The list was sent to the receiver.</source>
        <translation>Liste alıcıya gönderildi.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the list back</source>
        <translation>Alıcıya Gönder: liste geri okunuyor</translation>
    </message>
    <message>
        <source>The list was sent, but it could not be read back to check it: %1</source>
        <translation>Liste gönderildi, ancak denetlemek için geri okunamadı: %1</translation>
    </message>
    <message>
        <source>The receiver does not hold the list that was sent: %1. Send it again.</source>
        <translation>Alıcıdaki liste gönderilen liste değil: %1. Listeyi yeniden gönderin.</translation>
    </message>
    <message>
        <source>No backup of a receiver&apos;s list has been kept yet. Receive from Receiver and Send to Receiver keep them in %1.</source>
        <translation>Henüz hiçbir alıcı listesinin yedeği saklanmadı. &quot;Alıcıdan Al&quot; ve &quot;Alıcıya Gönder&quot; yedekleri %1 konumunda saklar.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>%1 yedeği okunamıyor: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it %2.</source>
        <translation>%1 yedeği okunamıyor: %2.</translation>
    </message>
    <message>
        <source>Untitled (backup of the receiver&apos;s list of %1)</source>
        <translation>Adsız (alıcı listesinin %1 tarihli yedeği)</translation>
    </message>
    <message>
        <source>Changes from %1 to this list</source>
        <translation>%1 ile bu liste arasındaki değişiklikler</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation>SDX Dosyaları</translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation>BIN Dosyaları</translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation>Kanal Listeleri</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV Dosyaları</translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation>HTM Dosyaları</translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation>VDR Kanal Listeleri</translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation>JPG Dosyaları</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tüm Dosyalar</translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation>%1 çevirisi %2 içinde bulunamadı; bu yüzden pencereler İngilizce kalıyor. Çeviriyi geri getirmek için programı yeniden kurun.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation>%1 başka bir program tarafından değiştirildi.
Yeniden yüklensin mi?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation>%1 başka bir program tarafından değiştirildi. Kaydet, dosyanın üzerine yazmadan önce soracak.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation>%1 dosyasında %2 tarihinden kalan kaydedilmemiş değişiklikler kurtarıldı. Açılsın mı?</translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation>%1 için kurtarılan değişiklikler sonrası için saklansın mı?
&quot;Hayır&quot; bunları siler.</translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation>%1 için kurtarılan değişiklikler okunamıyor (%2).
Kopya %3 konumunda saklanıyor; artık gerekmediğinde oradan silin.</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>açıklaması bozuk</translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation>geçerli bir SDX dosyası değil</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>bir klasördür</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>normal bir dosya değildir</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>%1 boyutundan büyüktür</translation>
    </message>
    <message>
        <source>is larger than the largest SDX file (%1 bytes: the %2-byte header and at most %3 of compressed data)</source>
        <translation>en büyük SDX dosyasından büyüktür (%1 bayt: %2 baytlık başlık ve en fazla %3 sıkıştırılmış veri)</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>İzin reddedildi: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1 (owner %2, group %3, mode %4)</source>
        <translation>İzin reddedildi: %1 (sahibi %2, grubu %3, kipi %4)</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
You are a member, but this session began before you were added: log out and log in again.</source>
        <translation>İzin reddedildi: %1 yalnızca &quot;%2&quot; grubunun üyelerince kullanılabilir.
Bu grubun üyesisiniz, ancak bu oturum siz gruba eklenmeden önce başladı: oturumu kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
Add yourself to it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and log in again.</source>
        <translation>İzin reddedildi: %1 yalnızca &quot;%2&quot; grubunun üyelerince kullanılabilir.
Kendinizi &quot;sudo usermod -aG %2 $USER&quot; komutuyla gruba ekleyin, sonra oturumu kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>ModemManager opens USB serial adapters to look for modems. Stop it with &quot;sudo systemctl stop ModemManager&quot;, or remove it if you have no modem.</source>
        <translation>ModemManager, modem aramak için USB seri adaptörlerini açar. &quot;sudo systemctl stop ModemManager&quot; komutuyla durdurun veya modeminiz yoksa kaldırın.</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for Braille displays. Remove it with &quot;sudo apt remove brltty&quot; if you do not use a Braille display.</source>
        <translation>brltty, USB seri adaptörlerini Braille ekranı sanır. Braille ekranı kullanmıyorsanız &quot;sudo apt remove brltty&quot; komutuyla kaldırın.</translation>
    </message>
    <message>
        <source>The device is in use by a process of another user, which this program may not look at.</source>
        <translation>Aygıt, başka bir kullanıcıya ait ve bu programın inceleyemediği bir işlem tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Aygıt başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>The device is in use by process %1.</source>
        <translation>Aygıt %1 işlemi tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>The device is in use by processes %1.</source>
        <translation>Aygıt %1 işlemleri tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>No such device: %1</source>
        <translation>Böyle bir aygıt yok: %1</translation>
    </message>
    <message>
        <source>Not a serial device: %1 (%2)</source>
        <translation>Seri aygıt değil: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>%1 klasörü oluşturulamıyor: %2.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2.</source>
        <translation>%1 içine hiçbir dosya yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written in %1: %2.</source>
        <translation>Kopya %1 içine yazılamadı: %2.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2.</source>
        <translation>Kopyaya %1 adı verilemedi: %2.</translation>
    </message>
    <message>
        <source>Too many copies of the same second in %1.</source>
        <translation>%1 içinde aynı saniyeye ait çok fazla kopya var.</translation>
    </message>
    <message>
        <source>data block %1</source>
        <translation>veri bloğu %1</translation>
    </message>
    <message>
        <source>header %1</source>
        <translation>başlık %1</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>FAV%1 Grubuna Ekle</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>FAV%1 Grubundan Çıkar</translation>
    </message>
    <message>
        <source>Favor are full,can not store more favor</source>
        <translation>Favori grupları dolu, daha fazla kanal eklenemez</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilitsiz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No duplicate channels among the TV channels.</source>
        <translation>TV kanalları arasında yinelenen kanal yok.</translation>
    </message>
    <message>
        <source>No duplicate channels among the radio channels.</source>
        <translation>Radyo kanalları arasında yinelenen kanal yok.</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>Kanal listesi dolu, kanal eklenemez</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Kanalı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Kanalları Sil</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Aralık dışında</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Kanalların Yerini Değiştir</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanalı Taşı</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Kanalları Sırala</translation>
    </message>
    <message>
        <source>Sort Channels by Transponder</source>
        <translation>Kanalları Transpondere Göre Sırala</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite</source>
        <translation>Kanalları Uyduya Göre Sırala</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Kanalları Kilitle</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Kanalların Kilidini Aç</translation>
    </message>
    <message>
        <source>Mark Channels Scrambled</source>
        <translation>Kanalları Şifreli Olarak İşaretle</translation>
    </message>
    <message>
        <source>Mark Channels Free</source>
        <translation>Kanalları Şifresiz Olarak İşaretle</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Kanalları Taşı</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Yinelenenleri Sil</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Ses dilleri dolu</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Lütfen önce bir öğe seçin</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Transponder bulunamadı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>tpId %1 (none)</source>
        <translation>tpId %1 (yok)</translation>
    </message>
    <message>
        <source>Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.</source>
        <translation>Bir SDX veritabanı, bir VDR channels.conf veya Dışa Aktar&apos;ın yazdığı biçimde bir CSV dosyası seçin.</translation>
    </message>
    <message>
        <source>Matched by service: %1</source>
        <translation>Servise göre eşleşen: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Ada göre eşleşen: %1</translation>
    </message>
    <message>
        <source>Ambiguous names (left out): %1</source>
        <translation>Belirsiz adlar (dışarıda bırakıldı): %1</translation>
    </message>
    <message>
        <source>Reference entries not found: %1</source>
        <translation>Bulunamayan referans girdileri: %1</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (to be deleted)</source>
        <translation>Referansta olmayan kanallar: %1 (silinecek)</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (kept at the end)</source>
        <translation>Referansta olmayan kanallar: %1 (sona bırakılacak)</translation>
    </message>
    <message>
        <source>Favourite groups this list does not have (not created): %1</source>
        <translation>Bu listede olmayan favori grupları (oluşturulmadı): %1</translation>
    </message>
    <message>
        <source>Order Like Another List...</source>
        <translation>Başka Listeye Göre Sırala...</translation>
    </message>
    <message>
        <source>Order Like Another List</source>
        <translation>Başka Listeye Göre Sırala</translation>
    </message>
    <message>
        <source>Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Kanal Listeleri (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Dosyaları (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Dosyaları (*.csv)|*.csv|Tüm Dosyalar (*.*)|*.*||</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.
Replace it with this list?</source>
        <translation>%1, açıldıktan sonra başka bir program tarafından değiştirildi.
Bu listeyle değiştirilsin mi?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Yeni Dosya</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Dosya kaydedilemiyor!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Dosya Seç</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Bu dosya geçerli bir dosya değil, lütfen başka bir dosya seçin!</translation>
    </message>
    <message>
        <source>Can&apos;t not save the file
</source>
        <translation>Dosya kaydedilemiyor
</translation>
    </message>
    <message>
        <source>The change cannot be undone: its saved state is damaged.</source>
        <translation>Değişiklik geri alınamıyor: kaydedilmiş durumu bozuk.</translation>
    </message>
    <message>
        <source>The change cannot be done again: its saved state is damaged.</source>
        <translation>Değişiklik yinelenemiyor: kaydedilmiş durumu bozuk.</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Değişen veriler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||</source>
        <translation>SDX Dosyaları (*.sdx)|*.sdx|Tüm Dosyalar (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||</source>
        <translation>SDX Dosyaları (*.sdx)|*.sdx|BIN Dosyaları (*.bin)|*.bin|Tüm Dosyalar (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(adsız)</translation>
    </message>
    <message>
        <source>%1 (transponder %2, service %3)</source>
        <translation>%1 (transponder %2, servis %3)</translation>
    </message>
    <message>
        <source>Transponder %1</source>
        <translation>Transponder %1</translation>
    </message>
    <message>
        <source>Transponder %1: %2 MHz, %3 kS/s</source>
        <translation>Transponder %1: %2 MHz, %3 kS/s</translation>
    </message>
    <message>
        <source>TV channels: %1</source>
        <translation>TV kanalları: %1</translation>
    </message>
    <message>
        <source>TV channels added (%1)</source>
        <translation>Eklenen TV kanalları (%1)</translation>
    </message>
    <message>
        <source>TV channels removed (%1)</source>
        <translation>Kaldırılan TV kanalları (%1)</translation>
    </message>
    <message>
        <source>TV channels changed (%1)</source>
        <translation>Değişen TV kanalları (%1)</translation>
    </message>
    <message>
        <source>TV channels moved (%1)</source>
        <translation>Taşınan TV kanalları (%1)</translation>
    </message>
    <message>
        <source>Radio channels: %1</source>
        <translation>Radyo kanalları: %1</translation>
    </message>
    <message>
        <source>Radio channels added (%1)</source>
        <translation>Eklenen radyo kanalları (%1)</translation>
    </message>
    <message>
        <source>Radio channels removed (%1)</source>
        <translation>Kaldırılan radyo kanalları (%1)</translation>
    </message>
    <message>
        <source>Radio channels changed (%1)</source>
        <translation>Değişen radyo kanalları (%1)</translation>
    </message>
    <message>
        <source>Radio channels moved (%1)</source>
        <translation>Taşınan radyo kanalları (%1)</translation>
    </message>
    <message>
        <source>Transponders: %1</source>
        <translation>Transponderler: %1</translation>
    </message>
    <message>
        <source>Transponders added (%1)</source>
        <translation>Eklenen transponderler (%1)</translation>
    </message>
    <message>
        <source>Transponders removed (%1)</source>
        <translation>Kaldırılan transponderler (%1)</translation>
    </message>
    <message>
        <source>Transponders changed (%1)</source>
        <translation>Değişen transponderler (%1)</translation>
    </message>
    <message>
        <source>Satellites: %1</source>
        <translation>Uydular: %1</translation>
    </message>
    <message>
        <source>Satellites added (%1)</source>
        <translation>Eklenen uydular (%1)</translation>
    </message>
    <message>
        <source>Satellites removed (%1)</source>
        <translation>Kaldırılan uydular (%1)</translation>
    </message>
    <message>
        <source>Satellites changed (%1)</source>
        <translation>Değişen uydular (%1)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 eklendi</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 kaldırıldı</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 değişti</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 taşındı</translation>
    </message>
    <message>
        <source>Receiver settings: changed</source>
        <translation>Alıcı ayarları: değişti</translation>
    </message>
    <message>
        <source>Receiver settings changed</source>
        <translation>Alıcı ayarları değişti</translation>
    </message>
    <message>
        <source>The menu, language, lock, PIN, favourite group name or other settings differ</source>
        <translation>Menü, dil, kilit, PIN, favori grubu adı veya diğer ayarlar farklı</translation>
    </message>
    <message>
        <source>No differences: both hold the same list.</source>
        <translation>Fark yok: ikisi de aynı listeyi içeriyor.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Lütfen bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Lütfen bir sayı girin.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir sayı girin.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Lütfen en fazla %1 karakter girin.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Dosya açılamıyor!</translation>
    </message>
    <message>
        <source>The channel list could not be written to %1.</source>
        <translation>Kanal listesi %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another file.</source>
        <translation>Klasörün var olduğunu ve ona yazma izniniz olduğunu denetleyin veya başka bir dosya seçin.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Load Satellite from html file of satellite listing site...</source>
        <translation>Uydu liste sitesinin HTML dosyasından uydu yükle...</translation>
    </message>
    <message>
        <source>Select saved html file from satellite listing site </source>
        <translation>Uydu liste sitesinden kaydedilmiş HTML dosyasını seçin </translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Dosya açılamıyor!</translation>
    </message>
    <message>
        <source>It %1: choose a file.</source>
        <translation>Bu bir dosya değil (%1): bir dosya seçin.</translation>
    </message>
    <message>
        <source>It %1, far more than any scan table or channel list.</source>
        <translation>Dosya çok büyük (%1); hiçbir tarama tablosu veya kanal listesi bu kadar büyük olmaz.</translation>
    </message>
    <message>
        <source>Check that it exists and that you may read it (%1).</source>
        <translation>Dosyanın var olduğunu ve okuma izniniz olduğunu denetleyin (%1).</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>%1 dosyası okunamadı.</translation>
    </message>
    <message>
        <source>%1 is not a DVB-S scan table.</source>
        <translation>%1 bir DVB-S tarama tablosu değil.</translation>
    </message>
    <message>
        <source>Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same format.</source>
        <translation>%1 içinden bir tablo (Debian paketi dtv-scan-tables) veya aynı biçimde bir dosya seçin.</translation>
    </message>
    <message>
        <source>There is no satellite to receive the channels.</source>
        <translation>Kanalları alacak bir uydu yok.</translation>
    </message>
    <message>
        <source>Add one with &quot;Add Antenna&quot; or import a scan table first.</source>
        <translation>Önce &quot;Uydu Ekle&quot; ile bir uydu ekleyin veya bir tarama tablosunu içe aktarın.</translation>
    </message>
    <message>
        <source>%1 is neither a dvbv5-scan channel file nor a VDR channels.conf.</source>
        <translation>%1 ne bir dvbv5-scan kanal dosyası ne de bir VDR channels.conf dosyası.</translation>
    </message>
    <message>
        <source>Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR.</source>
        <translation>dvbv5-scan&apos;in yazdığı bir kanal dosyası veya bir VDR channels.conf dosyası seçin.</translation>
    </message>
    <message>
        <source>Import Scan Table...</source>
        <translation>Tarama Tablosunu İçe Aktar...</translation>
    </message>
    <message>
        <source>Import Channels...</source>
        <translation>Kanalları İçe Aktar...</translation>
    </message>
    <message>
        <source>Import Scan Table</source>
        <translation>Tarama Tablosunu İçe Aktar</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Kanalları İçe Aktar</translation>
    </message>
    <message>
        <source>New satellite</source>
        <translation>Yeni uydu</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>açılamıyor: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>dosya okunamıyor: %1</translation>
    </message>
    <message>
        <source>is neither an SDX database, a CSV channel list nor a VDR channels.conf</source>
        <translation>bir SDX veritabanı, CSV kanal listesi veya VDR channels.conf değil</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Eklenen transponderler: %1</translation>
    </message>
    <message>
        <source>Transponders already present: %1</source>
        <translation>Zaten var olan transponderler: %1</translation>
    </message>
    <message>
        <source>Transponders skipped as DVB-S2: %1</source>
        <translation>DVB-S2 olduğu için atlanan transponderler: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1</source>
        <translation>Alıcıda kodu olmayan bir FEC nedeniyle atlanan transponderler (3/5, 4/5, 8/9, 9/10): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for lack of room (the receiver holds 4000): %1</source>
        <translation>Yer kalmadığı için atlanan transponderler (alıcı en fazla 4000 tutar): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a frequency or symbol rate outside the receiver&apos;s range (1-20000 MHz, 2000-45000 kS/s): %1</source>
        <translation>Frekansı veya sembol oranı alıcının aralığı dışında olduğu için atlanan transponderler (1-20000 MHz, 2000-45000 kS/s): %1</translation>
    </message>
    <message>
        <source>%1 transponder(s) with circular polarisation were stored as L -&gt; HOR and R -&gt; VER.</source>
        <translation>Dairesel polarizasyonlu %1 transponder L -&gt; yatay (HOR), R -&gt; dikey (VER) olarak kaydedildi.</translation>
    </message>
    <message>
        <source>Entries of the file that could not be read: %1</source>
        <translation>Dosyanın okunamayan girdileri: %1</translation>
    </message>
    <message>
        <source>Channels added: %1 TV, %2 radio</source>
        <translation>Eklenen kanallar: %1 TV, %2 radyo</translation>
    </message>
    <message>
        <source>Channels already present: %1</source>
        <translation>Zaten var olan kanallar: %1</translation>
    </message>
    <message>
        <source>Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1</source>
        <translation>DVB-S olmadığı için atlanan kanallar (DVB-S2, kablo, karasal): %1</translation>
    </message>
    <message>
        <source>Channels skipped for a FEC the receiver has no code for: %1</source>
        <translation>Alıcıda kodu olmayan bir FEC nedeniyle atlanan kanallar: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a transponder outside the receiver&apos;s range: %1</source>
        <translation>Transponderi alıcının aralığı dışında olduğu için atlanan kanallar: %1</translation>
    </message>
    <message>
        <source>Channels skipped for another satellite that the database does not have: %1</source>
        <translation>Veritabanında olmayan başka bir uyduya ait olduğu için atlanan kanallar: %1</translation>
    </message>
    <message>
        <source>Channels skipped for lack of room (the receiver holds 6100): %1</source>
        <translation>Yer kalmadığı için atlanan kanallar (alıcı en fazla 6100 tutar): %1</translation>
    </message>
    <message>
        <source>Lines or sections of the file that could not be read: %1</source>
        <translation>Dosyanın okunamayan satırları veya bölümleri: %1</translation>
    </message>
    <message>
        <source>Sending main software ...</source>
        <translation>Ana yazılım gönderiliyor ...</translation>
    </message>
    <message>
        <source>Erasing flash and writing data,please wait ...</source>
        <translation>Flash siliniyor ve veri yazılıyor, lütfen bekleyin ...</translation>
    </message>
    <message>
        <source>Upgrade successfully!</source>
        <translation>Güncelleme başarılı!</translation>
    </message>
    <message>
        <source>Downloading the Data ...</source>
        <translation>Veri alıcıya gönderiliyor ...</translation>
    </message>
    <message>
        <source>End !!!</source>
        <translation>Bitti !!!</translation>
    </message>
    <message>
        <source>Uploading the database header ...</source>
        <translation>Veritabanı başlığı alıcıdan alınıyor ...</translation>
    </message>
    <message>
        <source>Uploading Data ... </source>
        <translation>Veri alıcıdan alınıyor ... </translation>
    </message>
    <message>
        <source>Uploading End ... </source>
        <translation>Alma tamamlanıyor ... </translation>
    </message>
    <message>
        <source>End !!! </source>
        <translation>Bitti !!! </translation>
    </message>
    <message>
        <source>The serial device has gone away, transfer ended!</source>
        <translation>Seri aygıt kayboldu, aktarım sona erdi!</translation>
    </message>
    <message>
        <source>The receiver stopped answering, transfer ended!</source>
        <translation>Alıcı yanıt vermeyi kesti, aktarım sona erdi!</translation>
    </message>
    <message>
        <source>The receiver&apos;s database is larger than 1 MiB, transfer ended!</source>
        <translation>Alıcının veritabanı 1 MiB&apos;den büyük, aktarım sona erdi!</translation>
    </message>
    <message>
        <source>Do you really want to stop?</source>
        <translation>Gerçekten durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The COM is occupied by other application or other reasons</source>
        <translation>COM portu başka bir uygulama tarafından veya başka bir nedenle kullanımda</translation>
    </message>
    <message>
        <source>GetCommState Error!</source>
        <translation>GetCommState hatası!</translation>
    </message>
    <message>
        <source>SetCommState Error!</source>
        <translation>SetCommState hatası!</translation>
    </message>
    <message>
        <source>Failed to create event for thread!</source>
        <translation>İş parçacığı için olay oluşturulamadı!</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Şununla Karşılaştır</translation>
    </message>
    <message>
        <source>The receiver holds exactly the list that was sent.</source>
        <translation>Alıcıdaki liste, gönderilen listeyle tamamen aynı.</translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>(%1) uydusunu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
%1</source>
        <translation>Bu transponderi silmek istediğinizden emin misiniz?
%1</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Üniversal</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Uydu listesi dolu, uydu eklenemez</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Transponder listesi dolu</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>TP zaten var</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Aralık dışında</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponderi Düzenle</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--Transponder Listesi</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Burst A</source>
        <translation>Burst A</translation>
    </message>
    <message>
        <source>Burst B</source>
        <translation>Burst B</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Doğu</translation>
    </message>
    <message>
        <source>Weast</source>
        <translation>Batı</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Tüm Servisler</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Kanal Listesi</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>FAV Listesi</translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation>Ebeveyn Kilidi</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Diğer Ayarlar</translation>
    </message>
    <message>
        <source>The confirm password is wrong !</source>
        <translation>Onay şifresi yanlış!</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Farsça</translation>
    </message>
    <message>
        <source>4:3 Letter Box</source>
        <translation>4:3 Letter Box</translation>
    </message>
    <message>
        <source>4:3 Pan &amp; Scan</source>
        <translation>4:3 Pan &amp; Scan</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Renk 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Renk 2</translation>
    </message>
    <message>
        <source>Color3</source>
        <translation>Renk 3</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Uydu Ekle</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Uyduyu Düzenle</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Uyduyu Taşı</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Uyduların Yerini Değiştir</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Uyduyu Sil</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponderi Sil</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Transponderleri Düzenle</translation>
    </message>
    <message>
        <source>Import Listing Page</source>
        <translation>Liste Sayfasını İçe Aktar</translation>
    </message>
    <message>
        <source>Satellite that receives the transponders:</source>
        <translation>Transponderleri alan uydu:</translation>
    </message>
    <message>
        <source>Satellite that receives the channels:</source>
        <translation>Kanalları alan uydu:</translation>
    </message>
    <message>
        <source>Rename FAV Group</source>
        <translation>Favori Grubunu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 okunamıyor: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 bir klasör, dosya değil.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or a pipe, for example).</source>
        <translation>%1 normal bir dosya değil (örneğin bir aygıt veya pipe).</translation>
    </message>
    <message>
        <source>%1 %2, the size of the receiver&apos;s flash.</source>
        <translation>%1: %2 (alıcının flash belleğinin boyutu).</translation>
    </message>
    <message>
        <source>%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data).</source>
        <translation>%1, bir SDX dosyasının olabileceğinden büyük (64 bayt başlık ve 1 MiB veri).</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>Geçerli bir BMP dosyası değil</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Okuma hatası!</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>Bu sıkıştırılmış bir dosya.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Bozuk palet</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Bellek ayrılamadı</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Okuma hatası</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
%1</source>
        <translation>Dosya okumak için açılamıyor:
%1</translation>
    </message>
    <message>
        <source>Can not load picture file &quot;%1&quot;</source>
        <translation>Resim dosyası &quot;%1&quot; yüklenemiyor</translation>
    </message>
    <message>
        <source>can&apos;t open logo file</source>
        <translation>logo dosyası açılamıyor</translation>
    </message>
    <message>
        <source>can&apos;t open dll file &quot;m2venc.dll&quot; for file convertion</source>
        <translation>dosya dönüştürme için &quot;m2venc.dll&quot; dosyası açılamıyor</translation>
    </message>
    <message>
        <source>can&apos;t load routine from &quot;m2venc.dll&quot; for file convertion</source>
        <translation>dosya dönüştürme için &quot;m2venc.dll&quot; içinden yordam yüklenemiyor</translation>
    </message>
    <message>
        <source>can&apos;t create logo bin file &quot;%1&quot;</source>
        <translation>logo bin dosyası &quot;%1&quot; oluşturulamıyor</translation>
    </message>
    <message>
        <source>JPEG :
Can&apos;t open %1
</source>
        <translation>JPEG:
%1 açılamıyor
</translation>
    </message>
    <message>
        <source>JpegFile :
Out of memory</source>
        <translation>JpegFile:
Bellek yetersiz</translation>
    </message>
    <message>
        <source>Firmware...</source>
        <translation>Yazılım...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Upgrade DRAV V1.021</source>
        <translation>Güncelleme DRAV V1.021</translation>
    </message>
    <message>
        <source>BoundRate</source>
        <translation>Baud Hızı</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>USB Adaptörü</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>Bağlantı Durumu</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Dosya Durumu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Başlat</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Durdur</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Checking file,please waiting...</source>
        <translation>Dosya denetleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Verifing file,please waiting...</source>
        <translation>Dosya doğrulanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Not surpported,please select another!</source>
        <translation>Desteklenmiyor, lütfen başka bir dosya seçin!</translation>
    </message>
    <message>
        <source>&amp;About Upgrade...</source>
        <translation>Güncelleme &amp;Hakkında...</translation>
    </message>
    <message>
        <source>About Upgrade</source>
        <translation>Güncelleme Hakkında</translation>
    </message>
    <message>
        <source>Upgrade Version 5.00</source>
        <translation>Güncelleme Sürüm 5.00</translation>
    </message>
    <message>
        <source>Download Software</source>
        <translation>Yazılımı Alıcıya Gönder</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Veriyi Alıcıya Gönder</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Veriyi Alıcıdan Al</translation>
    </message>
    <message>
        <source>Download Start Logo</source>
        <translation>Açılış Logosunu Gönder</translation>
    </message>
    <message>
        <source>Download Radio Logo</source>
        <translation>Radyo Logosunu Gönder</translation>
    </message>
    <message>
        <source>The receiver sent its database without a name, so there is no file name to save it under.</source>
        <translation>Alıcı veritabanını adsız gönderdi; bu yüzden kaydedilecek bir dosya adı yok.</translation>
    </message>
    <message>
        <source>The receiver names its database &quot;%1&quot;, which leaves no file name to save it under (only folders, dots or slashes).</source>
        <translation>Alıcı veritabanına &quot;%1&quot; adını veriyor; bu addan kaydedilecek bir dosya adı çıkmıyor (yalnızca klasörler, noktalar veya eğik çizgiler).</translation>
    </message>
    <message>
        <source>%1 (the earlier %2 is kept as %3)</source>
        <translation>%1 (önceki %2, %3 olarak saklandı)</translation>
    </message>
    <message>
        <source>Unconnect!</source>
        <translation>Bağlantı yok!</translation>
    </message>
    <message>
        <source>You have opened a correct file!</source>
        <translation>Doğru bir dosya açtınız!</translation>
    </message>
    <message>
        <source>Wrong file!</source>
        <translation>Yanlış dosya!</translation>
    </message>
    <message>
        <source>cannot find comm in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</source>
        <translation>HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm içinde COM portu bulunamıyor!</translation>
    </message>
    <message>
        <source>Open the file failed!</source>
        <translation>Dosya açılamadı!</translation>
    </message>
    <message>
        <source>Can&apos;t write the file!</source>
        <translation>Dosya yazılamıyor!</translation>
    </message>
    <message>
        <source>abort!</source>
        <translation>iptal edildi!</translation>
    </message>
    <message>
        <source>This file is not a software file,please select another!</source>
        <translation>Bu dosya bir yazılım dosyası değil, lütfen başka bir dosya seçin!</translation>
    </message>
    <message>
        <source>This is wrong file,please select another!</source>
        <translation>Bu dosya yanlış, lütfen başka bir dosya seçin!</translation>
    </message>
    <message>
        <source>Please Select a file first!</source>
        <translation>Lütfen önce bir dosya seçin!</translation>
    </message>
</context>
<context>
    <name>TreePrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>SAYFA %1</translation>
    </message>
    <message>
        <source>    Satellite Tree</source>
        <translation>    Uydu Ağacı</translation>
    </message>
</context>
<context>
    <name>upgrade::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>veltrin::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation>Tarih: 14/06/2006</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>veltrin::AudioParamsDialog</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Ses Parametreleri</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Ses Dili</translation>
    </message>
</context>
<context>
    <name>veltrin::BackupListDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Yedeği Geri Yükle</translation>
    </message>
    <message>
        <source>The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved list; send it to put it back on the receiver.</source>
        <translation>Alıcıda, yerine başkası konmadan önce bulunan listeler. Seçilen liste yeni, kaydedilmemiş bir liste olarak açılır; alıcıya geri yüklemek için onu gönderin.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation>Şifreli Olarak İşaretle</translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation>Şifresiz Olarak İşaretle</translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation>Favorilere Ekle</translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation>Favorilerden Çıkar</translation>
    </message>
</context>
<context>
    <name>veltrin::CLeftView</name>
    <message>
        <source>Add Antenna</source>
        <translation>Uydu Ekle</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Uyduyu Düzenle</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Uyduyu Taşı</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Uyduların Yerini Değiştir</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Uyduyu Sil</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Transponderleri Düzenle</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponderi Düzenle</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponderi Sil</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Favori Grubunu Yeniden Adlandır</translation>
    </message>
</context>
<context>
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Yeni	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Yeni bir belge oluşturur
Yeni</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Aç...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Var olan bir belgeyi açar
Aç</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>Kay&amp;det	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Etkin belgeyi kaydeder
Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Etkin belgeyi yeni bir adla kaydeder
Farklı Kaydet</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Dışa Ak&amp;tar...</translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation>TV veya radyo kanallarını CSV tablosu ya da VDR channels.conf olarak yazar
Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Ya&amp;zdır...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Etkin belgeyi yazdırır
Yazdır</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Baskı Ö&amp;nizleme</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Sayfaları tam olarak gösterir
Önizleme</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Yazdırma Aya&amp;rları...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Yazıcıyı ve yazdırma seçeneklerini değiştirir
Yazıcı Ayarı</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Yazdırma Ayarları</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Uygulamadan çıkar; belgelerin kaydedilmesini sorar
Çıkış</translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation>Alıcıdan Al...</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation>Alıcının kanal listesini seri kablo üzerinden okur
Al</translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation>Alıcıya Gönder...</translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation>Bu kanal listesini seri kablo üzerinden alıcıya gönderir
Gönder</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Yedeği Geri Yükle...</translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation>Alıcıda, yerine başkası konmadan önce bulunan bir listeyi açar
Geri Yükle</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Şununla Karşılaştır...</translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation>Bir SDX dosyası ile bu liste arasındaki farkları gösterir
Karşılaştır</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Yeni bir kanal ekler
Kanal Ekle</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Bir kanalı düzenler
Düzenle</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanalı Sil</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Bir kanalı siler
Kanal Sil</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Kanalların Yerini Değiştir</translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation>Kanalların yerini değiştirir
Yer Değiştir</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanalı Taşı</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Kanalı taşır
Taşı</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Kanalları A&apos;dan Z&apos;ye sıralar
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Kanalları Z&apos;den A&apos;ya sıralar
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondere Göre</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Kanalları transpondere göre sıralar
TP Sırala</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uyduya Göre</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Kanalları uyduya göre sıralar
Uydu Sırala</translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation>Kanal Bilgilerini Göster...</translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation>Gösterilecek kanal bilgilerini seçer</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Yinelenenleri Bul...</translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation>Aynı servis olan veya aynı adı taşıyan kanalları bulur ve kopyaları siler
Yinelenen</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>&amp;TV Kanalları</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>TV kanallarını gösterir
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>&amp;Radyo Kanalları</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Radyo kanallarını gösterir
Radyo</translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation>Chanvel &amp;Hakkında...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Program bilgilerini, sürüm numarasını ve telif hakkını gösterir
Hakkında</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Son değişikliği geri alır
Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Son geri alınan değişikliği yineler
Yinele</translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation>Kanalları, favori grupları ve kilitleriyle birlikte başka bir listenin sırasına koyar
Listeye Göre</translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation>Kanal &amp;Bul	Ctrl+F</translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation>Kanalları ada, servis numarasına veya PID&apos;e göre bulur
Bul</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Sonraki Bölme</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Önceki Bölme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Kanalları Sırala</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Araç Çubuğu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation>%1 / %2 radyo kanalı</translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation>Listede gösterilen kanallar / tablodaki tüm kanallar</translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation>%1 / %2 TV kanalı</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri Al: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelFindBox</name>
    <message>
        <source>Find: part of a name, a service number or a PID (Ctrl+F)</source>
        <translation>Bul: ad parçası, servis numarası veya PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows only the channels whose name holds this text, or whose service number or PID is this number. Escape clears it.</source>
        <translation>Yalnızca adında bu metin geçen ya da servis numarası veya PID&apos;i bu sayı olan kanalları gösterir. Esc tuşu metni temizler.</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelParamsDialog</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Kanal Parametreleri</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
</context>
<context>
    <name>veltrin::CharsetMenu</name>
    <message>
        <source>Character set of names</source>
        <translation>Adların Karakter Kümesi</translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation>Uydu, kanal ve grup adlarını %1 karakter kümesiyle okur ve yazar</translation>
    </message>
</context>
<context>
    <name>veltrin::ComparisonDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Alıcıya Gönder</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Şununla Karşılaştır</translation>
    </message>
    <message>
        <source>Send this list to the receiver?</source>
        <translation>Bu liste alıcıya gönderilsin mi?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>veltrin::FavGroupNameDialog</name>
    <message>
        <source>Rename FAV group name</source>
        <translation>Favori Grubunu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>FAV Group Name</source>
        <translation>FAV Grubu Adı</translation>
    </message>
</context>
<context>
    <name>veltrin::FindDuplicatesDialog</name>
    <message>
        <source>1 group</source>
        <translation>1 grup</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 grup</translation>
    </message>
    <message>
        <source>Find Duplicates - Radio Channels</source>
        <translation>Yinelenenleri Bul - Radyo Kanalları</translation>
    </message>
    <message>
        <source>Find Duplicates - TV Channels</source>
        <translation>Yinelenenleri Bul - TV Kanalları</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favori grupları</translation>
    </message>
    <message>
        <source>Same service (%1)</source>
        <translation>Aynı servis (%1)</translation>
    </message>
    <message>
        <source>Same name, different service (%1)</source>
        <translation>Aynı ad, farklı servis (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 kanal)</translation>
    </message>
    <message>
        <source>1 channel ticked</source>
        <translation>1 kanal işaretli</translation>
    </message>
    <message>
        <source>%1 channels ticked</source>
        <translation>%1 kanal işaretli</translation>
    </message>
    <message>
        <source>Ticked channels are deleted. Each channel of a same-service group but the first starts ticked; channels that only share a name start unticked.</source>
        <translation>İşaretli kanallar silinir. Aynı servis grubunda ilki dışındaki her kanal işaretli başlar; yalnızca adı aynı olan kanallar işaretsiz başlar.</translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem Dili</translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation>Pencereleri sistemin dilinde gösterir</translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation>Pencereleri şu dilde gösterir: %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ModifiedTpWindow</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>veltrin::MoveRowDialog</name>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hedef</translation>
    </message>
</context>
<context>
    <name>veltrin::OtherSettingWindow</name>
    <message>
        <source>Other Setting</source>
        <translation>Diğer Ayarlar</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Menü Dili</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Ses Dili</translation>
    </message>
    <message>
        <source>RF Channel</source>
        <translation>RF Kanalı</translation>
    </message>
    <message>
        <source>RF System</source>
        <translation>RF Sistemi</translation>
    </message>
    <message>
        <source>TV System</source>
        <translation>TV Sistemi</translation>
    </message>
    <message>
        <source>TV Screen Format</source>
        <translation>Ekran Formatı</translation>
    </message>
    <message>
        <source>Menu Color</source>
        <translation>Menü Rengi</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Time Offset</source>
        <translation>Saat Farkı</translation>
    </message>
    <message>
        <source>Need Help</source>
        <translation>Yardımı Göster</translation>
    </message>
</context>
<context>
    <name>veltrin::ParentalControlWindow</name>
    <message>
        <source>Parental Control</source>
        <translation>Ebeveyn Kilidi</translation>
    </message>
    <message>
        <source>Password Lock</source>
        <translation>Şifre Kilidi</translation>
    </message>
    <message>
        <source>Channel Lock</source>
        <translation>Kanal Kilidi</translation>
    </message>
    <message>
        <source>Installation Lock</source>
        <translation>Kurulum Kilidi</translation>
    </message>
    <message>
        <source>System Lock</source>
        <translation>Sistem Kilidi</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Şifreyi Değiştir</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Yeni Şifre</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Şifreyi Onayla</translation>
    </message>
</context>
<context>
    <name>veltrin::PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Baskı Önizleme</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Yaz&amp;dır...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>So&amp;nraki Sayfa</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Ön&amp;ceki Sayfa</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Tek Sayfa</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>İki &amp;Sayfa</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>No page</source>
        <translation>Sayfa yok</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Sayfa %1-%2 / %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
</context>
<context>
    <name>veltrin::ReceiverDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Alıcıya Gönder</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Alıcıdan Al</translation>
    </message>
    <message>
        <source>Send this list to the receiver over the serial cable.</source>
        <translation>Bu liste seri kablo üzerinden alıcıya gönderilir.</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable.
A copy of it is kept as a backup.</source>
        <translation>Alıcının kanal listesi seri kablo üzerinden okunur.
Bir kopyası yedek olarak saklanır.</translation>
    </message>
    <message>
        <source>The serial port of the cable; a device path may be typed</source>
        <translation>Kablonun bağlı olduğu seri port; bir aygıt yolu da yazılabilir</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>USB Adaptörü</translation>
    </message>
    <message>
        <source>First read the receiver&apos;s list, keep it as a backup and show what will change</source>
        <translation>Önce alıcının listesini okuyup yedekle ve nelerin değişeceğini göster</translation>
    </message>
    <message>
        <source>Afterwards read the list back and check it</source>
        <translation>Ardından listeyi geri okuyup denetle</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Al</translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation>Son Kullanılan Dosyalar</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Bu belgeyi açar</translation>
    </message>
</context>
<context>
    <name>veltrin::SatelliteParamsDialog</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Uydu Parametreleri</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB Tipi</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Uydu Açısı</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Yön</translation>
    </message>
</context>
<context>
    <name>veltrin::ShowInfoDialog</name>
    <message>
        <source>LOCK</source>
        <translation>KİLİT</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Tele PID</source>
        <translation>TXT PID</translation>
    </message>
    <message>
        <source>Show Channel information</source>
        <translation>Kanal Bilgilerini Göster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>veltrin::TransferProgressDialog</name>
    <message>
        <source>Opening the serial port ...</source>
        <translation>Seri port açılıyor ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>veltrin::TransponderParamsDialog</name>
    <message>
        <source>Transponder Parameters</source>
        <translation>Transponder Parametreleri</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Sembol Oranı</translation>
    </message>
</context>
</TS>
